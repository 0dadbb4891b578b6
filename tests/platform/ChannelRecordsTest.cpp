/*
 * Reads the channel records through the native methods of the Java class GameConfig and checks
 * their exact text, including whether a channel gives an empty text or null.
 */
#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "engine/host/JniSupport.h"
#include "support/JavaHost.h"

using engine::JniSupport;

namespace {

/// Tells null from the empty text, which the library's own calls do not.
std::string read(const char* method, int channel) {
    JNIEnv* env = JniSupport::env();
    jclass config = env->FindClass("com/pelomar/vemor/GameConfig");
    jmethodID id = env->GetStaticMethodID(config, method, "(I)Ljava/lang/String;");
    const auto result = static_cast<jstring>(env->CallStaticObjectMethod(config, id, channel));
    // Checked before the result is used, because most JNI functions must not be called while an
    // exception is pending.
    EXPECT_FALSE(env->ExceptionCheck());
    return result ? JniSupport::jstring2string(result) : "null";
}

}  // namespace

TEST(ChannelRecords, AreJsonWithTheKeysInOrder) {
    JavaHost host;
    EXPECT_THAT(read("nativeReadGamePlatformInfo", 2),
                testing::MatchesRegex(
                    R"(\{"cpid":"[0-9]{5}","appid":"[0-9]{6}","svrid":"[0-9]{4}","appkey":"[0-9a-f]{32}"\})"));
    // The pattern works on the raw text, so it can ask for "appsecret" twice and for "rechargeurl"
    // as the last key; a parsed object would show neither.
    EXPECT_THAT(read("nativeReadGamePlatformInfo", 55),
                testing::MatchesRegex(R"(.*"appsecret".*"appsecret".*,"rechargeurl":"http[^"]+"\})"));
    // Channel 3 has a record that is empty, channel 8 has none.
    EXPECT_EQ(read("nativeReadGamePlatformInfo", 3), "");
    EXPECT_EQ(read("nativeReadGamePlatformInfo", 8), "null");

    EXPECT_EQ(read("nativeReadGameAppSecret", 3), settings::kMurvaAppSecret);
    for (const char* method : {"nativeReadGameAppSecret", "nativeReadGameAppID", "nativeReadGameAppKey"}) {
        EXPECT_EQ(read(method, 1), "null") << method;
    }
}
