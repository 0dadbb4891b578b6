/*
 * Holds one loaded layout with its named members, its buttons' selectors and its timelines.
 * `addLayout` passes the node itself to the reader; `assignMember` and `resolveSelector` fill the
 * two maps, and nested layouts are made through `loadNested`. Afterwards clicks and timeline ends
 * arrive at `handleClick` and `handleTimelineEnd`, which subclasses define. `unload` empties all
 * of this, and both it and the destructor first detach the timelines, whose callback points back
 * at this node.
 */
#include "layout/LayoutNode.h"

#include <typeinfo>

#include "engine/layout/LayoutReader.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "layout/MenuItemLYTFile.h"

using engine::MenuItem;
using engine::Node;
using engine::Ref;

namespace {

// Makes lookups ignore the case of ASCII letters: "mTopNode" and "MTOPNODE" share the key
// "mtopnode", so of two such members the one assigned last is found.
std::string keyOf(std::string name) {
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return name;
}

std::string classNameOf(const Node& node) { return typeid(node).name(); }

}  // namespace

LayoutNode::~LayoutNode() { dropTimelines(); }

void LayoutNode::unload() {
    dropTimelines();
    mMembers.clear();
    mSelectors.clear();
    removeAllChildren();
}

Node* LayoutNode::getVariable(const std::string& name) const {
    const auto found = mMembers.find(keyOf(name));
    return found == mMembers.end() ? nullptr : found->second.get();
}

void LayoutNode::setMemberVisible(const std::string& name, bool visible) const {
    if (Node* node = getVariable(name)) node->setVisible(visible);
}

void LayoutNode::setMemberImage(const std::string& name, const std::string& file) const {
    auto* sprite = member<engine::Sprite>(name);
    // An empty file name clears the texture instead of loading one.
    if (sprite) sprite->setTexture(file.empty() ? nullptr : engine::TextureCache::instance().addImage(file));
}

bool LayoutNode::hasAnimation(const std::string& name) const { return mTimelines && mTimelines->has(name); }

float LayoutNode::getAnimationLength(const std::string& name) const {
    return mTimelines ? mTimelines->getLength(name) : 0;
}

void LayoutNode::playAutoPlaySequence() {
    if (mTimelines) mTimelines->runAutoPlay();
}

void LayoutNode::assignMember(const std::string& name, Node& node) { mMembers[keyOf(name)] = &node; }

MenuItem::Callback LayoutNode::resolveSelector(const std::string& name, MenuItem& sender) {
    // The selector is stored under the button itself, and the callback looks it up at click time.
    // After `unload` the map is empty, so a late click does nothing.
    mSelectors[&sender] = name;
    // Whoever holds the button may keep it for longer than this node lives.
    return [owner = engine::Weak<LayoutNode>(this)](MenuItem& item) {
        // Holds the node for the length of the call, in case the handler releases it.
        const Ref<LayoutNode> self = owner.get();
        if (!self) return;
        const auto bound = self->mSelectors.find(&item);
        // The selector is copied because the handler may unload the layout, which would destroy
        // the string in the map.
        if (bound != self->mSelectors.end()) self->handleClick(std::string(bound->second), item);
    };
}

Ref<Node> LayoutNode::createNestedLayout(const std::string& file) { return loadNested(file); }

Ref<MenuItem> LayoutNode::createLayoutButton(const std::string& faceFile) {
    const Ref<LYTFileNew> face = loadNested(faceFile);
    const auto button = engine::makeRef<MenuItemLYTFile>();
    // A face that failed to load is passed as null, and the button is returned all the same.
    button->setFace(face->getLoaded() ? face.get() : nullptr);
    return button;
}

Ref<LYTFileNew> LayoutNode::loadNested(const std::string& file) {
    auto nested = engine::makeRef<LYTFileNew>();
    nested->setLYTFileName(file);
    // Adoption comes before loading, because a nested `LYTFileNew` hands its own listener on to
    // the layouts nested in it while it loads.
    adoptNested(*nested);
    nested->load();
    return nested;
}

Node* LayoutNode::addLayout(const std::string& file) {
    // The old timelines go first, even if the new file then cannot be read.
    dropTimelines();
    const auto layout = engine::readLayout(file, *this);
    if (!layout) return nullptr;

    mTimelines = layout->timelines;
    // The plain `this` holds only because `dropTimelines` clears the callback before the node goes
    // away or loads again.
    mTimelines->setCompletionCallback([this](const std::string& name) {
        // A handler may release the node, so it is held until the call returns.
        const Ref<LayoutNode> self(this);
        self->handleTimelineEnd(name);
    });
    addChild(layout->root.get());
    setContentSize(layout->root->getContentSize());
    return layout->root.get();
}

void LayoutNode::dropTimelines() {
    if (!mTimelines) return;
    // Cleared before `stop`, so that stopping cannot report an end to a node that is unloading or
    // being destroyed.
    mTimelines->setCompletionCallback(nullptr);
    mTimelines->stop();
    mTimelines = nullptr;
}

// Lists the members under their lower-case keys with their class names, then the selectors, one a
// line.
std::string LayoutNode::describe(const std::string& heading) const {
    std::string text = heading + " variables name info :\n";
    for (const auto& [name, node] : mMembers) text += name + "  " + classNameOf(*node) + "\n";
    text += heading + " menuitems name info :\n";
    for (const auto& [sender, name] : mSelectors) text += name + "\n";
    return text;
}
