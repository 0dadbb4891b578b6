/*
 * Creates and shuts down the descriptor in `mSocket`, which has to be empty for the one and held
 * for the other.
 */
#include "net/IoSocket.h"

#include <sys/socket.h>

#include "engine/base/Log.h"
#include "net/GameCommon.h"

bool IoSocket::onCreate(const char* host, int port) {
    if (mSocket) {
        engine::log("IoSocket::Create::(mSocket != INVALID_SOCKET)");
        return false;
    }
    // Address reuse lets a fixed port be bound again while an old connection lingers in TIME_WAIT.
    mSocket = GameCommon::tcpsocket(host, port, true);
    return static_cast<bool>(mSocket);
}

bool IoSocket::onShutdown(int how) {
    if (!mSocket) {
        engine::log("IoSocket::ShutDown::(mSocket == INVALID_SOCKET)");
        return false;
    }
    return ::shutdown(mSocket.get(), how) == 0;
}
