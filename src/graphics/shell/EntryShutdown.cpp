// The application root's end: the app shuts down in an order of its own, while the loop still runs.
#include "graphics/shell/Entry.h"

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/NatixAnalyticsExtension.h"
#include "game/GameFactory.h"
#include "game/WebRequest.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/EntryInternal.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/shell/ShellLinks.h"
#include "graphics/shell/UserCredit.h"
#include "savegame/SaveGame.h"
#include "savegame/SimpleWorker.h"
#include "sound/AudiosDownloader.h"
#include "sound/SoundMananger.h"
#include "utils/ExtendedResource.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

using namespace detail::entry;

void Entry::shutDown() {
    entryLogger().info("shutting down");
    // The screens first: they still reach the services and the connection as they close.
    if (Entry* root = getInstance()) {
        root->lifeOwner_.cancelAll();
        root->splashOwner_.cancelAll();
        root->removeAll(true);
    }
    ScreenHooks::hooks().clearLoginScreen();
    GameFactory::currentGame.reset();
    Screen::resetSharedState();
    // The floating video button goes with the screens, not at the process's end.
    AdvertsExtension::watchVideo.reset();
    UserCredit::sideMenu.reset();
    UserCredit::resetRunState();
    // Then the services, while what they draw on and talk to still exists.
    ShellLinks::closeWebView();
    SoundMananger::stopLoop(true);
    // The sounds and the content downloads belong to this run: a later start asks again, from the
    // address configured then.
    AudiosDownloader::reset();
    ExtendedResource::resetInstance();
    WebRequest::cancelAll();
    ShellHooks::hooks().stopNews();
    ExtensionManager::reset();
    NatixAnalyticsExtension::reset();
    SimpleWorker::stopWorker();
    // Then the connection, with its goodbye to the server.
    if (auto* c = DIVUSharedController::getInstance()) c->closeConnection();
    DIVUSharedController::destroyInstance();
    // The saved games and the store reach the disk as the app closes.
    SaveGame::saveFiles();
    Register::getInstance().save();
}

}  // namespace zt
