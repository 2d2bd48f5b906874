#include "graphics/lobby/LobbySeams.h"

#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/ShellHooks.h"

namespace zt {

void LobbySeams::install() {
    auto h = ScreenHooks::hooks();
    h.newGameChoiceScreen = []() -> ScreenHooks::ScreenPtr { return std::make_shared<GameChoiceScreen>(); };
    ScreenHooks::set(h);

    ShellHooks::Hooks s;
    s.updateGameList = [] { GameChoiceScreen::updateGameList(); };
    s.openSignIn = [] { GameChoiceScreen::openSignIn(); };
    s.drawNewsWithoutReloading = [](Screen& screen) {
        auto* lobby = dynamic_cast<GameChoiceScreen*>(&screen);
        if (lobby) lobby->drawNewsWithoutReloading();
        return lobby != nullptr;
    };
    ShellHooks::set(std::move(s));
}

}  // namespace zt
