/*
 * Turns a local time of day into a delay in seconds from now and hands it with the text to libOS,
 * using the server's clock when the device's has drifted too far.
 */
#include "shell/GameNotification.h"

#include <cstdlib>
#include <ctime>

#include "platform/libOS.h"
#include "shell/driver/GamePrecedure.h"

namespace {

constexpr time_t kDay = 24 * 60 * 60;
constexpr time_t kTolerableDrift = 5 * 60;

// A server time of zero or less does not count, and the device clock is used. A difference of
// exactly 300 seconds still keeps the device clock; 301 switches to the server.
time_t trustedTime() {
    const time_t device = std::time(nullptr);
    const time_t server = GamePrecedure::Get()->getServerTime();
    return server > 0 && std::abs(server - device) > kTolerableDrift ? server : device;
}

}  // namespace

void GameNotification::addDailyNotification(int hour, int minute, int second, const std::string& text) {
    const time_t now = trustedTime();
    std::tm today{};
    localtime_r(&now, &today);
    today.tm_hour = hour;
    today.tm_min = minute;
    today.tm_sec = second;
    // Lets mktime work out daylight saving for the requested time instead of reusing the flag for
    // the present moment.
    today.tm_isdst = -1;

    time_t delay = std::mktime(&today) - now;
    // The time has passed today: at 20:00, a request for 08:00 gives -43200, which becomes 43200,
    // twelve hours ahead.
    if (delay < 0) delay += kDay;
    if (delay > kDay) delay -= kDay;
    libOS::Get()->addNotification(text, static_cast<int>(delay), true);
}
