package com.pelomar.server;

import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.util.List;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;

/** Accepts the game's connections, and holds the faults that their sessions are to show. */
final class GameServer {
    enum LoginMode {
        /** The reply, then the player's data to its end. */
        ACCEPT,
        /** An error report. */
        REFUSE,
        /** No answer at all. */
        IGNORE,
        /** The reply and the data, but never its end. */
        STALL,
        /** The connection is closed. */
        CLOSE
    }

    private final Journal journal;
    private final Accounts accounts = new Accounts();
    private final Set<Socket> connections = ConcurrentHashMap.newKeySet();
    private ServerSocket listener;
    private Thread acceptor;
    private int port;
    private List<LoginMode> loginModes = List.of(LoginMode.ACCEPT);
    private volatile int pieceSize = Integer.MAX_VALUE;

    GameServer(Journal journal) throws IOException {
        this.journal = journal;
        listen();
    }

    int port() { return port; }

    Accounts accounts() { return accounts; }

    synchronized LoginMode nextLoginMode() {
        LoginMode next = loginModes.get(0);
        if (loginModes.size() > 1)
            loginModes = loginModes.subList(1, loginModes.size());
        return next;
    }

    /** Each mode is for one login, and the last for all that follow. */
    synchronized void treatLogins(List<LoginMode> modes) { loginModes = modes; }

    /** The most bytes of a frame that are written at once. */
    int pieceSize() { return pieceSize; }

    void splitFrames(int size) {
        if (size < 1)
            throw new IllegalArgumentException("a piece holds at least one byte");
        pieceSize = size;
    }

    /** Listens on a free port the first time, and on the same one afterwards. */
    void listen() throws IOException {
        ServerSocket opened = new ServerSocket();
        opened.setReuseAddress(true);
        opened.bind(new InetSocketAddress(InetAddress.getLoopbackAddress(), port));
        listener = opened;
        port = opened.getLocalPort();
        acceptor = new Thread(() -> acceptFrom(opened));
        acceptor.start();
    }

    /** New connections are refused from here on; the open ones stay. */
    void stopListening() throws IOException, InterruptedException {
        listener.close();
        // The port goes on accepting until the blocked thread has let go of it.
        acceptor.join();
    }

    void dropConnections() throws IOException {
        for (Socket connection : connections) connection.close();
    }

    private void acceptFrom(ServerSocket opened) {
        while (!opened.isClosed()) {
            try {
                Socket connection = opened.accept();
                connections.add(connection);
                new Thread(() -> serve(connection)).start();
            } catch (IOException failure) {
                if (!opened.isClosed())
                    failure.printStackTrace();
            }
        }
    }

    private void serve(Socket connection) {
        try (connection) {
            new Session(this, journal, connection).run();
        } catch (IOException end) {
            journal.add("closed " + end);
        } finally {
            connections.remove(connection);
        }
    }
}
