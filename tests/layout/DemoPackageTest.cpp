/*
 * Checks the demo's real files instead of made-up ones. Layouts are loaded and their labels
 * searched for untranslated keys, and the library's sources are searched for keys that the
 * language file lacks. Both tests walk folders of the source tree, so a file added there is
 * covered without a change here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "core/Language.h"
#include "engine/files/Disk.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "layout/LayoutContainer.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

namespace {

std::vector<std::filesystem::path> filesUnder(const std::string& folder, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourcePath(folder))) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // An empty result fails, or a moved folder would let a test pass without checking anything.
    EXPECT_FALSE(files.empty()) << folder;
    return files;
}

void expectTranslated(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        // A text still starting with "@" is a key that found no translation. An empty label
        // passes, as substr gives "".
        EXPECT_NE(label->getString().substr(0, 1), "@") << label->getString();
    }
    for (const auto& child : node.getChildren()) expectTranslated(*child);
}

class DemoPackage : public testing::Test {
protected:
    DemoPackage() {
        // Comes first, since the language file is read from the copied package.
        mSandbox.copyDemoPackage();
        Sandbox::addSearchPath("vlay");
        Language::Get()->init("Lang/chinese.lang");
    }

    Sandbox mSandbox;
};

TEST_F(DemoPackage, EveryLayoutLoadsWithAllItsPicturesAndTexts) {
    Stage stage;
    auto& frames = engine::SpriteFrameCache::instance();
    for (const std::string name : {"u_LoadingFrameBG01.png", "u_LoadingFrameBG02.png"}) {
        // Registers both pictures under their bare names before the log is captured and the
        // layouts are loaded.
        frames.addSpriteFrame(frames.frameOrImage("game/" + name), name);
    }

    LogCapture log;
    for (const auto& file : filesUnder("demo/vlay", ".vlay")) {
        SCOPED_TRACE(file);
        LayoutContainer* layout = LayoutContainer::create();
        layout->loadVlayFile(file.filename());
        EXPECT_TRUE(layout->getLoaded());
        // Checked inside the loop, so a message is blamed on the file named in the trace.
        EXPECT_EQ(log.take(), "");
        expectTranslated(*layout);
    }
}

TEST_F(DemoPackage, HasATextForEveryKeyOfTheLibrary) {
    // A key that ends in an underscore is only the start of one.
    const std::regex key("\"(@[A-Za-z]\\w*[A-Za-z0-9])\"");
    for (const auto& file : filesUnder("src", ".cpp")) {
        const std::string code = engine::disk::read(file).value();
        if (code.find("\"@") == std::string::npos) continue;
        // The pattern includes both quotes, so only a whole literal counts: "@Shop_1" is looked
        // up, "@Shop_" is not.
        for (std::sregex_iterator match(code.begin(), code.end(), key), end; match != end; ++match) {
            const std::string name = (*match)[1];
            if (name == "@AnnouncementContent") continue;  // The server list supplies it.
            EXPECT_TRUE(Language::Get()->hasString(name)) << name << " in " << file;
        }
    }
}

}  // namespace
