/*
 * Carries packets between the game and `ThreadSocket`. A send is framed by `PacketBase` and passed
 * to the socket, with the send listeners told before and after. Received bytes go through
 * `mReader`, which yields frames; `deliver` parses those whose opcode has a factory, and
 * `_boardcastPacketToHandler` passes them to the listeners and then to the handlers of that
 * opcode. Failures go to the listeners and to the handlers of every opcode. `update` has to be
 * called regularly, since it drives the socket.
 */
#include "net/PacketManager.h"

#include <cstring>

#include "core/JsonReading.h"
#include "core/Language.h"
#include "core/files/GameFiles.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/host/MessageBox.h"
#include "net/PacketFactory.h"
#include "net/ThreadSocket.h"

namespace {

// Looks a key up without inserting it, as the map's own operator[] would.
template <class Map>
typename Map::mapped_type valueOr(const Map& map, const typename Map::key_type& key, typename Map::mapped_type absent) {
    const auto found = map.find(key);
    return found == map.end() ? absent : found->second;
}

// Picks the form that the handler asked for. A packet with a body but no message reaches a Raw
// handler as a body and an Every handler with a null message, while a Parsed handler is not
// called.
void deliverTo(PacketHandler& handler, int opcode, const ProtocolMessage* message, const std::string& body) {
    using HandleType = PacketHandler::HandleType;
    const HandleType type = handler.getHandleType();
    if (type == HandleType::Raw && !body.empty()) {
        handler.onReceivePacket(opcode, body);
    } else if (message || type != HandleType::Parsed) {
        handler.onReceivePacket(opcode, message, body);
    }
}

}  // namespace

uint32_t PacketManager::CalcCrc(std::string_view body, uint32_t* seed) {
    if (!seed) return checksumOf(body);
    // The seed is both input and output, so a body can be summed in pieces: start it at 0 and pass
    // the same variable each time. Every piece but the last needs an even length.
    return *seed = checksumOf(body, *seed);
}

void PacketManager::init(const std::string& host, int port) {
    // The old connection is given up before the new one is asked for.
    disconnect();
    ThreadSocket::Get()->connect(host, port);
}

void PacketManager::init(const std::string& fileName) {
    // These values hold when no file is named, and also when the file cannot be read or parsed or
    // has a version above 1. The connection is attempted in each of these cases, even after the
    // message box.
    std::string host = "127.0.0.1";
    int port = 9999;
    if (!fileName.empty()) {
        if (const auto text = getFileData(fileName); !text) {
            showTitledMessageBox(engine::format("Failed open net config file: %s !!", fileName.c_str()));
        } else if (const auto config = json::parse(*text); config && json::get<int>(*config, "version") <= 1) {
            json::read(*config, "ip", host);
            json::read(*config, "port", port);
        }
    }
    init(host, port);
}

void PacketManager::update(float /*dt*/) { ThreadSocket::Get()->update(); }

void PacketManager::disconnect() { ThreadSocket::Get()->disconnect(); }

bool PacketManager::reconnect() { return ThreadSocket::Get()->reconnect(); }

void PacketManager::sendPakcet(int opcode, const ProtocolMessage* message, bool wait, int replyOpcode) {
    // This packet only supplies the opcode and the framing; its own empty message is not sent.
    const auto packet = createPacket(opcode);
    if (!packet || !message) {
        engine::log("PacketManager: opcode %d has no %s; nothing is sent", opcode, packet ? "message" : "factory");
        return;
    }
    // Works on a copy, so that registering or removing a listener during a callback does not
    // change who gets the second call.
    const auto listeners = mListeners;
    listeners.forEach([&](auto& listener) { listener.onPreSend(opcode, message, wait); });
    ThreadSocket::Get()->sendPacket(packet->PackPacket(message).value_or(""), opcode);
    listeners.forEach([&](auto& listener) { listener.onPostSend(opcode, message, wait, replyOpcode); });
}

void PacketManager::sendPakcet(int opcode, const char* data, int length, bool wait) {
    if (!data || length < 0) {
        engine::log("PacketManager: opcode %d has no body; nothing is sent", opcode);
        return;
    }
    const auto listeners = mListeners;
    listeners.forEach([&](auto& listener) { listener.onPreSend(opcode, data, length, wait); });
    // A length of 0 means that `data` is a C string: "abc" with 0 sends three bytes. Such data
    // needs its terminating zero, and a body that contains zeros needs its real length.
    // `onPreSend` has seen the 0, while `onPostSend` gets the 3.
    if (length == 0) length = static_cast<int>(std::strlen(data));
    ThreadSocket::Get()->sendPacket(PacketBase::PackPacket(opcode, std::string_view(data, length)), opcode);
    listeners.forEach([&](auto& listener) { listener.onPostSend(opcode, data, length, wait); });
}

bool PacketManager::registerPacketHandler(int opcode, PacketHandler* handler) {
    if (!handler) return false;
    mHandlers[opcode].add(handler);
    return true;
}

void PacketManager::removePacketHandler(int opcode, const PacketHandler* handler) {
    if (const auto entry = mHandlers.find(opcode); entry != mHandlers.end()) entry->second.remove(handler);
}

void PacketManager::removePacketHandler(const PacketHandler* handler) {
    // Emptied sets stay in the map, so a handler can remove itself during a delivery without
    // destroying the set that is being walked.
    for (auto& [opcode, handlers] : mHandlers) handlers.remove(handler);
}

bool PacketManager::registerPacketSendListener(PacketManagerListener* listener) {
    mListeners.add(listener);
    return true;
}

void PacketManager::removePacketSendListener(const PacketManagerListener* listener) { mListeners.remove(listener); }

bool PacketManager::_registerPacketFactory(int opcode, const std::string& name, const PacketFactoryBase* factory) {
    // `emplace` keeps the first entry, so a second factory for an opcode is ignored although the
    // result is still true. The factory is not owned and has to outlive the manager's use of it.
    mFactories.emplace(opcode, factory);
    mOpcodesByName.emplace(name, opcode);
    return true;
}

std::unique_ptr<PacketBase> PacketManager::createPacket(int opcode) const {
    const PacketFactoryBase* factory = valueOr(mFactories, opcode, nullptr);
    return factory ? factory->createPacket() : nullptr;
}

// An unknown name gives -1.
int PacketManager::nameToOpcode(const std::string& name) const { return valueOr(mOpcodesByName, name, -1); }

bool PacketManager::_buildDefaultMessage(int opcode, const ProtocolMessage* message) {
    // As with the factories, the first message for an opcode stays, and only its pointer is
    // stored.
    mDefaultMessages.emplace(opcode, message);
    return true;
}

const ProtocolMessage* PacketManager::_getDefaultMessage(int opcode) const {
    return valueOr(mDefaultMessages, opcode, nullptr);
}

// Half a frame from the last connection would otherwise be joined to the first bytes of the new
// one.
void PacketManager::_onConnecting() { mReader.reset(); }

void PacketManager::_onReceivedPacket(std::string_view received) {
    // The frames own their bodies, so a handler that causes `mReader` to be reset does not disturb
    // those still to be delivered.
    for (const Frame& frame : mReader.read(received)) deliver(frame);
}

void PacketManager::deliver(const Frame& frame) {
    // Each frame gets a packet of its own, which is destroyed on return, together with the message
    // that the handlers were shown.
    const auto packet = createPacket(frame.opcode);
    if (!packet) {
        _boardcastPacketToHandler(frame.opcode, nullptr, frame.body);
    } else if (packet->UnpackPacket(frame.body, false)) {
        _boardcastPacketToHandler(packet->getOpcode(), packet->getMessage(), packet->getInfoString());
    } else {
        engine::showMessageBox(engine::format("Network error!\nFailed to create packet! \nopcode:%d", frame.opcode),
                               "error");
    }
}

void PacketManager::_boardcastPacketToHandler(int opcode, const ProtocolMessage* message, const std::string& body) {
    // An empty body without a factory leaves nothing to hand over, so not even the listeners hear
    // of it.
    if (!message && body.empty()) return;
    mListeners.notify(&PacketManagerListener::onBoardcastPacketToHandler, opcode, message, body);

    const auto entry = mHandlers.find(opcode);
    if (entry == mHandlers.end()) return;
    // A reference and not a copy, so that the check below sees removals made by handlers called
    // earlier in the same walk.
    const ListenerSet<PacketHandler>& registered = entry->second;
    registered.forEachBackward([&](PacketHandler& handler) {
        if (registered.contains(&handler)) deliverTo(handler, opcode, message, body);
    });
}

// Goes through the sets of all opcodes, so a handler that is registered for three of them is
// called three times for one failure.
template <class Method, class... Args>
void PacketManager::notifyAllHandlers(Method method, const Args&... args) const {
    for (const auto& [opcode, handlers] : mHandlers) handlers.notify(method, args...);
}

void PacketManager::_boardcastConnectionFailed(const std::string& host, int port) {
    mListeners.notify(&PacketManagerListener::onBoardcastConnectionFailed, host, port);
    notifyAllHandlers(&PacketHandler::onConnectFailed, host, port);
}

// The opcode tells the handlers which send failed; it does not select who is told.
void PacketManager::_boardcastSendFailed(int opcode) {
    mListeners.notify(&PacketManagerListener::onBoardcastSendFailed, opcode);
    notifyAllHandlers(&PacketHandler::onSendPacketFailed, opcode);
}

void PacketManager::_boardcastReceiveFailed() {
    mListeners.notify(&PacketManagerListener::onBoardcastReceiveFailed);
    notifyAllHandlers(&PacketHandler::onReceivePacketFailed);
}

void PacketManager::_boardcastReceiveTimeout(int opcode) {
    mListeners.notify(&PacketManagerListener::onBoardcastReceiveTimeout, opcode);
    notifyAllHandlers(&PacketHandler::onTimeout, opcode);
}

// The text goes to the listeners only, and the handlers get just the opcode.
void PacketManager::_boardcastPacketError(int opcode, const std::string& text) {
    mListeners.notify(&PacketManagerListener::onBoardcastPacketError, opcode, text);
    notifyAllHandlers(&PacketHandler::onPacketError, opcode);
}
