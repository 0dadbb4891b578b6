#pragma once

namespace engine {

/// The game as the engine and the host see it. The game makes one of a derived class and calls run().
class Application {
public:
    /// The one made last; null when it is gone.
    static Application* current();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Launches the game and lets the director's frames run. False when the launch fails.
    bool run();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void purgeCachedData() = 0;
    virtual void applicationWillGoToExit() = 0;
};

}  // namespace engine
