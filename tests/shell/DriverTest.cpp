/*
 * Runs the application's driver from launch through login and game to the exit, with scripts,
 * files, server and Java host under the tests' control. The fixture supplies its own main script
 * and registers Login as the login frame, so that tests can watch what the driver asks it to show.
 * Game time passes through stage.step and stage.run, whose seconds drive time-outs and heartbeats,
 * while waits for the network poll with steps of zero. The usual order is launch, server list,
 * acceptLogin, complete data, and a step for the driver to act on it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"
#include "engine/base/Format.h"
#include "engine/files/Disk.h"
#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/lua/Module.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/View.h"
#include "layout/LayoutManager.h"
#include "net/PacketManager.h"
#include "net/ThreadSocket.h"
#include "platform/JavaClasses.h"
#include "shell/application/GameApplication.h"
#include "shell/driver/GamePrecedure.h"
#include "shell/driver/ScriptApiOpener.h"
#include "support/Eventually.h"
#include "support/JavaHost.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "support/StandInServer.h"
#include "update/SeverConsts.h"

using engine::Image;
using testing::HasSubstr;
using testing::Not;

namespace {

/// As much of a login frame as the driver needs: it fetches the server list, and notes what it is to show.
struct Login final : BasePage, LoginScreen {
    void load() override {}
    void Enter(GamePrecedure*) override {
        scene = engine::Scene::create();
        // Blue over 320 of the design's 640 units in width, so a picture of the scene turns black
        // right of its middle, which AnswersTheHostsQuestions relies on.
        scene->addChild(engine::LayerColor::create({0, 0, 255, 255}, {320, 2000}));
        engine::Director::instance().replaceScene(scene.get());
    }
    // Moves the fetch of the server list on with each step, which launchOnline waits for.
    void Execute(GamePrecedure*) override { SeverConsts::Get()->update(); }
    // The scene doubles as a sign that this frame is the active one: set in Enter, dropped here.
    void Exit(GamePrecedure*) override { scene = nullptr; }

    void showEnter() override { display = "enter"; }
    void showLoginingInPercent(int percent) override { display = std::to_string(percent) + "%"; }
    void showLoadingAniPage() override { waiting = true; }
    void hidLoadingAniPage() override { waiting = false; }
    bool isUpdateDown() const override { return true; }
    engine::Scene* getRootSceneNode() const override { return scene.get(); }

    engine::Ref<engine::Scene> scene;
    std::string display;
    bool waiting = false;
};

// Each handler prints its event and the version, so the order of events can be read from the log.
constexpr char kMainScript[] = R"(
    print("main runs")
    for _, event in ipairs{"preEnterMainMenu", "onAccountLogin", "onAccountLogout", "enterBackGround", "enterForeground"} do
        _G["GamePrecedure_" .. event] = function() print(event .. " " .. __GAME_VERSION_) end
    end
    function askLogoutFromMainFrameToLoadingFrame() print("asks about logging out") end)";

class Driver : public testing::Test {
protected:
    Driver() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        files.addToPackage("lua/main.lua", kMainScript);
        files.copyDemoPackage();
        LayoutManager::Get()->registerPage("LoadingFrame", login.get());
        // Gives the scripts reEnterLoading, which LogsOut.lua calls from its update hook.
        registerScriptApiOpener([](lua_State* state) {
            engine::lua::Module(state)
                .type<GamePrecedure>("GamePrecedure")
                .method("reEnterLoading", &GamePrecedure::reEnterLoading);
        });
    }

    void launch() { application.run(); }

    /// Launches, and runs until the server list has come and the sheets are loaded.
    void launchOnline(const std::string& version = "1.0.0") {
        server.emplace();
        files.addToPackage("game.cfg", R"({"version": 1, "localVerson": ")" + version + R"(", "sever": ")" +
                                           server->serverListAddress() + "\"}");
        launch();
        SeverConsts::Get()->init("game.cfg");
        SeverConsts::Get()->start();
        // A failing ASSERT_TRUE leaves this helper but not the calling test, which goes on with
        // the failure recorded.
        ASSERT_TRUE(runUntil([] { return driver().areSheetsLoaded(); }));
    }

    void acceptLogin() {
        driver().beginLogin();
        driver().preEnterMainMenu();
        driver().enterMainMenu();
    }

    void enterGame() {
        acceptLogin();
        driver().setDataComplete();
        stage.step();
        ASSERT_FALSE(driver().isInLoadingScene());
    }

    bool runUntil(const std::function<bool()>& done) {
        // Steps of zero seconds let the network catch up without using up time-outs or heartbeat
        // intervals.
        return eventually([&] { return stage.step(0), done(); });
    }

    static GamePrecedure& driver() { return *GamePrecedure::Get(); }

    // The returned texture is not kept, so nothing but the cache holds it, which is what makes it
    // unused.
    static void addUnusedTexture() { engine::TextureCache::instance().addImage(Image(16, 16), "unused"); }
    static bool hasUnusedTexture() { return engine::TextureCache::instance().textureForKey("unused"); }

    // Members are destroyed in reverse, so the application goes first, while the login page,
    // server, stage and files are still there.
    Sandbox files;
    Stage stage{320, 480};
    std::optional<StandInServer> server;
    engine::Ref<Login> login = engine::makeRef<Login>();
    GameApplication application;
};

}  // namespace

TEST_F(Driver, TheLaunchFitsTheDesignAndThePicturesToTheFrame) {
    files.addToPackage("iphonehd/which.txt", "hd");
    files.addToPackage("iphone/which.txt", "plain");
    engine::View::instance().setFrameSize({720, 1280});
    launch();
    // The design is 640 wide, so a frame of 720 by 1280 gives a height of 1280 * 640 / 720 =
    // 1137.78.
    EXPECT_NEAR(engine::Director::instance().getWinSize().height, 1137.78, 0.01);
    EXPECT_EQ(engine::FileUtils::instance().getFileData("which.txt"), "hd");
    EXPECT_EQ(engine::disk::read(files.home("update/WQY.ttf")), engine::disk::read(files.package("WQY.ttf")));
    EXPECT_TRUE(login->scene);
}

TEST_F(Driver, TheLogoGivesWayToTheLoginFrame) {
    launch();
    driver().enterLogoMovie();
    EXPECT_FALSE(login->scene);
    stage.step();
    EXPECT_TRUE(login->scene);
}

TEST_F(Driver, EntersTheGameWhenTheDataHasComeAndStartsTheScriptsOnlyOnce) {
    // The apostrophe would end a quoted Lua string, so this version arrives whole only if it is
    // not pasted raw into a script.
    launchOnline("it's:1.0.0");
    LogCapture log;
    acceptLogin();
    // Taking the log empties it, so the search for "main runs" at the end covers only what comes
    // after the first login.
    EXPECT_THAT(log.take(), testing::ContainsRegex("main runs.*preEnterMainMenu it's:1.0.0.*onAccountLogin"));
    stage.run(0.5f);
    EXPECT_EQ(login->display, "90%");
    // Packet 108 lifts the display to 97% but does not open the game; setDataComplete does.
    driver().onReceivePacket(108, nullptr, "");
    stage.step();
    EXPECT_EQ(login->display, "97%");
    EXPECT_TRUE(login->waiting && driver().isInLoadingScene());

    driver().setDataComplete();
    driver().setServerID(2);
    stage.step();
    EXPECT_FALSE(driver().isInLoadingScene() || driver().getLoadingFrame() || login->scene);

    driver().tryReEnterLoading();
    stage.step();
    EXPECT_TRUE(driver().isInLoadingScene() && driver().hasReEnteredLoading() && login->scene);
    EXPECT_EQ(driver().getServerID(), -1);
    acceptLogin();
    EXPECT_THAT(log.text(), testing::ContainsRegex("onAccountLogout.*onAccountLogin"));
    EXPECT_THAT(log.text(), Not(HasSubstr("main runs")));
}

TEST_F(Driver, OnlyTheLoginOfAPlayerWithoutARoleSkipsTheData) {
    std::filesystem::remove(files.package("cfg/Imageset.txt"));  // which must not hold the login up either
    launchOnline();
    acceptLogin();
    driver().skipLoginData();
    stage.step();
    EXPECT_FALSE(driver().isInLoadingScene());

    // The skip must last for one login: back in the loading scene, the second login waits for its
    // data again.
    driver().reEnterLoading();
    acceptLogin();
    stage.run(0.1f);
    EXPECT_TRUE(driver().isInLoadingScene());
}

TEST_F(Driver, ALoginThatFailsLeavesTheEnterButtonFreeAndNothingPending) {
    launchOnline();
    // Three ways to fail: 19.9 seconds are within the time limit and 0.2 more exceed it, the
    // connection fails, or loading is entered anew. A new login starts in each round, so its clock
    // has to begin at zero again.
    const std::function<void()> failures[] = {
        [&] { stage.step(0.2f); },
        [] { driver().onConnectFailed("host", 1); },
        [] { driver().reEnterLoading(); },
    };
    for (const auto& fail : failures) {
        acceptLogin();
        stage.step(19.9f);
        EXPECT_EQ(login->display, "90%");
        fail();
        // Data that arrives after the failure must not open the game any more.
        driver().setDataComplete();
        stage.step();
        EXPECT_EQ(login->display, "enter");
        EXPECT_FALSE(login->waiting);
        EXPECT_TRUE(driver().isInLoadingScene());
    }
}

TEST_F(Driver, PreloadsTheSheetsAndThenEachLayoutOnce) {
    // A broken layout names itself in the log when it is loaded, which would make a second preload
    // visible.
    files.addToPackage("vlay/ArenaPage.vlay", "<broken");
    LogCapture log;
    launchOnline();
    EXPECT_TRUE(engine::SpriteFrameCache::instance().spriteFrameByName("tab_home.png"));
    stage.run(0.2f);
    EXPECT_THAT(log.take(), HasSubstr("ArenaPage.vlay"));
    stage.run(0.5f);
    EXPECT_THAT(log.take(), Not(HasSubstr("ArenaPage.vlay")));
}

TEST_F(Driver, KeepsTheServersTimeAndSendsHeartbeatsFromTheMainFrame) {
    files.addToPackage("lua/LogsOut.lua", "function GamePrecedure_update(driver) driver:reEnterLoading() end");
    launchOnline();
    driver().setServerTime(1000);
    // A single step of 40 seconds moves the server's clock by one second, not forty.
    stage.step(40);
    EXPECT_EQ(driver().getServerTime(), 1001);

    PacketManager::Get()->init("127.0.0.1", server->gamePort());
    enterGame();
    // 29.5 seconds stay short of the heartbeat's interval and the next second passes it. The
    // marker sent in between proves this by its place: packet 7 arrives before packet 3, the
    // heartbeat.
    stage.step(29);
    stage.step(0.5f);
    PacketManager::Get()->sendPakcet(7, "marker", 0, false);
    stage.step(1);
    stage.step();
    ASSERT_TRUE(runUntil([&] { return server->journal("packet").size() >= 2; }));
    EXPECT_THAT(server->journal("packet"), testing::ElementsAre("packet 7", "packet 3"));

    stage.step(31);
    // A heartbeat is due after the 31 seconds, but the hook loaded here logs out during the next
    // step. Packet 9 then travels over a new connection, and a stray heartbeat would stand before
    // it in the journal.
    engine::LuaEngine::current()->requireModule("LogsOut");
    stage.step();
    PacketManager::Get()->reconnect();
    PacketManager::Get()->sendPakcet(9, "marker", 0, false);
    ASSERT_TRUE(runUntil([&] { return server->journal("packet").size() >= 3; }));
    EXPECT_EQ(server->journal("packet")[2], "packet 9") << "a heartbeat that is due must not follow a logout";
}

TEST_F(Driver, ResumesWithANewLoginUnlessTheChannelDoesThat) {
    JavaHost host;
    launchOnline();
    PacketManager::Get()->init("127.0.0.1", server->gamePort());
    enterGame();
    LogCapture log;
    // Asking for the platform's session id is the trace of a new login: channel 18 resumes without
    // it, channel 1 asks. The server must therefore see exactly one login for the two rounds.
    for (const char* channel : {"18", "1"}) {
        host.answer("getPlatformId", channel);
        application.applicationDidEnterBackground();
        EXPECT_FALSE(engine::Director::instance().isAnimating());
        application.applicationWillEnterForeground();
        EXPECT_THAT(log.take(), testing::ContainsRegex("enterBackGround.*enterForeground"));
        EXPECT_EQ(host.takeCalls("getPlatformLoginSessionId").empty(), channel == std::string("18"));
    }
    EXPECT_TRUE(runUntil([&] { return server->journal("login").size() == 1; }));

    host.answer("getIsOnTempShortPause", "true");
    application.applicationDidEnterBackground();
    EXPECT_NE(ThreadSocket::Get()->getState(), SOCKET_IDLE) << "a short pause keeps the connection";
}

TEST_F(Driver, ButtonsClickFromTheFirstEntryOnAndNotBefore) {
    files.addToPackage("SoundEffect.txt", "header\n7 missing coin.mp3\n");  // which the log then names
    launchOnline();
    const auto isPressHeard = [&] {
        // A new capture for each press keeps earlier output from counting. The attempt to play the
        // sound shows as the file's name in the log.
        LogCapture log;
        MsgButtonPressed press;
        press.tag = 7;
        MessageManager::Get()->sendMessage(&press);
        stage.step();
        return log.text().find("coin.mp3") != std::string::npos;
    };
    EXPECT_FALSE(isPressHeard()) << "the player may have switched effects off";
    enterGame();
    EXPECT_TRUE(isPressHeard());
}

TEST_F(Driver, MemoryIsFreedAtOnceOrSoonAsAskedAndAsNeeded) {
    launch();
    // Order matters. The third case leaves a limit of one byte behind, so notifyRecycleTex in the
    // fourth frees the texture after five seconds, whereas the same call below, made before that
    // limit is set, frees nothing. After registerRecycleTex, as in the first case, it acts at
    // once.
    const struct {
        std::function<void()> act;
        float goneAfter;
    } cases[] = {
        {[&] { registerRecycleTex("a"), application.notifyRecycleTex(); }, 0},
        {[&] { application.notifyPurgeCached(); }, 5},
        {[&] { application.setMaxCacheByteSizeLimit(1), application.checkMemoryWarning(true); }, 0},
        {[&] { application.notifyRecycleTex(); }, 5},
    };
    addUnusedTexture();
    application.notifyRecycleTex();
    application.checkMemoryWarning(true);
    stage.step(6);
    EXPECT_TRUE(hasUnusedTexture()) << "while memory is not short";

    for (const auto& [act, goneAfter] : cases) {
        addUnusedTexture();
        act();
        stage.step(4.9f);
        EXPECT_EQ(hasUnusedTexture(), goneAfter > 0);
        stage.step(0.2f);
        EXPECT_FALSE(hasUnusedTexture());
    }
}

TEST_F(Driver, TheTextureLimitOfTheSettingsDropsUnusedTexturesAtTheEndOfAFrame) {
    launch();
    for (const bool tight : {false, true}) {
        files.addToHome("update/Varible.txt", tight ? "MaxTexCacheBytes = 2048" : "MaxTexCacheBytes = plenty");
        driver().readTables(true);
        // Clears leftovers of the launch and of the previous round, so that they do not count
        // towards the limit.
        engine::TextureCache::instance().removeUnusedTextures();
        addUnusedTexture();
        const engine::Ref<engine::Texture2D> used = engine::TextureCache::instance().addImage(Image(16, 16), "used");
        // Adding a texture does not apply the limit yet; the step below does.
        EXPECT_TRUE(hasUnusedTexture());
        stage.step();
        EXPECT_EQ(hasUnusedTexture(), !tight);
        EXPECT_TRUE(engine::TextureCache::instance().textureForKey("used"));
    }
}

TEST_F(Driver, AnswersTheHostsQuestions) {
    JavaHost host;
    launchOnline();
    const auto snapshot = Image::load(engineHelper.call<std::string>("nativeGameSnapshot").value());
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->width(), 320);
    // The frame has 320 pixels for 640 design units, so the blue layer ends at pixel 160, between
    // these two probes.
    EXPECT_TRUE(looksLike(snapshot->at(150, 10), {0, 0, 255}));
    EXPECT_TRUE(looksLike(snapshot->at(170, 10), {0, 0, 0}));

    // Here x and width are in design units. An x of 400 lies right of the blue layer, but with a
    // width of zero it is ignored, so blue shows; 9999 is cut to 640. The y of -5 starts outside
    // the picture and must still succeed. JPEG is lossy, hence the tolerance of 8.
    const auto screenShot = [&](int x, int width) {
        const engine::JavaClass activity("com/pelomar/vemor/platform/dravix/ZIRKActivity");
        EXPECT_EQ(activity.call<bool>("nativeScreenShot", files.home("shot.jpg"), x, -5, width, 50), true);
        return Image::load(files.home("shot.jpg")).value();
    };
    EXPECT_TRUE(looksLike(screenShot(400, 100).at(10, 10), {0, 0, 0}, 8));
    EXPECT_TRUE(looksLike(screenShot(400, 0).at(10, 10), {0, 0, 255}, 8));
    EXPECT_EQ(screenShot(0, 9999).width(), 640);

    enterGame();
    driver().setServerID(2);
    LogCapture log;
    EXPECT_EQ(engineHelper.call<int>("nativeGetServerId"), 2);
    EXPECT_EQ(engineHelper.call<bool>("nativeHasEnterMainFrame"), true);
    engineHelper.call("nativeAskLogoutFromMainFrameToLoadingFrame");
    EXPECT_THAT(log.text(), HasSubstr("asks about logging out"));
    engineHelper.call("nativeReEnterLoadingFrame");
    stage.step();
    EXPECT_EQ(engineHelper.call<bool>("nativeHasEnterMainFrame"), false);
}

TEST_F(Driver, NothingDeletedIsCalledAfterUnInitOrTheExit) {
    JavaHost host;
    launchOnline();
    enterGame();
    driver().unInit();
    EXPECT_FALSE(SeverConsts::Existing());
    // Calls from the host still arrive after unInit, and the later rounds repeat them when
    // nativeGameDestroy has already been called.
    for (int round = 0; round < 3; ++round) {
        engineHelper.call("nativeNotifyPlatformPayResult", 0, "A1", "", "", 1.0f, 1.0f, 1, "");
        stage.run(0.1f);
        engineHelper.call("nativeGameDestroy");
    }
    stage.step();
    EXPECT_FALSE(GamePrecedure::Existing());
}

TEST(ApplicationDeathTest, TheBackgroundEndsTheProcessOnANewDay) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Sandbox files;
    const std::time_t loaded = std::time(nullptr);
    // Waiting for the clock to reach the next second puts times noted earlier before the local
    // midnight chosen below.
    ASSERT_TRUE(eventually([&] { return std::time(nullptr) > loaded; }));

    // A time zone where midnight has only just passed, and not the one that begins a year.
    const std::time_t now = std::time(nullptr);
    const std::tm utc = *std::gmtime(&now);
    const int sinceMidnight = utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec;
    // POSIX zones count hours west of UTC as positive. At 15:30:00 UTC the zone is ZZZ+15:30:0,
    // which makes it 00:00:00 of the same date. On 1 January it is ZZZ-8:30:0 instead, which moves
    // on to the midnight that begins 2 January.
    const int offset = utc.tm_yday > 0 ? sinceMidnight : 24 * 3600 - sinceMidnight;
    const std::string zone =
        engine::format("ZZZ%c%d:%d:%d", utc.tm_yday > 0 ? '+' : '-', offset / 3600, offset / 60 % 60, offset % 60);
    ::setenv("TZ", zone.c_str(), 1);
    ::tzset();
    // The application is built and left in a child process, so its exit does not end the test run.
    EXPECT_EXIT(GameApplication().applicationDidEnterBackground(), testing::ExitedWithCode(0), "");
}
