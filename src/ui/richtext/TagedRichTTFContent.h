#pragma once

#include <map>
#include <string>

#include "ui/richtext/RichSegment.h"

/// One segment of a rich text: `<KEY='value' ...>text</>`, where the text holds no angle bracket.
///
///     F     font                    B    bold: true, yes or 1
///     FS    size                    U    underlined
///     C     colour, as 255 128 0    N    starts a new line
///     L     a link: 1,Page changes to that page and 2,Page pushes it
class TagedRichTTFContent : public engine::Node {
public:
    static TagedRichTTFContent* create() { return engine::create<TagedRichTTFContent>(); }

    void buildRichText(const std::string& segment);
    bool isNewLine() const { return mNewLine; }

    /// Follows the link.
    void menuCallback() const;

private:
    enum class LinkType { None = 0, ChangePage = 1, PushPage = 2 };

    void parseKeyValues(const std::string& segment);
    void parseRichLabelInfo();
    void parseLink(const std::string& value);
    void buildLabels();

    RichTextStyle mStyle;
    bool mNewLine = false;
    bool mIsLink = false;
    LinkType mLinkType = LinkType::None;
    std::string mLinkData;
    std::string mText;
    std::map<std::string, std::string> mKeyValues;
};
