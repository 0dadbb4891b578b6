#pragma once

namespace engine {

/// A font of the operating system that covers Latin and Chinese.
#ifdef __ANDROID__
inline constexpr char kSystemFont[] = "/system/fonts/DroidSansFallback.ttf";
#else
inline constexpr char kSystemFont[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
#endif

}  // namespace engine
