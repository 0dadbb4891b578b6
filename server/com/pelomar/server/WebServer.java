package com.pelomar.server;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.HttpURLConnection;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/** Serves documents by their path, whatever the query, and spoils the answers that it is told to. */
final class WebServer {
    enum Fault {
        NONE,
        /** Status 500. */
        ERROR,
        /** The right number of wrong bytes. */
        GARBLE,
        /** An encoded resource that breaks off after its marker. */
        UNDECODABLE,
        /** The connection is closed without an answer. */
        CLOSE,
        /** The connection stays open without an answer. */
        HANG
    }

    private static final byte[] ERROR_PAGE = "<h1>Sorry</h1>".getBytes(StandardCharsets.UTF_8);
    private static final byte[] ENCODING_MARKER = {(byte) 0xEF, (byte) 0xFE};

    private final Journal journal;
    private final HttpServer server;
    private final Map<String, byte[]> documents = new ConcurrentHashMap<>();
    private final Map<String, Fault> faults = new ConcurrentHashMap<>();

    WebServer(Journal journal) throws IOException {
        this.journal = journal;
        server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        server.createContext("/", this::answer);
        server.start();
    }

    int port() { return server.getAddress().getPort(); }

    String addressOf(String path) { return "http://127.0.0.1:" + port() + path; }

    void publish(String path, byte[] document) { documents.put(path, document); }

    void publish(String path, String text) { publish(path, text.getBytes(StandardCharsets.UTF_8)); }

    void setFault(String path, Fault fault) { faults.put(path, fault); }

    private void answer(HttpExchange exchange) throws IOException {
        journal.add("get " + exchange.getRequestURI());
        String path = exchange.getRequestURI().getPath();
        byte[] document = documents.get(path);
        if (document == null) {
            send(exchange, HttpURLConnection.HTTP_NOT_FOUND, ERROR_PAGE);
            return;
        }
        switch (faults.getOrDefault(path, Fault.NONE)) {
            case NONE -> send(exchange, HttpURLConnection.HTTP_OK, document);
            case ERROR -> send(exchange, HttpURLConnection.HTTP_INTERNAL_ERROR, ERROR_PAGE);
            case GARBLE -> send(exchange, HttpURLConnection.HTTP_OK, garbled(document));
            case UNDECODABLE -> send(exchange, HttpURLConnection.HTTP_OK, ENCODING_MARKER);
            case CLOSE -> exchange.close();
            case HANG -> {}
        }
    }

    private static void send(HttpExchange exchange, int status, byte[] body) throws IOException {
        try (exchange) {
            exchange.sendResponseHeaders(status, body.length);
            exchange.getResponseBody().write(body);
        }
    }

    private static byte[] garbled(byte[] document) {
        byte[] wrong = new byte[document.length];
        Arrays.fill(wrong, (byte) '?');
        return wrong;
    }
}
