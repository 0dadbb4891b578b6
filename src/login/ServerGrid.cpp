/*
 * Fills a scroll view with one cell per server, dealt out in turn to a left and a right column.
 * `show` loads the layout and hangs the cells in it, each row lower than the one before, and
 * `install` then wraps the layout in a new container and scrolls to its top. The row height is
 * only known from the cells, so `install` has to come after them.
 */
#include "login/ServerGrid.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ScrollView.h"
#include "layout/LayoutManager.h"
#include "update/UpdateDocuments.h"

namespace {

constexpr char kGreyedButton[] = "loadingScene/u_loginbuttenb3.png";

LayoutContainer* createCell(const GameServer& server) {
    LayoutContainer* cell = LayoutManager::loadLayoutFile("LoadingFrameSever.vlay");
    cell->setMemberText<engine::LabelTTF>("mSeverName", server.name);
    cell->setMemberVisible("mSeverFull", server.state == GameServer::State::Full);
    cell->setMemberVisible("mSeverNew", server.state == GameServer::State::New);
    // Both images are replaced, so that pressing the button of a server that is down does not
    // bring back its usual look.
    if (auto* button = cell->member<engine::MenuItemImage>("mSeverSelected"); button && server.down) {
        button->setNormalImage(engine::Sprite::create(kGreyedButton));
        button->setSelectedImage(engine::Sprite::create(kGreyedButton));
    }
    return cell;
}

/// The rows hang down from `content`, which therefore goes to the top of the new container.
void install(engine::ScrollView& view, engine::Node& content, size_t rows, float rowHeight) {
    const float minimumHeight = view.getContentSize().height;
    // With a minimum of 400, three rows of 80 give a height of 400 and not 240. The content then
    // sits at 400 - 80 = 320, one row below the top.
    const float height = std::max(static_cast<float>(rows) * rowHeight, minimumHeight);
    content.setPosition({0, height - rowHeight});

    engine::Node* container = engine::Node::create();
    container->addChild(&content);
    container->setContentSize({content.getContentSize().width, height});
    view.setContainer(container);
    // Lines up the top edges: a view of 300 over a container of 800 needs an offset of -500.
    view.setContentOffset({0, view.getViewSize().height - height});
}

}  // namespace

void ServerGrid::show(engine::ScrollView& view, const std::vector<const GameServer*>& servers,
                      LayoutContainer::LayoutContainerListener& listener) const {
    LayoutContainer* content = LayoutManager::loadLayoutFile(file);
    engine::Node* const columns[] = {content->member(leftColumn), content->member(rightColumn)};
    // When a needed column is missing no cell is made, but `install` still replaces the old
    // content.
    const bool canList = columns[0] && (columns[1] || !needsRightColumn);
    float rowHeight = 0;
    for (size_t index = 0; canList && index < servers.size(); ++index) {
        engine::Node* column = columns[index % 2];
        if (!column) continue;
        LayoutContainer* cell = createCell(*servers[index]);
        cell->setListener(&listener, servers[index]->id);
        rowHeight = cell->getContentSize().height;
        // Even indexes go left and odd ones right: index 5 is in the right column, in row 2, at -2
        // times the row height.
        const size_t row = index / 2;
        cell->setPositionY(-rowHeight * static_cast<float>(row));
        column->addChild(cell);
    }
    // The number of rows is rounded up, so five servers take three.
    install(view, *content, (servers.size() + 1) / 2, rowHeight);
}
