/*
 * Parses HTML with Gumbo and flattens the tree into one string of letters plus styled runs. The
 * source is first cut and renamed into something the parser can take. The tree is then walked
 * depth first, each element deriving its style from its parent's, while blanks are collapsed and
 * breaks added on the way. Runs are appended in order without gaps and none is empty, which the
 * trimming of the last letter relies on.
 */
#include "engine/text/HtmlText.h"

#include <gumbo.h>
#include <strings.h>

#include <charconv>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace engine {
namespace {

/// What is nested deeper is left out, so that a downloaded page cannot exhaust the stack.
constexpr int kMaxDepth = 100;
/// The parser's own stack grows with the number of tags, and its time and memory with their square.
constexpr int kMaxTags = 2000;
constexpr float kHeadingScale = 1.25f;

/// The elements inside which the rules of XML apply. The parser aborts the process on some mixtures of those and HTML.
bool startsWithForeignName(const char* text) {
    // Compares prefixes only. Near the end of the text the terminating zero stops the comparison.
    return strncasecmp(text, "svg", 3) == 0 || strncasecmp(text, "math", 4) == 0;
}

/// The text up to the limit of tags, with the foreign elements renamed into unknown ones.
std::string safeToParse(const std::string& html) {
    std::string safe;
    int tags = 0;
    for (size_t at = 0; at < html.size(); ++at) {
        // Every '<' counts, closing tags included: "<b>a</b>" makes two.
        if (html[at] == '<' && ++tags > kMaxTags) {
            log("HTML: what follows the first %d tags is left out", kMaxTags);
            break;
        }
        safe += html[at];
        const bool nameFollows = html[at] == '<' || (html[at] == '/' && at > 0 && html[at - 1] == '<');
        // "<svg>" becomes "<x-svg>" and "</svg>" becomes "</x-svg>", so the pair still matches.
        if (nameFollows && startsWithForeignName(html.c_str() + at + 1)) safe += "x-";
    }
    return safe;
}

// The parse changes only the error limit, so the default options still name the right deallocator.
void destroyOutput(GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); }

// The view points into the parser's tree and must be copied to outlive it. A missing attribute
// reads as empty.
std::string_view attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found ? found->value : "";
}

// Stops at the first character that is no digit: "30px" gives 30. No number in front, or one too
// large for an int, gives nothing.
std::optional<int> leadingNumber(std::string_view text, int base = 10) {
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value, base).ec != std::errc()) return std::nullopt;
    return value;
}

// Zero and negative numbers count as not given.
float length(const GumboElement& element, const char* name, float fallback = 0) {
    const int value = leadingNumber(attribute(element, name)).value_or(0);
    return value > 0 ? static_cast<float>(value) : fallback;
}

std::optional<Color3B> parseColor(std::string_view text) {
    // Six hexadecimal digits always fit an int. "#FF8000" gives 255, 128, 0.
    const auto rgb = text.size() == 7 && text[0] == '#' ? leadingNumber(text.substr(1), 16) : std::nullopt;
    if (!rgb) return std::nullopt;
    return Color3B{static_cast<uint8_t>(*rgb >> 16), static_cast<uint8_t>(*rgb >> 8), static_cast<uint8_t>(*rgb)};
}

std::optional<TextAlignment> parseAlignment(std::string_view text) {
    if (text == "left") return TextAlignment::Left;
    if (text == "center") return TextAlignment::Center;
    if (text == "right") return TextAlignment::Right;
    return std::nullopt;
}

// Relies on the parser numbering the six heading tags in a row.
bool isHeading(GumboTag tag) { return tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6; }
bool isBlock(GumboTag tag) {
    return tag == GUMBO_TAG_P || tag == GUMBO_TAG_DIV || tag == GUMBO_TAG_LI || isHeading(tag);
}
bool isHidden(GumboTag tag) { return tag == GUMBO_TAG_HEAD || tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE; }

HtmlStyle styleWithin(const GumboElement& element, HtmlStyle style) {
    if (element.tag == GUMBO_TAG_FONT) {
        if (const auto face = attribute(element, "face"); !face.empty()) style.fontName = face;
        style.fontSize = length(element, "size", style.fontSize);
        style.color = parseColor(attribute(element, "color")).value_or(style.color);
    }
    // Scales the inherited size, so text of 24 becomes 30. A font element inside sets its own size
    // outright.
    if (isHeading(element.tag)) style.fontSize *= kHeadingScale;
    style.bold |= element.tag == GUMBO_TAG_B || element.tag == GUMBO_TAG_STRONG || isHeading(element.tag);
    style.alignment = parseAlignment(attribute(element, "align")).value_or(style.alignment);
    // An id that does not start with a number leaves the outer one in force.
    if (const auto id = leadingNumber(attribute(element, "id"))) style.id = id;
    return style;
}

class Flattener {
public:
    // The depth limit stops elements only, and comments fall through both branches.
    void add(const GumboNode& node, const HtmlStyle& style, int depth) {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) {
            addText(node.v.text.text, style);
        } else if (node.type == GUMBO_NODE_ELEMENT && !isHidden(node.v.element.tag) && depth < kMaxDepth) {
            addElement(node.v.element, styleWithin(node.v.element, style), depth);
        }
    }

    HtmlText finish() {
        // Drops the one break that a closing block leaves: "<p>a</p>" was "a\n" and ends as "a".
        dropLast(' ');
        dropLast('\n');
        return std::move(mText);
    }

private:
    void addElement(const GumboElement& element, const HtmlStyle& style, int depth) {
        // Unlike the breaks around blocks this one is unconditional, so two in a row make an empty
        // line.
        if (element.tag == GUMBO_TAG_BR) return addBreak(style);
        if (element.tag == GUMBO_TAG_IMG) return addPicture(element, style);

        // The check keeps nested blocks from adding empty lines: "<div><p>a</p></div>" gets a
        // single break.
        if (isBlock(element.tag) && !atLineStart()) addBreak(style);
        for (unsigned i = 0; i < element.children.length; ++i) {
            add(*static_cast<const GumboNode*>(element.children.data[i]), style, depth + 1);
        }
        if (isBlock(element.tag) && !atLineStart()) addBreak(style);
    }

    void addText(const char* text, const HtmlStyle& style) {
        // Looks back at the previous run, so blanks collapse across elements too: "a <b> b</b>"
        // reads "a b".
        bool afterBlank = atLineStart() || mText.letters.back() == ' ';
        std::u32string collapsed;
        for (const char32_t letter : decodeUtf8(text)) {
            // Line feeds in the source become blanks here, so a line feed among the letters comes
            // from a break.
            const bool blank = letter <= ' ';
            if (!blank || !afterBlank) collapsed += blank ? U' ' : letter;
            afterBlank = blank;
        }
        if (!collapsed.empty()) addRun(collapsed, style);
    }

    void addPicture(const GumboElement& element, const HtmlStyle& style) {
        const std::string_view source = attribute(element, "src");
        if (source.empty()) return;
        HtmlText::Run& run = addRun({HtmlText::kPicture}, style);
        run.picture = source;
        run.pictureSize = {length(element, "width"), length(element, "height")};
    }

    void addBreak(const HtmlStyle& style) {
        // One call is enough, as blanks never stand in pairs. A blank left here would shift
        // centred and right-aligned lines.
        dropLast(' ');
        addRun(U"\n", style);
    }

    // The reference holds only until the next run is added.
    HtmlText::Run& addRun(const std::u32string& letters, const HtmlStyle& style) {
        const size_t begin = mText.letters.size();
        mText.letters += letters;
        return mText.runs.emplace_back(HtmlText::Run{begin, mText.letters.size(), style, {}, {}});
    }

    void dropLast(char32_t letter) {
        if (mText.letters.empty() || mText.letters.back() != letter) return;
        mText.letters.pop_back();
        // The last run always ends at the last letter, so it shrinks along with the text and goes
        // when nothing is left of it.
        if (--mText.runs.back().end == mText.runs.back().begin) mText.runs.pop_back();
    }

    bool atLineStart() const { return mText.letters.empty() || mText.letters.back() == '\n'; }

    HtmlText mText;
};

}  // namespace

HtmlText HtmlText::parse(const std::string& html, const HtmlStyle& base) {
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    // Declared before the output so that it is destroyed after it: the tree keeps pointers into
    // this buffer.
    const std::string safe = safeToParse(html);
    const Handle<GumboOutput, destroyOutput> output(gumbo_parse_with_options(&options, safe.data(), safe.size()));

    Flattener flattener;
    flattener.add(*output->root, base, 0);
    return flattener.finish();
}

}  // namespace engine
