#include "core/CharacterConsts.h"

#include <gmock/gmock.h>

#include "core/Language.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

namespace {

TEST(CharacterConsts, ReadsCharactersAndFatesWhateverTheFileHolds) {
    std::string fates = "3";
    for (int id = 2; id <= 14; ++id) fates += R"(, {"id": )" + std::to_string(id) + "}";
    const Sandbox sandbox;
    sandbox.addToPackage("characters.json", R"({"version": 1, "characters": [
        {"id": 1, "name": "@Ann", "describe": "2", "stars": 3, "contry": 4, "bornSkillID": 5, "facePic": "6",
         "bodyPic": "7", "link": "8", "backPic": 9, "yuanfen": [)" +
                                                fates + R"(]},
        {"id": 1, "name": "second"}, {"id": 2, "name": [], "stars": "many", "yuanfen": {"id": 1}}, 17],
        "yuanfens": [{"id": 7, "describe": "@Ann"}, {"id": 7}]})");
    Language::Get()->setString("@Ann", "Ann");

    CharacterConsts characters;
    characters.init("characters.json");
    const auto& ann = *characters.getCharacter(1);
    EXPECT_EQ(std::tie(ann.name, ann.describe, ann.stars, ann.contry, ann.bornSkillID, ann.facePic, ann.bodyPic,
                       ann.link, ann.backPic),
              std::tuple("Ann", "2", 3, 4, 5u, "6", "7", "8", 9));
    EXPECT_THAT(ann.yuanfen, testing::ElementsAre(0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(characters.getCharacter(2)->stars, 0);
    EXPECT_EQ(characters.getYuanfen(7)->describe, "Ann");

    characters.cleanUp();
    EXPECT_EQ(characters.getCharacter(1), nullptr);
    EXPECT_EQ(characters.getYuanfen(7), nullptr);
}

TEST(CharacterConsts, IgnoresAnotherVersionAndReportsAMissingFile) {
    const Sandbox sandbox;
    sandbox.addToPackage("later.json", R"({"version": 2, "characters": [{"id": 1}]})");
    LogCapture log;
    CharacterConsts characters;
    characters.init("later.json");
    EXPECT_EQ(characters.getCharacter(1), nullptr);
    characters.init("absent.json");
    EXPECT_THAT(log.text(), testing::HasSubstr("Failed open file: absent.json !!"));
}

}  // namespace
