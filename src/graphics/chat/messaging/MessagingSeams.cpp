#include "graphics/chat/messaging/MessagingSeams.h"

#include "connection/DIVUSharedController.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FalatrixClips.h"
#include "graphics/shell/ShellHooks.h"

namespace zt {

void MessagingSeams::install() {
    FalatrixClips::registerAll();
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
