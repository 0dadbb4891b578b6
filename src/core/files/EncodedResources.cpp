/*
 * Recognises encoded resources by their first bytes and turns them back into content.
 * `getEncodeBuffer` picks a decoder by the mode byte, while `encBuffer` produces the repeating-key
 * form. Both ciphers XOR with a stream that starts afresh on each call, so the same function
 * encodes and decodes.
 */
#include "core/files/EncodedResources.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

#include "BuildSettings.h"
#include "core/files/Rc4.h"

namespace {

constexpr std::string_view kKey = settings::kResourceKey;
static_assert(kKey.size() == 39, "the resource key is 39 characters long");

constexpr std::string_view kMarker = "\xEF\xFE";
constexpr size_t kHeaderSize = kMarker.size() + 1;

enum Mode : uint8_t { kTextureMode = 0x80, kDocumentMode = 0xFF };

constexpr size_t kTextureCipherLength = 128;
constexpr size_t kDocumentLimit = size_t{1} << 20;
constexpr size_t kLimitPerModeStep = 8192;

void applyRc4(std::string& bytes, size_t count) {
    Rc4State state;
    av_rc4_init(state, kKey.data(), kKey.size() * 8);
    av_rc4_crypt(state, bytes.data(), bytes.data(), count);
}

/// The mode byte stays plain, but takes its turn of the key.
void applyRepeatingKey(std::string& modeAndPayload) {
    // The byte at index 1 meets key character 1; character 0 has its first turn at index 39.
    for (size_t i = 1; i < modeAndPayload.size(); ++i) modeAndPayload[i] ^= kKey[i % kKey.size()];
}

/// Runs zlib's `compress` or `uncompress`, which fail when the result is longer than `limit`.
std::optional<std::string> throughZlib(decltype(compress) convert, std::string_view input, uLongf limit) {
    // `limit` goes in as the room available and comes back as the length written.
    std::vector<Bytef> output(limit);
    if (convert(output.data(), &limit, reinterpret_cast<const Bytef*>(input.data()), input.size()) != Z_OK) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(output.data()), limit);
}

}  // namespace

std::optional<std::string> getEncodeBuffer(std::string file) {
    if (file.compare(0, kMarker.size(), kMarker) != 0) return file;
    if (file.size() < kHeaderSize) return std::nullopt;

    switch (static_cast<uint8_t>(file[kMarker.size()])) {
        case kTextureMode: return rc4TextureBuffer(std::move(file.erase(0, kHeaderSize)));
        case kDocumentMode: return rc4DocumentBuffer(std::move(file.erase(0, kHeaderSize)));
        // The mode byte stays in front, because `decBuffer` takes its limit from it and counts the
        // key's positions from it.
        default: return decBuffer(std::move(file.erase(0, kMarker.size())));
    }
}

std::string rc4TextureBuffer(std::string payload) {
    applyRc4(payload, std::min(payload.size(), kTextureCipherLength));
    return payload;
}

std::optional<std::string> rc4DocumentBuffer(std::string payload) {
    applyRc4(payload, payload.size());
    return throughZlib(uncompress, payload, kDocumentLimit);
}

std::optional<std::string> decBuffer(std::string modeAndPayload) {
    // Mode 0 would allow no content at all.
    if (modeAndPayload.empty() || modeAndPayload.front() == 0) return std::nullopt;
    const size_t limit = static_cast<uint8_t>(modeAndPayload.front()) * kLimitPerModeStep;
    applyRepeatingKey(modeAndPayload);
    return throughZlib(uncompress, std::string_view(modeAndPayload).substr(1), limit);
}

std::optional<std::string> encBuffer(std::string_view content) {
    // 20000 bytes give mode 3, whose limit of 24576 holds them. Exactly 8192 bytes give mode 2, so
    // the decoder's limit is always above the size.
    const size_t mode = content.size() / kLimitPerModeStep + 1;
    if (mode == kTextureMode || mode >= kDocumentMode) return std::nullopt;

    auto encoded = throughZlib(compress, content, content.size());
    if (!encoded) return std::nullopt;
    encoded->insert(encoded->begin(), static_cast<char>(mode));
    applyRepeatingKey(*encoded);
    // The marker is not included; `getEncodeBuffer` expects it in front of these bytes.
    return encoded;
}
