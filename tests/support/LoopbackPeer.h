#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "net/Frame.h"

/// The far end of a TCP connection, on a free loopback port, for tests that decide every byte. Nothing here blocks
/// but `send`.
class LoopbackPeer {
public:
    LoopbackPeer();

    int port() const { return mPort; }

    /// Takes up the next connection in place of the last; false when none is waiting.
    bool accept();
    void close() { mConnection = {}; }
    /// From now on the port refuses connections.
    void refuse();

    void send(std::string_view bytes);
    /// Everything that has arrived on this connection so far.
    const std::string& received();
    /// The opcodes of the frames in `received`.
    std::vector<int> receivedOpcodes();
    /// Whether the other end has closed this connection.
    bool seesEnd();

private:
    engine::Descriptor mListener;
    engine::Descriptor mConnection;
    int mPort = 0;
    std::string mReceived;
    bool mEnded = false;
};

/// Pumps the `PacketManager` as the game's frames would, until `done`. False when that takes too long.
[[nodiscard]] bool pumpUntil(const std::function<bool()>& done);
