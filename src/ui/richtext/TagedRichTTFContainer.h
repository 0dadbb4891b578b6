#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// The block of a rich text. Its segments are its children; they stand left to right on the bottoms of their lines,
/// and the lines hang from the node's origin.
class TagedRichTTFContainer : public engine::Node {
public:
    static TagedRichTTFContainer* create() { return engine::create<TagedRichTTFContainer>(); }

    /// `text` is a row of segments, each ended by "</>"; what follows the last is dropped.
    void buildRichText(const std::string& text, int verticalSpace);

private:
    void addLine(const std::vector<engine::Node*>& segments, int verticalSpace);
};
