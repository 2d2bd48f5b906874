/*
 * Brings the app up on a stage and takes it down again. Starting registers the clips, installs the
 * hooks through which the features reach each other, and then shows a preloader whose callback
 * creates the main class. The clips are registered once in the life of the process, while the
 * hooks are installed anew at each start. Shutting down ends the shell before it drops the state
 * the games share.
 */
#include "app/AppStart.h"

#include "app/AppGames.h"
#include "app/FriendsAppSeams.h"
#include "app/LobbyLinks.h"
#include "app/MenuAppSeams.h"
#include "app/NewsSeams.h"
#include "app/RatingSeams.h"
#include "app/RewardSeams.h"
#include "app/ServiceSeams.h"
#include "app/StoreAppSeams.h"
#include "bingo/BingoAudiosDownloader.h"
#include "extension/NativeServices.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/account/AccountClips.h"
#include "graphics/account/AccountSeams.h"
#include "graphics/account/LoginClips.h"
#include "graphics/achievements/AchievementClips.h"
#include "graphics/chat/ChatSeams.h"
#include "graphics/chat/messaging/FriendsSeams.h"
#include "graphics/chat/messaging/MessagingSeams.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/LobbyClips.h"
#include "graphics/lobby/LobbySeams.h"
#include "graphics/lobby/LobbyTableClips.h"
#include "graphics/lobby/LobbyTablesSeams.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/menu/BottomBarClips.h"
#include "graphics/menu/NotificationClips.h"
#include "graphics/performance/PerformanceClips.h"
#include "graphics/profile/AchievementPanelClips.h"
#include "graphics/profile/ProfileClips.h"
#include "graphics/profile/TopProfileHeaderClips.h"
#include "graphics/recap/RecapClips.h"
#include "graphics/report/ReportClips.h"
#include "graphics/rewards/RewardClips.h"
#include "graphics/rules/RulesClips.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ServiceViews.h"
#include "graphics/settings/ConfigClips.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/MainApp.h"
#include "graphics/shell/PreloaderMain.h"
#include "graphics/shell/ShellClips.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/TableClips.h"
#include "graphics/table/TableEndSeams.h"
#include "graphics/trophies/TrophyClips.h"
#include "platform/display/SharedClips.h"
#include "platform/display/Stage.h"
#include "streak/StreakClips.h"
#include "tournament/TournamentSeams.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

// The work sits in the initialiser of a function-local static, so the first call does it and later
// calls return at once, also when the app is started again. Should a registration throw, the
// static stays uninitialised and the next call begins again from the top.
void AppStart::registerClips() {
    static bool done = [] {
        pf::SharedClips::registerAll();
        LoginClips::registerAll();
        AccountClips::registerAll();
        ShellClips::registerAll();
        LobbyClips::registerAll();
        LobbyTableClips::registerAll();
        TableClips::registerAll();
        ProfileClips::registerAll();
        TopProfileHeaderClips::registerAll();
        AchievementPanelClips::registerAll();
        NotificationClips::registerAll();
        BottomBarClips::registerAll();
        ConfigClips::registerAll();
        ReportClips::registerAll();
        RulesClips::registerAll();
        PerformanceClips::registerAll();
        TrophyClips::registerAll();
        AchievementClips::registerAll();
        RecapClips::registerAll();
        RewardClips::registerAll();
        StreakClips::registerAll();
        StoreAppSeams::registerClips();
        // This list is a separate one from the list installGames takes, so the entries are only
        // read here. A game with no clips of its own leaves the function empty and is skipped.
        for (const auto& game : AppGames::all())
            if (game.registerClips) game.registerClips();
        return true;
    }();
    (void)done;
}

// Unlike the clips, this has no once-only guard: each start assigns the hooks again. Keep the
// order when adding a line, since a later install can overwrite a hook set by an earlier one.
void AppStart::installSeams() {
    AccountSeams::install();
    LobbySeams::install();
    LobbyTablesSeams::install();
    MenuAppSeams::install();
    GameMenuSeams::install();
    TableEndSeams::install();
    MatchEndSeams::install();
    installGames();
    ChatSeams::install();
    MessagingSeams::install();
    FriendsSeams::install();
    FriendsAppSeams::install();
    LobbyLinks::install();
    ServiceSeams::install();
    RatingSeams::install();
    TournamentSeams::install();
    RewardSeams::install();
    StoreAppSeams::install();
    // Last: it takes over hooks that earlier seams fill with their defaults.
    NewsSeams::install();
}

// The reference is non-const and the temporary list lives until the loop ends, so an entry can be
// used in place and then given away.
void AppStart::installGames() {
    for (auto& game : AppGames::all()) {
        if (game.install) game.install();
        // A saved match is read (the room choice asks for it) before any table of its game opens.
        if (game.registerSavedClasses) game.registerSavedClasses();
        // This must be the last use of the entry: after the move its functions can no longer be
        // relied on, so install and registerSavedClasses have to run before it.
        GameFactory::registerGame(std::move(game));
    }
    // The bingo voices are the app's, not a hall's: the server's opening of a hall starts them
    // loading while the hall is built, and every later hall plays what they already decoded.
    ScreenHooks::hooks().startBingoAudios = [] { BingoAudiosDownloader::getIntance(); };
}

// The hooks are in place before the preloader exists, so whatever the preloader or the main class
// opens finds them filled. The returned preloader is also held by the stage as its child.
std::shared_ptr<PreloaderMain> AppStart::start(pf::Stage& stage,
                                               std::function<void(const std::shared_ptr<MainApp>&)> onMain) {
    // The remote configuration's readiness fallback counts from here, the app's start.
    RemoteConfigFirebase::startTime();
    registerClips();
    installSeams();
    DIVUUser::registerRecord();
    NativeServices::install();
    ServiceViews::install(stage);
    // The callback may run long after this method has returned, so it holds the stage weakly. If
    // the stage is gone by then, no main class is made and onMain is not called. The stage must
    // already be owned by a shared_ptr for shared_from_this to work.
    std::weak_ptr<pf::Stage> weakStage = std::static_pointer_cast<pf::Stage>(stage.shared_from_this());
    auto preloader = std::make_shared<PreloaderMain>([weakStage, onMain](const std::string&) {
        auto s = weakStage.lock();
        if (!s) return;
        auto main = std::make_shared<MainApp>();
        s->addChild(main);
        // The main class is on the stage before onMain hears of it, and an empty onMain is
        // allowed.
        if (onMain) onMain(main);
    });
    stage.addChild(preloader);
    return preloader;
}

// The shell goes first, so that its screens are finished before the shared state they may use is
// reset. The clip registration is not undone, and a later start in the same process goes on using
// it.
void AppStart::shutDown() {
    Entry::shutDown();
    BingoAudiosDownloader::reset();
    // The game choice's shared state is the run's: a later start begins without it.
    GameChoiceScreen::resetSharedState();
    BotDificultyDialog::resetRunLevel();
}

}  // namespace zt
