package com.pelomar.vemor;

import java.util.ArrayList;
import java.util.List;

/** The servers that the player last used, newest first. The desktop keeps only their ids, for one run. */
public final class LastLoginHelp {
    private static final List<Integer> SERVERS = new ArrayList<>();

    private LastLoginHelp() {}

    public static void updateServerInfo(int server, String name, int a, int b, int c, int d, int e, boolean flag) {
        SERVERS.remove(Integer.valueOf(server));
        SERVERS.add(0, server);
    }

    public static void refreshServerInfo(String first, String second, boolean flag) { SERVERS.clear(); }
    public static int getServerInfoCount() { return SERVERS.size(); }
    public static int getServerUserByIndex(int index) {
        return index >= 0 && index < SERVERS.size() ? SERVERS.get(index) : 0;
    }
}
