#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/richtext/RichSegment.h"

/// A stretch of a text and how it looks.
struct split_info : RichTextStyle {
    unsigned begin = 0;  ///< In bytes.
    unsigned end = 0;    ///< Exclusive.

    /// Not read by the label: they travel to its listener.
    bool extraFlag = false;
    unsigned extraNumber = 0;
    std::string extraText;
};

/// One row of labels, each showing a stretch of one text in a style of its own. Every label can be clicked.
class RichLabelTTF : public engine::Node {
public:
    using Listener = std::function<void(int index, const split_info& record)>;

    static RichLabelTTF* create() { return engine::create<RichLabelTTF>(); }

    /// Builds the row, once: later calls are ignored. A stretch is cut off at the end of the text.
    void splitString(const std::string& text, const std::vector<split_info>& records);

    void setListener(Listener listener) { mListener = std::move(listener); }

    /// Recolours every label, or that of one record.
    void setColor(engine::Color3B color);
    void setColor(int index, engine::Color3B color);

    float getContentWidth() const;
    float getContentHeight() const;

    void onMenuItemClicked(int index);

private:
    /// Adds the label of a record at `penX`, and moves that past it.
    void createLabelTTF(const std::string& text, int index, float& penX);

    std::vector<split_info> mRecords;
    std::map<int, engine::Ref<engine::LabelTTF>> mLabels;
    Listener mListener;
};
