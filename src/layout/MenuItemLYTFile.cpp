/*
 * Plays a timeline of the face for each change of the button's state, and turns the end of the
 * release timeline into the click. Methods that change the state let the base class act, then ask
 * `play`, with `playAtRest` as the fallback where the face lacks the timeline. While
 * `mAwaitsReleaseEnd` is set, `play` refuses everything, so no other state cuts the release short
 * before `onAnimationDone` delivers the click.
 */
#include "layout/MenuItemLYTFile.h"

#include "engine/host/MessageBox.h"

namespace {

constexpr int kFaceTag = 100;

constexpr char kNormal[] = "Normal";
constexpr char kPressed[] = "TouchBegin";
constexpr char kReleased[] = "TouchEnd";
constexpr char kCancelled[] = "DragEnd";
constexpr char kDisabled[] = "Disable";

}  // namespace

LYTFileNew* MenuItemLYTFile::getFace() const { return dynamic_cast<LYTFileNew*>(getChildByTag(kFaceTag)); }

void MenuItemLYTFile::setFace(LYTFileNew* face) {
    // The face passed in may be the current one, which the removal could otherwise destroy.
    const engine::Ref<LYTFileNew> keepAlive(face);
    removeChildByTag(kFaceTag);
    // Left set, this would make `play` refuse the new face's timelines.
    mAwaitsReleaseEnd = false;
    if (!face) return engine::showMessageBox("Failed to load vlay file!", "error");
    if (!face->hasAnimation(kNormal)) {
        engine::showMessageBox("vlay menu item does NOT have a timeline \"normal\"! file:   " + face->getLYTFileName(),
                               "error");
    }
    face->setListener(this);
    setContentSize(face->getContentSize());
    addChild(face, 0, kFaceTag);
    play(kNormal);
}

void MenuItemLYTFile::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    playAtRest();
}

void MenuItemLYTFile::selected() {
    MenuItem::selected();
    play(kPressed);
}

void MenuItemLYTFile::unselected() {
    MenuItem::unselected();
    if (play(kReleased)) {
        mAwaitsReleaseEnd = true;
    } else {
        playAtRest();
    }
}

void MenuItemLYTFile::cancelled() {
    MenuItem::unselected();
    if (!play(kCancelled)) playAtRest();
}

void MenuItemLYTFile::activate() {
    if (!mAwaitsReleaseEnd) MenuItem::activate();
}

void MenuItemLYTFile::cleanup() {
    mAwaitsReleaseEnd = false;  // The timeline ends here, unreported.
    MenuItem::cleanup();
}

void MenuItemLYTFile::onAnimationDone(const std::string& timeline, LYTFileNew& /*node*/) {
    if (timeline == kReleased && mAwaitsReleaseEnd) {
        const engine::Ref<MenuItemLYTFile> keepAlive(this);
        MenuItem::activate();
        // Still set during the click, so a callback that disables the item starts no timeline;
        // `playAtRest` then picks by the state it left.
        mAwaitsReleaseEnd = false;
        playAtRest();
    } else if (timeline == kCancelled) {
        playAtRest();
    }
}

bool MenuItemLYTFile::play(const std::string& timeline) {
    LYTFileNew* face = getFace();
    if (mAwaitsReleaseEnd || !face || !face->hasAnimation(timeline)) return false;
    face->runAnimation(timeline);
    return true;
}

void MenuItemLYTFile::playAtRest() {
    if (isEnabled() || !play(kDisabled)) play(kNormal);
}
