#pragma once

#include <string>

#include "engine/base/Handle.h"

/// The system's socket calls, for TCP over IPv4.
namespace GameCommon {

/// A socket bound to a dotted address (null: any) and a port (0: any). None on failure.
engine::Descriptor tcpsocket(const char* host, int port, bool reuse);

/// Resolves the host, which may take long, and connects. True too when a non-blocking connect is under way.
bool tcpconnect(int socket, const std::string& host, int port);

bool setnonblocking(int socket, bool on);
void setreuseaddr(int socket, bool on);

/// The socket's pending error, or 0.
int geterror(int socket);

}  // namespace GameCommon
