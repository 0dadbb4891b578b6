/*
 * Loads font files through FreeType, measures their letters and renders them as white images.
 * `named` and `fallback` both go through `load`, which keeps one `Typeface` for each distinct file
 * content. `advance` works in the font's unscaled units and needs no size, while `render` first
 * sets the size on the FreeType face, which letters of all sizes share.
 */
#include "engine/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <map>

#include "engine/base/Handle.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/text/SystemFont.h"

namespace engine {
namespace {

constexpr const char* kFallbackFiles[] = {"WQY.ttf", "DroidSansFallback.ttf", kSystemFont};

/// How much thicker bold strokes are, as a fraction of the font size.
constexpr float kBoldWeight = 0.04f;

FT_Library library() {
    static const FT_Library shared = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return shared;
}

/// FreeType counts in 64ths of a pixel.
FT_Pos fixed(float pixels) { return std::lround(pixels * 64); }

// Writes the coverage to colour and alpha alike, which is white with premultiplied alpha: a half
// covered pixel becomes {128, 128, 128, 128}.
Image whiteImageOf(const FT_Bitmap& coverage) {
    Image image(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Rows lie `pitch` bytes apart, which can be more than the width.
            const uint8_t alpha = coverage.buffer[y * coverage.pitch + x];
            image.at(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return image;
}

}  // namespace

struct Typeface::Face {
    std::string bytes;  ///< FreeType reads from them for as long as the face lives.
    // Declared after the bytes and so destroyed before them.
    Handle<FT_FaceRec, FT_Done_Face> handle;
};

const Typeface* Typeface::named(const std::string& name) {
    FileUtils& files = FileUtils::instance();
    const bool isFile = name.find('.') != std::string::npos && files.isFileExist(name);
    return isFile ? load(files.fullPathForFilename(name)) : fallback();
}

const Typeface* Typeface::fallback() {
    // The search runs once, and its result is kept even when it is null.
    static const Typeface* const face = []() -> const Typeface* {
        for (const char* file : kFallbackFiles) {
            // Absent files are passed over here, as `load` would log them as broken.
            if (!FileUtils::instance().isFileExist(file)) continue;
            if (const Typeface* loaded = load(file)) return loaded;
        }
        log("there is no fallback font");
        return nullptr;
    }();
    return face;
}

const Typeface* Typeface::load(const std::string& path) {
    static Immortal<std::map<std::string, std::shared_ptr<Typeface>>> faces;
    if (const auto known = faces->find(path); known != faces->end()) return known->second.get();

    // A face stays for good, and outside text can spell the path of one file in any number of ways.
    std::string bytes = FileUtils::instance().getFileData(path).value_or("");
    // Paths with equal bytes share one face, so a new spelling costs a map entry but no second
    // copy of the font.
    const auto same = std::find_if(faces->begin(), faces->end(),
                                   [&](const auto& entry) { return entry.second->mFace->bytes == bytes; });
    const auto face = same != faces->end() ? same->second : std::make_shared<Typeface>(std::move(bytes));
    // Only a usable face enters the map; a broken file is read and logged anew at each request.
    if (face->mFace->handle) return faces->emplace(path, face).first->second.get();

    log("%s: not a TrueType font", path.c_str());
    return nullptr;
}

Typeface::Typeface(std::string bytes) : mFace(std::make_unique<Face>(Face{std::move(bytes), nullptr})) {
    FT_Face face = nullptr;
    // Taken after the move, since moving a short string changes the address of its bytes.
    const auto* data = reinterpret_cast<const FT_Byte*>(mFace->bytes.data());
    if (FT_New_Memory_Face(library(), data, static_cast<FT_Long>(mFace->bytes.size()), 0, &face) != 0) return;
    mFace->handle.reset(face);
    // `advance` divides by the units per em and `render` works on outlines, so both need a
    // scalable font. Without a handle `load` turns the face down.
    if (!FT_IS_SCALABLE(face)) mFace->handle.reset();
}

Typeface::~Typeface() = default;

bool Typeface::has(char32_t letter) const { return FT_Get_Char_Index(mFace->handle.get(), letter) != 0; }

float Typeface::advance(char32_t letter, char32_t next, bool bold) const {
    FT_Face face = mFace->handle.get();
    const FT_UInt index = FT_Get_Char_Index(face, letter);
    FT_Fixed width = 0;
    FT_Vector kerning{};
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &width);
    FT_Get_Kerning(face, index, FT_Get_Char_Index(face, next), FT_KERNING_UNSCALED, &kerning);
    // A width of 600 with a kerning of -50 at 1000 units per em gives 0.55, or 0.59 in bold.
    return static_cast<float>(width + kerning.x) / face->units_per_EM + (bold ? kBoldWeight : 0);
}

Typeface::Bitmap Typeface::render(char32_t letter, const Rendering& rendering) const {
    // Light hinting sharpens the horizontal edges and leaves the widths as they were measured.
    constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;
    constexpr FT_UInt kPixelsAreTypographicPoints = 72;

    FT_Face face = mFace->handle.get();
    // At 72 dots per inch a point is a pixel. The zeros make the width follow the height.
    if (FT_Set_Char_Size(face, 0, fixed(rendering.pixelSize), 0, kPixelsAreTypographicPoints) != 0) return {};
    if (FT_Load_Char(face, letter, kLoadFlags) != 0) return {};

    FT_GlyphSlot slot = face->glyph;
    // Strokes grow only sideways, by the share that `advance` adds: 4 pixels at size 100.
    if (rendering.bold) FT_Outline_EmboldenXY(&slot->outline, fixed(rendering.pixelSize * kBoldWeight), 0);
    FT_Outline_Translate(&slot->outline, fixed(rendering.shift), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    return {whiteImageOf(slot->bitmap), slot->bitmap_left, slot->bitmap_top};
}

}  // namespace engine
