// The handlers of the four packets that matter before and beside the scripts. They register while the library loads.

#include "Protobuf/KT.pb.h"
#include "Protobuf/Status.pb.h"
#include "Protobuf/SysProtocol.pb.h"
#include "core/Language.h"
#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"
#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "layout/MessageBoxPage.h"
#include "net/PacketManager.h"
#include "platform/libOS.h"
#include "shell/connection/LoginPacket.h"
#include "shell/connection/PacketHandlerGeneral.h"
#include "shell/connection/waitingManager.h"
#include "shell/driver/GamePrecedure.h"
#include "tables/ErrMsgTable.h"
#include "update/SeverConsts.h"

namespace {

template <int Opcode>
class NativeHandler : public PacketHandlerGeneral {
public:
    NativeHandler() { PacketManager::Get()->registerPacketHandler(Opcode, this); }

protected:
    int _getOpcode() const override { return Opcode; }

    static void announceArrival() {
        MsgSeverInfoUpdate update;
        update.opcode = Opcode;
        MessageManager::Get()->sendMessage(&update);
    }
};

/// The reply itself is the login frame's business.
class LoginHandle final : public NativeHandler<LOGIN_S> {
    /// During announced maintenance, that is the likely cause: the player is told so once for each login.
    void onSendPacketFailed(int /*opcode*/) override {
        GamePrecedure& driver = *GamePrecedure::Get();
        if (!driver.isInLoadingScene() || driver.hasAlertServerUpdating()) return;
        const SeverConsts& servers = *SeverConsts::Get();
        if (!servers.isServerInUpdatingCode()) return;

        const bool online = libOS::Get()->getNetWork() != kNoNetwork;
        showTitledMessageBox(online ? servers.getServerList().serverInUpdate
                                    : Language::Get()->getString("@NoNetWork"));
        driver.setAlertServerUpdating(true);
    }
};

class OPHeartbeatHandle final : public NativeHandler<HEART_BEAT> {
    void onReceivePacket(int /*opcode*/, const ProtocolMessage* message, const std::string& /*body*/) override {
        const auto* heartbeat = dynamic_cast<const KTHeartBeat*>(message);
        if (heartbeat && heartbeat->has_timestamp()) GamePrecedure::Get()->setServerTime(heartbeat->timestamp());
    }

    void onSendPacketFailed(int /*opcode*/) override {}
};

/// Its opcode follows the heartbeat's, so this is also the handler that answers a failed heartbeat with a re-login.
class OPErrorMsgHandle final : public NativeHandler<ERROR_CODE> {
    void onReceivePacket(int /*opcode*/, const ProtocolMessage* message, const std::string& /*body*/) override {
        announceArrival();
        // In the game the scripts report errors.
        const auto* report = dynamic_cast<const KTErrorCode*>(message);
        if (report && GamePrecedure::Get()->isInLoadingScene()) MessageBoxPage::showMsg(textOf(*report));
    }

    static std::string textOf(const KTErrorCode& report) {
        if (report.has_errmsg()) return report.errmsg();
        if (const ErrMsgItem* row = ErrMsgTableManager::Get()->getErrMsgItemByID(report.errcode())) return row->msg;

        const Language& language = *Language::Get();
        if (report.errcode() == ARENA_FORBIT_ATTACK_SELF) return language.getString("@ArenaFightplayer");
        return language.getString("@ErrorReportCommon") + engine::format("[%d|%d]", report.ktcode(), report.errcode());
    }
};

class KTAssembleFinishHander final : public NativeHandler<ASSEMBLE_FINISH_S> {
    void onReceivePacket(int /*opcode*/, const ProtocolMessage*, const std::string& /*body*/) override {
        announceArrival();
        GamePrecedure::Get()->setDataComplete();
        waitingManager::Get()->registerErrReportHandler();
        LoginPacket::Get()->setEnabled(true);
    }
};

engine::Immortal<LoginHandle> _handler_loginHandle;
engine::Immortal<OPHeartbeatHandle> _handler_OPHeartbeatHandle;
engine::Immortal<OPErrorMsgHandle> _handler_OPErrorMsgHandle;
engine::Immortal<KTAssembleFinishHander> _handler_KTAssembleFinishHander;

}  // namespace
