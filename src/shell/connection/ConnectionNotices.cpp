/*
 * Replaces the given message by the network one when there is no network.
 */
#include "shell/connection/ConnectionNotices.h"

#include "layout/MessageBoxPage.h"
#include "platform/libOS.h"

void toastConnectionFailure(const std::string& key) {
    MessageBoxPage::showMsg(libOS::Get()->getNetWork() == kNoNetwork ? "@NoNetWork" : key);
}
