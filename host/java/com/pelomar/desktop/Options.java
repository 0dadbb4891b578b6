package com.pelomar.desktop;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The command line. Of an option given twice the last holds. */
final class Options {
    static final String USAGE = "usage: ./run [--headless] [--size WxH] [--package DIR] [--home DIR] [--steps FILE]";

    private static final Pattern SIZE = Pattern.compile("([1-9]\\d{1,3})x([1-9]\\d{1,3})");

    boolean headless;
    int width = 640;
    int height = 960;
    Path packageFolder;
    Path home;
    Path steps;

    /** @throws IllegalArgumentException with a message for the user */
    Options(String[] arguments) {
        for (Iterator<String> words = List.of(arguments).iterator(); words.hasNext();) {
            String option = words.next();
            switch (option) {
                case "--headless" -> headless = true;
                case "--size" -> setSize(valueOf(option, words));
                case "--package" -> packageFolder = Path.of(valueOf(option, words)).toAbsolutePath();
                case "--home" -> home = Path.of(valueOf(option, words)).toAbsolutePath();
                case "--steps" -> steps = Path.of(valueOf(option, words));
                default -> throw new IllegalArgumentException("unknown option " + option);
            }
        }
        require(packageFolder != null && home != null, "--package and --home are needed");
        require(Files.isDirectory(packageFolder), "no package folder " + packageFolder);
        require(steps == null || Files.isRegularFile(steps), "no steps file " + steps);
    }

    private void setSize(String text) {
        Matcher size = SIZE.matcher(text);
        require(size.matches(), "--size takes a size like 720x1280, not " + text);
        width = Integer.parseInt(size.group(1));
        height = Integer.parseInt(size.group(2));
    }

    private static String valueOf(String option, Iterator<String> words) {
        require(words.hasNext(), option + " needs a value");
        return words.next();
    }

    private static void require(boolean condition, String complaint) {
        if (!condition) throw new IllegalArgumentException(complaint);
    }
}
