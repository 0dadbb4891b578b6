#pragma once

#include <map>
#include <string>

#include "core/StateMachine.h"
#include "core/messages/GameMessage.h"
#include "layout/BasePage.h"
#include "platform/libOSListener.h"
#include "platform/platformListener.h"

namespace engine {
class Scene;
}  // namespace engine

class GamePrecedure;

/// The screen of a player who is logged in. From back to front it shows one main page (or the battle page),
/// any number of pushed pages, one cover and the toast. Pages come from the page registry by name, and unknown
/// names are ignored. Most requests arrive as messages, and so take effect a frame later; a page may also call
/// any of the operations directly, even from its own Enter, Execute or Exit.
class MainFrame final : public BasePage,
                        public State<GamePrecedure>,
                        public MessageHandler,
                        public platformListener,
                        public libOSListener {
public:
    static constexpr char kName[] = "MainFrame";

    /// The page registered as "MainFrame"; null once the registry is gone.
    static MainFrame* getInstance();

    MainFrame();

    void load() override;
    /// Stops nothing. The frame is shown again at the next login, and a toast or an animation must then go on.
    void cleanup() override {}
    /// Null before the first Enter.
    engine::Scene* getRootSceneNode() const { return mScene.get(); }

    // The main page

    /// Pops all pages and changes the main page, in the next frame.
    void showPage(const std::string& name);
    /// Changes the main page now.
    void _showPage(const std::string& name);
    /// Shows the battle page, which always runs, in place of the main page.
    void showFightPage();
    /// Empty while the battle page shows.
    const std::string& getCurShowPageName() const { return mCurrentPageName; }

    // Pushed pages. "PushPage.txt" says which of them scale in and out.

    /// A page that is pushed already only comes to the top.
    void pushPage(const std::string& name);
    /// A page that scales out stays pushed until it has.
    void popPage(const std::string& name);
    /// Without any animation.
    void popAllPage();
    bool isPageInList(const std::string& name) const { return mPushedPages.count(name) > 0; }

    /// A blurred copy over the main page, or over the pushed pages.
    void setBlurEnabled(bool enabled);
    void setBlurEnabledForMultiPush(bool enabled);

    // Above the pages

    /// A cover takes every touch, and all but the waiting animation hide the pages.
    void showCover(const std::string& name);
    void hideCover();
    /// Shows the toast with the text that it has been given.
    void showMsg();
    /// Between these two nothing can be touched.
    void showNoTouch() { setNoTouch(true); }
    void hideNoTouch() { setNoTouch(false); }

    engine::Node* getMsgNodeForLua() const { return member("mPromptAniNode"); }
    void setChildVisible(const std::string& name, bool visible) { setMemberVisible(name, visible); }

    enum class StripEnd { Left, Right };
    /// Scrolls the strip of main buttons to one of its ends, and shows the arrow that leads to the other.
    void scrollStripTo(StripEnd end, float seconds);

    void Enter(GamePrecedure* driver) override;
    void Execute(GamePrecedure* driver) override;
    void Exit(GamePrecedure*) override {}
    void onReceiveMassage(const GameMessage* message) override;
    void onMenuItemAction(const std::string& name, engine::MenuItem& sender) override;
    void onMessageboxEnter(int tag) override;
    void onTryUserRegistSuccess() override;

private:
    static constexpr char kHomePage[] = "MainScenePage";

    struct PushedPage {
        engine::Ref<BasePage> page;
        engine::Ref<engine::Node> touchGuard;
        engine::Ref<engine::Node> scaling;  ///< The node that last began to scale in or out, and its own scale.
        float restingScale = 1;
        bool popping = false;  ///< It scales out.
        bool leaving = false;  ///< Its Exit runs.

        engine::Node* beginScaling();
        void endScaling();
        bool isScaling() const;
    };

    static State<MainFrame>* stateOf(engine::Node* page) { return dynamic_cast<State<MainFrame>*>(page); }

    void adoptLayer(engine::Ref<engine::Node>& layer, const std::string& name);
    void setUp();
    void _initFightPage();
    void setPagesVisible(bool visible);
    void setNoTouch(bool blocked);

    void onScaleToShowDone(BasePage* page);
    void doPopPageByName(const std::string& name);

    void setUpControls();

    engine::Ref<engine::Scene> mScene;
    engine::Ref<engine::Node> mBackLayer;
    engine::Ref<engine::Node> mMiddleLayer;
    engine::Ref<engine::Node> mFrontLayer;
    engine::Ref<engine::Node> mFightLayer;
    engine::Ref<engine::Node> mToastLayer;

    engine::Ref<BasePage> mCurrentPage;
    std::string mCurrentPageName;
    engine::Ref<BasePage> mFightPage;
    std::map<std::string, PushedPage> mPushedPages;
    /// The main page is its current state; the pushed pages, the cover and the toast are its global states.
    StateMachine<MainFrame> mPages{this};

    bool mWaitingForRole = false;
    float mTimeShown = 0;
};
