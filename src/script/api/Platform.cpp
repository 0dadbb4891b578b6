/*
 * Opens the device and the sales channel to Lua: system services through libOS, purchase details
 * through BUYINFO, and account and shop calls through libPlatform. A script fills a BUYINFO field
 * by field and gets the current platform object from libPlatformManager. Small wrappers choose
 * between overloads, turn static functions into methods, and convert enum or signed values to the
 * types scripts work with.
 */
#include "engine/lua/Module.h"
#include "platform/libOS.h"
#include "platform/libPlatformManager.h"
#include "script/api/Families.h"

namespace {

using namespace engine::lua;

/// Scripts get the network's state as an object, not as a number.
struct BoxedNetworkStatus {
    // A copy taken at the moment of the call, so a box kept by a script does not follow later
    // changes of the network.
    NetworkStatus status;
};

// Picks the overload that takes the name alone, since analyticsLogEvent cannot be bound by a bare
// address.
void logEvent(libOS& os, const std::string& name) { os.analyticsLogEvent(name); }

// Picks the overload with parameters. Scripts may leave out timed, so analyticsLogEvent("buy",
// parameters) is logged with timed false.
void logEventWith(libOS& os, const std::string& name, std::map<std::string, std::string>& parameters, bool timed) {
    os.analyticsLogEvent(name, parameters, timed);
}

void bindOS(Module& module) {
    // The box takes the name NetworkStatus on the script side, so scripts see that name and not
    // the wrapper's. Being opaque, it offers them no member to read.
    module.opaque<BoxedNetworkStatus>("NetworkStatus");
    // avalibleMemory is static in C++, so its lambda takes an unused libOS to let scripts call it
    // on the instance like the other methods. The rmdir lambda returns nothing, so scripts receive
    // no result from it. Both analyticsLogEvent entries share a name and are told apart by their
    // arguments.
    module.type<libOS>("libOS")
        .function("getInstance", &libOS::getInstance)
        .method("avalibleMemory", [](libOS&) { return libOS::avalibleMemory(); })
        .method("rmdir", [](libOS& os, const char* path) { os.rmdir(path); })
        .method("generateSerial", &libOS::generateSerial)
        .method("showInputbox", &libOS::showInputbox, defaults("", "") | noEcho)
        .method("showMessagebox", &libOS::showMessagebox, defaults(0))
        .method("openURL", &libOS::openURL)
        .method("emailTo", &libOS::emailTo)
        .method("setWaiting", &libOS::setWaiting)
        .method("getFreeSpace", &libOS::getFreeSpace)
        .method("getNetWork", [](libOS& os) { return BoxedNetworkStatus{os.getNetWork()}; })
        .method("clearNotification", &libOS::clearNotification)
        .method("addNotification", &libOS::addNotification, defaults(false))
        .method("getDeviceID", &libOS::getDeviceID)
        .method("getPlatformInfo", &libOS::getPlatformInfo)
        .method("analyticsLogEvent", logEvent)
        .method("analyticsLogEvent", logEventWith, defaults(false))
        .method("analyticsLogEndTimeEvent", &libOS::analyticsLogEndTimeEvent)
        .method("WeChatInit", &libOS::WeChatInit)
        .method("WeChatIsInstalled", &libOS::WeChatIsInstalled)
        .method("WeChatInstall", &libOS::WeChatInstall)
        .method("WeChatOpen", &libOS::WeChatOpen);
}

void bindPurchase(Module& module) {
    // The count is a signed number in C++ but unsigned for scripts. A stored 3 reads as 3, while a
    // stored -1 would read as 4294967295 where int has 32 bits.
    const auto getCount = [](BUYINFO& purchase) { return static_cast<unsigned>(purchase.productCount); };
    // The reverse conversion: values from 0 up to the largest int are stored unchanged, and larger
    // ones do not keep their value.
    const auto setCount = [](BUYINFO& purchase, unsigned count) { purchase.productCount = static_cast<int>(count); };
    // Scripts build the purchase empty and then set its fields. productCount goes through the
    // accessor pair above in place of a member pointer because of its change of type.
    module.type<BUYINFO>("BUYINFO")
        .constructor<>()
        .variable("cooOrderSerial", &BUYINFO::cooOrderSerial)
        .variable("productId", &BUYINFO::productId)
        .variable("productName", &BUYINFO::productName)
        .variable("productPrice", &BUYINFO::productPrice)
        .variable("productOrignalPrice", &BUYINFO::productOrignalPrice)
        .variable("productCount", getCount, setCount)
        .variable("description", &BUYINFO::description)
        .variable("serverId", &BUYINFO::serverId)
        .variable("serverName", &BUYINFO::serverName)
        .variable("roleId", &BUYINFO::roleId)
        .variable("roleName", &BUYINFO::roleName)
        .variable("useIAP", &BUYINFO::useIAP);
}

void bindChannel(Module& module) {
    // No constructor is bound, so scripts take the object from libPlatformManager. getPlatformId
    // is cast to unsigned so that it reaches scripts as a plain number.
    module.type<libPlatform>("libPlatform")
        .method("getLogined", &libPlatform::getLogined)
        .method("loginUin", &libPlatform::loginUin)
        .method("sessionID", &libPlatform::sessionID)
        .method("nickName", &libPlatform::nickName)
        .method("getClientChannel", &libPlatform::getClientChannel)
        .method("getPlatformId", [](libPlatform& platform) { return static_cast<unsigned>(platform.getPlatformId()); })
        .method("getPlatformInfo", &libPlatform::getPlatformInfo)
        .method("buyGoods", &libPlatform::buyGoods)
        .method("openBBS", &libPlatform::openBBS)
        .method("userFeedBack", &libPlatform::userFeedBack)
        .method("gamePause", &libPlatform::gamePause)
        .method("showAccountCenter", &libPlatform::showAccountCenter)
        .method("notifyRoleLogin", &libPlatform::notifyRoleLogin, noEcho);
    // getPlatform is bound as a function, like getInstance, so a script can ask for the platform
    // without first fetching the manager. setPlatform is a method and needs the instance.
    module.type<libPlatformManager>("libPlatformManager")
        .function("getInstance", &libPlatformManager::getInstance)
        .function("getPlatform", &libPlatformManager::getPlatform)
        .method("setPlatform", &libPlatformManager::setPlatform, noEcho);
}

}  // namespace

void api::bindPlatform(Module& module) {
    bindOS(module);
    bindPurchase(module);
    bindChannel(module);
}
