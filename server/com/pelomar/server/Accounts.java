package com.pelomar.server;

import java.util.HashMap;
import java.util.Map;

/** Everyone who has logged in since the server started. Nothing is stored. */
final class Accounts {
    private record Key(int serverId, String puid) {}

    private final Map<Key, Account> accounts = new HashMap<>();
    private boolean startWithRole;

    /** Accounts opened from now on have a role already. */
    synchronized void giveRoles() { startWithRole = true; }

    /** The player's account on that server, opened at the first login. */
    synchronized Account find(int serverId, String puid) {
        return accounts.computeIfAbsent(new Key(serverId, puid), key -> open());
    }

    private Account open() {
        Account account = new Account(accounts.size() + 1);
        if (startWithRole)
            account.createRole(1001, "Veteran");
        return account;
    }
}
