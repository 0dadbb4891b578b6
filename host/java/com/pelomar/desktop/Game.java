package com.pelomar.desktop;

import com.pelomar.engine.EngineActivity;
import com.pelomar.engine.EngineHelper;
import com.pelomar.engine.EngineRenderer;
import com.pelomar.vemor.GameActivity;
import java.io.IOException;
import java.nio.file.Files;
import java.util.concurrent.locks.LockSupport;

/** The running game: does for the library what a phone's activity and its drawing surface do. */
final class Game implements AutoCloseable, Window.Listener {
    private static final int FINGER = 0;

    private final Window window;
    private long frameNanos = 1_000_000_000L / 60;
    private long nextFrame;
    private boolean touching;
    /** Only then is the mouse the finger: hovering must not drag a touch that a step has begun. */
    private boolean mouseDown;
    private boolean inBackground;
    private boolean closed;

    Game(Options options) throws IOException {
        String home = Files.createDirectories(options.home).toString();
        window = new Window(options.width, options.height, options.headless);
        Dialogs.setVisible(!options.headless);
        EngineHelper.nativeSetApkPath(options.packageFolder.toString(), home);
        EngineHelper.nativeSetWritablePath(home);
        EngineRenderer.nativeInit(options.width, options.height);
        StandInChannel.start();
        nextFrame = System.nanoTime();
    }

    boolean isRunning() { return !closed && !GameActivity.isRestartRequested(); }

    /** Waits until the next frame is due, hands over what happened meanwhile, and draws. */
    void runFrame() {
        awaitFrame();
        window.pollEvents(this);
        RenderThread.runPosted();
        if (inBackground)
            return;
        frameNanos = (long) (EngineRenderer.nativeRender() * 1e9);
        window.swap();
    }

    void press(float x, float y) {
        touching = !inBackground;
        if (touching)
            EngineRenderer.nativeTouchBegin(FINGER, x, y);
    }

    void move(float x, float y) {
        if (touching)
            EngineRenderer.nativeTouchMove(FINGER, x, y);
    }

    void lift(float x, float y) {
        if (touching)
            EngineRenderer.nativeTouchEnd(FINGER, x, y);
        touching = false;
    }

    void enterBackground() {
        if (inBackground)
            return;
        if (touching)
            EngineRenderer.nativeTouchCancel(FINGER, 0, 0);
        touching = false;
        inBackground = true;
        EngineRenderer.nativeOnPause();
    }

    void enterForeground() {
        if (!inBackground)
            return;
        inBackground = false;
        EngineRenderer.nativeOnResume();
    }

    /** As on a phone, the player leaves the game, and then the system destroys its activity. */
    @Override
    public void close() {
        EngineHelper.nativeGameDestroy();
        EngineActivity.nativeOnDestroy();
    }

    @Override
    public void onMouseDown(int x, int y) {
        mouseDown = !Dialogs.anyOpen();
        if (mouseDown)
            press(x, y);
    }

    @Override
    public void onMouseMove(int x, int y) {
        if (mouseDown)
            move(x, y);
    }

    @Override
    public void onMouseUp(int x, int y) {
        if (mouseDown)
            lift(x, y);
        mouseDown = false;
    }

    @Override
    public void onMinimised() {
        enterBackground();
    }

    @Override
    public void onRestored() {
        enterForeground();
    }

    @Override
    public void onClosed() {
        closed = true;
    }

    /** Keeps to a fixed beat, so that one late wake-up does not delay the rest; a stall is not caught up. */
    private void awaitFrame() {
        nextFrame = Math.max(nextFrame + frameNanos, System.nanoTime());
        for (long left; (left = nextFrame - System.nanoTime()) > 0;) LockSupport.parkNanos(left);
    }
}
