/*
 * Builds the node tree and the timelines of a layout file and ties them to the owner. The tree is
 * read first, gathering targets, members and selectors on the way; the timelines are then read
 * against those targets. The owner is told of the members and selectors last, so a fault before
 * that leaves it with none of this file's names. readLayout() turns a LayoutFault from any depth
 * into an empty result. Readings of nested files link up through a shared pointer, by which a file
 * that nests itself is found out.
 */
#include "engine/layout/LayoutReader.h"

#include <algorithm>

#include "engine/layout/NodeBuilders.h"
#include "engine/layout/TimelineReader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

/// Far beyond any real layout, and well short of the stack's end.
constexpr int kMaxDepth = 64;

/// The reading of one file. Nested layouts are read from within it, so readings form a stack.
class Reading {
public:
    Reading(const XmlFile& file, LayoutOwner& owner) : mFile(file), mOwner(owner), mOuter(sInnermost) {
        sInnermost = this;
    }
    Reading(const Reading&) = delete;
    ~Reading() { sInnermost = mOuter; }

    /// Throws LayoutFault.
    Layout read();

private:
    void refuseToNestItself();
    Ref<Node> readNode(LayoutElement& element, Size parentSize, int depth);
    void readNames(LayoutElement& element, Node& node, Size parentSize);
    void addMember(const std::string& name, Node& node, Size parentSize);
    Ref<TimelineManager> readTimelines(LayoutElement& root, Node& rootNode, const std::string& autoPlay);
    void bindToOwner();

    // Shared by all readings and unguarded, so layouts must not be read on two threads at once.
    static inline Reading* sInnermost = nullptr;

    const XmlFile& mFile;
    LayoutOwner& mOwner;
    Reading* mOuter;
    bool mNestsItself = false;

    LayoutStyles mStyles;
    TrackTargets mTargets;
    std::vector<std::pair<std::string, Ref<Node>>> mMembers;
    std::vector<std::pair<std::string, Ref<MenuItem>>> mSelectors;
};

/// A button works only in a menu; one that stands elsewhere gets its own, which changes nothing about its place.
void adopt(Node& parent, Node& child) {
    auto* item = dynamic_cast<MenuItem*>(&child);
    if (!item || dynamic_cast<Menu*>(&parent)) return parent.addChild(&child);

    Menu* menu = Menu::createWithItem(item);
    menu->setContentSize(parent.getContentSize());
    // The menu is now the sibling that gets sorted, so it takes over the item's z-order.
    parent.addChild(menu, item->getZOrder());
}

Layout Reading::read() {
    refuseToNestItself();
    // Loaded before the first LayoutElement is made, since its constructor already looks up
    // styles.
    if (const auto styles = mFile.root().attribute("styles")) mStyles.load(styles.value());

    LayoutElement root(mFile, mFile.root(), mStyles);
    if (root.name() != "layout") root.fail("the root element is not <layout>");
    // Its value was taken above from the bare XML; asking here makes it count as read.
    root.text("styles");
    for (const std::string& sheet : wordsOf(root.text("sheets").value_or(""))) {
        SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
    // readNode() refuses the root's unread attributes, so this one has to be asked for before it.
    const std::string autoPlay = root.text("autoplay").value_or("");

    Layout layout;
    layout.root = readNode(root, Director::instance().getWinSize(), 0);
    layout.timelines = readTimelines(root, *layout.root, autoPlay);
    bindToOwner();
    layout.timelines->runAutoPlay();
    return layout;
}

void Reading::refuseToNestItself() {
    Reading* first = mOuter;
    while (first && first->mFile.name() != mFile.name()) first = first->mOuter;
    if (!first) return;

    // If A nests B and B nests A again, this marks B and the first A, but no reading further out.
    for (Reading* link = mOuter; link != first->mOuter; link = link->mOuter) link->mNestsItself = true;
    mFile.report(mFile.root(), "the layout nests itself");
    throw LayoutFault();
}

Ref<Node> Reading::readNode(LayoutElement& element, Size parentSize, int depth) {
    if (depth > kMaxDepth) element.fail("nodes lie too deep");
    const auto addPart = [this](const std::string& name, Node& part, Size size) { addMember(name, part, size); };
    Ref<Node> node = buildNode({element, parentSize, mOwner, addPart});
    // A fault thrown in a nested readLayout() is caught there, so this flag is what ends the outer
    // readings. The log line has already been written.
    if (mNestsItself) throw LayoutFault();
    readNames(element, *node, parentSize);
    element.rejectUnreadAttributes();

    for (LayoutElement& child : element.children()) {
        // Timelines wait until their targets exist. One that stands deeper is not skipped and
        // fails as an unknown element.
        if (depth == 0 && child.name() == "timeline") continue;
        adopt(*node, *readNode(child, node->getContentSize(), depth + 1));
    }
    return node;
}

void Reading::readNames(LayoutElement& element, Node& node, Size parentSize) {
    // Ids and member names share one map, where a later entry replaces an earlier one of the same
    // name.
    if (const auto id = element.text("id")) mTargets[*id] = {&node, parentSize};
    if (const auto member = element.text("member")) addMember(*member, node, parentSize);
    if (auto* item = dynamic_cast<MenuItem*>(&node)) {
        // Asked for on menu items alone, so a selector written on another node is refused as
        // unread.
        if (const auto selector = element.text("selector")) mSelectors.emplace_back(*selector, item);
    }
}

void Reading::addMember(const std::string& name, Node& node, Size parentSize) {
    mTargets[name] = {&node, parentSize};
    mMembers.emplace_back(name, &node);
}

Ref<TimelineManager> Reading::readTimelines(LayoutElement& root, Node& rootNode, const std::string& autoPlay) {
    std::vector<LayoutElement> elements = root.children();
    std::vector<Timeline> timelines;
    for (LayoutElement& element : elements) {
        if (element.name() == "timeline") timelines.push_back(readTimeline(element, mTargets));
    }

    auto manager = makeRef<TimelineManager>(rootNode, std::move(timelines), autoPlay);
    if (!autoPlay.empty() && !manager->has(autoPlay)) root.failOn("autoplay");
    // A second pass, since a timeline's "next" may name one that stands further down.
    for (LayoutElement& element : elements) {
        const auto next = element.text("next");
        if (next && !manager->has(*next)) element.failOn("next");
    }
    return manager;
}

void Reading::bindToOwner() {
    // Members go first, so that the owner has them when it is asked for callbacks.
    for (const auto& [name, node] : mMembers) mOwner.assignMember(name, *node);
    for (const auto& [name, item] : mSelectors) item->setCallback(mOwner.resolveSelector(name, *item));
}

}  // namespace

std::optional<Layout> readLayout(const std::string& file, LayoutOwner& owner) {
    const auto xml = XmlFile::load(file);
    if (!xml) return std::nullopt;
    try {
        return Reading(*xml, owner).read();
    } catch (const LayoutFault&) {
        return std::nullopt;
    }
}

}  // namespace engine
