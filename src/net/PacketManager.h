#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/ListenerSet.h"
#include "core/Singleton.h"
#include "net/Frame.h"
#include "net/PacketBase.h"
#include "net/PacketHandler.h"
#include "net/PacketManagerListener.h"

class PacketFactoryBase;

/// The hub of the conversation with the game server: it frames what is sent, and hands each packet that arrives to
/// the handlers of its opcode. It owns no handler, listener or factory. Any callback may send, register, remove,
/// disconnect or reconnect. Main thread only.
class PacketManager : public Singleton<PacketManager>, public engine::Trackable {
public:
    static PacketManager* getInstance() { return Get(); }
    static uint32_t CalcCrc(std::string_view body, uint32_t* seed = nullptr);

    // The connection.

    /// Closes the connection; the new one is made over the next frames.
    void init(const std::string& host, int port);
    /// The same, with "ip" and "port" from a JSON file. Without them it is port 9999 of this device.
    void init(const std::string& fileName);
    /// Once a frame: packets and failures are delivered from here.
    void update(float dt);
    void disconnect();
    /// Connects again to the same server. False when a connect is already queued or under way.
    bool reconnect();

    // Sending. A packet waits in a queue until there is a connection, and a failure is broadcast later. `wait` and
    // `replyOpcode` only go to the listeners.

    /// For opcodes with a factory.
    void sendPakcet(int opcode, const ProtocolMessage* message, bool wait = true, int replyOpcode = 0);
    /// A length of 0 sends the data up to its first zero byte.
    void sendPakcet(int opcode, const char* data, int length, bool wait = true);

    // Handlers and listeners.

    /// False for a null handler. One that is registered for several opcodes hears each failure as many times.
    bool registerPacketHandler(int opcode, PacketHandler* handler);
    void removePacketHandler(int opcode, const PacketHandler* handler);
    /// From every opcode.
    void removePacketHandler(const PacketHandler* handler);

    bool registerPacketSendListener(PacketManagerListener* listener);
    void removePacketSendListener(const PacketManagerListener* listener);

    // Factories. The first registration of an opcode or of a name stays in force.

    bool _registerPacketFactory(int opcode, const std::string& name, const PacketFactoryBase* factory);
    /// Null for an opcode without a factory.
    std::unique_ptr<PacketBase> createPacket(int opcode) const;
    /// The opcode registered under a message class's name, or -1.
    int nameToOpcode(const std::string& name) const;

    bool _buildDefaultMessage(int opcode, const ProtocolMessage* message);
    const ProtocolMessage* _getDefaultMessage(int opcode) const;

    // What the transport and the reply waiting report.

    /// The next bytes are the first of a new stream.
    void _onConnecting();
    void _onReceivedPacket(std::string_view received);
    void _boardcastPacketToHandler(int opcode, const ProtocolMessage* message, const std::string& body);
    void _boardcastConnectionFailed(const std::string& host, int port);
    void _boardcastSendFailed(int opcode);
    void _boardcastReceiveFailed();
    void _boardcastReceiveTimeout(int opcode);
    void _boardcastPacketError(int opcode, const std::string& text);

private:
    void deliver(const Frame& frame);

    template <class Method, class... Args>
    void notifyAllHandlers(Method method, const Args&... args) const;

    std::map<int, const PacketFactoryBase*> mFactories;
    std::map<int, ListenerSet<PacketHandler>> mHandlers;  ///< Entries stay, so a callback cannot break a walk.
    std::map<std::string, int> mOpcodesByName;
    std::map<int, const ProtocolMessage*> mDefaultMessages;
    ListenerSet<PacketManagerListener> mListeners;
    FrameReader mReader;
};
