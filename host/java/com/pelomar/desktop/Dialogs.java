package com.pelomar.desktop;

import java.util.ArrayDeque;
import java.util.Deque;

/**
 * The open dialogs, the newest on top. They are opened and answered on the rendering thread, and the game
 * keeps running behind them. Without a display they exist only in the log, for the steps to answer.
 */
public final class Dialogs {
    public interface Answer {
        void give(boolean confirmed, String text);
    }

    enum Kind { MESSAGE, QUESTION, INPUT }

    private static final class Dialog {
        Answer answer;
        DialogWindow window;
    }

    /** In a message, what follows this mark is the caption of the OK button. */
    private static final String CAPTION_MARK = "|||";

    private static final Deque<Dialog> OPEN = new ArrayDeque<>();
    private static boolean visible;

    private Dialogs() {}

    /** One button. Closing the window counts as its OK, because the game waits for nothing else. */
    public static void tell(String tag, String title, String message, Runnable onOk) {
        open(Kind.MESSAGE, tag, title, message, (confirmed, text) -> onOk.run());
    }

    public static void confirm(String tag, String title, String message, Answer answer) {
        open(Kind.QUESTION, tag, title, message, answer);
    }

    public static void ask(String tag, String title, String message, Answer answer) {
        open(Kind.INPUT, tag, title, message, answer);
    }

    static void setVisible(boolean show) { visible = show; }

    static boolean anyOpen() { return !OPEN.isEmpty(); }

    static void confirmTopmost(String text) { close(OPEN.element(), true, text); }

    private static void open(Kind kind, String tag, String title, String message, Answer answer) {
        Log.line("dialog " + tag + ": " + message);
        Dialog dialog = new Dialog();
        dialog.answer = answer;
        OPEN.push(dialog);
        if (!visible)
            return;

        int mark = message.lastIndexOf(CAPTION_MARK);
        String body = mark < 0 ? message : message.substring(0, mark);
        String okCaption = mark < 0 ? "OK" : message.substring(mark + CAPTION_MARK.length());
        dialog.window = new DialogWindow(kind, title.isEmpty() ? Window.TITLE : title, body, okCaption,
            (confirmed, text) -> RenderThread.post(() -> close(dialog, confirmed, text)));
    }

    private static void close(Dialog dialog, boolean confirmed, String text) {
        if (!OPEN.remove(dialog))
            return;
        if (dialog.window != null)
            dialog.window.dispose();
        dialog.answer.give(confirmed, text);
    }
}
