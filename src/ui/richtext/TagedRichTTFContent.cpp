#include "ui/richtext/TagedRichTTFContent.h"

#include "core/messages/PageMessage.h"
#include "core/text/StringConverter.h"

namespace {

constexpr const char* kKeys[] = {"F=", "FS=", "B=", "C=", "U=", "N=", "L="};

/// The text from `begin` up to the next `stop`, or to its end.
std::string upTo(const std::string& text, size_t begin, char stop) {
    return begin < text.size() ? text.substr(begin, text.find(stop, begin) - begin) : "";
}

/// The first quoted text after the key at `keyAt`; without a quote, the rest of the tag.
std::string parseOneValue(const std::string& tag, size_t keyAt) {
    const size_t quote = tag.find('\'', keyAt);
    return upTo(tag, quote == std::string::npos ? keyAt : quote + 1, '\'');
}

}  // namespace

void TagedRichTTFContent::buildRichText(const std::string& segment) {
    parseKeyValues(segment);
    parseRichLabelInfo();
    buildLabels();
}

void TagedRichTTFContent::parseKeyValues(const std::string& segment) {
    const std::string tag = upTo(segment, 1, '>');
    for (const char* key : kKeys) {
        if (const size_t at = tag.find(key); at != std::string::npos) mKeyValues.emplace(key, parseOneValue(tag, at));
    }
    mText = upTo(segment, segment.find('>') + 1, '<');
}

void TagedRichTTFContent::parseRichLabelInfo() {
    for (const auto& [key, value] : mKeyValues) {
        if (key == "F=") mStyle.fontName = value;
        if (key == "FS=") mStyle.fontSize = static_cast<float>(StringConverter::parseInt(value));
        if (key == "B=") mStyle.styleFlag = StringConverter::parseBool(value);
        if (key == "C=") mStyle.color = StringConverter::parseColor3B(value);
        if (key == "U=") mStyle.underline = StringConverter::parseBool(value);
        if (key == "N=") mNewLine = StringConverter::parseBool(value);
        if (key == "L=") parseLink(value);
    }
}

void TagedRichTTFContent::parseLink(const std::string& value) {
    mIsLink = true;
    const size_t comma = value.find(',');
    if (comma == std::string::npos) return;
    mLinkType = static_cast<LinkType>(StringConverter::parseInt(value.substr(0, comma)));
    mLinkData = value.substr(comma + 1);
}

void TagedRichTTFContent::buildLabels() {
    std::function<void()> onClick;
    if (mIsLink) {
        onClick = [segment = engine::Weak(this)] {
            if (segment) segment->menuCallback();
        };
    }
    if (engine::LabelTTF* label = createRichSegment(mText, mStyle, onClick)) {
        addChild(label);
        setContentSize(label->getContentSize());
    }
}

void TagedRichTTFContent::menuCallback() const {
    if (mLinkType == LinkType::ChangePage) postPageMessage<MsgMainFrameChangePage>(mLinkData);
    if (mLinkType == LinkType::PushPage) postPageMessage<MsgMainFramePushPage>(mLinkData);
}
