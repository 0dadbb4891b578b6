/*
 * Compares the speed of the whole receive path, from a byte stream to a packet handler, with that
 * of the checksum alone over the same bodies. The checksum is the yardstick, and the receive path
 * must reach 0.8 of its speed.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

#include "net/PacketManager.h"
#include "support/Figures.h"

namespace {

constexpr int kOpcode = 7;
constexpr size_t kBodySize = 1024;
constexpr size_t kFrames = 8192;
/// Not a multiple of the frame size, so that nearly every receive ends inside a frame.
constexpr size_t kReceiveSize = 65536;

struct Counter final : PacketHandler {
    void onReceivePacket(int, const std::string&) override { ++packets; }
    HandleType getHandleType() const override { return HandleType::Raw; }
    size_t packets = 0;
};

std::string randomFrames() {
    // The default seed makes the same bytes on each run.
    std::mt19937 random;
    std::string stream, body(kBodySize, '\0');
    for (size_t frame = 0; frame < kFrames; ++frame) {
        for (char& byte : body) byte = static_cast<char>(random());
        stream += encodeFrame(kOpcode, body);
    }
    return stream;
}

}  // namespace

FIGURES(ReceivePath) {
    const std::string frames = randomFrames();
    const std::string_view stream = frames;
    Counter counter;
    PacketManager& manager = *PacketManager::Get();
    manager.registerPacketHandler(kOpcode, &counter);

    const auto receive = [&] {
        counter.packets = 0;
        // The last piece may be shorter, as substr stops at the end. The stream holds whole
        // frames, so a pass leaves no partial frame for the next.
        for (size_t at = 0; at < stream.size(); at += kReceiveSize) {
            manager._onReceivedPacket(stream.substr(at, kReceiveSize));
        }
        if (counter.packets != kFrames) throw std::runtime_error("frames were lost");
    };
    const auto checksumAlone = [&] {
        // Starts at the first body and steps over a body and the next header together.
        for (size_t at = Frame::kHeaderSize; at < stream.size(); at += Frame::kHeaderSize + kBodySize) {
            benchmark::DoNotOptimize(checksumOf(stream.substr(at, kBodySize)));
        }
    };
    const auto seconds = bestSeconds({receive, checksumAlone}, 25);
    // The times are inverted to compare speeds: 10 ms for receiving against 8 ms for checksums
    // gives 0.8, which just passes.
    reportAtLeast("receive path speed / checksum speed", seconds[1] / seconds[0], 0.8);
}
