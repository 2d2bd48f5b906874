#include "app/FriendsAppSeams.h"

#include "graphics/chat/messaging/FriendListScreen.h"
#include "graphics/lobby/SearchScreen.h"
#include "platform/display/Stage.h"

namespace zt {

void FriendsAppSeams::install() {
    FriendListScreen::Road r;
    r.openPlayerSearch = [](Screen&) {
        auto* stage = Screen::getStage();
        if (!stage) return;
        auto panel = std::make_shared<SearchScreen>();
        panel->scale();
        stage->addChild(panel);
    };
    FriendListScreen::setRoad(std::move(r));
}

}  // namespace zt
