/*
 * Writes the input as a layout file into the package, loads it into a page and, if it was
 * accepted, shows that page on the stage. Loading must end in exactly one of two ways, loaded or
 * reported as refused. The seeds are small layouts that between them touch many elements and
 * attributes, followed by the demo's own layout files.
 */
#include "fuzz/ScreenTarget.h"
#include "layout/LayoutContainer.h"

namespace {

constexpr char kFile[] = "Input.vlay";

// Short, so that a change often hits a value.
const Inputs kSmallLayouts = {
    R"(<layout><scroll-view at="10 10" size="90% 90%" content-size="200% 300%" direction="both" bounce="true"
       clip="true" scale="1"><layer color="#102030" opacity="9" touch="true" rotation="5" z="1" tag="2"/>
       </scroll-view></layout>)",
    R"(<layout><nine-slice image="UI/panel.png" insets="1 2 3 4" size="100%-8 42" anchor="0.5 1" scale="2 1"/>
       <sprite image="icons/gem.png" size="9 9" flip-x="true"/></layout>)",
    R"(<layout><label text="a b\nc" font-size="20" size="50 0" align="right" valign="center" at="9" scale="1"/>
       <bitmap-label text="a b" font="fonts/text.fnt" width="30" align="center"/></layout>)",
    R"(<layout><label text="&lt;FS='9' U='1'&gt;a&lt;/&gt;"/><nested lytFile="A_Coin.vlay"/></layout>)",
    R"(<layout styles="Styles.xml"><menu><button at="50%" size="99" insets="4" image="UI/tab.png" text="a"
       text-at="1 1" text-scale="2" font-size="9" selector="s"/></menu></layout>)",
    R"(<layout><layout-button at="50%" lytFile="Face.vlay" selector="s" enabled="true"/></layout>)",
    R"(<layout autoplay="A"><sprite id="s"/><timeline name="A" length="2" next="A"><track node="s"><key time="0"
       at="1" scale="1" opacity="0" color="#000000" visible="true"/><key time="1" at="9%" rotation="9" opacity="255"
       color="#FFFFFF" image="star.png" ease="backOut"/></track></timeline></layout>)",
};

// Notes a refusal in place of the inherited reporting, so that `read` can compare it with the
// loaded state.
struct Page : LayoutContainer {
    void reportLoadFailure(const std::string& /*file*/) override { refused = true; }

    bool refused = false;
};

/// A layout file, loaded as a page loads it.
class LayoutTarget : public ScreenTarget {
public:
    LayoutTarget() {
        // The button layout named by `lytFile` in one of the small layouts, with timelines for its
        // normal state and for the start and end of a touch.
        files.addToPackage("Face.vlay", R"(<layout size="99"><timeline name="Normal"/><timeline name="TouchBegin"/>
                                           <timeline name="TouchEnd" length="0.1"/></layout>)");
    }

    Inputs seeds() const override { return withDemoFiles(kSmallLayouts, "vlay", ".vlay"); }

    void read(const std::string& input) override {
        // The same name is written for each input, so loading must read the file afresh and not
        // reuse an earlier one.
        files.addToPackage(kFile, input);
        auto* page = engine::create<Page>();
        page->loadVlayFile(kFile);
        // Both are booleans, so unequal means that exactly one of them is true.
        EXPECT_NE(page->getLoaded(), page->refused) << "a layout is either loaded or reported";
        // A refused page is not put on the stage, so the pool is drained here, before the next
        // input.
        if (page->refused) return engine::autoreleasePool::drain();
        show(page);
    }
};

const FuzzRegistration<LayoutTarget> registration("layout");

}  // namespace
