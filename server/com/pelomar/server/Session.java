package com.pelomar.server;

import com.google.protobuf.Message;
import com.quil.game.protocol.Battle.KTFastBattle;
import com.quil.game.protocol.Battle.KTFastBattleRet;
import com.quil.game.protocol.KT.code;
import com.quil.game.protocol.KT.sys;
import com.quil.game.protocol.Login.KTLogin;
import com.quil.game.protocol.Login.KTLoginRet;
import com.quil.game.protocol.Player.KTAssembleFinish;
import com.quil.game.protocol.Player.KTRoleCreate;
import com.quil.game.protocol.Player.KTRoleCreateRet;
import com.quil.game.protocol.Status.error;
import com.quil.game.protocol.SysProtocol.KTErrorCode;
import com.quil.game.protocol.SysProtocol.KTHeartBeat;
import java.io.BufferedInputStream;
import java.io.DataInputStream;
import java.io.IOException;
import java.net.Socket;
import java.time.Duration;
import java.time.Instant;
import java.util.concurrent.locks.LockSupport;

/** The conversation on one connection. */
final class Session {
    private static final Duration PAUSE_BETWEEN_PIECES = Duration.ofMillis(10);

    private final GameServer server;
    private final Journal journal;
    private final Socket connection;
    /** Null until a login has been accepted. */
    private Account account;

    Session(GameServer server, Journal journal, Socket connection) {
        this.server = server;
        this.journal = journal;
        this.connection = connection;
    }

    /** Answers requests until the connection ends, which it reports by throwing. */
    void run() throws IOException {
        connection.setTcpNoDelay(true);
        DataInputStream input = new DataInputStream(new BufferedInputStream(connection.getInputStream()));
        while (true) answer(Frame.read(input));
    }

    private void answer(Frame request) throws IOException {
        int opcode = request.opcode();
        byte[] body = request.body();
        journal.add("packet " + opcode);
        if (account == null && opcode != code.LOGIN_C_VALUE && opcode != sys.HEART_BEAT_VALUE) {
            refuse(opcode, error.DATA_NOT_FOUND);
            return;
        }
        switch (opcode) {
            case code.LOGIN_C_VALUE -> logIn(KTLogin.parseFrom(body));
            case sys.HEART_BEAT_VALUE -> send(opcode, KTHeartBeat.parseFrom(body).toBuilder().setTimeStamp(now()));
            case code.ROLE_CREATE_C_VALUE -> createRole(KTRoleCreate.parseFrom(body));
            case code.BATTLE_FAST_FIGHT_C_VALUE -> fight(KTFastBattle.parseFrom(body));
            default -> refuse(opcode, error.PARAMS_INVALID);
        }
    }

    private void logIn(KTLogin login) throws IOException {
        journal.add(String.format("login puid=%s device=%s platform=%s version=%s sdk=%d server=%d", login.getPuid(),
            login.getDeviceId(), login.getPlatform(), login.getVersion(), login.getSdkId(), login.getServerId()));
        switch (server.nextLoginMode()) {
            case ACCEPT -> welcome(login, true);
            case STALL -> welcome(login, false);
            case REFUSE -> refuse(code.LOGIN_C_VALUE, error.PLAYER_FORBIDDEN);
            case CLOSE -> connection.close();
            case IGNORE -> {}
        }
    }

    private void welcome(KTLogin login, boolean toTheEnd) throws IOException {
        account = server.accounts().find(login.getServerId(), login.getPuid());
        send(code.LOGIN_S_VALUE,
            KTLoginRet.newBuilder().setPlayerId(account.id()).setRoleItemId(account.roleItemId()).setTimeStamp(now()));
        if (account.roleItemId() == 0) return;
        pushData();
        if (toTheEnd) finishData();
    }

    private void createRole(KTRoleCreate request) throws IOException {
        if (request.getRoleItemId() < 1 || request.getRoleName().isBlank()) {
            refuse(code.ROLE_CREATE_C_VALUE, error.PARAMS_INVALID);
        } else if (!account.createRole(request.getRoleItemId(), request.getRoleName())) {
            refuse(code.ROLE_CREATE_C_VALUE, error.MAIN_ROLE_EXIST);
        } else {
            send(code.ROLE_CREATE_S_VALUE, KTRoleCreateRet.newBuilder().setStatus(0).setRoleInfo(account.role()));
            pushData();
            finishData();
        }
    }

    private void fight(KTFastBattle request) throws IOException {
        send(code.BATTLE_FAST_FIGHT_S_VALUE, KTFastBattleRet.newBuilder().setResult(account.fight(request.getMapId())));
        send(code.PLAYER_INFO_SYNC_S_VALUE, account.playerSync());
    }

    private void pushData() throws IOException {
        send(code.PLAYER_INFO_SYNC_S_VALUE, account.playerSync());
        send(code.ROLE_INFO_SYNC_S_VALUE, account.roleSync());
        send(code.ITEM_INFO_SYNC_S_VALUE, account.itemSync());
    }

    private void finishData() throws IOException {
        send(code.ASSEMBLE_FINISH_S_VALUE, KTAssembleFinish.newBuilder().setPlayerId(account.id()));
    }

    private void refuse(int opcode, error reason) throws IOException {
        send(sys.ERROR_CODE_VALUE, KTErrorCode.newBuilder().setKtCode(opcode).setErrCode(reason.getNumber()));
    }

    private void send(int opcode, Message.Builder message) throws IOException {
        byte[] bytes = new Frame(opcode, message.build().toByteArray()).toBytes();
        for (int sent = 0, size; sent < bytes.length; sent += size) {
            // Without a pause the pieces would meet again in the client's receive buffer.
            if (sent > 0) LockSupport.parkNanos(PAUSE_BETWEEN_PIECES.toNanos());
            size = Math.min(server.pieceSize(), bytes.length - sent);
            connection.getOutputStream().write(bytes, sent, size);
        }
    }

    private static int now() {
        return (int) Instant.now().getEpochSecond();
    }
}
