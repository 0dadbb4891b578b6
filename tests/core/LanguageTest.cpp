/*
 * Exercises the string table of Language with small files written into a Sandbox: which entries
 * are stored, which are skipped and which end the load. The fixture's load() reads one file and
 * hands back the text logged meanwhile, so a test first compares the messages and then queries the
 * table. The last tests cover clearing the table and replacing keys with texts in a tree of
 * labels.
 */
#include "core/Language.h"

#include <gmock/gmock.h>

#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

using testing::HasSubstr;

namespace {

struct LanguageTest : testing::Test {
    /// Loads a file with this content, and returns the message boxes that it brought up.
    std::string load(const std::string& content) {
        sandbox.addToPackage("test.lang", content);
        LogCapture log;
        language.addLanguageFile("test.lang");
        return log.text();
    }

    Sandbox sandbox;
    Language& language = *Language::Get();
};

// Supplies the frame that a file needs to load: the version must be the number 1, since the string
// "1" is an error and the number 2 loads nothing.
std::string fileWith(const std::string& entries) { return R"({"version": 1, "strings": [)" + entries + "]}"; }

}  // namespace

TEST_F(LanguageTest, TheFirstDefinitionOfAKeyWins) {
    // A leading FF FE mark is ignored, and "@a\r\n" is stored as "@a", which is why the second
    // file collides with it. An entry without a key is skipped, and one without a value stores an
    // empty text.
    EXPECT_EQ(load("\xFF\xFE" + fileWith(R"({"k": "@a\r\n", "v": "one\ntwo"}, {"v": "no key"}, {"k": "@blank"})")), "");
    EXPECT_THAT(load(fileWith(R"({"k": "@a", "v": "again"}, {"k": "@b", "v": "new"}, {"k": "", "v": "x"})")),
                HasSubstr("Multiple defines of string: @a !!"));

    EXPECT_EQ(language.getString("@a"), "one\ntwo");
    EXPECT_EQ(language.getString("@b"), "new");
    EXPECT_EQ(language.getString("@blank"), "");
    EXPECT_EQ(language.getString(""), "");
    EXPECT_EQ(language.getString("@unknown"), "@unknown");
}

TEST_F(LanguageTest, ScalarKeysAndTextsReadAsText) {
    // Numbers and booleans turn into their JSON text, and a null or absent value into an empty
    // one. A null entry, a null key and an empty array as key are skipped without a message,
    // whereas the array [1] as key ends the file in the next test.
    EXPECT_EQ(
        load(fileWith(R"({"k": 5, "v": 1.5}, {"k": true, "v": -3}, {"k": "@n", "v": null}, {"k": "@f"},)"
                      R"({"k": "@b", "v": false}, {"k": null, "v": "skipped"}, null, {"k": [], "v": "skipped"})")),
        "");
    const std::pair<std::string, std::string> expected[] = {
        {"5", "1.5"}, {"true", "-3"}, {"@n", ""}, {"@f", ""}, {"@b", "false"}};
    for (const auto& [key, text] : expected) EXPECT_EQ(language.getString(key), text) << key;
    EXPECT_FALSE(language.hasString("null"));
}

TEST_F(LanguageTest, AnUnreadableEntryEndsTheFileAndKeepsTheEntriesBeforeIt) {
    language.setString("@a", "first");
    const std::string unreadable[] = {"5",
                                      R"("text")",
                                      "[]",
                                      R"({"k": [1]})",
                                      R"({"k": {"x": 1}})",
                                      R"({"k": "@b", "v": []})",
                                      R"({"k": "@b", "v": {}})"};
    for (const auto& entry : unreadable) {
        const std::string boxes = load(fileWith(R"({"k": "@a", "v": "again"}, {"k": "@before", "v": "kept"}, )" +
                                                entry + R"(, {"k": "@after", "v": "lost"})"));
        const auto duplicate = boxes.find("Multiple defines of string: @a !!");
        const auto failed = boxes.find("Chinese.lang json format analysis Failed!");
        EXPECT_NE(duplicate, std::string::npos) << entry;
        EXPECT_NE(failed, std::string::npos) << entry;
        // The duplicate is reported before the failure because entries are stored one by one while
        // reading; nothing is rolled back when a later entry turns out to be unreadable.
        EXPECT_LT(duplicate, failed) << entry;
        EXPECT_EQ(language.getString("@a"), "first") << entry;
        EXPECT_EQ(language.getString("@before"), "kept") << entry;
        EXPECT_FALSE(language.hasString("@b")) << entry;
        EXPECT_FALSE(language.hasString("@after")) << entry;
        // Clearing drops "@before", so the next round must load it anew, and also "@a", which has
        // to be set again to provoke the duplicate.
        language.clear();
        language.setString("@a", "first");
    }
}

TEST_F(LanguageTest, AnUnusableFileLoadsNothing) {
    const std::string good = R"({"k": "@a", "v": "text"})";
    const std::string malformed[] = {"{", "[1]", R"({"version": "1", "strings": [)" + good + "]}",
                                     R"({"version": 1, "strings": "text"})"};
    for (const auto& content : malformed) EXPECT_THAT(load(content), HasSubstr("analysis Failed!")) << content;
    // Another version number is passed over in silence, unlike the malformed files above.
    EXPECT_EQ(load(R"({"version": 2, "strings": [)" + good + "]}"), "");
    EXPECT_FALSE(language.hasString("@a"));

    const LogCapture log;
    language.init("absent.lang");
    EXPECT_THAT(log.text(), HasSubstr("Failed open file: absent.lang !!"));
}

TEST_F(LanguageTest, ClearingKeepsOnlyTheAnnouncement) {
    language.setString("@a", "text");
    language.setString("@AnnouncementContent", "news");
    language.clear();
    EXPECT_FALSE(language.hasString("@a"));
    EXPECT_EQ(language.getString("@AnnouncementContent"), "news");
}

TEST_F(LanguageTest, TranslatesATreeAndRemembersTheVersionLabelWhileItLives) {
    sandbox.copyDemoPackage();
    language.setString("@loading1", "1.1");
    language.setString("@title", "Title");
    // The labels differ in how they treat a trailing line break: the bitmap font label is
    // translated in spite of it, the TTF label is not.
    auto* version = engine::LabelBMFont::create("@loading1\n", "fonts/text.fnt");
    auto* title = engine::LabelTTF::create("@title", "Helvetica", 20);
    auto* withBreak = engine::LabelTTF::create("@title\n", "Helvetica", 20);
    title->addChild(withBreak);
    // The version label hangs below a label that stays untranslated, so the walk must go on
    // through such nodes.
    withBreak->addChild(version);

    language.updateNode(title);
    EXPECT_EQ(title->getString(), "Title");
    EXPECT_EQ(withBreak->getString(), "@title\n");
    EXPECT_EQ(version->getString(), "1.1");

    language.setString("@loading1", "1.0");
    language.updateVersionNode();
    EXPECT_EQ(version->getString(), "1.0");

    // Nothing else holds the tree, so draining the pool destroys it. The update that follows must
    // notice that the remembered label is gone.
    engine::autoreleasePool::drain();
    language.updateVersionNode();
}
