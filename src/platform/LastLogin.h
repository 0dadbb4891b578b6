#pragma once

#include <string>

/// The host's store of the servers that the player last used. The values are the host's to interpret;
/// a host without the store ignores them and counts nothing.
namespace corvanet {

void updateServerInfo(int serverId, const std::string& name, int value1, int value2, int value3, int value4, int value5,
                      bool flag);
void refreshServerInfo(const std::string& text1, const std::string& text2, bool flag);
int getServerInfoCount();
int getServerUserByIndex(int index);

}  // namespace corvanet
