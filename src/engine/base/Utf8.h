#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The code points of `text`. Each byte that is no part of a valid sequence gives `kReplacementCharacter`.
std::u32string decodeUtf8(std::string_view text);

/// A surrogate or a value beyond Unicode is written as `kReplacementCharacter`.
std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace engine
