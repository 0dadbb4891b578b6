/*
 * Does the connect, send and receive work on the worker, each run turning the socket's result into
 * the state that ThreadSocket stores and acts on at its next update.
 */
#include "net/SocketTask.h"

#include "engine/base/Log.h"
#include "net/AsyncSocket.h"

SocketState SocketConnectTask::run(AsyncSocket& socket) {
    const bool created = socket.onCreate(nullptr, 0);
    if (created && socket.onConnect(mHost, mPort)) return SOCKET_CONNECTED;

    engine::log(created ? "connect server error." : "create SyncSocket error.");
    // Also one left by an earlier connect: an idle transport closes nothing, so it would block every later one.
    socket.onClose();
    return SOCKET_CONNECT_FAILED;
}

SocketState SocketSendTask::run(AsyncSocket& socket) {
    // An empty frame counts as a failed send and never reaches the socket.
    const bool sent = !mFrame.empty() && socket.onSend(mFrame.data(), static_cast<int>(mFrame.size())) > 0;
    return sent ? SOCKET_CONNECTED : SOCKET_SEND_FAILED;
}

SocketState SocketReceiveTask::run(AsyncSocket& socket) {
    const int count = socket.onReceive(mBuffer.data(), static_cast<int>(mBuffer.size()), AsyncSocket::Wait::zero());
    if (count < 0) return SOCKET_CONNECTED;
    // The view points into this task's own buffer, so it must not outlive the task.
    mReceived = std::string_view(mBuffer.data(), count);
    return count > 0 ? SOCKET_RECEIVED : SOCKET_PEER_CLOSED;
}
