#include "core/Language.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/JsonReading.h"
#include "core/files/GameFiles.h"
#include "engine/host/MessageBox.h"
#include "engine/text/LabelBMFont.h"

namespace {

constexpr int kFormatVersion = 1;
constexpr char kVersionKey[] = "@loading1";

using Entries = std::vector<std::pair<std::string, std::string>>;

/// What a language file yields: its entries in order, up to the first one that cannot be read.
struct Contents {
    Entries entries;
    bool readWhole = true;
};

Contents unreadable(Entries entries = {}) { return {std::move(entries), false}; }

/// The value as text, scalars converted as the JSON library converts them (null reads as empty text); nothing for
/// an array or an object.
std::optional<std::string> asText(const Json::Value& value) {
    if (value.isArray() || value.isObject()) return std::nullopt;
    return value.asString();
}

/// The entries of a language file: none for another version. A malformed file yields nothing; an entry that is no
/// object, or whose key or text is no scalar, ends the file, and the entries before it are kept.
Contents parseEntries(std::string_view file) {
    const auto root = json::parse(withoutByteOrderMark(file));
    if (!root || !root->isObject()) return unreadable();

    const auto version = json::get<int>(*root, "version");
    if (!version && json::has(*root, "version")) return unreadable();
    if (version != kFormatVersion || !json::has(*root, "strings")) return {};

    const Json::Value& strings = json::member(*root, "strings");
    if (!strings.isArray()) return unreadable();
    Entries entries;
    for (const Json::Value& entry : strings) {
        if (!entry.isObject() && !entry.isNull()) return unreadable(std::move(entries));
        if (!json::has(entry, "k")) continue;
        auto key = asText(entry["k"]);
        auto text = asText(json::member(entry, "v"));
        if (!key || !text) return unreadable(std::move(entries));
        if (!key->empty()) entries.emplace_back(std::move(*key), std::move(*text));
    }
    return {std::move(entries)};
}

}  // namespace

void Language::addLanguageFile(const std::string& fileName) {
    const auto file = getFileData(fileName, engine::IfMissing::Notify);
    if (!file) return showTitledMessageBox("Failed open file: " + fileName + " !!");

    auto [entries, readWhole] = parseEntries(*file);
    for (auto& [key, text] : entries) {
        replaceEnter(key);
        const bool isNew = mTexts.try_emplace(key, std::move(text)).second;
        if (!isNew) showTitledMessageBox("Multiple defines of string: " + key + " !!");
    }
    if (!readWhole) engine::showMessageBox("Chinese.lang json format analysis Failed!", "Language Analysis");
}

void Language::clear() { mTexts = {{kAnnouncementKey, getString(kAnnouncementKey)}}; }

std::string Language::getString(const std::string& key) const {
    const auto entry = mTexts.find(key);
    return entry == mTexts.end() ? key : entry->second;
}

bool Language::hasString(const std::string& key) const { return mTexts.count(key) != 0; }

void Language::setString(const std::string& key, const std::string& text) { mTexts[key] = text; }

void Language::updateNode(engine::Node* node) {
    if (!node) return;
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        std::string key = label->getString();
        auto* bitmapLabel = dynamic_cast<engine::LabelBMFont*>(label);
        if (bitmapLabel) replaceEnter(key);
        if (hasString(key)) {
            label->setString(getString(key));
            if (bitmapLabel && key == kVersionKey) mVersionLabel = bitmapLabel;
        }
    }
    for (const auto& child : node->getChildren()) updateNode(child.get());
}

void Language::updateVersionNode() {
    if (mVersionLabel) mVersionLabel->setString(getString(kVersionKey));
}

void Language::replaceEnter(std::string& text) {
    const auto isBreak = [](char byte) { return byte == '\r' || byte == '\n'; };
    text.erase(std::remove_if(text.begin(), text.end(), isBreak), text.end());
}

void showTitledMessageBox(const std::string& text) {
    engine::showMessageBox(text, Language::Get()->getString("@ShowMsgBoxTitle"));
}
