/*
 * Reads a sprite sheet from a property list into frame geometries by name and the path of their
 * picture. load finds the picture through imageOf and passes each entry to geometryOf; a single
 * malformed entry rejects the whole sheet, so callers never get part of one.
 */
#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

/// Reads the numbers of a text such as "{{1,2},{3,4}}".
template <class... Numbers>
bool readNumbers(std::string text, Numbers&... numbers) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '{' || c == '}' || c == ','; }, ' ');
    std::istringstream stream(text);
    // Keeps the point as decimal sign, whatever the program's global locale is.
    stream.imbue(std::locale::classic());
    // Fails when a number is missing or unreadable; text after the last number wanted is ignored.
    return static_cast<bool>((stream >> ... >> numbers));
}

std::optional<FrameGeometry> geometryOf(const Property& entry) {
    const Property* frame = entry.find("frame");
    Rect rect;
    if (!frame || !readNumbers(frame->text, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height)) return {};

    // Starts from an unturned, untrimmed picture, so an absent entry keeps its default: no offset,
    // and the frame's own size as the original one. An entry that is present but unreadable is an
    // error.
    FrameGeometry geometry = FrameGeometry::plain(rect);
    if (const Property* rotated = entry.find("rotated")) geometry.rotated = rotated->text == "true";
    const Property* offset = entry.find("offset");
    if (offset && !readNumbers(offset->text, geometry.offset.x, geometry.offset.y)) return {};
    const Property* size = entry.find("sourceSize");
    if (size && !readNumbers(size->text, geometry.originalSize.width, geometry.originalSize.height)) return {};
    return geometry;
}

std::string imageOf(const Property& list, const std::string& path) {
    const Property* metadata = list.find("metadata");
    const Property* name = metadata ? metadata->find("textureFileName") : nullptr;
    // For "ui/menu.plist" and "a.png" this gives "ui/a.png". Without a slash, rfind returns npos,
    // and adding 1 wraps it to 0, so the folder part is empty.
    if (name && !name->text.empty()) return path.substr(0, path.rfind('/') + 1) + name->text;
    // "ui/menu.plist" becomes "ui/menu.png"; a path without any dot is kept whole before the
    // ending.
    return path.substr(0, path.rfind('.')) + ".png";
}

}  // namespace

std::optional<SpriteSheet> SpriteSheet::load(const std::string& path) {
    const auto list = loadPropertyList(path);
    if (!list) return std::nullopt;
    const Property* frames = list->find("frames");
    if (!frames) {
        log("%s: a sprite sheet needs \"frames\"", path.c_str());
        return std::nullopt;
    }

    SpriteSheet sheet{imageOf(*list, path), {}};
    for (const Property& entry : frames->items) {
        const auto geometry = geometryOf(entry);
        if (!geometry) {
            log("%s: the frame \"%s\" is malformed", path.c_str(), entry.key.c_str());
            return std::nullopt;
        }
        // If a name occurs twice, the first entry stays.
        sheet.frames.emplace(entry.key, *geometry);
    }
    return sheet;
}

}  // namespace engine
