/*
 * Decides at launch whether TextureCache gets its palette program. The shader source is read
 * first, then the device's memory is compared with the threshold, and the device list is consulted
 * just when memory does not settle it.
 */
#include "shell/application/PaletteChoice.h"

#include <sys/sysinfo.h>

#include <cctype>

#include "core/VaribleManager.h"
#include "core/text/StringConverter.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"
#include "platform/libOS.h"

using engine::FileUtils;
using engine::Property;

namespace {

constexpr char kDeviceList[] = "shader/android-devices.plist";
constexpr unsigned kDefaultThresholdMiB = 768;
/// A device that does not tell its memory is taken to have this much.
constexpr uint64_t kAssumedMemoryMiB = 2000;

uint64_t totalMemoryMiB() {
    struct sysinfo info {};
    // The kernel counts memory in units of mem_unit bytes; widening to 64 bits first keeps the
    // product from overflowing, and the shift by 20 turns bytes into MiB.
    return ::sysinfo(&info) == 0 ? (uint64_t{info.totalram} * info.mem_unit) >> 20 : kAssumedMemoryMiB;
}

bool deviceWantsPalettes() {
    const std::string threshold = VaribleManager::Get()->getSetting("WarningRamMb");
    if (totalMemoryMiB() <= StringConverter::parseUnsignedInt(threshold, kDefaultThresholdMiB)) return true;
    const std::string description = libOS::getInstance()->getPlatformInfo();
    // One description serves as both texts, so it has to contain the family's key and the model's.
    return checkDeviceInAndroidPlist(description, description);
}

void makeLowerCase(std::string& text) {
    // tolower is undefined for negative values other than EOF, and a plain char may hold them.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

void loadPaletteShader() {
    const auto source = FileUtils::instance().getFileData("shader/palette.sha");
    if (source && contains(*source, "main()") && deviceWantsPalettes()) {
        engine::TextureCache::instance().buildPaletteProgram(*source);
    }
}

bool checkDeviceInAndroidPlist(std::string gpu, std::string device) {
    const auto list =
        FileUtils::instance().isFileExist(kDeviceList) ? engine::loadPropertyList(kDeviceList) : std::nullopt;
    const Property* devices = list && list->find("gpus") && list->find("resolutions") ? list->find("devices") : nullptr;
    if (!devices) return false;

    makeLowerCase(gpu);
    makeLowerCase(device);
    for (const Property& family : devices->items) {
        if (family.kind != Property::Kind::Dictionary || !contains(gpu, family.key)) continue;
        for (const Property& model : family.items) {
            // The first model that matches decides, even with a no; a family without a matching
            // model lets the search go on to the next.
            if (contains(device, model.key)) return model.kind == Property::Kind::String && model.text == "true";
        }
    }
    return false;
}
