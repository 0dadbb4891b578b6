#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "engine/files/FileUtils.h"

namespace engine {

/// A parsed XML file that can tell its author where a fault lies.
class XmlFile {
public:
    /// Reads `name` through the file utilities. Null, after one log line, when it is missing or malformed.
    static std::unique_ptr<XmlFile> load(const std::string& name, IfMissing ifMissing = IfMissing::StayQuiet);
    /// Like `load`, for a text already read; `name` is for the log.
    static std::unique_ptr<XmlFile> parse(const std::string& name, std::string text);

    const std::string& name() const { return mName; }
    pugi::xml_node root() const { return mDocument.document_element(); }

    /// Logs "name:line: problem" for an element of this file.
    void report(pugi::xml_node where, const std::string& problem) const;

private:
    void reportAt(ptrdiff_t offset, const std::string& problem) const;

    std::string mName;
    std::string mText;
    pugi::xml_document mDocument;
};

}  // namespace engine
