/*
 * Builds the facts the engine gets in the running app: the base part is read first, then the Sueca
 * hooks are set as lambdas that look their answers up when called, not when the facts are made.
 */
#include "sueca/system/SuecaFacts.h"

#include "game/AvatarBotChooser.h"
#include "savegame/SaveGame.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

SuecaFacts SuecaFacts::fromApp() {
    SuecaFacts f;
    f.readFromApp();
    f.tutorialSwitch = [] {
        // On by default only outside production.
        return RemoteConfigFirebase::isConfEnabled("SUECA_TUTORIAL_ENABLED",
                                                   AppShell::getEnviroment() != "prod");
    };
    f.clearStoreKey = [](const std::string& key) {
        // The null is saved at once, so the cleared key does not wait for a later save.
        Register::getInstance().setValue(key, pf::Value::null());
        Register::getInstance().save();
    };
    f.deleteSaves = [] { SaveGame::deleteAllSavesFromGametype("SUECA"); };
    f.selectedGameType = [] { return CoreServices::selectedGameType(); };
    f.botCount = [] { return AvatarBotChooser::offlineBotsLength("SUECA"); };
    return f;
}

}  // namespace zt
