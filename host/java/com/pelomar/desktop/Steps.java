package com.pelomar.desktop;

import com.pelomar.engine.EngineRenderer;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;

/** Plays a file of steps, one a line, in place of a player. Blank lines and lines that start with # are skipped. */
final class Steps {
    /** A step that could not be done; the message says why. */
    static final class Failure extends Exception {
        private static final long serialVersionUID = 1;

        Failure(String message) { super(message); }
    }

    private static final double UNTIL_SECONDS = 30;
    private static final int DRAG_FRAMES = 15;

    private final Game game;

    Steps(Game game) { this.game = game; }

    /** Stops early when the game ends. */
    void play(Path file) throws Failure, IOException {
        List<String> lines = Files.readAllLines(file);
        for (int index = 0; index < lines.size() && game.isRunning(); index++) {
            String step = lines.get(index).strip();
            if (step.isEmpty() || step.startsWith("#"))
                continue;
            String[] words = step.split("\\s+", 2);
            try {
                perform(words[0], words.length > 1 ? words[1] : "");
            } catch (Failure failure) {
                throw new Failure(file + ":" + (index + 1) + ": " + step + ": " + failure.getMessage());
            }
        }
    }

    private void perform(String name, String argument) throws Failure {
        switch (name) {
            case "until" -> runUntil(argument);
            case "wait" -> runFor(numbers(argument, 1)[0]);
            case "tap" -> tap(numbers(argument, 2));
            case "drag" -> drag(numbers(argument, 4));
            case "ok" -> answer("");
            case "type" -> answer(argument);
            case "background" -> game.enterBackground();
            case "foreground" -> game.enterForeground();
            case "shot" -> shoot(Path.of(argument).toAbsolutePath());
            default -> throw new Failure("no such step");
        }
    }

    private void runUntil(String text) throws Failure {
        double deadline = now() + UNTIL_SECONDS;
        while (!Log.skipPast(text) && game.isRunning()) {
            if (now() > deadline) throw new Failure("not in the log after " + (int) UNTIL_SECONDS + " s");
            game.runFrame();
        }
    }

    private void runFor(double seconds) {
        double deadline = now() + seconds;
        while (now() < deadline && game.isRunning()) game.runFrame();
        // The last of those frames began before the deadline; with this one the game too has seen all the time pass.
        if (game.isRunning()) game.runFrame();
    }

    private void tap(double[] at) {
        game.press((float) at[0], (float) at[1]);
        game.runFrame();
        game.lift((float) at[0], (float) at[1]);
        game.runFrame();
    }

    private void drag(double[] path) {
        game.press((float) path[0], (float) path[1]);
        for (int frame = 1; frame <= DRAG_FRAMES; frame++) {
            game.runFrame();
            double share = (double) frame / DRAG_FRAMES;
            game.move((float) (path[0] + (path[2] - path[0]) * share), (float) (path[1] + (path[3] - path[1]) * share));
        }
        game.lift((float) path[2], (float) path[3]);
        game.runFrame();
    }

    private void answer(String text) throws Failure {
        if (!Dialogs.anyOpen()) throw new Failure("no dialog is open");
        Dialogs.confirmTopmost(text);
        game.runFrame();
    }

    private void shoot(Path file) throws Failure {
        if (!EngineRenderer.nativeSaveFrame(file.toString())) throw new Failure("cannot write " + file);
    }

    private static double[] numbers(String text, int count) throws Failure {
        String number = "-?\\d+(\\.\\d+)?";
        if (!text.matches(number + "(\\s+" + number + "){" + (count - 1) + "}")) {
            throw new Failure("takes " + count + (count == 1 ? " number" : " numbers"));
        }
        return Arrays.stream(text.split("\\s+")).mapToDouble(Double::parseDouble).toArray();
    }

    private static double now() { return System.nanoTime() / 1e9; }
}
