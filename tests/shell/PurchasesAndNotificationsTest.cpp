/*
 * Checks which purchase serials are kept in the user settings and how many minutes ahead a daily
 * notification is scheduled. Purchase results are broadcast through the platform and read back as
 * the stored JSON text. Notification delays are read from the recorded Java call, with the server
 * time set by the test.
 */
#include <gmock/gmock.h>

#include "engine/files/UserSettings.h"
#include "net/ThreadSocket.h"
#include "platform/GamePlatformInfo.h"
#include "platform/libPlatformManager.h"
#include "shell/GameNotification.h"
#include "shell/buyingCheck.h"
#include "shell/driver/GamePrecedure.h"
#include "support/JavaHost.h"
#include "support/Sandbox.h"

namespace {

struct Purchases : testing::Test {
    Purchases() {
        GamePlatformInfo::getInstance()->registerPlatform();
        buyingCheck::Get()->init();
        // The server and the user make up the settings key, here 7 and "u1" in "BuyingCheck_7_u1",
        // so they must be set before a result is reported.
        GamePrecedure::Get()->setServerID(7);
        GamePrecedure::Get()->setUin("u1");
    }

    static BUYINFO purchase(const std::string& serial) {
        BUYINFO record;
        record.cooOrderSerial = serial;
        return record;
    }
    static void channelReports(bool paid, const std::string& serial) {
        libPlatformManager::getPlatform()->_boardcastBuyinfoSent(paid, purchase(serial), "");
    }
    std::string stored() const { return engine::UserSettings::instance().getStringForKey(kKey); }

    static constexpr char kKey[] = "BuyingCheck_7_u1";
    Sandbox files;
    JavaHost java;
};

}  // namespace

TEST_F(Purchases, ASerialIsStoredOnceAndOnlyWhenItWasPaid) {
    libPlatformManager::getPlatform()->buyGoods(purchase("A0"));
    EXPECT_EQ(ThreadSocket::Get()->getState(), SOCKET_RECONNECTING);
    channelReports(false, "A0");
    EXPECT_EQ(stored(), "");

    for (const char* serial : {"A1", "A2", "A1"}) channelReports(true, serial);
    // Once the checker is freed, reports no longer reach the record, so A3 is missing from it. The
    // repeated A1 adds no second entry.
    buyingCheck::Free();
    channelReports(true, "A3");
    EXPECT_EQ(stored(), "{\"list\":[{\"s\":\"A1\"},{\"s\":\"A2\"}]}\n");
}

TEST_F(Purchases, AnUnusableRecordIsStartedAfresh) {
    // The record must be an object whose "list" is an array. Anything else is replaced as a whole,
    // including the unrelated "other" entry.
    for (const char* record : {"not JSON", "[1]", R"({"list": 5, "other": 1})", R"({"list": {"s": "A0"}})"}) {
        engine::UserSettings::instance().setStringForKey(kKey, record);
        channelReports(true, "A1");
        EXPECT_EQ(stored(), "{\"list\":[{\"s\":\"A1\"}]}\n") << record;
    }
}

TEST(DailyNotification, IsDueAtTheNextSuchLocalTime) {
    JavaHost java;
    setenv("TZ", "EST5", 1);
    tzset();
    const auto minutesUntil = [&](int hour, int minute, int second) {
        GameNotification::Get()->addDailyNotification(hour, minute, second, "Come back");
        const std::string call = java.takeCalls("showNotification").at(0);
        // The delay is the last argument, and stoi skips the space before it and stops at whatever
        // follows the digits.
        return std::stoi(call.substr(call.rfind(' ')));
    };

    GamePrecedure::Get()->setServerTime(17 * 3600);  // Noon there, and far from the device's clock.
    EXPECT_EQ(minutesUntil(12, 0, 0), 0);
    EXPECT_EQ(minutesUntil(12, 1, 0), 1);
    // That minute has just passed, so the next one is a day later less one minute, 1439.
    EXPECT_EQ(minutesUntil(11, 59, 0), 24 * 60 - 1);

    // The extra 30 seconds keep the whole minutes stable while the test runs.
    const time_t now = time(nullptr), due = now + 10 * 60 + 30;
    const std::tm local = *std::localtime(&due);
    // The time is due in 630 seconds. A server 240 seconds ahead is ignored, and the device's
    // clock gives 10 whole minutes. At 360 ahead the server's clock counts: 270 seconds remain,
    // which is 4 minutes.
    for (const auto& [serverAhead, minutes] : {std::pair(240, 10), std::pair(360, 4)}) {
        GamePrecedure::Get()->setServerTime(now + serverAhead);
        EXPECT_EQ(minutesUntil(local.tm_hour, local.tm_min, local.tm_sec), minutes) << serverAhead;
    }
}
