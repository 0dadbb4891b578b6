/*
 * Builds the login frame's texts by joining strings from the `Language` table with values from
 * `SeverConsts`, the network state and the caller's arguments. The functions keep nothing between
 * calls, so a text describes the network and the update as they were when it was made. `localised`
 * is the lookup that the others share, and `unlessOffline` lets a missing network take the place
 * of another failure.
 */
#include "login/LoginTexts.h"

#include "Protobuf/SysProtocol.pb.h"
#include "core/Language.h"
#include "core/text/GameMaths.h"
#include "engine/base/Format.h"
#include "platform/libOS.h"
#include "update/SeverConsts.h"

namespace loginTexts {
namespace {

constexpr uint64_t kKiB = 1024;
constexpr uint64_t kMiB = kKiB * kKiB;

bool isOnMobileData() { return libOS::Get()->getNetWork() == kMobileNetwork; }

std::string sizeText(uint64_t bytes) {
    // 1572864 bytes give " 1.5M ". Below one MiB the size is cut to whole KiB but never shown as
    // 0, so 300 bytes give " 1Kb ".
    if (bytes >= kMiB) return engine::format(" %.1fM ", static_cast<double>(bytes) / kMiB);
    return " " + std::to_string(std::max<uint64_t>(bytes / kKiB, 1)) + "Kb ";
}

}  // namespace

std::string localised(const std::string& key) { return Language::Get()->getString(key); }

std::string unlessOffline(const std::string& failure) {
    return libOS::Get()->getNetWork() == kNoNetwork ? localised("@NoNetWork") : failure;
}

std::string updateQuestion(uint64_t bytes, const std::string& updateMsg) {
    // A language file can be downloaded, so its text is never handed to printf.
    std::string text = localised("@LOADINGFRAME_NeedUpdate");
    // Only the first "%s" is replaced, and a text without one stays as it is.
    if (const size_t place = text.find("%s"); place != std::string::npos) text.replace(place, 2, sizeText(bytes));

    if (isOnMobileData()) text += '\n' + localised("@LOADINGFRAME_NeedUpdate3G");
    // The server's message goes in front last, after the size was filled in, so a "%s" inside it
    // is left alone.
    if (!updateMsg.empty()) text.insert(0, updateMsg + '\n');
    return text + "|||" + localised("@LOADINGFRAME_ConfirmUpdate");
}

std::string newPackageNeeded() {
    const std::string text = SeverConsts::Get()->getPackageOffer().downloadMsg + '\n';
    return isOnMobileData() ? text + localised("@LOADINGFRAME_NeedUpdate3G") : text;
}

std::string downloadProgress(uint64_t downloadedBytes, uint64_t requestedBytes) {
    // Both numbers are cut to whole KiB: 2560 of 10240 bytes show as 2 and 10.
    return GameMaths::replaceStringTwoForLua(localised("@UpdateSizeInfo"), std::to_string(downloadedBytes / kKiB),
                                             std::to_string(requestedBytes / kKiB));
}

std::string updateFailed() {
    return GameMaths::replaceStringOneForLua(localised("@UpdateDescriptionupdateFailed"),
                                             SeverConsts::Get()->getFailedFileName());
}

std::string connectFailed() {
    const SeverConsts& servers = *SeverConsts::Get();
    return unlessOffline(servers.isServerInUpdatingCode() ? servers.getServerList().serverInUpdate
                                                          : localised("@LoadingFrameSeversConnectionFailed"));
}

std::string loginRefused(const KTErrorCode& report) {
    if (report.has_errmsg()) return report.errmsg();
    // Without a text from the server the error code selects one: with ktcode 3 and errcode 5 it is
    // "@ErrorReport_5", followed by "[3|5]".
    return localised("@ErrorReport_" + std::to_string(report.errcode())) +
           engine::format("[%d|%d]", report.ktcode(), report.errcode());
}

}  // namespace loginTexts
