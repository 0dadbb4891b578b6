package com.pelomar.vemor;

import com.pelomar.desktop.Log;
import com.pelomar.desktop.RenderThread;
import com.pelomar.desktop.StandInChannel;

/**
 * What the game asks of its own activity. A desktop shares nothing and plays no movie: it logs, and reports the end.
 */
public final class GameActivity {
    private static boolean restartRequested;

    private GameActivity() {}

    public static void requestRestart() {
        Log.line("restart requested");
        restartRequested = true;
    }

    public static boolean isRestartRequested() { return restartRequested; }

    public static void openWeChat() { Log.line("open the chat application"); }
    public static void shareToFriends(String text) { share("friends", text); }
    public static void shareToFriends(String first, String second) { share("friends", first + " " + second); }
    public static void shareToPerson(String text) { share("a person", text); }
    public static void shareToPerson(String first, String second) { share("a person", first + " " + second); }

    public static void playMovie(String file, boolean skippable) {
        Log.line("play movie " + file);
        RenderThread.post(GameActivity::nativeOnPlayMovieEnd);
    }

    public static void stopMovie() { Log.line("stop movie"); }

    public static boolean isPlatformTryUser() { return StandInChannel.isGuest(); }
    public static void callPlatformBindUser() { StandInChannel.registerGuest(); }
    public static void receiveGameSvrBindTryToOkUserResult(int result) { Log.line("guest bound, result " + result); }
    public static void callToolBar(boolean visible) { Log.line("channel tool bar " + visible); }

    public static native void nativeRequestGameSvrBindTryToOkUser(String guest, String account);
    public static native void nativeNotifyTryUserRegistSuccess();
    public static native void nativeOnPlayMovieEnd();
    public static native void nativeOnShareEngineMessage(int success, String text);
    public static native void nativeOnMotionShake();

    private static void share(String audience, String text) {
        Log.line("share with " + audience + ": " + text);
        RenderThread.post(() -> nativeOnShareEngineMessage(0, "a desktop cannot share"));
    }
}
