#include "app/MenuAppSeams.h"

#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/menu/MenuSeams.h"

namespace zt {

void MenuAppSeams::install() {
    MenuSeams::Hooks h;
    h.newSearchScreen = []() -> pf::DisplayObjectPtr {
        auto panel = std::make_shared<SearchScreen>();
        panel->scale();
        return panel;
    };
    h.closeSearchScreen = [](pf::DisplayObject& search) {
        if (auto* panel = dynamic_cast<SearchScreen*>(&search))
            panel->onClose(nullptr);
        else if (search.parent())
            search.parent()->removeChild(&search);
    };
    h.forgetOnlineCounts = [] { GameChoiceScreen::onlineMap.reset(); };
    MenuSeams::set(std::move(h));
}

}  // namespace zt
