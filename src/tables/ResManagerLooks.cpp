/*
 * Dresses the members of a page: colours and frames by quality, icons of any size, and the state
 * of tabs. Members are found by name through the layout and then tested for their kind with
 * dynamic_cast, which also gives null for a null member, so most setters need no separate check.
 * File names and colours come from settings whose key ends in the quality. The tab functions work
 * on buttons directly and reach the captions through the button's parents.
 */
#include "core/Language.h"
#include "core/VaribleManager.h"
#include "core/text/StringConverter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/MenuItemSprite.h"
#include "tables/ResManager.h"

using engine::MenuItemImage;
using engine::Node;
using engine::Sprite;

namespace {

constexpr float kIconWidth = 81;

enum CaptionTag { kUnselectedCaption = 119, kSelectedCaption = 120 };

// Quality 2 reads the key ending in "2"; 0 or 7 reads the one ending in "4".
std::string settingFor(const char* key, int quality) {
    const int known = quality >= 1 && quality <= 5 ? quality : 4;
    return VaribleManager::Get()->getSetting(key + std::to_string(known));
}

/// Shows the image in a sprite, or in an image button at rest. An image that cannot be loaded changes nothing.
void showImage(Node* member, const std::string& file) {
    if (auto* button = dynamic_cast<MenuItemImage*>(member)) {
        if (Sprite* image = Sprite::create(file)) button->setNormalImage(image);
    } else if (auto* sprite = dynamic_cast<Sprite*>(member)) {
        if (auto* texture = engine::TextureCache::instance().addImage(file)) sprite->setTexture(texture);
    }
}

// Reports a missing member in a box and still returns null, so the caller has to stop by itself.
Node* requireMember(const MemberLookup& layout, const std::string& name, const std::string& complaint) {
    Node* member = layout.getVariable(name);
    if (!member) showTitledMessageBox(complaint + name);
    return member;
}

void showCaption(MenuItemImage* tab, CaptionTag shown) {
    // The captions are siblings of the menu, not of the tab, hence the two steps up. A null tab or
    // one outside a menu ends here.
    Node* menu = tab ? tab->getParent() : nullptr;
    Node* holder = menu ? menu->getParent() : nullptr;
    if (!holder) return;
    // Both captions are set in one pass, so showing one also hides the other.
    for (const CaptionTag tag : {kUnselectedCaption, kSelectedCaption}) {
        auto* caption = dynamic_cast<engine::LabelTTF*>(holder->getChildByTag(tag));
        if (caption) caption->setVisible(tag == shown);
    }
}

/// Tabs overlap, so those before the selected one have a picture of their own: the disabled image.
void showAsEarlierTab(MenuItemImage& tab) {
    // Both images are needed: hiding the normal one with no disabled one to show would leave the
    // tab blank.
    if (!tab.getDisabledImage() || !tab.getNormalImage()) return;
    tab.getDisabledImage()->setVisible(true);
    tab.getNormalImage()->setVisible(false);
}

}  // namespace

void ResManager::setLabelColorByQuality(const MemberLookup& layout, const std::string& member, int quality) const {
    if (auto* label = dynamic_cast<engine::Label*>(layout.getVariable(member))) {
        label->setColor(StringConverter::parseColor3B(settingFor("LabelColor_Quality", quality)));
    }
}

void ResManager::setFrameColorByQuality(const MemberLookup& layout, const std::string& member, int quality) const {
    showImage(layout.getVariable(member), settingFor("FrameNormal_ImageFile", quality));
}

void ResManager::setBigFrameTextureByQuality(const MemberLookup& layout, const std::string& member, int quality) const {
    const std::string file = settingFor("Card_ImageFile", quality);
    Node* card = layout.getVariable(member);
    showImage(card, file);
    // The pressed state gets a sprite of its own, apart from the one that showImage() made for the
    // button at rest.
    if (auto* button = dynamic_cast<MenuItemImage*>(card)) button->setSelectedImage(Sprite::create(file));
}

bool ResManager::setDynamicIconTex(const MemberLookup& layout, const std::string& frameMember,
                                   const std::string& iconMember, const std::string& imageFile) const {
    Node* frame = requireMember(layout, frameMember, "Failed to find frame variable:");
    const bool isPicture = dynamic_cast<MenuItemImage*>(frame) || dynamic_cast<Sprite*>(frame);
    // A null frame fails both casts and leaves here, before its scale is read. A frame scaled to 0
    // would make the icon vanish, so it is refused.
    if (!isPicture || frame->getScaleX() == 0) return false;

    // This sprite is never shown; it only loads the file and supplies the texture and its width.
    // It is loaded before the icon is looked up, so a bad image leaves the icon as it was.
    const Sprite* image = Sprite::create(imageFile);
    if (!image) return false;

    Node* icon = requireMember(layout, iconMember, "Failed to find icon variable:");
    if (auto* sprite = dynamic_cast<Sprite*>(icon)) {
        sprite->setTexture(image->getTexture());
        // With a frame scale of 0.5 and an image 162 wide, the scale is 0.5 * 81 / 162 = 0.25,
        // which shows it 40.5 wide, just like an 81-pixel icon at 0.5. Only the width is fitted;
        // the height follows the image's proportions.
        sprite->setScale(frame->getScaleX() * kIconWidth / image->getContentSize().width);
    }
    return icon != nullptr;
}

void ResManager::setTabLabelSelected(MenuItemImage* tab) const { showCaption(tab, kSelectedCaption); }

void ResManager::setTabLabelUnselected(MenuItemImage* tab) const { showCaption(tab, kUnselectedCaption); }

void ResManager::setTabLabelAdapte(const std::map<int, MenuItemImage*>& tabsByPosition, int selected) const {
    for (const auto& [position, tab] : tabsByPosition) {
        if (!tab) continue;
        if (position == selected) {
            tab->selected();
            setTabLabelSelected(tab);
        } else {
            tab->unselected();
            // With tab 3 selected, tabs 1 and 2 show their disabled image and tabs 4 and 5 do not.
            // This follows unselected() so that its choice of image is the last one made.
            if (position < selected) showAsEarlierTab(*tab);
            setTabLabelUnselected(tab);
        }
    }
}

void ResManager::setTabLabelAdapte(MenuItemImage* tab1, MenuItemImage* tab2, MenuItemImage* tab3, MenuItemImage* tab4,
                                   MenuItemImage* tab5, int selected) const {
    setTabLabelAdapte({{1, tab1}, {2, tab2}, {3, tab3}, {4, tab4}, {5, tab5}}, selected);
}
