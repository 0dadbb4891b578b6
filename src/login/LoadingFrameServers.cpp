/*
 * Fills the server panel and keeps the selected server, as an id and a name for the login to use.
 * The panel is filled from the current list on each opening, with the account's recent servers in
 * one grid and the whole list in another. A tap on a cell changes the selection unless the server
 * is down or unknown. For a default, the account's stored server is taken if it is still listed,
 * or else the list's own default.
 */
#include <algorithm>
#include <tuple>

#include "core/VaribleManager.h"
#include "engine/base/Log.h"
#include "engine/text/LabelBMFont.h"
#include "engine/widgets/ScrollView.h"
#include "layout/MessageBoxPage.h"
#include "login/LoadingFrame.h"
#include "login/ServerGrid.h"
#include "login/ServerHistory.h"
#include "platform/libOS.h"
#include "platform/libPlatformManager.h"

namespace {

constexpr ServerGrid kRecentGrid{"LoadingFrameSeverRecentList.vlay", "mRecent", "mRecent2", false};
constexpr ServerGrid kFullGrid{"LoadingFrameSeverList.vlay", "mAll1", "mAll2", true};

const ServerList& serverList() { return SeverConsts::Get()->getServerList(); }

std::vector<const GameServer*> recentServers() {
    const ServerHistory history(libPlatformManager::getPlatform()->loginUin());
    std::vector<const GameServer*> servers;
    for (int index = 0; index < ServerHistory::kRecentSeverMax; ++index) {
        const int id = history.getSereveIdByIdx(index);
        // The history can name servers that have since left the list; these are skipped, and so is
        // an id of 0 even if it is listed.
        if (const GameServer* server = serverList().find(id); server && id != 0) servers.push_back(server);
    }
    return servers;
}

std::vector<const GameServer*> allServers() {
    std::vector<const GameServer*> servers;
    for (const auto& [id, server] : serverList().servers) servers.push_back(&server);
    std::sort(servers.begin(), servers.end(), [](const GameServer* a, const GameServer* b) {
        // Descending by order, then by id: order 2 with id 5, order 2 with id 7 and order 1 with
        // id 9 come out as 7, 5, 9.
        return std::tie(a->order, a->id) > std::tie(b->order, b->id);
    });
    return servers;
}

}  // namespace

void LoadingFrame::showSevers(bool show) {
    setMemberVisible("mSeverNode", show);
    if (!show || !member("mSeverNode")) return;

    if (auto* view = member<engine::ScrollView>("mSeverRecentList")) kRecentGrid.show(*view, recentServers(), *this);
    if (auto* view = member<engine::ScrollView>("mSeverList")) {
        view->setSwallowsTouches(true);
        engine::log("contentheight:%f", view->getContentSize().height);
        kFullGrid.show(*view, allServers(), *this);
    }
}

void LoadingFrame::selectDefaultServer() {
    const int stored = getDefaultSeverID();
    // A stored server may be gone by now: with 7 stored but not listed and a default of 3, server
    // 3 is selected.
    mSeverId = serverList().find(stored) ? stored : serverList().defaultServerId;
    updateSeverName();
}

int LoadingFrame::getDefaultSeverID() {
    const std::string account = libPlatformManager::getPlatform()->loginUin();
    const std::string game = VaribleManager::Get()->getSetting("vemor_android", "", "vemor");
    libOS::Get()->analyticsLogEvent("getDefaultSeverID-refreshServerInfo", {{"gameid", game}, {"puid", account}}, true);

    const int stored = ServerHistory(account).getDefault(ServerList::kNoServer);
    if (stored != ServerList::kNoServer) return stored;
    libOS::Get()->analyticsLogEvent("getDefaultSeverID-mIsFirstLoginNotServerIDInfo");
    return serverList().defaultServerId;
}

void LoadingFrame::updateSeverName() {
    auto* label = member<engine::LabelBMFont>("mSeverName1");
    const GameServer* server = serverList().find(mSeverId);
    if (!label || !server || mSeverId == ServerList::kNoServer) return;
    mSeverName = server->name;
    label->setString(mSeverName);
}

void LoadingFrame::onServerTapped(int id) {
    // A refused tap leaves the selection and the open panel as they were.
    if (isServerMaintain(id)) return;
    mSeverId = id;
    updateSeverName();
    showSevers(false);
}

/// Tells the player too, unless that is still on the screen.
bool LoadingFrame::isServerMaintain(int id) {
    const GameServer* server = serverList().find(id);
    if (!server) {
        engine::log("error,not this serverId");
        // Counts as closed, so an unknown id cannot be selected; no box is shown for it.
        return true;
    }
    // Repeated taps must not stack boxes, so the flag holds further ones back until the callback
    // clears it.
    if (server->down && !mIsMaintainBoxShown) {
        mIsMaintainBoxShown = true;
        MessageBoxPage::showIn(*this, "@serverMaintain", [this] { onMessageBoxCallback(); });
    }
    return server->down;
}
