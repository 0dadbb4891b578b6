package com.pelomar.server;

import com.quil.game.protocol.Attribute.AttrInfo;
import com.quil.game.protocol.Battle.BattleAward;
import com.quil.game.protocol.Battle.OfflineResult;
import com.quil.game.protocol.Const.prof;
import com.quil.game.protocol.Const.roleStatus;
import com.quil.game.protocol.Const.roleType;
import com.quil.game.protocol.Item.ItemInfo;
import com.quil.game.protocol.Item.KTItemInfoSync;
import com.quil.game.protocol.Player.KTPlayerInfoSync;
import com.quil.game.protocol.Player.KTRoleInfoSync;
import com.quil.game.protocol.Player.PlayerInfo;
import com.quil.game.protocol.Player.RoleInfo;

/** One player's data, and the messages that carry it. The figures are made up. */
final class Account {
    /** Item ids and counts. An id is the type of the goods, then the four digits of their id in the demo's tables. */
    private static final int[][] BAG = {{52001, 1}, {43001, 1}, {31002, 1}, {52003, 2}, {52002, 1}, {43002, 3},
        {10003, 12}, {31003, 1}, {31004, 1}, {31001, 1}, {21001, 8}, {21002, 15}, {21003, 22}, {21004, 40}, {84001, 2},
        {94002, 4}, {94003, 1}};

    private final int id;
    private long coin = 5000;
    /** Null until the player has created one. */
    private RoleInfo role;

    Account(int id) { this.id = id; }

    int id() { return id; }

    synchronized RoleInfo role() { return role; }

    /** 0 while there is no role. */
    synchronized int roleItemId() { return role == null ? 0 : role.getItemId(); }

    /** False when there is a role already. */
    synchronized boolean createRole(int itemId, String name) {
        if (role != null)
            return false;
        RoleInfo.Builder created = RoleInfo.newBuilder().setRoleId(id).setItemId(itemId).setName(name);
        created.setType(roleType.MAIN_ROLE_VALUE).setProf(prof.WARRIOR_VALUE).setStatus(roleStatus.FIGHTING_VALUE);
        role = created.setLevel(1).setExp(0).setFight(120).setAttribute(AttrInfo.getDefaultInstance()).build();
        return true;
    }

    /** Fights an hour's battles on a map and pays their award. */
    synchronized OfflineResult fight(int mapId) {
        BattleAward award = BattleAward.newBuilder().setCoin(350).setExp(80).build();
        coin += award.getCoin();
        OfflineResult.Builder result = OfflineResult.newBuilder().setMapId(mapId).setAward(award);
        return result.setUseTime(3600).setWinTimes(7).setLoseTimes(1).build();
    }

    synchronized KTPlayerInfoSync.Builder playerSync() {
        PlayerInfo.Builder player = PlayerInfo.newBuilder().setPlayerId(id).setCoin(coin).setGold(100);
        return KTPlayerInfoSync.newBuilder().addPlayerInfos(player.setRecharge(0).setVipLevel(0).setSmeltValue(0));
    }

    KTRoleInfoSync.Builder roleSync() { return KTRoleInfoSync.newBuilder().addRoleInfos(role()); }

    KTItemInfoSync.Builder itemSync() {
        KTItemInfoSync.Builder bag = KTItemInfoSync.newBuilder();
        for (int[] item : BAG) {
            int record = bag.getItemInfosCount() + 1;
            bag.addItemInfos(ItemInfo.newBuilder().setId(record).setItemId(item[0]).setCount(item[1]).setStatus(0));
        }
        return bag;
    }
}
