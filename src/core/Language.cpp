#include "core/Language.h"

#include <algorithm>
#include <vector>

#include "core/JsonReading.h"
#include "core/files/GameFiles.h"
#include "engine/host/MessageBox.h"
#include "engine/text/LabelBMFont.h"

namespace {

constexpr int kFormatVersion = 1;
constexpr char kVersionKey[] = "@loading1";

using Entries = std::vector<std::pair<std::string, std::string>>;

/// Whether the member may be read as a text: it is one, or it is absent.
bool isTextOrAbsent(const Json::Value& object, const char* key) {
    return !json::has(object, key) || json::member(object, key).isString();
}

/// The entries of a language file: none for another version, and nothing when it is malformed.
std::optional<Entries> parseEntries(std::string_view file) {
    const auto root = json::parse(withoutByteOrderMark(file));
    if (!root || !root->isObject()) return std::nullopt;

    const auto version = json::get<int>(*root, "version");
    if (!version && json::has(*root, "version")) return std::nullopt;
    if (version != kFormatVersion || !json::has(*root, "strings")) return Entries();

    const Json::Value& strings = json::member(*root, "strings");
    if (!strings.isArray()) return std::nullopt;
    Entries entries;
    for (const Json::Value& entry : strings) {
        if (!entry.isObject() && !entry.isNull()) return std::nullopt;
        if (!json::has(entry, "k")) continue;
        if (!entry["k"].isString() || !isTextOrAbsent(entry, "v")) return std::nullopt;
        const std::string key = entry["k"].asString();
        if (!key.empty()) entries.emplace_back(key, json::get<std::string>(entry, "v").value_or(""));
    }
    return entries;
}

}  // namespace

void Language::addLanguageFile(const std::string& fileName) {
    const auto file = getFileData(fileName, engine::IfMissing::Notify);
    if (!file) return showTitledMessageBox("Failed open file: " + fileName + " !!");

    auto entries = parseEntries(*file);
    if (!entries) return engine::showMessageBox("Chinese.lang json format analysis Failed!", "Language Analysis");

    for (auto& [key, text] : *entries) {
        replaceEnter(key);
        const bool isNew = mTexts.try_emplace(key, std::move(text)).second;
        if (!isNew) showTitledMessageBox("Multiple defines of string: " + key + " !!");
    }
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
