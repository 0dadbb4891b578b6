package com.pelomar.desktop;

import com.pelomar.engine.EngineHelper;
import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayDeque;
import java.util.Deque;

/** The host's lines on standard error and, for the steps, a view of them and the library's together. */
public final class Log {
    private static final PrintStream OUT =
        new PrintStream(new FileOutputStream(FileDescriptor.err), true, StandardCharsets.UTF_8);

    /** The lines after the last match; null while nobody watches. */
    private static Deque<String> unread;

    private Log() {}

    public static void line(String text) {
        String line = text.replace('\n', ' ');
        if (unread != null) {
            collectLibraryLines();
            unread.add(line);
        }
        OUT.print(line + "\n");
    }

    static void startWatching() {
        unread = new ArrayDeque<>();
        collectLibraryLines();
    }

    /** Drops lines up to and including the first that holds the text; false when none does. */
    static boolean skipPast(String text) {
        collectLibraryLines();
        while (!unread.isEmpty()) {
            if (unread.remove().contains(text))
                return true;
        }
        return false;
    }

    private static void collectLibraryLines() { EngineHelper.nativeTakeLog().lines().forEach(unread::add); }
}
