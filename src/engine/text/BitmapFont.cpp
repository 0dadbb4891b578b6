/*
 * Reads bitmap fonts and serves their measures and glyphs. load() keeps the fonts it has read;
 * read() goes through the file line by line with a Record for each, and isComplete() decides
 * whether the result is usable. Measures come from the parsed tables, while glyph() uploads a page
 * when a letter of it is first wanted. Letters that are missing go to substitute().
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {
namespace {

std::map<std::string, Ref<BitmapFont>>& loadedFonts() {
    static Immortal<std::map<std::string, Ref<BitmapFont>>> fonts;
    return *fonts;
}

}  // namespace

/// One line of the file: `kind key=number key="text" ...`.
class BitmapFont::Record {
public:
    explicit Record(std::string_view line) : mLine(line) {}

    bool is(std::string_view kind) const { return mLine.substr(0, mLine.find(' ')) == kind; }

    /// 0 when there is none.
    int integer(const std::string& key) const {
        // The leading space keeps a key from matching the tail of a longer one. from_chars() stops
        // at the first character that is no digit and leaves the 0 when the key is missing.
        const std::string_view value = after(" " + key + "=");
        int result = 0;
        std::from_chars(value.data(), value.data() + value.size(), result);
        return result;
    }

    // Only whole numbers are read: 12.5 gives 12.
    float number(const std::string& key) const { return static_cast<float>(integer(key)); }

    std::string text(const std::string& key) const {
        const std::string_view value = after(" " + key + "=\"");
        return std::string(value.substr(0, value.find('"')));
    }

private:
    std::string_view after(const std::string& mark) const {
        const size_t at = mLine.find(mark);
        // A missing mark gives an empty view; passing npos on to substr() would throw.
        return mLine.substr(at == std::string_view::npos ? mLine.size() : at + mark.size());
    }

    // Only a view, so the line has to outlive the record, as it does within one round of read().
    std::string_view mLine;
};

Ref<BitmapFont> BitmapFont::load(const std::string& file) {
    if (const auto known = loadedFonts().find(file); known != loadedFonts().end()) return known->second;

    const auto font = makeRef<BitmapFont>();
    // A font that fails is not stored, so the next request reads the file again.
    if (!font->read(file)) return nullptr;
    return loadedFonts()[file] = font;
}

void BitmapFont::purgeCachedData() { loadedFonts().clear(); }

bool BitmapFont::read(const std::string& file) {
    // A missing file reads as empty text, which isComplete() then turns down.
    std::istringstream lines(FileUtils::instance().getFileData(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const Record record(line);
        if (record.is("info")) {
            // The format allows a negative size; its magnitude is what counts.
            mSize = std::abs(record.number("size"));
        } else if (record.is("common")) {
            mLineHeight = record.number("lineHeight");
            mBase = record.number("base");
        } else if (record.is("page")) {
            if (!readPage(record, file)) return false;
        } else if (record.is("char")) {
            readLetter(record);
        } else if (record.is("kerning")) {
            mKerning[{record.integer("first"), record.integer("second")}] = record.number("amount");
        }
    }
    if (isComplete()) return true;
    log("%s: missing, or not a bitmap font", file.c_str());
    return false;
}

bool BitmapFont::readPage(const Record& record, const std::string& file) {
    // For "fonts/a.fnt" this is "fonts/". Without a slash, npos + 1 wraps round to 0 and the
    // folder is empty.
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    Page& page = mPages[record.integer("id")];
    page.image = Image::load(folder + record.text("file"));
    return page.image.has_value();
}

void BitmapFont::readLetter(const Record& record) {
    Letter& letter = mLetters[record.integer("id")];
    letter.page = record.integer("page");
    letter.pixels = {{record.number("x"), record.number("y")}, {record.number("width"), record.number("height")}};
    letter.offset = {record.number("xoffset"), record.number("yoffset")};
    letter.advance = record.number("xadvance");
}

bool BitmapFont::isComplete() const {
    // glyph() looks pages up with at(), which throws for an unknown one, so each letter's page
    // must exist before the font is handed out.
    const auto hasPage = [this](const auto& entry) { return mPages.count(entry.second.page) > 0; };
    return mLineHeight > 0 && !mLetters.empty() && std::all_of(mLetters.begin(), mLetters.end(), hasPage);
}

const Font* BitmapFont::substitute() const {
    // Made when a letter is first missing, at the font's size or, if none was given, at mBase. A
    // failed load is not remembered and is tried again at the next call.
    if (!mSubstitute) mSubstitute = TrueTypeFont::load("", mSize > 0 ? mSize : mBase);
    return mSubstitute.get();
}

float BitmapFont::advance(char32_t letter, char32_t next) const {
    const auto found = mLetters.find(letter);
    if (found == mLetters.end()) return substitute() ? substitute()->advance(letter, next) : 0;

    const auto kerning = mKerning.find({letter, next});
    // Kerning is stored by ordered pair, and a pair without an entry adds nothing.
    return found->second.advance + (kerning == mKerning.end() ? 0 : kerning->second);
}

// The density matters only to the substitute; the font's own pictures take one point per pixel on
// every screen.
std::optional<Glyph> BitmapFont::glyph(char32_t letter, Point pen, float pixelsPerPoint) const {
    const auto found = mLetters.find(letter);
    if (found == mLetters.end()) return substitute() ? substitute()->glyph(letter, pen, pixelsPerPoint) : std::nullopt;

    const Letter& shape = found->second;
    Page& page = mPages.at(shape.page);
    // The image is given up as it is uploaded, which frees its memory and makes this happen once.
    // If the upload fails, the page's letters stay blank.
    if (page.image) page.texture = Texture2D::fromImage(*std::exchange(page.image, std::nullopt));
    if (!page.texture) return std::nullopt;

    // The file measures down from the top of the line, the result up from the baseline. With the
    // pen at {10.4, 50}, mBase 20, an offset of {1, 4} and a height of 12, the corner is {11, 54}:
    // the top edge is at 66, 4 below the line's top at 70. Rounding the pen keeps the pictures on
    // whole points.
    const Point corner{std::round(pen.x) + shape.offset.x,
                       std::round(pen.y) + mBase - shape.offset.y - shape.pixels.size.height};
    return Glyph{page.texture, shape.pixels, {corner, shape.pixels.size}};
}

}  // namespace engine
