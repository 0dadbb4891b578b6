#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// MD5 digests (RFC 1321), as 32 lower-case hexadecimal digits. They show damage, not tampering.
class MD5 {
public:
    static std::string md5(std::string_view bytes);

    /// The digest of a file on the disk; empty, with a line in the log, when it cannot be read.
    static std::string sum(const std::string& path);

private:
    static constexpr size_t kBlockSize = 64;

    void MD5Update(std::string_view bytes);
    std::string MD5Final();
    void MD5Transform();

    std::array<uint32_t, 4> mState{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    std::array<uint8_t, kBlockSize> mBlock{};
    uint64_t mLength = 0;
};
