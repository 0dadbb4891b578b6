#pragma once

#include "layout/NativePage.h"

/// The waiting animation that covers the screen while the game waits for the server.
class LoadingAniPage : public NativePage {
public:
    static constexpr char kName[] = "LoadingAniPage";

    LoadingAniPage() : NativePage("LoadingAni.vlay") {}

    /// These ask the main frame to show and to hide the page as its cover.
    void showPage();
    void hidePage();

    /// For a frame that holds the page itself. Stopping leaves the timeline running.
    void runLoadingAni();
    void stopLoadingAni() { mShowing = false; }
    bool isShowing() const { return mShowing; }
    /// The cover shows no data, so it has nothing to bring up to date.
    void refreshPage() {}

    void Enter(MainFrame* /*frame*/) override { runLoadingAni(); }
    void Exit(MainFrame* /*frame*/) override { stopLoadingAni(); }
    void onAnimationDone(const std::string& timeline) override;

private:
    bool mShowing = false;
};
