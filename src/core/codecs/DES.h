#pragma once

#include <array>
#include <cstdint>

namespace kro::codec {

/// DES (FIPS 46) on single blocks. It numbers the bits of each byte from the least significant, in the key and in
/// the blocks alike, so its output differs from the standard's.
class DES {
public:
    using Block = std::array<uint8_t, 8>;

    explicit DES(const Block& key);

    Block Encode(const Block& input) const;
    Block Decode(const Block& input) const;

private:
    std::array<uint64_t, 16> mSubkeys{};
};

}  // namespace kro::codec
