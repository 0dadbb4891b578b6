#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "engine/base/Weak.h"

/// Settings in sections, read from lines of text:
///
///     # a comment, as is a line that starts with @
///     key = value
///     [section]
///     a line without a key gets the next free number for one
///
/// The first definition of a key wins. A section header must end its line, so one in a CR/LF file is an ordinary
/// line: shipped files rely on all their settings landing in the unnamed section.
class ConfigFile : public engine::Trackable {
public:
    using Settings = std::map<std::string, std::string>;

    static constexpr char kDefaultSeparators[] = "\t:=";

    virtual ~ConfigFile() = default;

    /// Replaces the content, unless the file cannot be read.
    void load(const std::string& fileName, const std::string& separators = kDefaultSeparators, bool trim = true);
    void load(std::istream& lines, const std::string& separators = kDefaultSeparators, bool trim = true);
    void clear();

    std::string getSetting(const std::string& key, const std::string& section = "",
                           const std::string& fallback = "") const;
    /// The section's settings to walk in key order, valid until the next `load` or `clear`. An unknown section
    /// has none.
    const Settings& getSettingsMapIterator(const std::string& section = "") const;

private:
    Settings& enterSection(const std::string& name);

    std::map<std::string, Settings> mSections;
};
