#pragma once

#include <string>

#include "engine/widgets/MenuItem.h"

namespace engine {

/// A menu item that shows one node for each state, behind its other children. It is as large as its normal image,
/// which it shows darkened in a state that has no image of its own.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite();

    Node* getNormalImage() const { return mNormal.get(); }
    Node* getSelectedImage() const { return mSelected.get(); }
    Node* getDisabledImage() const { return mDisabled.get(); }
    /// Null takes the state's image away.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replace(mSelected, image); }
    void setDisabledImage(Node* image) { replace(mDisabled, image); }

protected:
    void showState() override;

private:
    void replace(Ref<Node>& slot, Node* image);

    Ref<Node> mImages = makeRef<Node>();  ///< Their parent, which does the darkening and so leaves their colours alone.
    Ref<Node> mNormal;
    Ref<Node> mSelected;
    Ref<Node> mDisabled;
};

/// A sprite menu item made from pictures.
class MenuItemImage : public MenuItemSprite {
public:
    /// Each name is that of a sprite frame or a picture file, or empty for none.
    static MenuItemImage* create(const std::string& normal = "", const std::string& selected = "",
                                 const std::string& disabled = "");
};

}  // namespace engine
