package com.pelomar.desktop;

import java.io.IOException;

/** The one window, with an OpenGL ES 2 context that is current on the thread that opened it. */
final class Window {
    static final String TITLE = "Kelvaris";

    /** Called by name from host/native/Window.cpp. Positions are pixels from the top left. */
    interface Listener {
        void onMouseDown(int x, int y);
        void onMouseMove(int x, int y);
        void onMouseUp(int x, int y);
        void onMinimised();
        void onRestored();
        void onClosed();
    }

    /** A headless window draws off the screen and needs no display. */
    Window(int width, int height, boolean headless) throws IOException { open(TITLE, width, height, headless); }

    native void pollEvents(Listener listener);
    native void swap();

    private native void open(String title, int width, int height, boolean headless) throws IOException;
}
