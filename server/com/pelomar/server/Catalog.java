package com.pelomar.server;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.StringJoiner;
import java.util.stream.Stream;

/** What the web server tells a client before the login: the server list, the update list and the update's files. */
final class Catalog {
    private static final String SERVER_LIST = "/servers.json";
    private static final String UPDATE_LIST = "/update.json";
    private static final String NEWS = "/announcements.json";
    private static final String FILES = "/files/";
    private static final String ANNOUNCEMENT = "<div align='center'>"
        + "<h2><font color='#f6dc8f'>Welcome to Kelvaris!</font></h2><br/>"
        + "<img src='heroes/knight.png'/> <img src='heroes/mage.png'/> <img src='heroes/ranger.png'/><br/><br/>"
        + "The gates of <b>Silver Coast</b> have opened.<br/>Old Keep is closed for maintenance.<br/><br/>"
        + "<font color='#a9b2da'>&#27426;&#36814;&#26469;&#21040;&#26376;&#20809;&#22478;&#22561;</font></div>";

    private final WebServer web;
    /** The server list's keys, each with its value as JSON text. */
    private final Map<String, String> serverList = new LinkedHashMap<>();

    Catalog(WebServer web, int gamePort) {
        this.web = web;
        List<String> servers = List.of(server(1, "Amber Vale", "general", gamePort),
            server(2, "Silver Coast", "new", gamePort), server(3, "Old Keep", "full|down", gamePort));
        serverList.put("version", "1");
        serverList.put("severs", array(servers));
        serverList.put("defaultSeverID", "1");
        serverList.put("severVerson", quoted("1.0.0"));
        serverList.put("updateAddress", quoted(web.addressOf(UPDATE_LIST)));
        serverList.put("rootAddress", quoted(web.addressOf(FILES)));
        serverList.put("AnnouncementContent", quoted(ANNOUNCEMENT));
        serverList.put("internalAnnouncementFilePath", quoted(web.addressOf(NEWS)));
        serverList.put("internalAnnouncementVersion", "1");
        publishServerList();
        web.publish(NEWS, News.FILE);
    }

    void setInServerList(String key, String json) {
        serverList.put(key, json);
        publishServerList();
    }

    /** Makes the files now under a folder the update to a version. */
    void offerUpdate(String version, Path folder) throws IOException {
        List<String> entries = new ArrayList<>();
        long size = 0;
        for (Path file : filesUnder(folder)) {
            String name = folder.relativize(file).toString();
            byte[] bytes = Files.readAllBytes(file);
            web.publish(FILES + name, bytes);
            entries.add(object(Map.of("f", quoted(name), "c", crc16Of(bytes), "s", bytes.length)));
            size += bytes.length;
        }
        web.publish(
            UPDATE_LIST, object(Map.of("version", 1, "severVersion", quoted(version), "files", array(entries))));
        serverList.put("severVerson", quoted(version));
        serverList.put("updateByteSize", Long.toString(size));
        publishServerList();
    }

    private void publishServerList() { web.publish(SERVER_LIST, object(serverList)); }

    private static String server(int id, String name, String state, int port) {
        return object(Map.of(
            "id", id, "name", quoted(name), "state", quoted(state), "address", quoted("127.0.0.1"), "port", port));
    }

    private static List<Path> filesUnder(Path folder) throws IOException {
        try (Stream<Path> paths = Files.walk(folder)) {
            return paths.filter(Files::isRegularFile).sorted().toList();
        }
    }

    /** CRC-16/ARC. */
    private static int crc16Of(byte[] bytes) {
        int crc = 0;
        for (byte value : bytes) {
            crc ^= Byte.toUnsignedInt(value);
            for (int bit = 0; bit < 8; bit++) crc = (crc & 1) == 0 ? crc >>> 1 : (crc >>> 1) ^ 0xA001;
        }
        return crc;
    }

    private static String object(Map<String, ?> members) {
        StringJoiner json = new StringJoiner(", ", "{", "}");
        members.forEach((key, value) -> json.add(quoted(key) + ": " + value));
        return json.toString();
    }

    private static String array(List<String> elements) { return "[" + String.join(", ", elements) + "]"; }

    private static String quoted(String text) { return '"' + text.replace("\\", "\\\\").replace("\"", "\\\"") + '"'; }
}
