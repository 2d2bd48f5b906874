#include "app/FriendsAppSeams.h"

#include "graphics/achievements/AchievementScreen.h"
#include "graphics/chat/messaging/FriendListScreen.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/performance/DesemprenhoScreen.h"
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
    // The player card's performance button shows the nick on the card.
    UserInteractionScreen::Road card;
    card.openPerformance = [](Screen& from, const std::string& nick) {
        // On top of the card, which stays as it is beneath.
        from.addScreen(std::make_shared<DesemprenhoScreen>(nick), true);
    };
    card.openAchievements = [](const std::string& game) {
        if (Screen* a = Screen::activeScreen())
            a->addScreen(std::make_shared<AchievementScreen>(game.empty() ? "APP" : game));
    };
    UserInteractionScreen::setRoad(std::move(card));
}

}  // namespace zt
