#include "core/CharacterConsts.h"

#include "core/JsonReading.h"
#include "core/Language.h"
#include "core/files/GameFiles.h"

namespace {

unsigned idOf(const Json::Value& entry) { return json::get<unsigned>(entry, "id").value_or(0); }

std::string localised(const Json::Value& entry, const char* member) {
    return Language::Get()->getString(json::get<std::string>(entry, member).value_or(""));
}

CharacterConsts::CHARACTER toCharacter(const Json::Value& entry) {
    CharacterConsts::CHARACTER character;
    character.id = idOf(entry);
    character.name = localised(entry, "name");
    character.describe = localised(entry, "describe");
    json::read(entry, "stars", character.stars);
    json::read(entry, "contry", character.contry);
    json::read(entry, "bornSkillID", character.bornSkillID);
    json::read(entry, "facePic", character.facePic);
    json::read(entry, "bodyPic", character.bodyPic);
    json::read(entry, "link", character.link);
    json::read(entry, "backPic", character.backPic);
    const Json::Value& fates = json::array(entry, "yuanfen");
    for (unsigned i = 0; i < fates.size() && i < character.yuanfen.size(); ++i) character.yuanfen[i] = idOf(fates[i]);
    return character;
}

}  // namespace

void CharacterConsts::init(const std::string& fileName) {
    const auto text = getFileData(fileName);
    if (!text) return showTitledMessageBox("Failed open file: " + fileName + " !!");
    const auto root = json::parse(*text);
    if (!root || json::get<int>(*root, "version") != 1) return;
    for (const Json::Value& entry : json::array(*root, "characters"))
        mCharacters.emplace(idOf(entry), toCharacter(entry));
    for (const Json::Value& entry : json::array(*root, "yuanfens")) {
        mYuanfens.emplace(idOf(entry), YUANFEN{idOf(entry), localised(entry, "describe")});
    }
}

void CharacterConsts::cleanUp() {
    mCharacters.clear();
    mYuanfens.clear();
}
