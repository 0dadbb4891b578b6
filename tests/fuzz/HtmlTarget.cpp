#include "core/text/GameMaths.h"
#include "engine/text/HtmlLabel.h"
#include "engine/text/HtmlText.h"
#include "fuzz/ScreenTarget.h"

namespace {

/// One tag for each byte, with a letter now and then. The parser is a system library, in which libFuzzer sees no
/// progress; this is what brings it to the rules for repairing a tree.
std::string tagSoupOf(std::string_view bytes) {
    static const auto kTags = GameMaths::split(
        "a b body br button caption col colgroup desc div font foreignObject form frame frameset h1 head html img "
        "input isindex li math menuitem mi nobr noscript object optgroup option p rt ruby select svg table tbody td "
        "template th title tr ![CDATA[x]]",
        " ");
    std::string html;
    for (const uint8_t byte : bytes) {
        html += (byte >= 192 ? "</" : "<") + kTags[byte % kTags.size()] + (byte < kTags.size() ? ">x" : ">");
    }
    return html;
}

/// The text of an HTML label, which is downloaded.
class HtmlTarget : public ScreenTarget {
public:
    Inputs seeds() const override {
        return withDemoFiles({"<h1 align=right id=1>a &amp; b</h1><ul><li><strong>c<img src=star.png width=9></ul>",
                              "<table><tr><td><b><p>a</b><select><option>b</table><svg><![CDATA[c]]><title>d</svg>"},
                             "", ".htm");
    }

    void read(const std::string& input) override {
        checkRuns(input);
        for (size_t at = 0; at < input.size(); at += kSoupLength) checkRuns(tagSoupOf(input.substr(at, kSoupLength)));

        auto* label = engine::HtmlLabel::create(input, {600, 20}, "Helvetica");
        label->setHandlers([](engine::HtmlLabel& clicked, engine::Node&, int) { clicked.setString(""); }, nullptr);
        show(label);
    }

private:
    static constexpr size_t kSoupLength = 24;

    static void checkRuns(const std::string& html) {
        const auto text = engine::HtmlText::parse(html, {});
        size_t covered = 0;
        for (const engine::HtmlText::Run& run : text.runs) {
            EXPECT_TRUE(run.begin == covered && run.end > run.begin) << "every letter lies in one run";
            covered = run.end;
        }
        EXPECT_EQ(covered, text.letters.size());
    }
};

const FuzzRegistration<HtmlTarget> registration("html");

}  // namespace
