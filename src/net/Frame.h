#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A packet on the wire is one frame: four big-endian words (opcode, body length, a reserved 0, the body's
/// checksum), then the body.
struct Frame {
    static constexpr size_t kHeaderSize = 16;
    static constexpr size_t kLargestSize = 131072;  ///< Of a received frame, header included.

    int opcode = 0;
    std::string body;
};

/// The AP hash. A checksum can be continued through `seed` only after an even number of bytes.
uint32_t checksumOf(std::string_view body, uint32_t seed = 0);

std::string encodeFrame(int opcode, std::string_view body);

/// Cuts a byte stream into frames, however it arrives.
class FrameReader {
public:
    /// The frames that these bytes complete. A bad length or checksum drops everything from its frame on, and the
    /// next bytes are taken for the start of a frame.
    std::vector<Frame> read(std::string_view received);

    /// Forgets the start of a frame whose end will never come.
    void reset() { mLeftover.clear(); }

private:
    std::string mLeftover;
};
