package com.pelomar.desktop;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** The way onto the rendering thread, the only one that may call the library. */
public final class RenderThread {
    private static final Queue<Runnable> TASKS = new ConcurrentLinkedQueue<>();

    private RenderThread() {}

    /** Runs the task before the next frame. Any thread may post. */
    public static void post(Runnable task) { TASKS.add(task); }

    /** What these tasks post in turn waits for the frame after. */
    static void runPosted() {
        for (int count = TASKS.size(); count > 0; count--) TASKS.remove().run();
    }
}
