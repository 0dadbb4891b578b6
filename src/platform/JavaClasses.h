#pragma once

#include "engine/host/Java.h"
#include "engine/host/Native.h"

/// Begins a native method of a class in com.pelomar.vemor, exported under its JNI name.
#define GAME_NATIVE(Result, Class, method) extern "C" JNIEXPORT Result JNICALL Java_com_pelomar_vemor_##Class##_##method

/// The tag of what the natives log.
inline constexpr char kGameLogTag[] = "GameMain";

// The Java classes that the game calls; docs/hosting.md lists their methods.
using engine::engineHelper;
inline constexpr engine::JavaClass gameActivity{"com/pelomar/vemor/GameActivity"};
inline constexpr engine::JavaClass analyticsToolHelp{"com/pelomar/vemor/AnalyticsToolHelp"};
inline constexpr engine::JavaClass lastLoginHelp{"com/pelomar/vemor/LastLoginHelp"};
