/*
 * Keeps a list of layout file names in file order. The constructor reads nothing, so lookups give
 * null until init() is called.
 */
#pragma once

#include <string>

#include "tables/Table.h"

/// The name of a layout file.
using ReleaseLayoutFile = std::string;

class ReleaseLayoutFileManager : public ListTable<ReleaseLayoutFileManager, ReleaseLayoutFile> {
public:
    ReleaseLayoutFile* getRelaseLYTFileByName(const std::string& name) {
        return findIf([&](const ReleaseLayoutFile& row) { return row == name; });
    }
};
