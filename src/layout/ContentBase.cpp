/*
 * Loads an item's layout and listens to it before having the subclass fill it, so `refreshContent`
 * can count on the container.
 */
#include "layout/ContentBase.h"

#include "layout/LayoutManager.h"

void ContentBase::init() {
    mContainer = LayoutManager::loadLayoutFile(getVlayFileName());
    mContainer->setListener(this);
    refreshContent();
}
