#include "graphics/chat/messaging/MessagingSeams.h"

#include "connection/DIVUSharedController.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FalatrixClips.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/ShellHooks.h"

namespace zt {

void MessagingSeams::install() {
    FalatrixClips::registerAll();
    auto screens = ScreenHooks::hooks();
    screens.openMessaging = [](const std::string& nick) {
        if (nick.empty())
            FalatrixScreen::open();
        else
            FalatrixScreen::openConversation(nick);
    };
    ScreenHooks::set(std::move(screens));
    // The player card's "send message": the conversation in the messaging screen under the card, else a new
    // one.
    UserInteractionScreen::Road card;
    card.openMessaging = [](Screen& over, const std::string& nick) { FalatrixScreen::openOver(over, nick); };
    card.showConversationIn = [](Screen& screen, const std::string& nick) {
        auto* messaging = dynamic_cast<FalatrixScreen*>(&screen);
        if (!messaging || nick.empty()) return false;
        // The card closes next and the screen, shown again, reopens this conversation.
        messaging->initChatWith(nick);
        return true;
    };
    UserInteractionScreen::setRoad(std::move(card));
    ShellHooks::Hooks h;
    h.connectionServicesStart = [] {
        if (auto* c = DIVUSharedController::getInstance())
            Falatrix::replaceCurrent(*c);
        else
            Falatrix::closeCurrent();
    };
    ShellHooks::set(std::move(h));
}

}  // namespace zt
