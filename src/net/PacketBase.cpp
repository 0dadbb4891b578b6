/*
 * Converts between a protobuf message and the bytes that travel. Packing serialises a message and
 * has `encodeFrame` put the header before it; unpacking inflates the data if needed, stores the
 * body in `mBody` and parses it into the message that the packet owns. The partial variants of the
 * protobuf calls are used both ways, so a missing required field stops neither.
 */
#include "net/PacketBase.h"

#include <google/protobuf/message.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

#include "engine/base/Handle.h"
#include "net/Frame.h"

namespace {
constexpr size_t kInflateHint = 65535;
// Adding 32 makes zlib tell from the header whether the stream is zlib or gzip.
constexpr int kZlibOrGzipWindow = MAX_WBITS + 32;
}  // namespace

PacketBase::PacketBase(std::unique_ptr<ProtocolMessage> message, int opcode)
    : mMessage(std::move(message)), mOpcode(opcode) {}

PacketBase::~PacketBase() = default;

std::string PacketBase::PackPacket(int opcode, std::string_view body) { return encodeFrame(opcode, body); }

std::optional<std::string> PacketBase::PackPacket(const ProtocolMessage* message) const {
    // A message passed in takes precedence. Its type is not compared with the opcode, so the
    // caller has to match them.
    if (!message) message = mMessage.get();
    if (!message) return std::nullopt;
    return PackPacket(mOpcode, message->SerializePartialAsString());
}

std::string PacketBase::UnpackPacket(int /*opcode*/, std::string_view data, bool compressed) {
    if (!compressed) return std::string(data);
    std::string body;
    InflateMemoryWithHint(data, body, kInflateHint);
    return body;
}

bool PacketBase::UnpackPacket(std::string_view data, bool compressed) {
    if (!mMessage) return false;
    try {
        std::string body = UnpackPacket(mOpcode, data, compressed);
        if (!compressed || !body.empty()) mBody = std::move(body);
        mMessage->ParsePartialFromString(mBody);
        return true;
    } catch (...) {
        return false;
    }
}

int PacketBase::InflateMemoryWithHint(std::string_view input, std::string& output, size_t sizeHint) {
    // `input` must not be a view of `output`, which is emptied before anything is read.
    output.clear();
    z_stream stream{};
    int result = inflateInit2(&stream, kZlibOrGzipWindow);
    if (result != Z_OK) return result;
    // Set up only once the initialisation has succeeded, and then ends the stream on every return.
    const engine::Handle<z_stream, inflateEnd> cleanup(&stream);

    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = input.size();
    // At least one byte, because doubling a size of 0 would never make room.
    std::string buffer(std::max<size_t>(sizeHint, 1), '\0');
    // Each step has room to write, so one that makes no progress has run out of input and ends the loop.
    while (result == Z_OK) {
        // With a hint of 65535, an output of 100000 bytes fills the buffer, which grows to 131070
        // and is cut to 100000 at the end. Growing can move the buffer, so `next_out` is worked
        // out again in each step.
        if (stream.total_out == buffer.size()) buffer.resize(2 * buffer.size());
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data() + stream.total_out);
        stream.avail_out = buffer.size() - stream.total_out;
        result = inflate(&stream, Z_NO_FLUSH);
    }
    // Input that stops before the end of its stream gives Z_BUF_ERROR in the loop and is reported
    // as Z_DATA_ERROR.
    if (result != Z_STREAM_END) return result == Z_MEM_ERROR ? Z_MEM_ERROR : Z_DATA_ERROR;

    buffer.resize(stream.total_out);
    output = std::move(buffer);
    return Z_OK;
}
