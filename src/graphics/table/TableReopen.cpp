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
    table.setTableSystem(nullptr);
    table.canSave = false;
    reopen(table, make);
}

}  // namespace zt
