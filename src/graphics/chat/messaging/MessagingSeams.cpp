#include "graphics/chat/messaging/MessagingSeams.h"

#include "connection/DIVUSharedController.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FalatrixClips.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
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
