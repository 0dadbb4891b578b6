#include "ui/richtext/RichLabelTTF.h"

#include <algorithm>

void RichLabelTTF::splitString(const std::string& text, const std::vector<split_info>& records) {
    if (!mRecords.empty()) return;
    mRecords = records;
    float penX = 0;
    for (size_t index = 0; index < mRecords.size(); ++index) createLabelTTF(text, static_cast<int>(index), penX);
}

void RichLabelTTF::createLabelTTF(const std::string& text, int index, float& penX) {
    const split_info& record = mRecords[index];
    const size_t end = std::min<size_t>(record.end, text.size());
    const size_t begin = std::min<size_t>(record.begin, end);
    const auto onClick = [row = engine::Weak(this), index] {
        if (row) row->onMenuItemClicked(index);
    };
    engine::LabelTTF* label = createRichSegment(text.substr(begin, end - begin), record, onClick);
    if (!label) return;

    label->setPositionX(penX);
    addChild(label);
    mLabels[index] = label;
    penX += label->getContentSize().width;
}

void RichLabelTTF::setColor(engine::Color3B color) {
    for (const auto& [index, label] : mLabels) label->setColor(color);
}

void RichLabelTTF::setColor(int index, engine::Color3B color) {
    if (const auto found = mLabels.find(index); found != mLabels.end()) found->second->setColor(color);
}

float RichLabelTTF::getContentWidth() const {
    float width = 0;
    for (const auto& [index, label] : mLabels) width += label->getContentSize().width;
    return width;
}

float RichLabelTTF::getContentHeight() const {
    float height = 0;
    for (const auto& [index, label] : mLabels) height = std::max(height, label->getContentSize().height);
    return height;
}

void RichLabelTTF::onMenuItemClicked(int index) {
    const engine::Ref<Node> keepAlive(this);
    const Listener listener = mListener;  // It may replace itself.
    if (listener && static_cast<size_t>(index) < mRecords.size()) listener(index, mRecords[index]);
}
