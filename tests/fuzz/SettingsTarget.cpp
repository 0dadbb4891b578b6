/*
 * Puts each input into the package under one name and lets the readers of settings, language
 * files, property lists and stored settings open it in turn. Most results are thrown away, since
 * the readers need only cope with the text. What is compared is whether numbers survive being
 * written out and whether a saved change is there on reopening.
 */
#include <cstdio>

#include "core/ConfigFile.h"
#include "core/Language.h"
#include "core/text/StringConverter.h"
#include "engine/files/PropertyList.h"
#include "engine/files/UserSettings.h"
#include "fuzz/FuzzTarget.h"

namespace {

constexpr char kFile[] = "input";

/// The game's settings, language files, property lists and the player's stored settings.
class SettingsTarget : public FuzzTarget {
public:
    Inputs seeds() const override {
        const Inputs own{"# note\ncolour = 184 140 255\nrect: 1.5 2 3e2 -4\nlist\t1_2,3:4\nloose\n[part]\non=true\n",
                         R"({"version": 1, "strings": [{"k": "@Key", "v": "Text\n"}]})",
                         R"(<settings><setting key="volume" value="7"/><setting key="a" value="&lt;"/></settings>)"};
        return withDemoFiles(withDemoFiles(own, "shader", ".plist"), "cfg", ".txt");
    }

    void read(const std::string& input) override {
        files.addToPackage(kFile, input);
        readGameSettings();
        // Language::Get() is shared, so texts from an earlier input could remain without this.
        Language::Get()->clear();
        Language::Get()->init(kFile);
        engine::loadPropertyList(kFile);
        // Goes last because it writes to the file; the readers above must see the input as it
        // came.
        readUserSettings(files.package(kFile));
    }

private:
    static void readGameSettings() {
        ConfigFile settings;
        settings.load(kFile);
        for (const auto& [key, value] : settings.getSettingsMapIterator()) {
            EXPECT_EQ(settings.getSetting(key), value);
            const int number = StringConverter::parseInt(value);
            // The value need not be a number. Whatever int came out, say 7, must give 7 again from
            // its own text.
            EXPECT_EQ(StringConverter::parseInt(StringConverter::toString(number)), number);
            StringConverter::parseUnsignedInt(value);
            StringConverter::parseRect(value);
            StringConverter::parseColor3B(value);
            std::vector<unsigned> numbers;
            StringConverter::parseVector(value, numbers);
        }
    }

    /// Whatever the file held, a change is there at the next launch, with what could be read before it.
    static void readUserSettings(const std::string& path) {
        engine::UserSettings settings(path);
        settings.setIntegerForKey("volume", 3);
        const engine::UserSettings reread(path);
        EXPECT_EQ(reread.getIntegerForKey("volume"), 3);
        // Compared with the first object, not a fixed text, as the input may hold no "a" at all.
        EXPECT_EQ(reread.getStringForKey("a"), settings.getStringForKey("a"));
        std::remove((path + ".damaged").c_str());
    }
};

const FuzzRegistration<SettingsTarget> registration("settings");

}  // namespace
