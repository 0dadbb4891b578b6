#pragma once

#include <array>
#include <map>
#include <string>

/// The characters and fates of a character file, with their names and descriptions in the player's language:
///
///     {"version": 1,
///      "characters": [{"id": 1, "name": "@Key", "stars": 3, "yuanfen": [{"id": 7}], ...}],
///      "yuanfens": [{"id": 7, "describe": "@Key"}]}
///
/// A member that is missing or of the wrong type stays 0 or empty. The first entry of an id wins.
class CharacterConsts {
public:
    struct CHARACTER {
        unsigned id = 0;
        std::string name;
        std::string describe;
        int stars = 0;
        int contry = 0;
        unsigned bornSkillID = 0;
        std::string facePic;
        std::string bodyPic;
        std::string link;
        int backPic = 0;
        /// The ids of its first twelve fates; 0 where it has fewer.
        std::array<unsigned, 12> yuanfen{};
    };

    struct YUANFEN {
        unsigned id = 0;
        std::string describe;
    };

    /// Adds the file's entries. An unreadable file is reported in a box; one of another version is ignored.
    void init(const std::string& fileName);

    /// Null for an unknown id.
    const CHARACTER* getCharacter(unsigned id) const { return mCharacters.count(id) ? &mCharacters.at(id) : nullptr; }
    const YUANFEN* getYuanfen(unsigned id) const { return mYuanfens.count(id) ? &mYuanfens.at(id) : nullptr; }

    void cleanUp();

private:
    std::map<unsigned, CHARACTER> mCharacters;
    std::map<unsigned, YUANFEN> mYuanfens;
};
