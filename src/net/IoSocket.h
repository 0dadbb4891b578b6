#pragma once

#include "engine/base/Handle.h"

/// Owns the descriptor of one TCP socket at a time.
class IoSocket {
public:
    /// Creates a socket bound to a local address (null: any) and port (0: any). False while one is held.
    bool onCreate(const char* host, int port);
    /// Ends the connection in one or both directions (SHUT_RD, SHUT_WR, SHUT_RDWR), and keeps the descriptor.
    bool onShutdown(int how);
    void onClose() { mSocket = {}; }

protected:
    engine::Descriptor mSocket;
};
