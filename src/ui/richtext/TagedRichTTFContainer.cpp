#include "ui/richtext/TagedRichTTFContainer.h"

#include <algorithm>

#include "ui/richtext/TagedRichTTFContent.h"

namespace {

constexpr std::string_view kSegmentEnd = "</>";

}  // namespace

void TagedRichTTFContainer::buildRichText(const std::string& text, int verticalSpace) {
    std::vector<Node*> line;
    for (size_t begin = 0, end; (end = text.find(kSegmentEnd, begin)) != std::string::npos; begin = end) {
        end += kSegmentEnd.size();
        TagedRichTTFContent* segment = TagedRichTTFContent::create();
        segment->buildRichText(text.substr(begin, end - begin));
        if (segment->isNewLine()) addLine(std::exchange(line, {}), verticalSpace);
        line.push_back(segment);
    }
    if (!line.empty()) addLine(line, verticalSpace);
}

void TagedRichTTFContainer::addLine(const std::vector<Node*>& segments, int verticalSpace) {
    float lineHeight = 0;
    for (const Node* segment : segments) lineHeight = std::max(lineHeight, segment->getContentSize().height);

    const engine::Size above = getContentSize();
    const float height = above.height + static_cast<float>(verticalSpace) + lineHeight;
    float x = 0;
    for (Node* segment : segments) {
        segment->setPosition({x, -height});
        addChild(segment);
        x += segment->getContentSize().width;
    }
    setContentSize({std::max(above.width, x), height});
}
