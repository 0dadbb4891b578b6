#include "engine/files/Xml.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<XmlFile> XmlFile::load(const std::string& name, IfMissing ifMissing) {
    auto text = FileUtils::instance().getFileData(name, ifMissing);
    if (text) return parse(name, std::move(*text));
    log("%s: cannot be read", name.c_str());
    return nullptr;
}

std::unique_ptr<XmlFile> XmlFile::parse(const std::string& name, std::string text) {
    auto file = std::make_unique<XmlFile>();
    file->mName = name;
    file->mText = std::move(text);
    const auto result =
        file->mDocument.load_buffer(file->mText.data(), file->mText.size(),
                                    pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (result) return file;
    file->reportAt(result.offset, result.description());
    return nullptr;
}

void XmlFile::report(pugi::xml_node where, const std::string& problem) const {
    reportAt(where.offset_debug(), problem);
}

void XmlFile::reportAt(ptrdiff_t offset, const std::string& problem) const {
    const auto end = mText.begin() + std::clamp<ptrdiff_t>(offset, 0, mText.size());
    log("%s:%td: %s", mName.c_str(), 1 + std::count(mText.begin(), end, '\n'), problem.c_str());
}

}  // namespace engine
