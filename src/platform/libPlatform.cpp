/*
 * Supplies what channel platforms share: defaults for the optional texts, the account prefix, and
 * the broadcasts of results. Movie, share and shake events can be relayed from here to the
 * listeners of libOS.
 */
#include "platform/libPlatform.h"

#include <utility>

#include "platform/libOS.h"

namespace {

// Searched from the top by number. 19 and 101 have no ChannelId name, and channels may share a
// prefix, as 19 does with SDKID_QUORIN.
constexpr std::pair<int, const char*> kAccountPrefixes[] = {
    {SDKID_QUORIN, "qrn_"}, {SDKID_TALBEK, "tk_"}, {SDKID_SELDO, "zs_"},  {SDKID_KORRIN, "kn_"},
    {SDKID_PADEX, "px_"},   {SDKID_FENDRA, "fa_"}, {SDKID_ZUVI, "zi_"},   {SDKID_HOLMAR, "hlr_"},
    {SDKID_BRESK, "bk_"},   {SDKID_NORVEL, "nl_"}, {SDKID_TESKA, "tz_"},  {SDKID_GIRVO, "gv_"},
    {SDKID_LUNDEK, "lk_"},  {SDKID_ORMICA, "oa_"}, {SDKID_SELDOT, "sq_"}, {SDKID_KORRIN2, "k2_"},
    {SDKID_WESKO, "wz_"},   {19, "qrn_"},          {SDKID_MOVRIT, "mt_"}, {SDKID_MOVRIT2, "mt_"},
    {SDKID_MOVRIT3, "mt_"}, {101, "yq_"},
};

// The defaults below return a reference, so the empty text must outlive the call.
const std::string kNoText;

}  // namespace

const std::string& libPlatform::sessionID() { return kNoText; }

const std::string& libPlatform::nickName() { return kNoText; }

std::string libPlatform::getPlatformPrefixName() {
    for (const auto& [type, prefix] : kAccountPrefixes) {
        if (type == mPlatformType) return prefix;
    }
    // A type without an entry, such as SDKID_MURVA, has no prefix.
    return {};
}

std::string libPlatform::getPlatformInfo() {
    const std::string device = libOS::getInstance()->getPlatformInfo();
    return device + "#" + getClientChannel();
}

void libPlatform::onShareEngineMessage(bool success) { libOS::getInstance()->boardcastShareEngineMessage(success); }

void libPlatform::onPlayMovieEnd() { libOS::getInstance()->boardcastMessageOnPlayEnd(); }

void libPlatform::onMotionShake() { libOS::getInstance()->boardcastMotionShakeMessage(); }

void libPlatform::_boardcastNeedUpdateApp(bool success, const std::string& message) {
    // The platform passes itself along so that a listener can tell which one is reporting.
    boardcast(&platformListener::onUpdate, this, success, message);
}

void libPlatform::_boardcastLoginResult(bool success, const std::string& message) {
    boardcast(&platformListener::onLogin, this, success, message);
}

void libPlatform::_boardcastBuyinfoSent(bool success, const BUYINFO& purchase, const std::string& message) {
    boardcast(&platformListener::onBuyinfoSent, this, success, purchase, message);
}

// Calls notify directly, without the contains check that boardcast makes before each listener.
void libPlatform::_boardcastOnPlayMovieEnd() { mListeners.notify(&platformListener::onPlayMovieEnd); }
