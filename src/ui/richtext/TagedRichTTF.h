#pragma once

#include <string>

namespace engine {
class Node;
}

/// Builds rich text onto a node. The markup is a header and then segments (see `TagedRichTTFContent`):
///
///     <HM><VT><VS=6><FS='24' C='255 255 0'>Gold</><N='1' U='1' L='2,ShopPage'>Open shop</>
///
/// The header's tags are optional and count only in this order; what stands before one is dropped.
///
///     <HL> <HM> <HR>    the block's left edge, middle or right edge lies at the host's origin
///     <VB> <VM> <VT>    likewise its bottom, middle or top (the default); only after a horizontal tag
///     <VS=n>            points of space above every line
class TagedRichTTF {
public:
    static bool isTagedRichText(const std::string& text) { return !text.empty() && text.front() == '<'; }

    /// Replaces the host's children with the text, and gives the host its size.
    TagedRichTTF(std::string text, engine::Node& host);

private:
    /// The point of the block that lies at the host's origin, in half widths and half heights from its bottom left.
    struct Alignment {
        int horizontal = 0;
        int vertical = 2;
    };

    void buildRichText();
    Alignment parseAlignStrategy();
    int parseVerticalSpace();

    engine::Node& mHost;
    std::string mText;  ///< The header is cut off as it is read.
};
