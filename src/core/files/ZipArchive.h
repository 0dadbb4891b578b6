#pragma once

#include <functional>
#include <string>

/// What `unpackZip` tells as it goes.
struct ZipProgress {
    std::function<void(int entryCount)> begin;
    std::function<void(int entriesDone, const std::string& path)> update;
};

/// Unpacks the archive, each entry to `prefix` followed by its name. It must list a folder before the files in it.
///
/// False at the first failure: a damaged archive, a name that is absolute, has a "..", ends in ".writing" or is longer
/// than 512 bytes, a file that cannot be written. Earlier entries stay; the failed one leaves its file as it was.
/// Any thread may call it.
bool unpackZip(const std::string& zipPath, const std::string& prefix, const ZipProgress& progress);

/// Creates a folder that is open to all. True also when the path exists already.
bool createOpenFolder(const std::string& path);
