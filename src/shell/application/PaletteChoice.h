#pragma once

#include <string>

/// Switches palette images on when the package has the shader for them and the device should use them: it has no
/// more memory than the setting "WarningRamMb", or the device list says so.
void loadPaletteShader();

/// What "shader/android-devices.plist" says. Its "devices" are searched in order for a key that occurs in `gpu`,
/// and within that for one that occurs in `device`; keys are in lower case. False when nothing matches.
bool checkDeviceInAndroidPlist(std::string gpu, std::string device);
