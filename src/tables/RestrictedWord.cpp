/*
 * Loads the banned words and tests texts against them. The name check first limits the characters
 * and then applies the chat check; the password check looks at characters alone. An empty text
 * passes all three.
 */
#include "tables/RestrictedWord.h"

#include <algorithm>
#include <map>

#include "core/text/GameMaths.h"
#include "tables/TableReader.h"

namespace {

class ResWordReader : public TableReader {
public:
    explicit ResWordReader(std::vector<std::string>& words) : mWords(words) {}

private:
    using TableReader::readline;

    void readline(Cells& cells) override {
        constexpr int kHighestActiveId = 9999;
        int id = 0;
        std::string word;
        // A row that cannot be read in full is dropped. Id 9999 still counts, 10000 does not.
        if (cells >> id >> word && id <= kHighestActiveId) mWords.push_back(word);
    }

    std::vector<std::string>& mWords;
};

bool isLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Bytes from 0x80 up belong to characters outside ASCII. The cast matters where char is signed,
// since such bytes would be negative there.
bool isAllowedInName(char c) { return isLetterOrDigit(c) || c == '.' || static_cast<unsigned char>(c) >= 0x80; }

bool holdsInOrder(const std::string& text, const std::string& word) {
    std::map<int, std::string> characters;
    GameMaths::readStringToMap(word, characters);
    size_t position = 0;
    for (const auto& [index, character] : characters) {
        position = text.find(character, position);
        if (position == std::string::npos) return false;
        // Moving past the match keeps one character from counting twice: the word "aa" needs two
        // of them. For "abc", the text "a-b-c" matches at 0, 2 and 4, while "acb" finds no "c"
        // after its "b".
        position += character.size();
    }
    // An empty word must not match, or it would ban every text.
    return !characters.empty();
}

}  // namespace

void RestrictedWord::init(const std::string& fileName) {
    ResWordReader(mWords).parse(fileName, TableReader::kHeaderLines);
}

bool RestrictedWord::isStringOK(const std::string& text) const {
    return std::all_of(text.begin(), text.end(), isAllowedInName) && isChatWorldStringOK(text);
}

bool RestrictedWord::isChatWorldStringOK(const std::string& text) const {
    return std::none_of(mWords.begin(), mWords.end(),
                        [&](const std::string& word) { return holdsInOrder(text, word); });
}

bool RestrictedWord::isSecretOK(const std::string& text) const {
    return std::all_of(text.begin(), text.end(), isLetterOrDigit);
}
