#include "ui/richtext/TagedRichTTF.h"

#include <optional>

#include "core/text/StringConverter.h"
#include "ui/richtext/TagedRichTTFContainer.h"

namespace {

/// Cuts the text off up to and including `tag`, when it holds that.
bool consumeThrough(std::string& text, std::string_view tag) {
    const size_t at = text.find(tag);
    if (at == std::string::npos) return false;
    text.erase(0, at + tag.size());
    return true;
}

/// Consumes the first of `tags` that the text holds anywhere, and returns its index.
std::optional<int> consumeOneOf(std::string& text, std::initializer_list<std::string_view> tags) {
    int index = 0;
    for (const std::string_view tag : tags) {
        if (consumeThrough(text, tag)) return index;
        ++index;
    }
    return std::nullopt;
}

}  // namespace

TagedRichTTF::TagedRichTTF(std::string text, engine::Node& host) : mHost(host), mText(std::move(text)) {
    buildRichText();
}

void TagedRichTTF::buildRichText() {
    const Alignment alignment = parseAlignStrategy();
    const int verticalSpace = parseVerticalSpace();

    mHost.removeAllChildren();
    TagedRichTTFContainer* container = TagedRichTTFContainer::create();
    container->buildRichText(mText, verticalSpace);
    mHost.addChild(container);

    const engine::Size size = container->getContentSize();
    container->setPosition(
        {-alignment.horizontal * size.width / 2, size.height - alignment.vertical * size.height / 2});
    mHost.setContentSize(size);
}

TagedRichTTF::Alignment TagedRichTTF::parseAlignStrategy() {
    Alignment alignment;
    if (const auto horizontal = consumeOneOf(mText, {"<HL>", "<HM>", "<HR>"})) {
        alignment.horizontal = *horizontal;
        alignment.vertical = consumeOneOf(mText, {"<VB>", "<VM>", "<VT>"}).value_or(alignment.vertical);
    }
    return alignment;
}

int TagedRichTTF::parseVerticalSpace() {
    if (!consumeThrough(mText, "<VS=")) return 0;
    const int space = StringConverter::parseInt(mText.substr(0, mText.find('>')));
    consumeThrough(mText, ">");
    return space;
}
