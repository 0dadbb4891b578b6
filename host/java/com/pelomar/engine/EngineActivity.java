package com.pelomar.engine;

/** The end of the application's life. */
public final class EngineActivity {
    private EngineActivity() {}

    /** Runs the game's exit and deletes the application that nativeInit made. */
    public static native void nativeOnDestroy();
}
