#pragma once

#include <string>

#include "engine/widgets/MenuItem.h"
#include "layout/LYTFileNew.h"

/// A button whose face is a layout, with a timeline for each of its states. When the face has one for the release,
/// the click comes at that timeline's end.
class MenuItemLYTFile : public engine::MenuItem, public LYTFileListener {
public:
    /// Null when the item has none.
    LYTFileNew* getFace() const;
    /// A null face, or one without a "Normal" timeline, is reported in a box.
    void setFace(LYTFileNew* face);

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void cancelled() override;
    void activate() override;
    void cleanup() override;

    void onAnimationDone(const std::string& timeline, LYTFileNew& node) override;

private:
    /// False when the face has no such timeline, or the release is still playing.
    bool play(const std::string& timeline);
    void playAtRest();

    bool mAwaitsReleaseEnd = false;
};
