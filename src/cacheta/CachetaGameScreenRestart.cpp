// The rummy table's restarts: a turn of the screen during an offline game hands the running engine to
// a fresh table in the new orientation; a staff restart (typed into the chat) opens a fresh table with
// a new game.
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaTableLog.h"
#include "cacheta/system/CachetaSystem.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableReopen.h"
#include "platform/tween/Timeline.h"
#include "utils/Register.h"

namespace zt {

// Without an engine, during the lesson or before the game has begun, the base class handles the
// turn. Otherwise the design space is flipped first, because the ad settings here and
// reinitGameScreen both read the new orientation from Screen::isLandscape().
void CachetaGameScreen::changeGameOrientation(pf::Event* e) {
    if (!engine || enableTutorial || !hasGameBegan()) {
        GameScreen::changeGameOrientation(e);
        return;
    }
    DesignSpace::setLandscape(!Screen::isLandscape());
    auto& ads = ExtensionManager::getAds();
    if (Screen::isLandscape()) {
        ads.destroyAd();
        ads.setGlobalBannerEnabled(false);
    } else {
        ads.setGlobalBannerEnabled(true);
    }
    if (animTimeline) animTimeline->kill();
    for (Cards* list : {&southHandList, &northHandList, &westHandList, &eastHandList}) list->clear();
    reinitGameScreen(true);
}

// With true the running engine moves to the fresh table through `held`; with false `held` is null
// and the fresh table gets no engine to go on with.
void CachetaGameScreen::reinitGameScreen(bool changeOrientation) {
    // The table keeps hold of itself, since its members are still read while it is being replaced.
    auto keep = self();
    std::shared_ptr<CachetaSystem> held = changeOrientation ? engine : nullptr;
    // Detached before the pointer is dropped, so an engine that lives on in `held` does not keep
    // the old table as its gui.
    if (engine) engine->setGui({});
    engine.reset();
    auto& store = Register::getInstance();
    // Read before changeOri and written back at the end, an undefined value by deleting the key,
    // so turning the screen during a game leaves the stored preference as it was.
    const pf::Value preferred = store.getValue("preferredOrientation");
    const std::string now = Screen::isLandscape() ? "landscape" : "portrait";
    if (changeOrientation) {
        if (Entry* entry = Entry::getInstance()) entry->changeOri(true);
        store.setValue("preferredOrientationInGame", now);
    }
    std::shared_ptr<CachetaGameScreen> fresh;
    TableReopen::restart(*this, [this, held, &fresh]() -> std::shared_ptr<GameScreen> {
        if (!DIVUUser::getInstance()) createFakeUser();
        fresh = GameScreen::make<CachetaGameScreen>(gameType, roomType, playerId, extraArgs, autoBot, false,
                                                    held);
        return fresh;
    });
    // A staff restart ends here and touches neither orientation key.
    if (!changeOrientation) return;
    if (preferred.isUndefined())
        store.deleteKey("preferredOrientation");
    else
        store.setValue("preferredOrientation", preferred);
    store.save();
    // The stage's sides are read again once the device has turned, and kept from turning back.
    if (fresh)
        fresh->owner().delayedCall(0.5, [] {
            if (Entry* entry = Entry::getInstance()) entry->initScreenSize();
            if (Screen* root = Screen::rootScreen())
                if (Screen* active = root->getActiveScreen()) Screen::scaleObj(active);
            Entry::lockOrientationChange();
        });
}

void CachetaGameScreen::restartAfterQueue(double seconds) {
    // Waits its turn in the table's queue, whereas restartLater runs on a delayed call of its own.
    queue(seconds, [this] { reinitGameScreen(false); });
}

void CachetaGameScreen::restartLater(double seconds) {
    owner().delayedCall(seconds, [this] { reinitGameScreen(false); });
}

void CachetaGameScreen::userMessage(const std::string& userName, const std::string& msg,
                                    const std::string& pos) {
    GameScreen::userMessage(userName, msg, pos);
    if (pos == myPlayerPos) staff_.run(msg);
}

// Returns true when the running game is shown here. Engine, gui, game type and table system are
// all set before refresh; if it fails, gui, system and engine are taken back so that a new game
// can start.
bool CachetaGameScreen::continueLocalSystem(const std::shared_ptr<CachetaSystem>& running) {
    engine = running;
    attachEngine();
    running->setGui(TableEngineLink::tableOf(*this));
    running->setGameType(gameType);
    setTableSystem(running);
    enableTutorial = CachetaSystem::needShowTutorial(gameType, running->facts());
    if (running->refresh()) return true;
    cachetaTableLog().warn("the running game could not be shown on the new table; a new game starts");
    running->setGui({});
    setTableSystem(nullptr);
    engine.reset();
    return false;
}

}  // namespace zt
