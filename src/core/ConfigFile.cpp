#include "core/ConfigFile.h"

#include <sstream>

#include "core/files/GameFiles.h"
#include "engine/base/Immortal.h"

namespace {

/// The key of the next line that has none. It runs on from one load to the next, and restarts with each new section.
int gAutoNumber = 0;

std::string trimmed(const std::string& text) {
    constexpr char kBlanks[] = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string nextFreeNumber(const ConfigFile::Settings& settings) {
    std::string key;
    do {
        key = std::to_string(gAutoNumber++);
    } while (settings.count(key));
    return key;
}

void addSetting(ConfigFile::Settings& settings, const std::string& line, const std::string& separators, bool trim) {
    const size_t separator = line.find_first_of(separators);
    const size_t keyEnd = separator == std::string::npos ? 0 : separator;
    std::string key = line.substr(0, keyEnd);
    std::string value = line.substr(std::min(line.find_first_not_of(separators, keyEnd), line.size()));
    if (trim) {
        key = trimmed(key);
        value = trimmed(value);
    }
    settings.emplace(key.empty() ? nextFreeNumber(settings) : key, std::move(value));
}

}  // namespace

void ConfigFile::load(const std::string& fileName, const std::string& separators, bool trim) {
    const auto text = getFileData(fileName, engine::IfMissing::Notify);
    if (!text) return;
    std::istringstream lines(text->substr(0, text->find('\0')));
    load(lines, separators, trim);
}

void ConfigFile::load(std::istream& lines, const std::string& separators, bool trim) {
    clear();
    Settings* section = &mSections[""];
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '#' || line.front() == '@') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = &enterSection(line.substr(1, line.size() - 2));
        } else {
            addSetting(*section, line, separators, trim);
        }
    }
}

ConfigFile::Settings& ConfigFile::enterSection(const std::string& name) {
    const auto [section, isNew] = mSections.try_emplace(name);
    if (isNew) gAutoNumber = 0;
    return section->second;
}

void ConfigFile::clear() { mSections.clear(); }

std::string ConfigFile::getSetting(const std::string& key, const std::string& section,
                                   const std::string& fallback) const {
    const Settings& settings = getSettingsMapIterator(section);
    const auto setting = settings.find(key);
    return setting == settings.end() ? fallback : setting->second;
}

const ConfigFile::Settings& ConfigFile::getSettingsMapIterator(const std::string& section) const {
    static engine::Immortal<Settings> none;
    const auto found = mSections.find(section);
    return found == mSections.end() ? *none : found->second;
}
