package com.pelomar.engine;

import com.pelomar.desktop.Dialogs;
import com.pelomar.desktop.Log;
import com.pelomar.desktop.StandInChannel;
import java.nio.charset.StandardCharsets;
import java.util.UUID;

/** What the library asks of the device and the channel, and the natives that carry the answers back. */
public final class EngineHelper {
    private static final int NETWORK_WIFI = 1;

    private EngineHelper() {}

    // The device

    public static String getPackageName() { return "com.pelomar.vemor"; }
    public static String getPlatformInfo() { return System.getProperty("os.name") + " desktop"; }
    public static String getDeviceInfo() { return System.getProperty("os.arch"); }
    public static String getDeviceID() { return "desktop"; }
    public static int getNetworkStatus() { return NETWORK_WIFI; }
    public static boolean getIsOnTempShortPause() { return false; }
    public static void openUrlOutside(String url) { Log.line("open " + url); }
    public static void showWaitingView(boolean show, int progress, String text) { Log.line("waiting view " + show); }
    public static void showGameAnnounce(String text) { Log.line("bulletin board: " + text); }
    public static void clearNotification() { Log.line("notifications cleared"); }

    public static void showNotification(String title, String text, int minutes) {
        Log.line("notification in " + minutes + " min: " + title + ": " + text);
    }

    // Dialogs

    public static void showMessageBox(String title, String message) {
        Dialogs.tell("notice", title, message, () -> {});
    }

    public static void showDialog(String title, String message, int tag, String unused) {
        Dialogs.tell(Integer.toString(tag), title, message, () -> nativeDialogOkCallback(tag));
    }

    public static void showEditTextDialog(String title, String message, int mode, int flag, int returnType, int limit) {
        Dialogs.ask("input", title, message, (confirmed, text) -> {
            int[] kept = text.codePoints().limit(limit).toArray();
            byte[] bytes = new String(kept, 0, kept.length).getBytes(StandardCharsets.UTF_8);
            if (confirmed) {
                nativeSetEditTextDialogResult(bytes);
            } else {
                nativeSetEditTextDialogCancelResult(bytes);
            }
        });
    }

    // The channel

    public static int getPlatformId() { return StandInChannel.ID; }
    public static int getChanleId() { return 0; }
    public static String getClientChannel() { return StandInChannel.NAME; }
    public static void callPlatformLogin() { StandInChannel.logIn(); }
    public static void callPlatformLogout() { StandInChannel.logOut(); }
    public static void callPlatformAccountManage() { StandInChannel.switchAccount(); }
    public static boolean getPlatformLoginStatus() { return StandInChannel.isLoggedIn(); }
    public static String getPlatformLoginUin() { return StandInChannel.account(); }
    public static String getPlatformUserNickName() { return StandInChannel.account(); }
    public static String getPlatformLoginSessionId() { return StandInChannel.session(); }
    public static String generateNewOrderSerial() { return UUID.randomUUID().toString(); }
    public static void callPlatformFeedback() { Log.line("channel feedback page"); }
    public static void callPlatformGameBBS(String url) { StandInChannel.openForum(); }
    public static void callPlatformSupportThirdShare(String text, String image) { Log.line("channel share: " + text); }
    public static void notifyEnterGame() { Log.line("entered game"); }

    public static void callPlatformPayRecharge(String serial, String productId, String productName, float price,
        float originalPrice, int count, String description) {
        StandInChannel.pay(productName, price, code -> {
            nativeNotifyPlatformPayResult(
                code, serial, productId, productName, price, originalPrice, count, description);
        });
    }

    // Natives

    public static native void nativeSetApkPath(String packagePath, String externalStoragePath);
    public static native void nativeSetWritablePath(String path);
    public static native String nativeTakeLog();
    public static native void nativeDialogOkCallback(int tag);
    public static native void nativeSetEditTextDialogResult(byte[] utf8);
    public static native void nativeSetEditTextDialogCancelResult(byte[] utf8);

    public static native void nativeNotifyPlatformInitResult(int code);
    public static native void nativeNotifyPlatformGameUpdateResult(int code, int total, int done, String message);
    public static native void nativeNotifyPlatformLoginResult(int code);
    public static native void nativeNotifyPlatformPayResult(int code, String serial, String productId,
        String productName, float price, float originalPrice, int count, String description);

    public static native void nativeGameDestroy();
    public static native void nativePurgeCachedData();
    public static native String nativeGameSnapshot();
    public static native boolean nativeHasEnterMainFrame();
    public static native int nativeGetServerId();
    public static native void nativeReEnterLoadingFrame();
    public static native void nativeAskLogoutFromMainFrameToLoadingFrame();
}
