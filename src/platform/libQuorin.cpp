/*
 * Turns platform calls into named calls on the Java side, through `engineHelper` or
 * `gameActivity`. Calls that answer with a value fall back to a fixed default when Java gives
 * none, so callers need no error path. The login id, session id and nickname are fetched anew on
 * each request and kept in members so that the getters can return references.
 */
#include "platform/libQuorin.h"

#include "platform/JavaClasses.h"

void libQuorin::login() {
    // A reference that a caller kept from `loginUin()` reads as empty from here until that getter
    // is called again.
    mUin.clear();
    engineHelper.call("callPlatformLogin");
}

void libQuorin::logout() {
    mUin.clear();
    mSessionId.clear();
    mNickName.clear();
    engineHelper.call("callPlatformLogout");
}

void libQuorin::switchUsers() { engineHelper.call("callPlatformAccountManage"); }

bool libQuorin::getLogined() { return engineHelper.call<bool>("getPlatformLoginStatus").value_or(false); }

const std::string& libQuorin::loginUin() {
    return mUin = engineHelper.call<std::string>("getPlatformLoginUin").value_or("");
}

const std::string& libQuorin::sessionID() {
    // The fallback is not empty, so an empty check does not tell whether a session exists.
    return mSessionId = engineHelper.call<std::string>("getPlatformLoginSessionId").value_or("PLoginSession");
}

const std::string& libQuorin::nickName() {
    return mNickName = engineHelper.call<std::string>("getPlatformUserNickName").value_or("PUNickName");
}

bool libQuorin::getIsTryUser() { return gameActivity.call<bool>("isPlatformTryUser").value_or(false); }

void libQuorin::callPlatformBindUser() { gameActivity.call("callPlatformBindUser"); }

void libQuorin::notifyGameSvrBindTryUserToOkUserResult(int result) {
    gameActivity.call("receiveGameSvrBindTryToOkUserResult", result);
}

void libQuorin::buyGoods(const BUYINFO& purchase) {
    // The literal 1 is the quantity. What the call returns is not looked at, so the listeners are
    // told of the hand-over in either case.
    engineHelper.call("callPlatformPayRecharge", purchase.cooOrderSerial, purchase.productId, purchase.productName,
                      purchase.productPrice, purchase.productOrignalPrice, 1, purchase.description);
    _boardcastBuyinfoSent(true, purchase, kHandedOver);
}

std::string libQuorin::getClientChannel() {
    return engineHelper.call<std::string>("getClientChannel").value_or("Android");
}

int libQuorin::getPlatformId() { return engineHelper.call<int>("getPlatformId").value_or(SDKID_UNKNOWNED); }

int libQuorin::getChanleId() { return engineHelper.call<int>("getChanleId").value_or(0); }

std::string libQuorin::getPackageName() { return engineHelper.call<std::string>("getPackageName").value_or(""); }

void libQuorin::openBBS() { engineHelper.call("callPlatformGameBBS", ""); }

void libQuorin::userFeedBack() { engineHelper.call("callPlatformFeedback"); }

void libQuorin::setToolBarVisible(bool visible) { gameActivity.call("callToolBar", visible); }

void libQuorin::notifyEnterGame() { engineHelper.call("notifyEnterGame"); }
