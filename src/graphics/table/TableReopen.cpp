#include "graphics/table/TableReopen.h"

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/GameFactory.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/GameScreen.h"
#include "utils/Register.h"

namespace zt {

void TableReopen::reopen(GameScreen& table, const Make& make) {
    auto keep = table.self();
    ExtensionManager::getAds().destroyAd();
    // Closing applies the stored orientation: for this close it is the one the table shows.
    auto& store = Register::getInstance();
    const pf::Value preferred = store.getValue("preferredOrientation");
    store.setValue("preferredOrientation", pf::Value(Screen::isLandscape() ? "landscape" : "portrait"));
    table.close(false);
    if (preferred.isUndefined())
        store.deleteKey("preferredOrientation");
    else
        store.setValue("preferredOrientation", preferred);
    auto fresh = make();
    if (!fresh) return;
    GameFactory::currentGame = fresh;
    if (Screen* root = Screen::rootScreen())
        if (Screen* active = root->getActiveScreen()) active->addScreen(fresh, true);
}

void TableReopen::restart(GameScreen& table, const Make& make) {
    // Only the table lets go of its system: the network stays in the idle mode the next table asks
    // for again, with no time-out restored to the server in between.
    table.localSystem.reset();
    table.canSave = false;
    reopen(table, make);
}

}  // namespace zt
