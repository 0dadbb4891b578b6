/*
 * Makes the node for one layout element. buildNode() picks a builder by the element's name, lets
 * it create the node from the attributes special to it, then applies those that elements have in
 * common. Reading an attribute also marks it as known to the element, so builders must ask for
 * theirs even on paths that do not use the value; one left unasked is refused later as unread. The
 * caller adds the children and measures them against the content size left here.
 */
#include "engine/layout/NodeBuilders.h"

#include <filesystem>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

constexpr float kDefaultFontSize = 24;

// Values that several elements share

std::optional<Size> sizeOf(const NodeSource& source) { return source.element.size("size", source.parentSize); }

SpriteFrame* pictureOf(LayoutElement& element, const char* attribute) {
    const auto name = element.text(attribute);
    return name ? SpriteFrameCache::instance().frameOrImage(*name) : nullptr;
}

std::optional<Insets> insetsOf(LayoutElement& element) {
    const std::vector<float> sides = element.numbers("insets");
    const size_t count = sides.size();
    if (count == 0) return std::nullopt;
    if (count == 3 || count > 4) element.failOn("insets");
    // One value serves all four sides and two alternate: "8 4" becomes 8, 4, 8, 4.
    return Insets{sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

std::string textOf(LayoutElement& element) {
    std::string text = element.text("text").value_or("");
    // The file writes a line break as a backslash and an n. The search goes on from the new line
    // break, which cannot match again, so the loop ends.
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

TextAlignment alignmentOf(LayoutElement& element) {
    using Align = TextAlignment;
    return element.choice<Align>("align", {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}})
        .value_or(Align::Left);
}

VerticalTextAlignment verticalAlignmentOf(LayoutElement& element) {
    using Align = VerticalTextAlignment;
    return element.choice<Align>("valign", {{"top", Align::Top}, {"center", Align::Center}, {"bottom", Align::Bottom}})
        .value_or(Align::Top);
}

std::string nestedFileOf(LayoutElement& element) {
    // Whatever extension is written gets replaced: "ui/panel.xml" and "ui/panel" both give
    // "ui/panel.vlay".
    return std::filesystem::path(element.requiredText("lytFile")).replace_extension(".vlay");
}

// Multiplies into the present scale instead of replacing it, so a factor of 2 from fitting a size
// and a "scale" of 1.5 make 3.
void setScale(Node& node, Point scale) {
    node.setScaleX(node.getScaleX() * scale.x);
    node.setScaleY(node.getScaleY() * scale.y);
}

// Boxes

Ref<Node> asBox(Node* node, const NodeSource& source) {
    // Makes the anchor point count and puts it at the box's origin; the "anchor" attribute can
    // still move it afterwards.
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint({0, 0});
    node->setContentSize(sizeOf(source).value_or(source.parentSize));
    return node;
}

Ref<Node> buildPlainNode(const NodeSource& source) { return asBox(Node::create(), source); }

Ref<Node> buildMenu(const NodeSource& source) { return asBox(Menu::create(), source); }

Ref<Node> buildLayer(const NodeSource& source) {
    // The colour is asked for here just to choose the kind of layer; applyCommonAttributes() sets
    // it.
    Layer* layer = source.element.color("color") ? create<LayerColor>() : Layer::create();
    layer->setTouchEnabled(source.element.flag("touch").value_or(false));
    return asBox(layer, source);
}

Ref<Node> buildScrollView(const NodeSource& source) {
    using Way = ScrollView::Direction;
    LayoutElement& element = source.element;
    const auto direction = element.choice<Way>(
        "direction",
        {{"vertical", Way::Vertical}, {"horizontal", Way::Horizontal}, {"both", Way::Both}, {"none", Way::None}});

    ScrollView* view = ScrollView::create(sizeOf(source).value_or(source.parentSize));
    view->setDirection(direction.value_or(Way::Vertical));
    view->setBounceable(element.flag("bounce").value_or(true));
    view->setClippingToBounds(element.flag("clip").value_or(true));
    // Shares refer to the view, not to the parent: "100% 200%" in a view of 300 by 200 gives 300
    // by 400.
    view->setContentSize(element.size("content-size", view->getViewSize()).value_or(view->getViewSize()));
    // Asked for after both sizes are set, since the content size from the file would otherwise
    // come too late for it.
    view->setContentOffset({0, view->minContainerOffset().y});
    return view;
}

// Pictures and text. A label is null when its font cannot be loaded.

Ref<Node> buildSprite(const NodeSource& source) {
    Sprite* sprite = Sprite::create();
    sprite->setDisplayFrame(pictureOf(source.element, "image"));
    sprite->setFlipX(source.element.flag("flip-x").value_or(false));
    sprite->setFlipY(source.element.flag("flip-y").value_or(false));

    const Size own = sprite->getContentSize();
    const auto size = sizeOf(source);
    // The size is met by scaling: a picture of 50 by 40 with size "100 20" gets the factors 2 and
    // 0.5. Children are still measured against the unscaled content size. The check on the
    // picture's own size keeps the division from meeting a zero.
    if (size && own.width > 0 && own.height > 0) {
        setScale(*sprite, {size->width / own.width, size->height / own.height});
    }
    return sprite;
}

Ref<Node> buildNineSlice(const NodeSource& source) {
    const auto size = sizeOf(source);
    Ref<Node> node = Scale9Sprite::createWithSpriteFrame(pictureOf(source.element, "image"), insetsOf(source.element));
    if (!node) {
        // What stands on a panel keeps its place when the panel's picture is missing.
        node = makeRef<Node>();
        node->setAnchorPoint({0.5f, 0.5f});
    }
    if (size) node->setContentSize(*size);
    return node;
}

Ref<Node> buildLabel(const NodeSource& source) {
    LayoutElement& element = source.element;
    return LabelTTF::create(textOf(element), element.text("font").value_or(""),
                            element.number("font-size").value_or(kDefaultFontSize), sizeOf(source).value_or(Size()),
                            alignmentOf(element), verticalAlignmentOf(element));
}

Ref<Node> buildBitmapLabel(const NodeSource& source) {
    LayoutElement& element = source.element;
    // A missing or empty font is a fault here, while buildLabel() passes an empty name on.
    return LabelBMFont::create(textOf(element), element.requiredText("font"),
                               element.length("width", source.parentSize.width).value_or(0), alignmentOf(element));
}

// Buttons and nested layouts

Node* buttonImage(const NodeSource& source, const char* attribute) {
    SpriteFrame* picture = pictureOf(source.element, attribute);
    // Insets and size are asked for before a missing picture ends the method, so that they count
    // as read all the same.
    const auto insets = insetsOf(source.element);
    const auto size = sizeOf(source);
    if (!picture) return nullptr;
    // Without a size there is nothing to stretch to, so the insets go unused.
    if (!size) return Sprite::createWithSpriteFrame(picture);

    Node* image = Scale9Sprite::createWithSpriteFrame(picture, insets);
    image->setContentSize(*size);
    return image;
}

void addCaption(MenuItem& button, const NodeSource& source) {
    LayoutElement& element = source.element;
    const Size area = button.getContentSize();
    const std::string font = element.text("font").value_or("");
    const float fontSize = element.number("font-size").value_or(kDefaultFontSize);
    const Color3B color = element.color("text-color").value_or(kWhite);
    // Shares refer to the button, and the default is its middle: 100, 30 in a button of 200 by 60.
    const Point at = element.point("text-at", area).value_or(Point{area.width / 2, area.height / 2});
    const Point scale = element.pair("text-scale").value_or(Point{1, 1});
    const auto member = element.text("text-member");
    // The other caption attributes have been asked for by now, so a button without a caption may
    // still carry them. A member name alone makes an empty label, which the owner then receives
    // under that name.
    if (!element.text("text") && !member) return;

    Label* label = nullptr;
    // The extension picks the kind of label; with a ".fnt" font the font size goes unused.
    if (std::filesystem::path(font).extension() == ".fnt") {
        label = LabelBMFont::create(textOf(element), font, 0, TextAlignment::Center);
    } else {
        label = LabelTTF::create(textOf(element), font, fontSize, {}, TextAlignment::Center);
    }
    if (!label) return;
    label->setColor(color);
    label->setPosition(at);
    setScale(*label, scale);
    button.addChild(label);
    // The label's parent is the button, so the button's area goes along as the parent size.
    if (member) source.addMember(*member, *label, area);
}

Ref<Node> buildButton(const NodeSource& source) {
    MenuItemImage* button = MenuItemImage::create();
    button->setNormalImage(buttonImage(source, "image"));
    button->setSelectedImage(buttonImage(source, "pressed-image"));
    button->setDisabledImage(buttonImage(source, "disabled-image"));
    // Set after the images and before the caption, which takes its area from the button's content
    // size.
    if (const auto size = sizeOf(source)) button->setContentSize(*size);
    button->setEnabled(source.element.flag("enabled").value_or(true));
    addCaption(*button, source);
    return button;
}

Ref<Node> buildLayoutButton(const NodeSource& source) {
    const Ref<MenuItem> button = source.owner.createLayoutButton(nestedFileOf(source.element));
    // Acts on false alone; otherwise the button stays as the owner made it.
    if (!source.element.flag("enabled").value_or(true)) button->setEnabled(false);
    return button;
}

Ref<Node> buildNested(const NodeSource& source) {
    return source.owner.createNestedLayout(nestedFileOf(source.element));
}

using Builder = Ref<Node> (*)(const NodeSource&);

// A new kind of element needs a row here. Names have to match exactly, case included.
constexpr std::pair<std::string_view, Builder> kBuilders[] = {
    {"layout", buildPlainNode},
    {"node", buildPlainNode},
    {"layer", buildLayer},
    {"menu", buildMenu},
    {"scroll-view", buildScrollView},
    {"sprite", buildSprite},
    {"nine-slice", buildNineSlice},
    {"label", buildLabel},
    {"bitmap-label", buildBitmapLabel},
    {"button", buildButton},
    {"layout-button", buildLayoutButton},
    {"nested", buildNested},
};

Builder builderOf(const LayoutElement& element) {
    for (const auto& [name, builder] : kBuilders) {
        if (name == element.name()) return builder;
    }
    element.fail("unknown element <" + element.name() + ">");
}

// Runs after the builder, and an absent attribute leaves what the builder set. A position of "50%
// 100%-20" in a parent of 400 by 300 comes to 200, 280.
void applyCommonAttributes(Node& node, const NodeSource& source) {
    LayoutElement& element = source.element;
    if (const auto at = element.point("at", source.parentSize)) node.setPosition(*at);
    if (const auto anchor = element.pair("anchor")) node.setAnchorPoint(*anchor);
    if (const auto scale = element.pair("scale")) setScale(node, *scale);
    if (const auto rotation = element.number("rotation")) node.setRotation(*rotation);
    if (const auto color = element.color("color")) node.setColor(*color);
    if (const auto opacity = element.byte("opacity")) node.setOpacity(*opacity);
    if (const auto visible = element.flag("visible")) node.setVisible(*visible);
    if (const auto z = element.integer("z")) node.setZOrder(*z);
    if (const auto tag = element.integer("tag")) node.setTag(*tag);
}

}  // namespace

Ref<Node> buildNode(const NodeSource& source) {
    Ref<Node> node = builderOf(source.element)(source);
    // A builder may give null, as when a label's font cannot be loaded. The bare node still
    // carries the element's names, position and children.
    if (!node) node = makeRef<Node>();
    applyCommonAttributes(*node, source);
    return node;
}

}  // namespace engine
