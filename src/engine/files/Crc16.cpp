/*
 * Computes a CRC a byte at a time with a table that is built at compile time.
 */
#include "engine/files/Crc16.h"

#include <array>

namespace engine {
namespace {

constexpr uint16_t kReflectedPolynomial = 0xA001;

constexpr std::array<uint16_t, 256> kTable = [] {
    std::array<uint16_t, 256> table{};
    for (size_t byte = 0; byte < table.size(); ++byte) {
        auto crc = static_cast<uint16_t>(byte);
        // The lowest bit leaves first, which is why the polynomial is in its reflected form.
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ kReflectedPolynomial : crc >> 1;
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

uint16_t crc16(std::string_view bytes, uint16_t crc) {
    // The low byte of the running value, mixed with the input byte, picks the table entry.
    for (const unsigned char byte : bytes) crc = crc >> 8 ^ kTable[(crc ^ byte) & 0xFF];
    return crc;
}

}  // namespace engine
