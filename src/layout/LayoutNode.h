#pragma once

#include <map>
#include <string>

#include "engine/layout/LayoutOwner.h"
#include "tables/MemberLookup.h"

class LYTFileNew;

namespace engine {
class TimelineManager;
}

/// A node that shows a layout file and keeps its members, selectors and timelines. Its two kinds, `LayoutContainer`
/// and `LYTFileNew`, differ in whom they tell about clicks and timeline ends.
class LayoutNode : public engine::Node, public engine::LayoutOwner, public MemberLookup {
public:
    ~LayoutNode() override;

    /// Loaded means having any child, whatever file was named.
    bool getLoaded() const { return getChildrenCount() > 0; }
    /// Drops the members, selectors and timelines, and removes all children.
    virtual void unload();

    engine::Node* getVariable(const std::string& name) const override;

    /// The member of that name if it is a `Kind`, else null.
    template <class Kind = engine::Node>
    Kind* member(const std::string& name) const {
        return dynamic_cast<Kind*>(getVariable(name));
    }

    /// These skip a member that is missing or of another kind.
    template <class Label>
    void setMemberText(const std::string& name, const std::string& text) const {
        if (Label* label = member<Label>(name)) label->setString(text);
    }
    void setMemberVisible(const std::string& name, bool visible) const;
    /// Gives a sprite the picture of a file; an empty name gives it none.
    void setMemberImage(const std::string& name, const std::string& file) const;

    bool hasAnimation(const std::string& name) const;
    /// In seconds; 0 for an unknown name.
    float getAnimationLength(const std::string& name) const;
    void playAutoPlaySequence();

    void assignMember(const std::string& name, engine::Node& node) override;
    engine::MenuItem::Callback resolveSelector(const std::string& name, engine::MenuItem& sender) override;
    engine::Ref<engine::Node> createNestedLayout(const std::string& file) override;
    engine::Ref<engine::MenuItem> createLayoutButton(const std::string& faceFile) override;

protected:
    /// Adds the file's root as a child, takes its size and returns it. Null when the file cannot be read.
    engine::Node* addLayout(const std::string& file);
    /// Null until a file is loaded.
    engine::TimelineManager* timelines() const { return mTimelines.get(); }
    const std::map<std::string, engine::Ref<engine::Node>>& members() const { return mMembers; }
    /// A list of the members and selectors, for whoever writes a script against the layout.
    std::string describe(const std::string& heading) const;

    /// The node stays alive to the end of these, whatever they unload or remove.
    virtual void handleClick(const std::string& selector, engine::MenuItem& sender) = 0;
    virtual void handleTimelineEnd(const std::string& name) = 0;

    /// Called for a layout nested in this one, before it loads.
    virtual void adoptNested(LYTFileNew& /*nested*/) {}

private:
    engine::Ref<LYTFileNew> loadNested(const std::string& file);
    void dropTimelines();

    engine::Ref<engine::TimelineManager> mTimelines;
    std::map<std::string, engine::Ref<engine::Node>> mMembers;  ///< By name in lower case.
    std::map<const engine::MenuItem*, std::string> mSelectors;
};
