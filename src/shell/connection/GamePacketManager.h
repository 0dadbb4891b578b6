#pragma once

#include "core/Singleton.h"
#include "net/PacketManagerListener.h"

/// What the game does about its connection: it starts the reply wait of the requests that ask for one, and tells
/// the player of failures. With the setting "ReconnectShowFlag", "ReconnectMaxTimes" failed connects in a row push
/// the scripts' "ConnectFailedPage", and the next packet pops it. It listens from the time the library loads.
class GamePacketManager final : public PacketManagerListener, public Singleton<GamePacketManager> {
public:
    void onPreSend(int opcode, const ProtocolMessage* message, bool wait) override;
    void onPreSend(int opcode, const char* data, int length, bool wait) override;
    void onPostSend(int opcode, const ProtocolMessage* message, bool wait, int replyOpcode) override;
    void onPostSend(int opcode, const char* data, int length, bool wait) override;

    void onBoardcastPacketToHandler(int opcode, const ProtocolMessage* message, const std::string& body) override;
    void onBoardcastConnectionFailed(const std::string& host, int port) override;
    void onBoardcastSendFailed(int opcode) override;
    void onBoardcastReceiveFailed() override;
    void onBoardcastPacketError(int opcode, const std::string& text) override;

private:
    void prepareSend(int opcode);
    void showConnectFailedPage();
    bool isPageOnScreen() const;

    bool mNeedRelogin = false;  ///< A forced re-login goes ahead of the next send.
    unsigned mConnectFailedTimes = 0;
    bool mConnectFailedPageShown = false;
};
