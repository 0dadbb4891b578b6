#include "core/ConfigFile.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/VaribleManager.h"
#include "support/Sandbox.h"

using Settings = ConfigFile::Settings;

namespace {

ConfigFile parsed(const std::string& text, bool trim = true) {
    ConfigFile config;
    std::istringstream lines(text);
    config.load(lines, ConfigFile::kDefaultSeparators, trim);
    return config;
}

}  // namespace

TEST(ConfigFile, SplitsLinesAtTheFirstRunOfSeparators) {
    const std::string text = "# note\n@note\n\na := b c \nurl\thttp://x/?y=1\nempty=\nurl=second\n";
    EXPECT_EQ(parsed(text).getSettingsMapIterator(), (Settings{{"a", "b c"}, {"url", "http://x/?y=1"}, {"empty", ""}}));
    EXPECT_EQ(parsed(text, false).getSetting("a "), " b c ");
    EXPECT_EQ(parsed(text).getSetting("empty", "", "fallback"), "");
    EXPECT_EQ(parsed(text).getSetting("a", "elsewhere", "fallback"), "fallback");
}

TEST(ConfigFile, NumbersLinesWithoutAKeyPerNewSection) {
    const ConfigFile config = parsed("[a]\n1=taken\nx\n=y\n[b]\np\n[a]\nz\n[]\nk=v");
    EXPECT_EQ(config.getSettingsMapIterator("a"), (Settings{{"0", "x"}, {"1", "taken"}, {"2", "y"}, {"3", "z"}}));
    EXPECT_EQ(config.getSettingsMapIterator("b"), (Settings{{"0", "p"}}));
    EXPECT_EQ(config.getSetting("k"), "v");
    EXPECT_EQ(parsed("word").getSetting("4"), "word");
}

TEST(ConfigFile, AHeaderInACrLfFileIsAnOrdinaryLine) {
    EXPECT_EQ(parsed("[a]\r\nk=v\r\n").getSettingsMapIterator(), (Settings{{"0", "[a]"}, {"k", "v"}}));
}

TEST(VaribleManager, ReloadReplacesTheSettingsUnlessTheFileIsGone) {
    const Sandbox sandbox;
    sandbox.addToPackage("Varible.txt", "old=1");
    EXPECT_EQ(VaribleManager::getInstance()->getSetting("old"), "1");

    sandbox.addToPackage("Varible.txt", "new=2");
    VaribleManager::Get()->reload();
    std::remove(sandbox.package("Varible.txt").c_str());
    VaribleManager::Get()->reload();
    EXPECT_EQ(VaribleManager::Get()->getSettingsMapIterator(), (Settings{{"new", "2"}}));
}
