package com.pelomar.vemor.platform.dravix;

/** The activity of the one channel whose SDK asks the game for screenshots. */
public final class ZIRKActivity {
    private ZIRKActivity() {}

    /** Saves the running scene as a JPEG; a width or height of 0 means all of it. */
    public static native boolean nativeScreenShot(String path, int x, int y, int width, int height);
}
