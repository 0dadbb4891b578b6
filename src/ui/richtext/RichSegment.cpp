#include "ui/richtext/RichSegment.h"

#include "engine/scene/DrawNode.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemFont.h"

using namespace engine;

namespace {

constexpr float kUnderlineRadius = 1;

void addUnderline(Node& label) {
    const Color3B color = label.getColor();
    DrawNode* line = DrawNode::create();
    line->drawSegment({0, 0}, {label.getContentSize().width, 0}, kUnderlineRadius,
                      {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1});
    label.addChild(line);
}

void coverWithButton(Node& label, std::function<void()> onClick) {
    MenuItem* item = MenuItemFont::create(" ", [onClick = std::move(onClick)](MenuItem&) { onClick(); });
    if (!item) return;
    item->setAnchorPoint({0, 0});
    item->setContentSize(label.getContentSize());

    Menu* menu = Menu::createWithItem(item);
    menu->setAnchorPoint({0, 0});
    menu->setPosition({0, 0});
    label.addChild(menu);
}

}  // namespace

LabelTTF* createRichSegment(const std::string& text, const RichTextStyle& style, std::function<void()> onClick) {
    LabelTTF* label = LabelTTF::create(text, style.fontName, style.fontSize, {}, TextAlignment::Center,
                                       VerticalTextAlignment::Top, style.styleFlag);
    if (!label) return nullptr;
    label->setAnchorPoint({0, 0});
    label->setColor(style.color);
    if (style.underline) addUnderline(*label);
    if (onClick) coverWithButton(*label, std::move(onClick));
    return label;
}
