// The natives of GameConfig: the game's account with each distribution channel, which the host starts that
// channel's SDK with. The keys are the SDK's; the values come from the build settings, and are never logged.

#include <json/writer.h>

#include <array>
#include <optional>
#include <string_view>

#include "BuildSettings.h"
#include "engine/host/JniSupport.h"
#include "platform/ChannelId.h"
#include "platform/JavaClasses.h"

namespace {

struct ChannelRecord {
    int channel;
    // A record may fill all seven places, as channel 31 does, and then no null ends the list, so
    // loops must also stop at the array's end.
    std::array<const char*, 7> keys;  ///< In order; the unused places are null.
};

// Lookups take the first record with a matching channel, so each channel needs exactly one. Key
// spellings differ between channels, for example "appsecret" and "app_secret", and must match the
// build settings letter for letter.
constexpr ChannelRecord kRecords[] = {
    {1, {"appid", "appkey"}},
    {2, {"cpid", "appid", "svrid", "appkey"}},
    {4, {"cpid", "appid", "svrid", "appkey"}},
    {5, {"appid", "appkey"}},
    {6, {"appid", "appkey"}},
    {7, {"appid", "appkey", "appsecret"}},
    {10, {"appid", "appkey", "appsecret"}},
    {13, {"appkey", "appsecret"}},
    {14, {"appid", "appkey", "appsecret"}},
    {16, {"appid", "appkey", "appsecret"}},
    {17, {"appid", "appkey", "payaddr"}},
    {23, {"appid", "appkey", "appsecret"}},
    {24, {"appkey", "appsecret"}},
    {25, {"appid", "appkey", "payaddr"}},
    {26, {"appid", "appkey", "appsecret", "payaddr"}},
    {27, {"appid", "appkey", "appsecret"}},
    {28, {"cpid", "appid"}},
    {29, {"appid", "appkey", "appsecret", "svrid"}},
    {30, {"appid", "gameid", "appkey"}},
    {31, {"appid", "payid", "cpid", "private", "public", "payaddr", "buoykey"}},
    {32, {"appid", "appkey", "appsecret", "payaddr"}},
    {33, {"appid", "appkey", "payaddr"}},
    {34, {"appid"}},
    {35, {"appid", "appkey", "appsecret", "payid", "private"}},
    {36, {"cpid", "gameid", "appid", "privateKey"}},
    {37, {"appid", "appkey", "pay_id_str", "public_str", "payaddr"}},
    {38, {"appid", "appkey", "appsecret", "waresid"}},
    {39, {"appid", "appkey"}},
    {40, {"appid", "appkey"}},
    {41, {"appid", "appkey", "appsecret"}},
    {42, {"appid", "appsecret"}},
    {44, {"appid", "appkey", "app_secret", "pay_id_str", "public_str"}},
    {46, {"appid", "appkey", "appsecret", "pay_id_str", "privateKey"}},
    {47, {"appid", "appkey", "appsecret"}},
    {48, {"appid", "appkey", "private"}},
    {49, {"loginurl", "appkey", "app_secret", "privateKey"}},
    {50, {"appid", "appkey", "cpid"}},
    {51, {"appkey", "publicKey"}},
    {52, {"appkey"}},
    {53, {"appid", "appkey", "appsecret", "rechargeurl", "public_str"}},
    {55, {"appid", "appkey", "appsecret", "appid_cool", "appkey_cool", "appsecret", "rechargeurl"}},
    {111, {"appid", "appkey", "appsecret"}},
    {133, {"appkey", "appsecret"}},
};

// Scans the settings in order and returns the first entry that matches both channel and key. Being
// constexpr, it serves the compile-time check as well as toJson at run time.
constexpr std::optional<const char*> findValue(int channel, std::string_view key) {
    for (const auto& value : settings::kChannelValues) {
        if (value.channel == channel && value.key == key) return value.text;
    }
    return std::nullopt;
}

// Null places are skipped, so short records pass; a single key without a value fails the whole
// table.
constexpr bool everyKeyHasAValue() {
    for (const auto& record : kRecords) {
        for (const char* key : record.keys) {
            if (key && !findValue(record.channel, key)) return false;
        }
    }
    return true;
}

// toJson relies on this: a record added without its settings stops the build instead of leaving an
// empty optional to be dereferenced at run time.
static_assert(everyKeyHasAValue(), "the build settings lack a value of a channel record");

/// Written by hand because a Json::Value would sort the keys.
std::string toJson(const ChannelRecord& record) {
    std::string members;
    for (const char* key : record.keys) {
        // Places are filled from the front, so the first null ends the record.
        if (!key) break;
        // Only the first member finds the string empty, so commas fall between members and none
        // leads or trails.
        if (!members.empty()) members += ',';
        members += Json::valueToQuotedString(key) + ':';
        // valueToQuotedString adds the quotes and escapes the text. The optional is read unchecked
        // because the static_assert has proved that it holds a value. Channel 34, with one key,
        // yields an object with the single member "appid".
        members += Json::valueToQuotedString(*findValue(record.channel, key));
    }
    return '{' + members + '}';
}

}  // namespace

GAME_NATIVE(jstring, GameConfig, nativeReadGamePlatformInfo)(JNIEnv*, jclass, jint channel) {
    // The return type is spelled out because the lambda returns both a jstring and nullptr, from
    // which no common type could be deduced.
    return engine::guarded([&]() -> jstring {
        // This channel's SDK takes nothing but the secret below.
        if (channel == SDKID_MURVA) return engine::JniSupport::string2jstring("");
        for (const auto& record : kRecords) {
            if (record.channel == channel) return engine::JniSupport::string2jstring(toJson(record));
        }
        // A channel without a record gets null, which Java can tell apart from the empty string
        // given for SDKID_MURVA.
        return nullptr;
    });
}

// The counterpart of the empty answer above: only SDKID_MURVA gets a secret here, while other
// channels find theirs, if they have one, in the JSON record.
GAME_NATIVE(jstring, GameConfig, nativeReadGameAppSecret)(JNIEnv*, jclass, jint channel) {
    if (channel != SDKID_MURVA) return nullptr;
    return engine::guarded([] { return engine::JniSupport::string2jstring(settings::kMurvaAppSecret); });
}

// Null for every channel; application ids are delivered inside the JSON of
// nativeReadGamePlatformInfo.
GAME_NATIVE(jstring, GameConfig, nativeReadGameAppID)(JNIEnv*, jclass, jint) { return nullptr; }

GAME_NATIVE(jstring, GameConfig, nativeReadGameAppKey)(JNIEnv*, jclass, jint) { return nullptr; }
