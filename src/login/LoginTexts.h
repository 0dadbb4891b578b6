#pragma once

#include <cstdint>
#include <string>

class KTErrorCode;

/// The localised texts that the login frame puts together, from the state of `SeverConsts` and of the network.
namespace loginTexts {

std::string localised(const std::string& key);

/// "@NoNetWork" in place of a failure's text while the device has no network, which is then the likely cause.
std::string unlessOffline(const std::string& failure);

/// Asks whether to download the update. What follows "|||" is the caption of the dialog's button.
std::string updateQuestion(uint64_t bytes, const std::string& updateMsg);
std::string newPackageNeeded();
std::string downloadProgress(uint64_t downloadedBytes, uint64_t requestedBytes);
std::string updateFailed();
std::string connectFailed();
std::string loginRefused(const KTErrorCode& report);

}  // namespace loginTexts
