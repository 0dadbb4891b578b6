#pragma once

#include <map>
#include <string>

namespace engine {

/// The player's stored settings: one file in the writable directory, replaced whole by every change.
/// Main thread only.
class UserSettings {
public:
    static UserSettings& instance();

    /// Reads the settings of `path`. A damaged file is set aside as `path` + ".damaged".
    explicit UserSettings(std::string path);

    std::string getStringForKey(const std::string& key, const std::string& fallback = "") const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;

    /// A value that cannot be written is logged, and still holds for this run.
    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);

private:
    bool load();
    void setAside();
    void save();

    std::string mPath;
    std::map<std::string, std::string> mValues;
    bool mSaved = true;    ///< The file holds what `mValues` holds.
    bool mMaySave = true;  ///< False while a damaged file is in the way.
};

}  // namespace engine
