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
    private static final int ITEMS_IN_BAG = 30;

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
        for (int item = 1; item <= ITEMS_IN_BAG; item++) {
            bag.addItemInfos(ItemInfo.newBuilder().setId(item).setItemId(item).setCount(1 + item % 9).setStatus(0));
        }
        return bag;
    }
}
