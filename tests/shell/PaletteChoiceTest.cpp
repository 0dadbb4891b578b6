/*
 * Checks when images are loaded with a palette texture and how the device list is searched. The
 * parameterized test sets up a memory threshold, a device description and an indexed image, loads
 * the palette shader and then looks at the resulting texture. The second test feeds small lists
 * straight to the lookup.
 */
#include "shell/application/PaletteChoice.h"

#include "engine/render/TextureCache.h"
#include "support/JavaHost.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

namespace {

struct Device {
    const char* name;
    const char* thresholdMiB;
    const char* description;
    bool usesPalettes;
};

// The test names are made from this output, so a device name must be unique and may hold only
// letters, digits and underscores.
void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

class PaletteChoice : public testing::TestWithParam<Device> {};

TEST_P(PaletteChoice, GoesByMemoryThenByTheDeviceList) {
    const Sandbox files;
    files.copyDemoPackage();
    files.addToPackage("Varible.txt", std::string("WarningRamMb = ") + GetParam().thresholdMiB);
    files.addToPackage("game/indexed.png", indexedPng(quartersImage(4, 4)));
    JavaHost host;
    host.answer("getPlatformInfo", GetParam().description);
    const Stage stage(4, 4);

    // The threshold, the device list and the device's answer have to be in place before this call,
    // and the image is added only after it.
    loadPaletteShader();
    const engine::Texture2D* texture = engine::TextureCache::instance().addImage("game/indexed.png");
    EXPECT_EQ(texture->getPalette() != nullptr, GetParam().usesPalettes);
}

INSTANTIATE_TEST_SUITE_P(, PaletteChoice,
                         testing::Values(Device{"ShortOfMemory", "2000000000", "Other", true},
                                         Device{"Listed", "1", "Pelomar Pocket 2", true},
                                         Device{"Neither", "1", "Pelomar Slate", false}),
                         testing::PrintToStringParamName());

TEST(DeviceList, TheFirstInnerMatchDecides) {
    const Sandbox files;
    EXPECT_FALSE(checkDeviceInAndroidPlist("alpha", "one"));

    const std::string devices = R"(<key>devices</key><dict>
        <key>al</key><string>true</string>
        <key>alpha</key><dict><key>one x</key><string>false</string><key>one</key><string>true</string></dict>
        <key>pha</key><dict><key>two</key><string>true</string><key>x</key><string>true</string></dict></dict>)";
    const auto saveList = [&](const std::string& entries) {
        files.addToPackage("shader/android-devices.plist", "<plist><dict>" + entries + devices + "</dict></plist>");
    };
    saveList("<key>gpus</key><dict/>");
    // A list without the "resolutions" part gives no match, even though it names the device.
    EXPECT_FALSE(checkDeviceInAndroidPlist("alpha", "one"));

    saveList("<key>gpus</key><dict/><key>resolutions</key><dict/>");
    // Case is ignored and a key needs only to occur within the name. "al" occurs too, but it holds
    // no dictionary and is passed over.
    EXPECT_TRUE(checkDeviceInAndroidPlist("ALPHA 3", "One"));
    // "alpha" has no entry for "two", so the search goes on to "pha".
    EXPECT_TRUE(checkDeviceInAndroidPlist("alpha", "two"));
    // "one x" is met first and its false is final, although "one" and the "x" under "pha" would
    // both say true.
    EXPECT_FALSE(checkDeviceInAndroidPlist("alpha", "one x"));
    EXPECT_FALSE(checkDeviceInAndroidPlist("beta", "one"));
}

}  // namespace
