package com.pelomar.desktop;

import com.pelomar.vemor.GameActivity;
import java.io.IOException;

/** The desktop application around the library. */
public final class Main {
    private static final int CLOSED = 0;
    private static final int FAILED = 1;
    private static final int BAD_OPTIONS = 2;
    private static final int RESTART = 75;

    private Main() {}

    public static void main(String[] arguments) { System.exit(run(arguments)); }

    private static int run(String[] arguments) {
        Options options;
        try {
            options = new Options(arguments);
        } catch (IllegalArgumentException mistake) {
            Log.line(mistake.getMessage());
            Log.line(Options.USAGE);
            return BAD_OPTIONS;
        }
        try {
            play(options);
            return GameActivity.isRestartRequested() ? RESTART : CLOSED;
        } catch (Steps.Failure failure) {
            Log.line("step failed: " + failure.getMessage());
        } catch (IOException failure) {
            Log.line("cannot run the game: " + failure.getMessage());
        }
        return FAILED;
    }

    private static void play(Options options) throws IOException, Steps.Failure {
        System.loadLibrary("kelvaris_window");
        System.loadLibrary("kelvaris");
        if (options.steps != null)
            Log.startWatching();
        try (Game game = new Game(options)) {
            if (options.steps != null) {
                new Steps(game).play(options.steps);
            } else {
                while (game.isRunning()) game.runFrame();
            }
        }
    }
}
