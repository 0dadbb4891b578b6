/*
 * Loads a layout as a screen, translates it, builds its rich text and routes its clicks and
 * timeline ends. A click passes the gate, the message bus and the script before it reaches the
 * container's own handler and then the listener; an end goes to the last two only. The file name
 * kept by `loadVlayFile` identifies the screen on the bus and forms the names of its script
 * functions. `unload` forgets the listener, so it has to be set again afterwards.
 */
#include "layout/LayoutContainer.h"

#include "core/Language.h"
#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"
#include "engine/host/MessageBox.h"
#include "engine/layout/TimelineManager.h"
#include "engine/lua/LuaEngine.h"
#include "engine/text/LabelTTF.h"
#include "layout/MessageBoxPage.h"
#include "ui/richtext/TagedRichTTF.h"

namespace {
// One gate serves all containers.
LayoutContainer::ClickGate gClickGate = nullptr;
}

void LayoutContainer::setClickGate(ClickGate gate) { gClickGate = gate; }

LayoutContainer* LayoutContainer::create() { return engine::create<LayoutContainer>(); }

LayoutContainer::LayoutContainer(LayoutContainerListener* listener, int tag) : mListener(listener), mListenerTag(tag) {}

bool LayoutContainer::init() {
    setListener(nullptr);
    mFileName.clear();
    return true;
}

void LayoutContainer::setListener(LayoutContainerListener* listener, int tag) {
    mListener = listener;
    mListenerTag = tag;
}

void LayoutContainer::loadVlayFile(const std::string& file, bool force) {
    if (getLoaded() && !force) return;
    removeAllChildren();
    // Kept even when loading fails.
    mFileName = file;

    engine::Node* root = addLayout(file);
    if (!root) return reportLoadFailure(file);
    Language::Get()->updateNode(root);
    // Comes after the language update, so that markup is looked for in the text which that leaves
    // in the labels.
    updateRichTextNode(root);
}

void LayoutContainer::reportLoadFailure(const std::string& file) {
    MessageBoxPage::showMsg("LYTContainer.loadVlayFile " + file + " Failed");
}

void LayoutContainer::unload() {
    mListener = nullptr;
    LayoutNode::unload();
}

void LayoutContainer::runAnimation(const std::string& name) {
    // A container without timelines returns silently; only a name missing from existing timelines
    // goes on to the box.
    if (!timelines() || timelines()->run(name)) return;
    engine::showMessageBox("Faild to run animation:" + name, "error!");
    // Ends that come from the timelines are reported under a reference taken in `addLayout`. This
    // direct call needs its own, as a handler may release the container.
    const engine::Ref<LayoutContainer> keepAlive(this);
    handleTimelineEnd(name);
}

void LayoutContainer::setAllChildColor(uint8_t red, uint8_t green, uint8_t blue) {
    for (const auto& [name, node] : members()) node->setColor({red, green, blue});
}

void LayoutContainer::updateRichTextNode(engine::Node* node) {
    if (!node) return;
    auto* label = dynamic_cast<engine::LabelTTF*>(node);
    if (label && TagedRichTTF::isTagedRichText(label->getString())) {
        // The markup is copied before the label is blanked, since the builder needs both the text
        // and the emptied label.
        const std::string markup = label->getString();
        label->setString("");
        const TagedRichTTF builder(markup, *label);
    }
    for (const auto& child : node->getChildren()) updateRichTextNode(child.get());
}

void LayoutContainer::handleClick(const std::string& selector, engine::MenuItem& sender) {
    // A closed gate drops the click entirely: not even the message is sent.
    if (gClickGate && !gClickGate()) return;

    MsgButtonPressed pressed;
    pressed.lyt = mFileName;
    pressed.func = selector;
    pressed.tag = sender.getTag();
    MessageManager::Get()->sendMessage(&pressed);

    if (scriptTakesClick(selector)) return;
    onMenuItemAction(selector, sender);
    // The listener is looked up only now, so one that an earlier handler has removed is not
    // called.
    if (mListener) mListener->onMenuItemAction(selector, sender, mListenerTag);
}

bool LayoutContainer::scriptTakesClick(const std::string& selector) {
    engine::LuaEngine* lua = engine::LuaEngine::current();
    // "Shop.lyt" and "onBuy" give "Shop_onBuy". Only the last extension is cut, folders stay in
    // the name, and a name without a dot is used whole.
    const std::string function = mFileName.substr(0, mFileName.rfind('.')) + "_" + selector;
    return lua && lua->executeGlobalFunctionByName(function, this, "LayoutContainer") != 0;
}

void LayoutContainer::handleTimelineEnd(const std::string& name) {
    onAnimationDone(name);
    if (mListener) mListener->onAnimationDone(name);
}
