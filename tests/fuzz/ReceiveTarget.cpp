/*
 * Feeds bytes to the packet manager as if they came from the server, and collects the packets it
 * passes on to its listener. `read` first sends the raw input, where a packet may only hold bytes
 * that were in it. Then it sends well-formed frames built from the same input, which must arrive
 * complete and in order, whether sent whole or in pieces.
 */
#include "Protobuf/KT.pb.h"
#include "Protobuf/Login.pb.h"
#include "Protobuf/SysProtocol.pb.h"
#include "core/messages/MessageManager.h"
#include "fuzz/FuzzTarget.h"
#include "net/PacketManager.h"
#include "support/Stage.h"

namespace {

using Packets = std::vector<std::pair<int, std::string>>;

/// Reads the input as frames whose lengths and checksums are right, whatever its headers say.
Packets packetsIn(std::string_view input) {
    // Unsigned, since a byte from 0x80 up could otherwise turn negative and spoil the opcode and
    // the length. `input` is captured by reference, so the index counts from the current frame.
    const auto byteAt = [&](size_t index) { return static_cast<uint8_t>(input[index]); };
    Packets packets;
    while (input.size() > Frame::kHeaderSize) {
        // Byte 7 gives the body length, with 0 raised to 1, and `substr` cuts it to what is left:
        // 200 with 50 bytes remaining gives 50.
        const std::string_view body = input.substr(Frame::kHeaderSize, std::max<size_t>(byteAt(7), 1));
        // High byte first: 0x03 and 0xE8 make opcode 1000.
        packets.emplace_back(byteAt(2) << 8 | byteAt(3), body);
        input.remove_prefix(Frame::kHeaderSize + body.size());
    }
    return packets;
}

/// The bytes from the game server, through the packet manager to the native handlers.
class ReceiveTarget : public FuzzTarget, private PacketManagerListener {
public:
    ReceiveTarget() { PacketManager::Get()->registerPacketSendListener(this); }

    Inputs seeds() const override {
        KTErrorCode error;
        error.set_ktcode(LOGIN_C);
        error.set_errcode(1);
        // Serialised before the message is set, so the first seed holds one error without text and
        // one with it.
        const std::string codeAlone = error.SerializeAsString();
        error.set_errmsg("refused");
        KTHeartBeat beat;
        beat.set_timestamp(1700000000);
        const std::string number = "\x08\x01";
        return {encodeFrame(ERROR_CODE, codeAlone) + encodeFrame(ERROR_CODE, error.SerializeAsString()),
                encodeFrame(HEART_BEAT, beat.SerializeAsString()) + encodeFrame(9000, "for the scripts"),
                encodeFrame(LOGIN_C, number) + encodeFrame(LOGIN_S, number) + encodeFrame(ASSEMBLE_FINISH_S, number)};
    }

    void read(const std::string& input) override {
        // From 1 to 40 bytes, taken from a hash of the input and not at random, so that a failure
        // can be repeated.
        const size_t pieceSize = 1 + std::hash<std::string>()(input) % 40;
        for (const auto& [opcode, body] : receive(input, pieceSize)) {
            EXPECT_NE(input.find(body), std::string::npos) << "a packet that was never sent";
        }

        const Packets sent = packetsIn(input);
        std::string stream;
        for (const auto& [opcode, body] : sent) stream += encodeFrame(opcode, body);
        // An empty stream makes the piece size 0, which does no harm as the loop in `receive` then
        // does not run.
        EXPECT_EQ(receive(stream, stream.size()), sent);
        EXPECT_EQ(receive(stream, pieceSize), sent) << "in pieces of " << pieceSize;

        MessageManager::Get()->update();
        engine::autoreleasePool::drain();
    }

private:
    Packets receive(std::string_view stream, size_t pieceSize) {
        // Starts a new connection, so that an unfinished frame from the previous stream is not
        // joined to this one.
        PacketManager::Get()->_onConnecting();
        for (size_t at = 0; at < stream.size(); at += pieceSize) {
            PacketManager::Get()->_onReceivedPacket(stream.substr(at, pieceSize));
        }
        // Leaves the list empty for the next stream.
        return std::exchange(mArrived, {});
    }

    void onBoardcastPacketToHandler(int opcode, const ProtocolMessage*, const std::string& body) override {
        mArrived.emplace_back(opcode, body);
    }

    Stage mStage;
    Packets mArrived;
};

const FuzzRegistration<ReceiveTarget> registration("receive");

}  // namespace
