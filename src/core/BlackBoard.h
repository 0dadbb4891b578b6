#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/base/Weak.h"

/// Named texts that code and scripts leave for each other. Using a key that is not there, or adding one twice, is a
/// programming error: it shows a message box, changes nothing and gives "", false or 0.
class BlackBoard : public Singleton<BlackBoard>, public engine::Trackable {
public:
    static BlackBoard* getInstance() { return Get(); }

    bool hasVarible(const std::string& key) const;

    bool addVarible(const std::string& key, const std::string& value);
    bool addVarible(const std::string& key, const char* value) { return addVarible(key, std::string(value)); }
    bool addVarible(const std::string& key, unsigned value);
    bool addVarible(const std::string& key, bool value);

    /// Replaces the value of a key that was added before.
    bool setVarible(const std::string& key, const std::string& value);
    bool setVarible(const std::string& key, const char* value) { return setVarible(key, std::string(value)); }
    bool setVarible(const std::string& key, unsigned value);
    bool setVarible(const std::string& key, bool value);

    std::string getVarible(const std::string& key) const;
    unsigned getVaribleAsUint(const std::string& key) const;
    bool getVaribleAsBool(const std::string& key) const;

    /// Gets the value and removes the key.
    std::string fetchVarible(const std::string& key);
    unsigned fetchVaribleAsUint(const std::string& key);
    bool fetchVaribleAsBool(const std::string& key);

    /// A key that is not there is no error here.
    void delVarible(const std::string& key);
    void clearMap();

    /// Set on device models that must not play sound effects.
    bool mEffectsDisabled = false;

private:
    bool requireKey(const std::string& key) const;

    std::map<std::string, std::string> mValues;
};
