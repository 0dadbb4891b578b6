/*
 * Turns a body into a frame for sending, and received bytes back into frames. `FrameReader::read`
 * appends the new bytes to what was left over, has `takeFrames` cut off the whole frames, and
 * keeps the rest for the next call. Both directions use `checksumOf`, which covers the body but
 * not the header.
 */
#include "net/Frame.h"

#include <arpa/inet.h>

#include <cstring>

namespace {

/// Every word is in network order.
struct Header {
    uint32_t opcode;
    uint32_t length;
    uint32_t reserved;
    uint32_t checksum;
};
static_assert(sizeof(Header) == Frame::kHeaderSize);

/// Adds the whole frames at the start of `stream` to `frames`. Returns the bytes that may still become one.
std::string_view takeFrames(std::string_view stream, std::vector<Frame>& frames) {
    while (stream.size() >= Frame::kHeaderSize) {
        Header header;
        std::memcpy(&header, stream.data(), sizeof header);
        const size_t length = ntohl(header.length);
        // Tested before the body is waited for, or a false length could hold up the stream for
        // bytes that never come. The largest body is 131072 - 16 = 131056 bytes.
        if (length > Frame::kLargestSize - Frame::kHeaderSize) return {};

        const std::string_view body = stream.substr(Frame::kHeaderSize, length);
        // `substr` stops at the end of the stream, so a shorter body is one that has not fully
        // arrived.
        if (body.size() < length) break;
        if (checksumOf(body) != ntohl(header.checksum)) return {};

        frames.push_back({static_cast<int>(ntohl(header.opcode)), std::string(body)});
        stream.remove_prefix(Frame::kHeaderSize + length);
    }
    return stream;
}

}  // namespace

uint32_t checksumOf(std::string_view body, uint32_t seed) {
    uint32_t hash = seed;
    for (size_t i = 0; i < body.size(); ++i) {
        // Where char is signed, a byte from 0x80 up would otherwise be widened with ones and
        // change the hash.
        const auto byte = static_cast<unsigned char>(body[i]);
        hash ^= i % 2 == 0 ? (hash << 7) ^ (hash >> 3) ^ byte : ~((hash << 11) ^ (hash >> 5) ^ byte);
    }
    return hash;
}

std::string encodeFrame(int opcode, std::string_view body) {
    const Header header{htonl(opcode), htonl(body.size()), 0, htonl(checksumOf(body))};
    std::string frame;
    frame.reserve(sizeof header + body.size());
    frame.append(reinterpret_cast<const char*>(&header), sizeof header).append(body);
    return frame;
}

std::vector<Frame> FrameReader::read(std::string_view received) {
    std::vector<Frame> frames;
    const size_t kept = takeFrames(mLeftover.append(received), frames).size();
    // The kept bytes are the tail of the buffer. If 30 bytes hold a frame of 26, then 4 are kept
    // and the first 26 erased; after a bad frame 0 are kept.
    mLeftover.erase(0, mLeftover.size() - kept);
    return frames;
}
