/*
 * Keeps pages by name and hands out loaded layouts, reusing those that only its pools still hold.
 * Reference counts alone decide what is free, so nothing has to be given back: a layout returns to
 * use once its last outside holder lets go. Each file has its own list in each of the two pools.
 * The static loaders bypass the pools.
 */
#include "layout/LayoutManager.h"

#include <algorithm>

#include "core/Language.h"
#include "layout/LYTFileNew.h"
#include "layout/ScriptContentBase.h"

using engine::Ref;

namespace {

template <class Container>
bool isFree(const Ref<Container>& pooled) {
    // The one reference is the pool's own.
    return pooled->referenceCount() == 1;
}

template <class Container>
Container* takeOrLoad(std::vector<Ref<Container>>& pool, const std::string& file) {
    const auto free = std::find_if(pool.begin(), pool.end(), isFree<Container>);
    if (free != pool.end()) {
        (*free)->setListener(nullptr);
        (*free)->playAutoPlaySequence();
        // The caller gets a plain pointer and must take a reference, for instance by adding the
        // container to a parent. Until then the container still counts as free, and another
        // request for the file may return it again.
        return free->get();
    }
    Container* container = Container::create();
    container->loadVlayFile(file);
    pool.emplace_back(container);
    return container;
}

}  // namespace

bool LayoutManager::registerPage(const std::string& name, BasePage* page) {
    // `emplace` leaves an existing entry as it is, so the first page keeps the name. A null page
    // is skipped without a message.
    if (page && !mPages.emplace(name, page).second) {
        showTitledMessageBox("ERROR! Page name redefined!!");
    }
    return true;
}

BasePage* LayoutManager::getPage(const std::string& name) const {
    const auto found = mPages.find(name);
    return found == mPages.end() ? nullptr : found->second.get();
}

LayoutContainer* LayoutManager::createAndLoad(const std::string& file) { return takeOrLoad(mLayoutPool[file], file); }

ScriptContentBase* LayoutManager::createAndLoad2(const std::string& file) {
    return takeOrLoad(mScriptItemPool[file], file);
}

void LayoutManager::purgeCachedData() {
    for (auto& [file, pool] : mLayoutPool) {
        // Layouts in use stay pooled and can be reused later. The pool of script items is not
        // touched.
        pool.erase(std::remove_if(pool.begin(), pool.end(), isFree<LayoutContainer>), pool.end());
    }
}

LayoutContainer* LayoutManager::loadLayoutFile(const std::string& file) {
    LayoutContainer* container = LayoutContainer::create();
    container->loadVlayFile(file);
    return container;
}

LYTFileNew* LayoutManager::loadLYTFileNew(const std::string& file) {
    LYTFileNew* node = LYTFileNew::create();
    node->setLYTFileName(file);
    node->load(true);
    return node;
}
