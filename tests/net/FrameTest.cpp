#include "net/Frame.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <numeric>

#include "Protobuf/SysProtocol.pb.h"
#include "net/PacketManager.h"

using namespace std::string_literals;

namespace {

constexpr size_t kLargestBody = Frame::kLargestSize - Frame::kHeaderSize;

std::string countingBytes(size_t size) {
    std::string bytes(size, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    return bytes;
}

std::vector<int> opcodesOf(const std::vector<Frame>& frames) {
    std::vector<int> opcodes;
    for (const Frame& frame : frames) opcodes.push_back(frame.opcode);
    return opcodes;
}

std::string deflated(const std::string& text) {
    uLongf size = compressBound(text.size());
    std::string bytes(size, '\0');
    compress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    return bytes.substr(0, size);
}

}  // namespace

TEST(Checksum, MatchesKnownValues) {
    const std::pair<std::string, uint32_t> cases[] = {{"", 0},
                                                      {"a", 0x61},
                                                      {"\xff", 0xFF},
                                                      {"ab", 0xFFFCF7FF},
                                                      {"abc", 0x1E7896E3},
                                                      {countingBytes(256), 0x31D452D9}};
    for (const auto& [body, expected] : cases) EXPECT_EQ(PacketManager::CalcCrc(body), expected) << body;

    uint32_t seed = 0;
    PacketManager::CalcCrc("a", &seed);
    EXPECT_EQ(PacketManager::CalcCrc("bc", &seed), 0xFE7BB697);
}

TEST(Frame, HasItsWireBytes) {
    EXPECT_EQ(encodeFrame(3, "abc"), "\0\0\0\3\0\0\0\3\0\0\0\0\x1e\x78\x96\xe3"s + "abc");
    EXPECT_EQ(encodeFrame(1000, ""), "\0\0\3\xe8"s + std::string(12, '\0'));
}

TEST(FrameReader, YieldsTheSameFramesHoweverTheStreamIsCut) {
    const std::vector<std::string> bodies = {"abc", "", countingBytes(kLargestBody), countingBytes(kLargestBody), "z"};
    std::string stream;
    for (const std::string& body : bodies) stream += encodeFrame(7, body);
    stream[8] = 'x';  // The reserved word is not looked at.

    for (const size_t piece : {1, 15, 16, 17, 1000, 131071, 131072, 400000}) {
        FrameReader reader;
        std::vector<std::string> read;
        for (size_t at = 0; at < stream.size(); at += piece) {
            for (const Frame& frame : reader.read(stream.substr(at, piece))) read.push_back(frame.body);
        }
        EXPECT_TRUE(read == bodies) << "in pieces of " << piece;
    }
}

TEST(FrameReader, ABadFrameDropsTheRestOfItsReceiveOnly) {
    const std::string cases[] = {
        encodeFrame(2, "abc").replace(16, 1, "A"),
        encodeFrame(2, "abc").replace(4, 4, "\xff\xff\xff\xf0"),
        encodeFrame(2, countingBytes(kLargestBody + 1)),
    };
    for (const std::string& bad : cases) {
        FrameReader reader;
        EXPECT_THAT(opcodesOf(reader.read(encodeFrame(1, "a") + bad + encodeFrame(3, "c"))), testing::ElementsAre(1));
        EXPECT_THAT(opcodesOf(reader.read(encodeFrame(4, "d"))), testing::ElementsAre(4));
    }
}

TEST(PacketBase, PacksItsOwnMessageAndNeedsOne) {
    PacketBase packet(std::make_unique<KTHeartBeat>(), 3);
    ASSERT_TRUE(packet.UnpackPacket(deflated("\xc8\x07\x01"), true));
    EXPECT_EQ(packet.PackPacket(), encodeFrame(3, "\xc8\x07\x01"));

    PacketBase empty(nullptr, 3);
    EXPECT_EQ(empty.PackPacket(), std::nullopt);
    EXPECT_FALSE(empty.UnpackPacket("", false));
}

TEST(PacketBase, InflatesBeyondTheHintAndRejectsDamagedStreams) {
    const std::string text = countingBytes(200000);
    const std::string stream = deflated(text);
    std::string output;
    EXPECT_EQ(PacketBase::InflateMemoryWithHint(stream, output, 0), Z_OK);
    EXPECT_TRUE(output == text);

    const std::string gzipped = "\x1f\x8b\x08\0\0\0\0\0\0\x03\x4b\x4c\x4a\x06\0\xc2\x41\x24\x35\x03\0\0\0"s;
    EXPECT_EQ(PacketBase::UnpackPacket(0, gzipped, true), "abc");

    for (const std::string& damaged :
         {""s, "plain text"s, stream.substr(0, 100), stream.substr(0, stream.size() - 1)}) {
        EXPECT_EQ(PacketBase::InflateMemoryWithHint(damaged, output, 16), Z_DATA_ERROR);
        EXPECT_EQ(output.size(), 0u);
    }
}
