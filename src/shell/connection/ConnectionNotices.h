#pragma once

#include <string>

/// Toasts the language text of `key`, or "@NoNetWork" when that is the likelier cause of the failure.
void toastConnectionFailure(const std::string& key);
