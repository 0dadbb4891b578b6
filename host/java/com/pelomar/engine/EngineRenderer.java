package com.pelomar.engine;

/** Feeds the library its frames and touches. Every call belongs on the thread that owns the GL context. */
public final class EngineRenderer {
    private EngineRenderer() {}

    /** Launches the game on a frame of this many pixels. */
    public static native void nativeInit(int width, int height);

    /** Runs and draws one frame; the result is the seconds that the game wants from one frame to the next. */
    public static native double nativeRender();

    /** Draws the game as it is now into a PNG file. */
    public static native boolean nativeSaveFrame(String path);

    // Positions are frame pixels from the top left; the id tells fingers apart.
    public static native void nativeTouchBegin(int id, float x, float y);
    public static native void nativeTouchMove(int id, float x, float y);
    public static native void nativeTouchEnd(int id, float x, float y);
    public static native void nativeTouchCancel(int id, float x, float y);

    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
