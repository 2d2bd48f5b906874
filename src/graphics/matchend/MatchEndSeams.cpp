/*
 * Fills the hook tables of the screens, the table, the user record and the core services with
 * lambdas that lead to the match-end and stake-level classes. Callers go through the hooks and
 * need not know those classes. Most lambdas check the screen they get, or the active one, by a
 * dynamic cast and do nothing when it is another kind. install() has to run before a hook is used.
 */
#include "graphics/matchend/MatchEndSeams.h"

#include "game/DIVUUser.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/matchend/BetProposeScreen.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/MatchEndClips.h"
#include "graphics/matchend/RankeadaProScreen.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CustomGameOverlay.h"
#include "graphics/matchend/cosmetics/CustomItemsSelection.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TablePanels.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/ScreenServices.h"

namespace zt {

void MatchEndSeams::install() {
    MatchEndClips::registerAll();
    // A copy of the current hooks: only the members assigned below change, the others keep their
    // values, and nothing takes effect until ScreenHooks::set gets the copy back.
    auto h = ScreenHooks::hooks();
    h.newFinalScreen = [](Screen& screen, const pf::MapPtr& gameInfo) -> ScreenHooks::ScreenPtr {
        auto* table = dynamic_cast<GameScreen*>(&screen);
        // A final screen is built from a table, so for any other screen the caller gets null.
        if (!table) return nullptr;
        return GameFinalScreen::fromMatchInfo(*table, gameInfo);
    };
    h.trainingPrize = [] { return BotDificultyDialog::getCurrentPrize(); };
    h.newBetProposeScreen = [](Screen& screen, const std::string& playerId, const pf::MapPtr& aliases,
                               const std::string& myPlayerId, const pf::MapPtr& bets,
                               int betValue) -> pf::DisplayObjectPtr {
        // The vote takes a shared pointer to the table, which is why it comes from self() and not
        // from the reference.
        auto table = std::dynamic_pointer_cast<GameScreen>(screen.self());
        auto vote = std::make_shared<BetProposeScreen>(playerId, aliases, myPlayerId, bets, betValue, table);
        vote->open();
        return vote;
    };
    h.rankeadaProPlayNow = [](Screen& lobby) {
        if (auto* levels = dynamic_cast<RankeadaProScreen*>(&lobby)) levels->playNowClicked();
    };
    ScreenHooks::set(h);
    // Every new balance refreshes the stake levels on top.
    CoinsManager::refreshStakeRooms = [] {
        // With no active screen, or one of another kind, the cast gives null and the refresh is
        // skipped.
        if (auto* levels = dynamic_cast<RankeadaProScreen*>(Screen::activeScreen())) levels->updateRooms();
    };
    // Assigned straight into the hooks, with no set call. The result tells the caller whether a
    // stake lobby was on top to enter the level.
    ScreenServices::hooks().enterRankeadaProLevel = [](const std::string& level) {
        auto* levels = dynamic_cast<RankeadaProScreen*>(Screen::activeScreen());
        if (!levels) return false;
        levels->enterRoomImpl(level);
        return true;
    };
    auto menu = GameMenuSeams::hooks();
    menu.newCustomGameOverlay = [](GameScreen& table,
                                   std::function<void()> onClosed) -> pf::DisplayObjectPtr {
        // onClosed moves into the chooser, and init() runs before it is handed out, so the table
        // receives it ready to use.
        auto chooser = std::make_shared<CustomGameOverlay>(
            std::dynamic_pointer_cast<GameScreen>(table.self()), std::move(onClosed));
        chooser->init();
        return chooser;
    };
    menu.closeCustomGameOverlay = [](const pf::DisplayObjectPtr& chooser) {
        if (auto c = std::dynamic_pointer_cast<CustomGameOverlay>(chooser)) c->onClose();
    };
    GameMenuSeams::set(menu);
    // Emojis the table receives while its end-of-match screen is up rise on that screen.
    auto panels = TablePanels::hooks();
    // The table's looks icon opens the looks chooser over the table, a new one each time.
    panels.itemSelection = [](GameScreen& table, const pf::DisplayObjectPtr& icon) -> pf::DisplayObjectPtr {
        auto chooser = std::make_shared<CustomItemsSelection>(table.gameType);
        chooser->initInGame(icon, table);
        // The caller gets the chooser's display clip, not the chooser object itself.
        return chooser->customItemsSelection;
    };
    panels.showEmojiFinalScreen = [](Screen& end, const std::string& code, const std::string& seat) {
        if (auto* s = dynamic_cast<GameFinalScreen*>(&end)) s->showEmojiFinalScreen(code, seat);
    };
    TablePanels::set(panels);
    // The owned-item tests of the user record look items up in the store's lists.
    auto& user = DIVUUser::hooks();
    user.forSaleCards = [] { return CosmeticCatalogue::getForSaleCards(); };
    user.forSaleTable = [] { return CosmeticCatalogue::getForSaleTable(); };
    user.forSaleDomino = [] { return CosmeticCatalogue::getForSaleDomino(); };
    auto core = CoreServices::hooks();
    // Read at each call, so the services see the level as it is then, not as it was at install.
    core.lastRankeadaProLevel = [] { return RankeadaProScreen::lastRankeadaProLevel; };
    CoreServices::set(core);
}

}  // namespace zt
