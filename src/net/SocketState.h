#pragma once

/// Where the connection stands. The main thread sets the states in which a task is under way; the worker replaces
/// them by the task's outcome.
enum SocketState {
    SOCKET_IDLE = 0,          ///< Not connected, and no connect under way.
    SOCKET_RECONNECTING = 1,  ///< A reconnect is queued.
    SOCKET_CONNECTED = 2,     ///< No task is running.
    SOCKET_CONNECTING = 3,
    SOCKET_CONNECT_FAILED = 4,
    SOCKET_SENDING = 5,
    SOCKET_SEND_FAILED = 6,
    SOCKET_RECEIVING = 7,
    SOCKET_RECEIVED = 8,
    SOCKET_PEER_CLOSED = 9,
};
