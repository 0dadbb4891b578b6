#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/ProtocolMessage.h"

/// One packet of an opcode that native code understands: it converts between its message and bytes.
class PacketBase {
public:
    PacketBase(std::unique_ptr<ProtocolMessage> message, int opcode);
    ~PacketBase();

    int getOpcode() const { return mOpcode; }
    ProtocolMessage* getMessage() const { return mMessage.get(); }
    /// The body that was last unpacked.
    const std::string& getInfoString() const { return mBody; }

    /// The frame of any body.
    static std::string PackPacket(int opcode, std::string_view body);
    /// The frame of `message`, or else of the packet's own, under the packet's opcode. Nothing with neither.
    std::optional<std::string> PackPacket(const ProtocolMessage* message = nullptr) const;

    /// The body that `data` holds; empty when it does not inflate.
    static std::string UnpackPacket(int opcode, std::string_view data, bool compressed);
    /// Parses a body into the message, which keeps whatever fields could be read. False when there is no message
    /// or parsing throws.
    bool UnpackPacket(std::string_view data, bool compressed);

    /// Inflates a zlib or gzip stream, into a buffer that starts at `sizeHint` bytes. Returns zlib's result code;
    /// unless that is Z_OK, `output` is empty.
    static int InflateMemoryWithHint(std::string_view input, std::string& output, size_t sizeHint);

private:
    std::unique_ptr<ProtocolMessage> mMessage;
    int mOpcode;
    std::string mBody;
};
