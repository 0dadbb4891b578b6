/*
 * Declares to a Lua state the classes and functions through which scripts build scenes, run
 * actions and read settings. `openEngineTypes` hands one Module to each `bind` function in turn,
 * and chained calls there pair a script name with a native function, whose C++ signature decides
 * how values are converted. A base is declared before what derives from it. Lambdas stand in where
 * a native function is reached through a singleton, narrowed to one argument list or given a Lua
 * handler.
 */
#include "engine/lua/EngineTypes.h"

#include <memory>

#include "engine/actions/Actions.h"
#include "engine/files/UserSettings.h"
#include "engine/lua/Module.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"

namespace engine::lua {
namespace {

/// Class tables for functions that belong to no class natively.
struct Actions {};
struct Screen {};
// The tag needs a name of its own: a `UserSettings` in this namespace would hide the engine class
// that `bindUserSettings` calls.
struct StoredSettings {};

Point makePoint(float x, float y) { return {x, y}; }
Size makeSize(float width, float height) { return {width, height}; }
Rect makeRect(float x, float y, float width, float height) { return {{x, y}, {width, height}}; }
// A channel is truncated to a whole number and keeps its low 8 bits, with no clamping to 255: 300
// gives 44, and -1 gives 255.
Color3B makeColor(uint8_t red, uint8_t green, uint8_t blue) { return {red, green, blue}; }

// Defaults stand in for the trailing arguments that a script omits: `Rect` with only 5 and 6 gets
// that origin and a size of 0 by 0.
void bindGeometry(Module& module) {
    module.type<Point>("Point")
        .factory(makePoint, defaults(0, 0))
        .destructor()
        .variable("x", &Point::x)
        .variable("y", &Point::y);
    module.type<Size>("Size")
        .factory(makeSize, defaults(0, 0))
        .destructor()
        .variable("width", &Size::width)
        .variable("height", &Size::height);
    module.type<Rect>("Rect")
        .factory(makeRect, defaults(0, 0, 0, 0))
        .destructor()
        .variable("origin", &Rect::origin)
        .variable("size", &Rect::size)
        .method("containsPoint", &Rect::containsPoint);
    module.type<Color3B>("Color3B")
        .factory(makeColor, defaults(0, 0, 0))
        .destructor()
        .variable("r", &Color3B::r)
        .variable("g", &Color3B::g)
        .variable("b", &Color3B::b);
    // The lambda asks the director at each call, so the size is not fixed at binding.
    module.type<Screen>("Screen").function("getSize", [] { return Director::instance().getWinSize(); });
}

// The shorter forms of `addChild` leave order and tag to the native overloads instead of fixing
// values here. The removing methods end with a flag that is true when a script omits it.
void bindNodeTree(Class<Node>& node) {
    node.function("create", &Node::create)
        .method("addChild", [](Node& self, Node* child, int zOrder, int tag) { self.addChild(child, zOrder, tag); })
        .method("addChild", [](Node& self, Node* child, int zOrder) { self.addChild(child, zOrder); })
        .method("addChild", [](Node& self, Node* child) { self.addChild(child); })
        .method("removeChild", &Node::removeChild, defaults(true))
        .method("removeChildByTag", &Node::removeChildByTag, defaults(true))
        .method("removeAllChildren", &Node::removeAllChildren, defaults(true))
        .method("removeFromParent", &Node::removeFromParent, defaults(true))
        .method("getParent", &Node::getParent)
        .method("getChildByTag", &Node::getChildByTag)
        .method("getChildrenCount", &Node::getChildrenCount)
        .method("getTag", &Node::getTag)
        .method("setTag", &Node::setTag)
        .method("getZOrder", &Node::getZOrder)
        .method("setZOrder", &Node::setZOrder);
}

// A point, size or rectangle returned here is the script's own copy: changing `x` on the result of
// `getPosition` moves nothing until it is passed to `setPosition`.
void bindNodePlacement(Class<Node>& node) {
    node.method("getPosition", &Node::getPosition)
        .method("setPosition", &Node::setPosition)
        .method("setPosition", [](Node& self, float x, float y) { self.setPosition(makePoint(x, y)); })
        .method("getPositionX", &Node::getPositionX)
        .method("setPositionX", &Node::setPositionX)
        .method("getPositionY", &Node::getPositionY)
        .method("setPositionY", &Node::setPositionY)
        .method("getAnchorPoint", &Node::getAnchorPoint)
        .method("setAnchorPoint", &Node::setAnchorPoint)
        .method("getContentSize", &Node::getContentSize)
        .method("setContentSize", &Node::setContentSize)
        .method("getScale", &Node::getScale)
        .method("setScale", &Node::setScale)
        .method("getScaleX", &Node::getScaleX)
        .method("setScaleX", &Node::setScaleX)
        .method("getScaleY", &Node::getScaleY)
        .method("setScaleY", &Node::setScaleY)
        .method("getRotation", &Node::getRotation)
        .method("setRotation", &Node::setRotation)
        .method("boundingBox", &Node::boundingBox)
        .method("convertToWorldSpace", &Node::convertToWorldSpace)
        .method("convertToNodeSpace", &Node::convertToNodeSpace);
}

void bindNode(Module& module) {
    // Held in a variable because two helpers and the lines below add to the same class. The second
    // type argument is its base.
    Class<Node> node = module.type<Node, Object>("Node");
    bindNodeTree(node);
    bindNodePlacement(node);
    node.method("isVisible", &Node::isVisible)
        .method("setVisible", &Node::setVisible)
        .method("getColor", &Node::getColor)
        .method("setColor", &Node::setColor)
        .method("getOpacity", &Node::getOpacity)
        .method("setOpacity", &Node::setOpacity)
        .method("runAction", &Node::runAction)
        .method("stopActionByTag", &Node::stopActionByTag)
        .method("stopAllActions", &Node::stopAllActions);
    // A key is looked for in the class itself before its bases, so `Layer.create` finds this
    // function and not the one of Node.
    module.type<Layer, Node>("Layer")
        .function("create", &Layer::create)
        .method("isTouchEnabled", &Layer::isTouchEnabled)
        .method("setTouchEnabled", &Layer::setTouchEnabled);
}

void bindPictures(Module& module) {
    module.type<Texture2D, Object>("Texture2D")
        .function("load", [](const std::string& file) { return TextureCache::instance().addImage(file); })
        .method("getContentSize", &Texture2D::getContentSize);
    // Each `create` lambda fixes one argument list, empty or a file name. `setTexture` takes nil
    // as well, which arrives as a null pointer.
    module.type<Sprite, Node>("Sprite")
        .function("create", [] { return Sprite::create(); })
        .function("create", [](const std::string& file) { return Sprite::create(file); })
        .function("createWithSpriteFrameName", &Sprite::createWithSpriteFrameName)
        .method("initWithFile", &Sprite::initWithFile)
        .method("getTexture", &Sprite::getTexture)
        .method("setTexture", &Sprite::setTexture, orNil)
        .method("getTextureRect", &Sprite::getTextureRect)
        .method("setTextureRect", &Sprite::setTextureRect)
        .method("setFlipX", &Sprite::setFlipX)
        .method("setFlipY", &Sprite::setFlipY);
    module.type<Scale9Sprite, Node>("Scale9Sprite").function("create", [](const std::string& picture) {
        return Scale9Sprite::create(picture);
    });
}

// Label holds what both kinds share, found through their base. The text given to `create` ends at
// its first zero byte, because the `std::string` is built from a C string.
void bindLabels(Module& module) {
    module.type<Label, Node>("Label")
        .method("getString", &Label::getString)
        .method("setString", &Label::setString)
        .method("setDimensions", &Label::setDimensions);
    module.type<LabelTTF, Label>("LabelTTF")
        .function("create", [](const std::string& text, const std::string& font,
                               float size) { return LabelTTF::create(text, font, size); })
        .method("getFontSize", &LabelTTF::getFontSize)
        .method("setFontSize", &LabelTTF::setFontSize);
    module.type<LabelBMFont, Label>("LabelBMFont")
        .function("create",
                  [](const std::string& text, const std::string& font) { return LabelBMFont::create(text, font); });
}

void bindMenus(Module& module) {
    module.type<Menu, Layer>("Menu")
        .function("create", &Menu::create)
        .method("isEnabled", &Menu::isEnabled)
        .method("setEnabled", &Menu::setEnabled);
    module.type<MenuItem, Node>("MenuItem")
        .method("isEnabled", &MenuItem::isEnabled)
        .method("setEnabled", &MenuItem::setEnabled)
        .method("isSelected", &MenuItem::isSelected)
        .method("selected", &MenuItem::selected)
        .method("unselected", &MenuItem::unselected)
        .method("activate", &MenuItem::activate)
        .method("setCallback", [](MenuItem& item, LuaHandler handler) {
            // Shared, so that copies of the callback use one handler, which lives as long as the
            // last of them.
            const auto shared = std::make_shared<LuaHandler>(std::move(handler));
            // The item comes in as `sender` at each call, so the callback holds no reference to
            // the item that stores it.
            item.setCallback([shared](MenuItem& sender) { shared->call({LuaObject(&sender)}); });
        });
    module.type<MenuItemSprite, MenuItem>("MenuItemSprite")
        .method("setNormalImage", &MenuItemSprite::setNormalImage, orNil)
        .method("setSelectedImage", &MenuItemSprite::setSelectedImage, orNil)
        .method("setDisabledImage", &MenuItemSprite::setDisabledImage, orNil);
    module.type<MenuItemImage, MenuItemSprite>("MenuItemImage")
        .function("create", &MenuItemImage::create, defaults("", ""));
}

// The action is returned as a plain pointer, so the script's box only borrows it: if the action is
// destroyed before it is used, the next call that takes it raises "no longer exists".
ActionInterval* callHandler(LuaHandler handler) {
    const auto shared = std::make_shared<LuaHandler>(std::move(handler));
    return actions::callWithNode([shared](Node& node) { shared->call({LuaObject(&node)}); });
}

ActionInterval* eased(std::string_view name, ActionInterval* action) {
    const auto easing = easingNamed(name);
    // The check must come before `*easing`, which is undefined when there is no value.
    // `Call::invoke` turns the exception into a Lua error that names the function.
    if (!easing) throw std::invalid_argument("unknown easing");
    return actions::eased(*easing, action);
}

/// Scripts combine two to six actions in one call, and more by nesting.
template <ActionInterval* (*Combine)(const std::vector<ActionInterval*>&)>
ActionInterval* combined(ActionInterval* a, ActionInterval* b, ActionInterval* c, ActionInterval* d, ActionInterval* e,
                         ActionInterval* f) {
    // The list has six entries whatever the script passed: for `sequence(a, b)` the defaults push
    // four nils, which `pin` turns into null pointers, so `Combine` gets a and b followed by four
    // nulls.
    return Combine({a, b, c, d, e, f});
}

void bindActions(Module& module) {
    // Four defaults cover parameters three to six, so the first two stay required.
    const Options twoToSix = defaults(nullptr, nullptr, nullptr, nullptr);
    module.type<Action, Object>("Action").method("getTag", &Action::getTag).method("setTag", &Action::setTag);
    module.type<ActionInterval, Action>("ActionInterval").method("getDuration", &ActionInterval::getDuration);
    // `repeat` is a reserved word in Lua, so `Actions.repeat` would not parse; scripts use
    // `repeatTimes`. The lambda for `scaleTo` picks the form with a single factor.
    module.type<Actions>("Actions")
        .function("moveTo", actions::moveTo)
        .function("moveBy", actions::moveBy)
        .function("scaleTo", [](float seconds, float scale) { return actions::scaleTo(seconds, scale); })
        .function("rotateTo", actions::rotateTo)
        .function("rotateBy", actions::rotateBy)
        .function("fadeTo", actions::fadeTo)
        .function("fadeIn", actions::fadeIn)
        .function("fadeOut", actions::fadeOut)
        .function("delay", actions::delay)
        .function("call", callHandler)
        .function("sequence", combined<actions::sequence>, twoToSix)
        .function("spawn", combined<actions::spawn>, twoToSix)
        .function("repeatTimes", actions::repeat)
        .function("repeatForever", actions::repeatForever)
        .function("eased", eased);
}

// The fallback is 0 when a script gives only the key. A fractional one is truncated: 2.7 is passed
// on as 2.
void bindUserSettings(Module& module) {
    const auto get = [](const std::string& key, int fallback) {
        return UserSettings::instance().getIntegerForKey(key, fallback);
    };
    module.type<StoredSettings>("UserSettings").function("getIntegerForKey", get, defaults(0));
}

}  // namespace

void openEngineTypes(lua_State* state) {
    openBoxes(state);
    // With another echo mode, a text taken as `const std::string&` would come back as an extra
    // result: `Sprite.create(file)` would return the sprite and the file name.
    Module module(state, Echo::None);
    // Comes before the rest because Node, Texture2D and Action name it as their base.
    module.type<Object>("Object");
    bindGeometry(module);
    bindNode(module);
    bindPictures(module);
    bindLabels(module);
    // Needs `bindNode` before it: Menu derives from Layer, and MenuItem from Node.
    bindMenus(module);
    bindActions(module);
    bindUserSettings(module);
}

}  // namespace engine::lua
