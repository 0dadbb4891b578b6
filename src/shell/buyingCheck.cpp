/*
 * Takes the platform's purchase reports: each one wakes an idle connection, and a successful one
 * that was not handed over has its serial added to the stored JSON record of the current server
 * and account.
 */
#include "shell/buyingCheck.h"

#include <json/writer.h>

#include <algorithm>

#include "core/JsonReading.h"
#include "engine/files/UserSettings.h"
#include "net/PacketManager.h"
#include "net/ThreadSocket.h"
#include "platform/libPlatformManager.h"
#include "shell/driver/GamePrecedure.h"

namespace {

void storeSerial(const std::string& serial) {
    const GamePrecedure& driver = *GamePrecedure::Get();
    const std::string key = "BuyingCheck_" + std::to_string(driver.getServerID()) + "_" + driver.getUin();
    engine::UserSettings& settings = engine::UserSettings::instance();

    Json::Value record = json::parse(settings.getStringForKey(key)).value_or(Json::Value());
    // Text that does not parse, or has no filled list, is replaced by a fresh record, so the
    // append below starts from a usable one.
    if (json::array(record, "list").empty()) record = Json::Value();

    Json::Value entry;
    entry["s"] = serial;
    Json::Value& list = record["list"];
    // A serial reported twice is stored once, and nothing is rewritten.
    if (std::find(list.begin(), list.end(), entry) != list.end()) return;
    list.append(entry);
    settings.setStringForKey(key, Json::FastWriter().write(record));
}

}  // namespace

void buyingCheck::init() { libPlatformManager::getPlatform()->registerListener(this); }

void buyingCheck::onBuyinfoSent(libPlatform*, bool success, const BUYINFO& purchase, const std::string& message) {
    if (ThreadSocket::Get()->getState() == SOCKET_IDLE) PacketManager::Get()->reconnect();
    if (success && message != libPlatform::kHandedOver) storeSerial(purchase.cooOrderSerial);
}
