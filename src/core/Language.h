#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/base/Weak.h"

namespace engine {
class LabelBMFont;
class Node;
}  // namespace engine

/// The localised texts. Whatever the player reads is either plain text or a key, such as "@NoNetWork", that is
/// looked up here. A language file is JSON: `{"version": 1, "strings": [{"k": "@Key", "v": "Text"}]}`.
class Language : public Singleton<Language>, public engine::Trackable {
public:
    /// The key under which the server list's announcement is kept. No language file has it.
    static constexpr char kAnnouncementKey[] = "@AnnouncementContent";

    static Language* getInstance() { return Get(); }

    void init(const std::string& fileName) { addLanguageFile(fileName); }
    /// Adds the file's texts, in order, up to an entry that cannot be read. A key that is known already keeps its
    /// text. Faults are shown in message boxes.
    void addLanguageFile(const std::string& fileName);
    /// Forgets every text but the announcement.
    void clear();

    /// The key's text, or the key itself when it has none.
    std::string getString(const std::string& key) const;
    bool hasString(const std::string& key) const;
    void setString(const std::string& key, const std::string& text);

    /// Replaces each label text that is a key, in the node and all under it.
    void updateNode(engine::Node* node);
    /// Shows the present text of "@loading1", the version line, in the label that last had that key.
    void updateVersionNode();

    /// Removes every carriage return and line feed.
    static void replaceEnter(std::string& text);

private:
    std::map<std::string, std::string> mTexts;
    engine::Weak<engine::LabelBMFont> mVersionLabel;
};

/// The engine's message box under the game's localised title.
void showTitledMessageBox(const std::string& text);
