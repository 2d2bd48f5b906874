/*
 * Fills two sets of callbacks, the app-wide screen hooks and the player card's road, so that
 * screens can open the card, the friend list and messaging through them. Clips are registered
 * first, then the hooks are set, then the road. The nick filter runs inside the card hook, at each
 * tap.
 */
#include "graphics/chat/messaging/FriendsSeams.h"

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
#include "graphics/chat/messaging/FriendListScreen.h"
#include "graphics/chat/messaging/FriendsClips.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameMenu.h"

namespace zt {

bool FriendsSeams::cardMayOpen(const std::string& nick) {
    // The exact nick "bot" is refused, and so is "bot-" at any position: "x-bot-3" fails, "robot"
    // passes.
    if (nick.empty() || nick == "bot" || nick.find("bot-") != std::string::npos) return false;
    auto user = DIVUUser::getInstance();
    if (!user || user->id == "-1") return false;
    Screen* active = Screen::activeScreen();
    return active && !active->is(ScreenKind::UserInteraction);
}

void FriendsSeams::install() {
    FriendsClips::registerAll();
    // Starting from the current hooks keeps those this method does not assign, openMessaging among
    // them, which the road below looks up at call time.
    ScreenHooks::Hooks h = ScreenHooks::hooks();
    h.openPlayerCard = [](const std::string& nick) {
        if (cardMayOpen(nick)) UserInteractionScreen::open(nick);
    };
    h.openFriendList = [] { FriendListScreen::open(); };
    h.closePlayerCard = [](Screen& card) {
        if (auto* c = dynamic_cast<UserInteractionScreen*>(&card))
            c->closeThis();
        else
            card.close(false);
    };
    ScreenHooks::set(std::move(h));
    UserInteractionScreen::Road r;
    r.changePicture = [] { GameMenu::sendPhoto(); };
    r.openCoinExtract = [] { BottomBar::openCoinExtract(); };
    // The card and the messaging screen open each other.
    r.openMessaging = [](Screen&, const std::string& nick) { ScreenHooks::hooks().openMessaging(nick); };
    r.showConversationIn = [](Screen& screen, const std::string& nick) {
        // False tells the caller that the screen is no messaging screen.
        auto* messaging = dynamic_cast<FalatrixScreen*>(&screen);
        if (!messaging) return false;
        messaging->initChatWith(nick);
        return true;
    };
    UserInteractionScreen::setRoad(std::move(r));
}

}  // namespace zt
