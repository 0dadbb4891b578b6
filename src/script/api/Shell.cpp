/*
 * Exposes the objects that run the game to Lua: the driver that moves it between loading, menu and
 * play, the main frame with its pages, and the sound manager. bindShell passes one module through
 * three helpers and then adds a free function. Scripts fetch the three singletons with getInstance
 * and call the remaining members on the result, whereas LoginInfo is a plain record that they
 * construct themselves.
 */
#include "engine/lua/Module.h"
#include "script/api/Families.h"
#include "shell/SoundManager.h"
#include "shell/application/GameApplication.h"
#include "shell/driver/GamePrecedure.h"
#include "shell/driver/ServerDateManager.h"
#include "shell/mainframe/MainFrame.h"

namespace {

using namespace engine::lua;

void bindDriver(Module& module) {
    // Most members are bound by pointer, so their script signature follows the C++ declaration,
    // and a changed parameter there changes what scripts must pass. A member pointer carries no
    // default arguments, which is why readTables goes through a lambda that calls it with none,
    // and why enterInstruction states its default here: enterInstruction() from a script passes
    // -1.
    module.type<GamePrecedure>("GamePrecedure")
        .function("getInstance", &GamePrecedure::getInstance)
        .method("init", &GamePrecedure::init)
        .method("unInit", &GamePrecedure::unInit)
        .method("getGlobalSetting", &GamePrecedure::getGlobalSetting)
        .method("enterLoading", &GamePrecedure::enterLoading)
        .method("reEnterLoading", &GamePrecedure::reEnterLoading)
        .method("preEnterMainMenu", &GamePrecedure::preEnterMainMenu)
        .method("readTables", [](GamePrecedure& driver) { driver.readTables(); })
        .method("enterMainMenu", &GamePrecedure::enterMainMenu)
        .method("enterGame", &GamePrecedure::enterGame)
        .method("enterInstruction", &GamePrecedure::enterInstruction, defaults(-1))
        .method("exitGame", &GamePrecedure::exitGame)
        .method("isInLoadingSceneAndNeedExit", &GamePrecedure::isInLoadingSceneAndNeedExit)
        .method("isInLoadingScene", &GamePrecedure::isInLoadingScene)
        .method("getFrameTime", &GamePrecedure::getFrameTime)
        .method("getTotalTime", &GamePrecedure::getTotalTime)
        .method("setServerID", &GamePrecedure::setServerID)
        .method("getServerID", &GamePrecedure::getServerID)
        .method("getServerTime", &GamePrecedure::getServerTime)
        .method("setServerTime", &GamePrecedure::setServerTime)
        .method("setUin", &GamePrecedure::setUin)
        .method("getUin", &GamePrecedure::getUin)
        .method("hasAlertServerUpdating", &GamePrecedure::hasAlertServerUpdating)
        .method("setAlertServerUpdating", &GamePrecedure::setAlertServerUpdating)
        .method("gameSnapshot", &GamePrecedure::gameSnapshot);
    // Has a constructor and three fields but no methods: a script creates one and fills it in.
    module.type<LoginInfo>("LoginInfo")
        .constructor<>()
        .variable("m_iPlayerID", &LoginInfo::m_iPlayerID)
        .variable("m_iRoleItemID", &LoginInfo::m_iRoleItemID)
        .variable("m_iTimeStamp", &LoginInfo::m_iTimeStamp);
}

void bindMainFrame(Module& module) {
    // Scripts depend on these names as strings. When a C++ method is renamed, keep the quoted
    // name, or existing scripts no longer find it.
    module.type<MainFrame>("MainFrame")
        .function("getInstance", &MainFrame::getInstance)
        .method("showPage", &MainFrame::showPage)
        .method("pushPage", &MainFrame::pushPage)
        .method("popPage", &MainFrame::popPage)
        .method("popAllPage", &MainFrame::popAllPage)
        .method("showFightPage", &MainFrame::showFightPage)
        .method("isPageInList", &MainFrame::isPageInList)
        .method("showNoTouch", &MainFrame::showNoTouch)
        .method("hideNoTouch", &MainFrame::hideNoTouch)
        .method("getCurShowPageName", &MainFrame::getCurShowPageName)
        .method("getMsgNodeForLua", &MainFrame::getMsgNodeForLua)
        .method("setChildVisible", &MainFrame::setChildVisible, noEcho);
}

void bindSound(Module& module) {
    // The three methods with noEcho are those that take a track or file name as a const
    // std::string&. Startup, the background and foreground calls and playback by sound id are not
    // offered to scripts. Music stays off until a script calls setMusicOn(true), although
    // playMusic and playFightMusic already record the wanted track before that.
    module.type<SoundManager>("SoundManager")
        .function("getInstance", &SoundManager::getInstance)
        .method("setMusicOn", &SoundManager::setMusicOn)
        .method("setEffectOn", &SoundManager::setEffectOn)
        .method("playLoadingMusic", &SoundManager::playLoadingMusic)
        .method("playGeneralMusic", &SoundManager::playGeneralMusic)
        .method("playFightMusic", &SoundManager::playFightMusic, noEcho)
        .method("playMusic", &SoundManager::playMusic, noEcho)
        .method("stopMusic", &SoundManager::stopMusic)
        .method("playEffect", &SoundManager::playEffect, noEcho)
        .method("stopAllEffect", &SoundManager::stopAllEffect);
}

}  // namespace

void api::bindShell(Module& module) {
    bindDriver(module);
    bindMainFrame(module);
    bindSound(module);
    // Belongs to no class, so it is registered on the module directly.
    module.function("registerRecycleTex", registerRecycleTex);
}
