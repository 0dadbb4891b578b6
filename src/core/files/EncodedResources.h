#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A resource may be stored encoded with the build's resource key: the bytes EF FE, a mode byte, the payload.
///
/// | mode      | form          | payload                                                               |
/// |-----------|---------------|-----------------------------------------------------------------------|
/// | 0x80      | texture       | the content, its first 128 bytes under RC4                            |
/// | 0xFF      | document      | a zlib stream of up to 1 MiB of content, under RC4                    |
/// | another M | repeating key | a zlib stream of up to M x 8 KiB of content, XORed with the key       |
///
/// Any thread may call these. A decoder gives nothing for bytes that are damaged or hold too much.

/// The file utilities' decoder: the content of a file, which is the file itself unless it is encoded.
std::optional<std::string> getEncodeBuffer(std::string file);

std::string rc4TextureBuffer(std::string payload);
std::optional<std::string> rc4DocumentBuffer(std::string payload);

/// The repeating-key form, from the mode byte on.
std::optional<std::string> decBuffer(std::string modeAndPayload);

/// The inverse of `decBuffer`, for tools that write resources. Nothing for content that does not shrink, or whose
/// size needs a mode byte that another form has or no byte can hold.
std::optional<std::string> encBuffer(std::string_view content);
