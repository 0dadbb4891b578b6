// The five packets that native code builds or reads. Their factories register while the library loads.

#include "Protobuf/KT.pb.h"
#include "Protobuf/Login.pb.h"
#include "Protobuf/Player.pb.h"
#include "Protobuf/SysProtocol.pb.h"
#include "net/PacketFactory.h"
#include "net/PacketManager.h"

namespace {

// Each pair of template arguments has its own static factory. It outlives the call, as it must,
// because the manager stores only the pointer.
template <class Message, int Opcode>
bool registerFactory(const char* name) {
    static const PacketFactory<Message, Opcode> factory;
    return PacketManager::Get()->_registerPacketFactory(Opcode, name, &factory);
}

// These constants exist for their initialisers, which do the registering. They call
// `PacketManager::Get` during static initialisation, so the manager has to be usable that early.
const bool factory_for_KTLogin = registerFactory<KTLogin, LOGIN_C>("KTLogin");
const bool factory_for_KTLoginRet = registerFactory<KTLoginRet, LOGIN_S>("KTLoginRet");
const bool factory_for_KTHeartBeat = registerFactory<KTHeartBeat, HEART_BEAT>("KTHeartBeat");
const bool factory_for_KTAssembleFinish = registerFactory<KTAssembleFinish, ASSEMBLE_FINISH_S>("KTAssembleFinish");
const bool factory_for_KTErrorCode = registerFactory<KTErrorCode, ERROR_CODE>("KTErrorCode");

}  // namespace
