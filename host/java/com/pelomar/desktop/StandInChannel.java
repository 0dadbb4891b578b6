package com.pelomar.desktop;

import com.pelomar.engine.EngineHelper;
import com.pelomar.vemor.GameActivity;
import java.util.UUID;
import java.util.function.IntConsumer;

/**
 * Stands in for a distribution channel's SDK. Like a real one it never answers inside the call that asked.
 * The player starts as a guest, and any name is an account.
 */
public final class StandInChannel {
    public static final int ID = 1;
    public static final String NAME = "Android_Quorin";

    private static final int SUCCESS = 0;
    private static final int FAILURE = 1;
    private static final String GUEST = "guest";

    private static String account = GUEST;
    private static String session = "";

    private StandInChannel() {}

    static void start() {
        RenderThread.post(() -> {
            EngineHelper.nativeNotifyPlatformInitResult(SUCCESS);
            EngineHelper.nativeNotifyPlatformGameUpdateResult(SUCCESS, 0, 0, "");
        });
    }

    public static boolean isLoggedIn() { return !session.isEmpty(); }
    public static boolean isGuest() { return account.equals(GUEST); }
    public static String account() { return isLoggedIn() ? account : ""; }
    public static String session() { return session; }

    public static void logIn() {
        RenderThread.post(() -> {
            session = UUID.randomUUID().toString();
            EngineHelper.nativeNotifyPlatformLoginResult(SUCCESS);
            Log.line("channel logged in as " + account);
        });
    }

    public static void logOut() {
        session = "";
        Log.line("channel logged out");
    }

    /** A cancelled switch logs the same account in again, since the game waits for a login either way. */
    public static void switchAccount() {
        Dialogs.ask("account", "Switch account", "Account name (none for a guest):", (confirmed, name) -> {
            if (confirmed)
                account = name.isBlank() ? GUEST : name.strip();
            logIn();
        });
    }

    public static void registerGuest() {
        Dialogs.ask("account", "Register", "Name of the new account:", (confirmed, name) -> {
            if (!confirmed || name.isBlank())
                return;
            GameActivity.nativeRequestGameSvrBindTryToOkUser(account, name.strip());
            account = name.strip();
            GameActivity.nativeNotifyTryUserRegistSuccess();
            Log.line("channel registered " + account);
        });
    }

    public static void openForum() { Dialogs.tell("forum", "Forum", "A real channel opens its forum here.", () -> {}); }

    /** The player decides how the payment ends; the outcome's code goes to the report. */
    public static void pay(String product, float price, IntConsumer report) {
        Dialogs.confirm("payment", "Payment", "Pay " + price + " for " + product + "?",
            (confirmed, text) -> report.accept(confirmed ? SUCCESS : FAILURE));
    }
}
