package com.pelomar.server;

import java.util.ArrayList;
import java.util.List;

/** What clients have asked of the servers, one line each, for a test to check. */
final class Journal {
    private List<String> lines = new ArrayList<>();

    synchronized void add(String line) { lines.add(line); }

    /** The lines added since the last call. */
    synchronized List<String> take() {
        List<String> taken = lines;
        lines = new ArrayList<>();
        return taken;
    }
}
