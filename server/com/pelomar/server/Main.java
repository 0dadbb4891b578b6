package com.pelomar.server;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.List;
import java.util.Locale;
import java.util.stream.Stream;

/**
 * Stands in for the game server and the web server, on two free loopback ports. It prints "ready GAME_PORT WEB_PORT",
 * obeys the commands on its standard input (see README.md), and ends when that input does.
 */
public final class Main {
    private final PrintStream out = new PrintStream(System.out, true, StandardCharsets.UTF_8);
    private final Journal journal = new Journal();
    private final GameServer game = new GameServer(journal);
    private final WebServer web = new WebServer(journal);
    private final Catalog catalog = new Catalog(web, game.port());

    private Main() throws IOException {}

    public static void main(String[] arguments) throws IOException {
        new Main().obeyInput();
        // An exit would wait a while for the threads that are blocked on their sockets.
        Runtime.getRuntime().halt(0);
    }

    private void obeyInput() throws IOException {
        out.println("ready " + game.port() + " " + web.port());
        BufferedReader input = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8));
        for (String line; (line = input.readLine()) != null;) {
            try {
                obey(line.split(" ", 3));
                out.println("ok");
            } catch (IOException | InterruptedException | RuntimeException failure) {
                out.println("error " + failure);
            }
        }
    }

    private void obey(String[] words) throws IOException, InterruptedException {
        switch (words[0]) {
            case "login" -> game.treatLogins(loginModes(words[1]));
            case "veterans" -> game.accounts().giveRoles();
            case "split" -> game.splitFrames(Integer.parseInt(words[1]));
            case "drop" -> game.dropConnections();
            case "stop" -> game.stopListening();
            case "start" -> game.listen();
            case "list" -> catalog.setInServerList(words[1], words[2]);
            case "update" -> catalog.offerUpdate(words[1], Path.of(words[2]));
            case "serve" -> web.publish(words[1], words[2]);
            case "fault" -> web.setFault(words[1], named(WebServer.Fault.class, words[2]));
            case "journal" -> journal.take().forEach(out::println);
            default -> throw new IllegalArgumentException("unknown command " + words[0]);
        }
    }

    private static List<GameServer.LoginMode> loginModes(String words) {
        return Stream.of(words.split(",")).map(word -> named(GameServer.LoginMode.class, word)).toList();
    }

    private static <E extends Enum<E>> E named(Class<E> type, String word) {
        return Enum.valueOf(type, word.toUpperCase(Locale.ROOT));
    }
}
