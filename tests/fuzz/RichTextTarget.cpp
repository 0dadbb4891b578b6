/*
 * Builds tagged text into a host node, checks the size it arrives at and then shows the node on
 * the stage.
 */
#include <cmath>

#include "fuzz/ScreenTarget.h"
#include "ui/richtext/TagedRichTTF.h"

namespace {

/// Tagged text, which players and the server write.
class RichTextTarget : public ScreenTarget {
public:
    Inputs seeds() const override {
        return {"<HM><VT><VS=6><FS='24' C='255 255 0'>Gold</><N='1' U='1' L='2,ShopPage'>Open shop</>",
                "<HL><VB><F='fonts/title.ttf' B='true' L='1,Page'>中文 a\nb</>"};
    }

    void read(const std::string& input) override {
        engine::Node* host = engine::Node::create();
        TagedRichTTF(input, *host);
        // Numbers in the tags feed the layout, and an infinite or NaN size would spread to
        // whatever is placed by it.
        EXPECT_TRUE(std::isfinite(host->getContentSize().width) && std::isfinite(host->getContentSize().height));
        show(host);
    }
};

const FuzzRegistration<RichTextTarget> registration("richtext");

}  // namespace
