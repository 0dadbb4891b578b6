/*
 * Plays the far end with plain sockets and no thread of its own: the test takes each step, and
 * `pumpUntil` keeps the game's side moving meanwhile. `received` drains the socket into a buffer
 * and notes the end of the stream, and the opcode and end queries build on it. Both belong to one
 * connection and start afresh with the next `accept`.
 */
#include "support/LoopbackPeer.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <stdexcept>

#include "net/PacketManager.h"
#include "support/Eventually.h"

namespace {

// With `port` 0 the kernel picks a free port, which is written back; any other value is bound as
// it is, which is how `refuse` gets its port again. SO_REUSEADDR allows that even while old
// connections linger in TIME_WAIT.
engine::Descriptor boundSocket(int& port) {
    engine::Descriptor bound(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const int on = 1;
    setsockopt(bound.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(bound.get(), generic, size) != 0 || getsockname(bound.get(), generic, &size) != 0) {
        throw std::runtime_error("no loopback port");
    }
    port = ntohs(address.sin_port);
    return bound;
}

}  // namespace

LoopbackPeer::LoopbackPeer() {
    mListener = boundSocket(mPort);
    listen(mListener.get(), SOMAXCONN);
}

bool LoopbackPeer::accept() {
    engine::Descriptor accepted(accept4(mListener.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!accepted) return false;
    mConnection = std::move(accepted);
    mReceived.clear();
    mEnded = false;
    return true;
}

void LoopbackPeer::refuse() {
    // Bound but not listening, so that no other test is given the port.
    mListener = {};
    mListener = boundSocket(mPort);
}

void LoopbackPeer::send(std::string_view bytes) { ::send(mConnection.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }

const std::string& LoopbackPeer::received() {
    char buffer[65536];
    ssize_t count = 0;
    while ((count = recv(mConnection.get(), buffer, sizeof buffer, MSG_DONTWAIT)) > 0) mReceived.append(buffer, count);
    // 0 is an orderly close and ECONNRESET an abrupt one; other errors, such as EAGAIN when
    // nothing is waiting, do not count as an end.
    mEnded = mEnded || count == 0 || errno == ECONNRESET;
    return mReceived;
}

std::vector<int> LoopbackPeer::receivedOpcodes() {
    std::vector<int> opcodes;
    // A new reader goes over the whole buffer from its first byte, so a second call gives the
    // earlier opcodes again.
    for (const Frame& frame : FrameReader().read(received())) opcodes.push_back(frame.opcode);
    return opcodes;
}

bool LoopbackPeer::seesEnd() {
    received();
    return mEnded;
}

bool pumpUntil(const std::function<bool()>& done) {
    return eventually([&] {
        // Checked before the update, so nothing is pumped once the condition holds.
        if (done()) return true;
        PacketManager::Get()->update(0);
        return false;
    });
}
