/*
 * Passes each call to the Java class behind lastLoginHelp, with the arguments in the order given
 * and nothing cached here. Both getters turn a missing answer into 0, so a user value of 0 may
 * also mean that none was available.
 */
#include "platform/LastLogin.h"

#include "platform/JavaClasses.h"

namespace corvanet {

void updateServerInfo(int serverId, const std::string& name, int value1, int value2, int value3, int value4, int value5,
                      bool flag) {
    lastLoginHelp.call("updateServerInfo", serverId, name, value1, value2, value3, value4, value5, flag);
}

void refreshServerInfo(const std::string& text1, const std::string& text2, bool flag) {
    lastLoginHelp.call("refreshServerInfo", text1, text2, flag);
}

int getServerInfoCount() { return lastLoginHelp.call<int>("getServerInfoCount").value_or(0); }

int getServerUserByIndex(int index) { return lastLoginHelp.call<int>("getServerUserByIndex", index).value_or(0); }

}  // namespace corvanet
