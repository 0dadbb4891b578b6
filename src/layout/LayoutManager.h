#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "layout/BasePage.h"

class ScriptContentBase;

/// The pages by name, and pools of loaded layouts for reuse.
class LayoutManager : public Singleton<LayoutManager>, public engine::Trackable {
public:
    static LayoutManager* getInstance() { return Get(); }

    /// A name that is taken keeps its page, and a box says so. Always true.
    bool registerPage(const std::string& name, BasePage* page);
    void unRegisterPage(const std::string& name) { mPages.erase(name); }
    /// Null when no page has the name.
    BasePage* getPage(const std::string& name) const;

    /// The page registered under `Page::kName`, if it is a `Page`.
    template <class Page>
    Page* getPage() const {
        return dynamic_cast<Page*>(getPage(Page::kName));
    }

    /// A pooled layout that nobody else holds, with no listener and its auto-play timeline started again; or else a
    /// new one, which joins the pool.
    LayoutContainer* createAndLoad(const std::string& file);
    /// The same, from a pool of the scripts' list items.
    ScriptContentBase* createAndLoad2(const std::string& file);
    /// Drops the unused layouts of `createAndLoad`.
    void purgeCachedData();

    /// These load a layout that belongs to no pool.
    static LayoutContainer* loadLayoutFile(const std::string& file);
    static LYTFileNew* loadLYTFileNew(const std::string& file);

private:
    template <class Container>
    using Pool = std::map<std::string, std::vector<engine::Ref<Container>>>;

    std::map<std::string, engine::Ref<BasePage>> mPages;
    Pool<LayoutContainer> mLayoutPool;
    Pool<ScriptContentBase> mScriptItemPool;
};

/// Makes a page and registers it under `Page::kName` as the library loads:
///
///     const PageRegistration<AboutPage> registration;
template <class Page>
struct PageRegistration {
    PageRegistration() { LayoutManager::Get()->registerPage(Page::kName, engine::makeRef<Page>().get()); }
};
