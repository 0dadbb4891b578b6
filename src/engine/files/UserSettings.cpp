/*
 * Keeps settings as text in memory and mirrors them in an XML file. The file is read once, on
 * construction, and written whole after a change. A file that cannot be understood is renamed out
 * of the way before anything is saved over it.
 */
#include "engine/files/UserSettings.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/files/Disk.h"
#include "engine/files/Xml.h"

namespace engine {

UserSettings& UserSettings::instance() {
    // The path is fixed at the first call, so the writable path has to be set before that.
    static Immortal<UserSettings> settings(FileUtils::instance().getWritablePath() + "UserSettings.xml");
    return *settings;
}

UserSettings::UserSettings(std::string path) : mPath(std::move(path)) {
    // A file that does not exist is no error: the settings just start empty.
    if (disk::isFile(mPath) && !load()) setAside();
}

std::string UserSettings::getStringForKey(const std::string& key, const std::string& fallback) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? fallback : found->second;
}

int UserSettings::getIntegerForKey(const std::string& key, int fallback) const {
    const std::string text = getStringForKey(key);
    int value = fallback;
    // Text that does not start with a number, or whose number does not fit an int, leaves `value`
    // at the fallback. "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void UserSettings::setStringForKey(const std::string& key, const std::string& value) {
    const auto [entry, added] = mValues.try_emplace(key);
    // An unchanged value costs no write, unless the last save failed; then setting it again is
    // another attempt.
    if (!added && entry->second == value && mSaved) return;
    entry->second = value;
    save();
}

void UserSettings::setIntegerForKey(const std::string& key, int value) { setStringForKey(key, std::to_string(value)); }

bool UserSettings::load() {
    const auto file = XmlFile::parse(mPath, disk::read(mPath).value_or(""));
    if (!file || std::string_view(file->root().name()) != "settings") return false;
    for (const auto setting : file->root().children("setting")) {
        // When a key is repeated in the file, its last value stays.
        mValues[setting.attribute("key").value()] = setting.attribute("value").value();
    }
    return true;
}

void UserSettings::setAside() {
    std::string aside = mPath + ".damaged";
    // Earlier damaged files are kept: the names go ".damaged", ".damaged2", ".damaged3" until one
    // is free.
    for (int count = 2; disk::isFile(aside); ++count) aside = mPath + ".damaged" + std::to_string(count);
    // If the rename fails, saving stays off for this object, so the damaged file is not
    // overwritten.
    mMaySave = std::rename(mPath.c_str(), aside.c_str()) == 0;
    if (mMaySave) log("%s: damaged, kept as %s", mPath.c_str(), aside.c_str());
}

void UserSettings::save() {
    pugi::xml_document document;
    auto root = document.append_child("settings");
    for (const auto& [key, value] : mValues) {
        auto setting = root.append_child("setting");
        setting.append_attribute("key") = key.c_str();
        setting.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text);
    // The values in memory hold even when this fails, so the getters still return them.
    mSaved = mMaySave && disk::write(mPath, text.str());
    if (!mSaved) log("%s: cannot be written", mPath.c_str());
}

}  // namespace engine
