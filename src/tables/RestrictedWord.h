#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Weak.h"

/// Screens what the player types against the banned words of "restrict.dlt". A text holds a banned word when it has
/// the word's characters in order, whatever stands between them.
class RestrictedWord : public Singleton<RestrictedWord>, public engine::Trackable {
public:
    static RestrictedWord* getInstance() { return Get(); }

    RestrictedWord() { init("restrict.dlt"); }

    /// Adds the words of a table of ids and words. Rows with an id above 9999 are switched off.
    void init(const std::string& fileName);

    /// For names: no banned word, and of ASCII only letters, digits and ".".
    bool isStringOK(const std::string& text) const;

    /// For chat: no banned word.
    bool isChatWorldStringOK(const std::string& text) const;

    /// For passwords: ASCII letters and digits only.
    bool isSecretOK(const std::string& text) const;

private:
    std::vector<std::string> mWords;
};
