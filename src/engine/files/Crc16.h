#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// CRC-16/ARC of `bytes`. Pass an earlier result as `crc` to go on from it.
uint16_t crc16(std::string_view bytes, uint16_t crc = 0);

}  // namespace engine
