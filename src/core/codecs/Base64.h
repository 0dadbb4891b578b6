#pragma once

#include <string>
#include <string_view>

/// Base64 with the standard alphabet, "=" padding and no line breaks.
class CBase64 {
public:
    static std::string Encode(std::string_view bytes);

    /// Writes the encoding and a closing zero to a buffer of `size` bytes, and sets `size` to the encoding's length.
    /// False, with nothing changed, when the buffer is null or too small.
    static bool Encode(std::string_view bytes, char* buffer, size_t& size);

    /// The same for decoding, which adds no zero. It skips what is outside the alphabet; padding ends its group.
    static bool Decode(std::string_view text, char* buffer, size_t& size);
};

/// Empty for null bytes or a length below 1.
std::string core_base64Encode(const char* bytes, int length);
