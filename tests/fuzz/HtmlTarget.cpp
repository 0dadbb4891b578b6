#include "engine/text/HtmlLabel.h"
#include "engine/text/HtmlText.h"
#include "fuzz/ScreenTarget.h"

namespace {

/// The text of an HTML label, which is downloaded.
class HtmlTarget : public ScreenTarget {
public:
    Inputs seeds() const override {
        return withDemoFiles({"<h1 align=right id=1>a &amp; b</h1><ul><li><strong>c<img src=star.png width=9></ul>",
                              "<table><tr><td><b><p>a</b><select><option>b</table><svg><![CDATA[c]]><title>d</svg>"},
                             "", ".htm");
    }

    void read(const std::string& input) override {
        const auto text = engine::HtmlText::parse(input, {});
        size_t covered = 0;
        for (const engine::HtmlText::Run& run : text.runs) {
            EXPECT_TRUE(run.begin == covered && run.end > run.begin) << "every letter lies in one run";
            covered = run.end;
        }
        EXPECT_EQ(covered, text.letters.size());

        auto* label = engine::HtmlLabel::create(input, {600, 20}, "Helvetica");
        label->setHandlers([](engine::HtmlLabel& clicked, engine::Node&, int) { clicked.setString(""); }, nullptr);
        show(label);
    }
};

const FuzzRegistration<HtmlTarget> registration("html");

}  // namespace
