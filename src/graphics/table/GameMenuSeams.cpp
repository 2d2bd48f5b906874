/*
 * Holds one process-wide set of callbacks through which the table menus reach features that live
 * elsewhere, starting with defaults that make nothing, answer false or do a simple local job.
 * hooks() hands out the live set, set() swaps in a new one after filling its gaps, and reset()
 * puts the defaults back. install() goes the other way: it gives ScreenHooks and CardServices
 * functions from the menu, the table looks and the screen.
 */
#include "graphics/table/GameMenuSeams.h"

#include "graphics/cards/CardServices.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TablePanels.h"
#include "platform/display/Sprite.h"

namespace zt {

GameMenuSeams::Hooks GameMenuSeams::defaults() {
    Hooks h;
    h.chatOpen = [](GameScreen& table) {
        // A table without a chat panel counts as having its chat closed.
        auto panel = table.chat().getChatPanel();
        return panel && panel->isOpen();
    };
    h.closeChat = [](GameScreen& table) {
        if (auto panel = table.chat().getChatPanel()) panel->closeChat();
    };
    h.newConfigScreen = [](const std::string&) -> ScreenPtr { return nullptr; };
    h.newGameRulesScreen = [](const std::string&, bool) -> ScreenPtr { return nullptr; };
    h.tutorialForced = [] { return false; };
    h.clearTutorialForced = [] {};
    h.openRules = [] { return false; };
    h.openWebViewer = [](const std::string&) { return false; };
    h.newBugReportScreen = [](std::function<void()>) -> pf::DisplayObjectPtr { return nullptr; };
    h.newCustomGameOverlay = [](GameScreen&, std::function<void()>) -> pf::DisplayObjectPtr {
        return nullptr;
    };
    // Closing just detaches the chooser from its parent; a null or already detached chooser is
    // ignored.
    h.closeCustomGameOverlay = [](const pf::DisplayObjectPtr& chooser) {
        if (chooser && chooser->parent()) chooser->parent()->removeChild(chooser.get());
    };
    h.showNewsChangelog = [](bool) {};
    h.isSolitaireDuel = [](GameScreen&) { return false; };
    h.solitaireLobbyOpen = [](GameScreen&) { return false; };
    h.showSolitaireRanking = [](GameScreen&) {};
    h.restartSolitaireSameSeed = [](GameScreen&) {};
    h.newAvatarMakerScreen = []() -> ScreenPtr { return nullptr; };
    // None until the avatar maker gives one: the photo chooser then offers no deletion.
    h.createRandomAvatar = nullptr;
    // Until the header has its own refresh, its coin count is what it can bring up to date.
    h.refreshProfileHeader = [](Screen& screen) {
        if (auto top = screen.getTopMenu()) top->updateCoins();
    };
    h.giveNextRewardToPhoto = [] {};
    return h;
}

GameMenuSeams::Hooks& GameMenuSeams::hooks() {
    // Built on the first call, so the defaults are in place whichever function runs first.
    static Hooks h = defaults();
    return h;
}

void GameMenuSeams::set(Hooks h) {
    // Gaps are filled from the defaults, not from the hooks in force. To change one hook and keep
    // the others, copy hooks(), edit the copy and pass that.
    Hooks d = defaults();
// Each hook with a default needs its own line below, or it stays empty when left out.
// createRandomAvatar has none because its default is empty too, so callers must test it.
#define ZT_FILL(name) \
    if (!h.name) h.name = std::move(d.name);
    ZT_FILL(chatOpen)
    ZT_FILL(closeChat)
    ZT_FILL(newConfigScreen)
    ZT_FILL(newGameRulesScreen)
    ZT_FILL(tutorialForced)
    ZT_FILL(clearTutorialForced)
    ZT_FILL(openRules)
    ZT_FILL(openWebViewer)
    ZT_FILL(newBugReportScreen)
    ZT_FILL(newCustomGameOverlay)
    ZT_FILL(closeCustomGameOverlay)
    ZT_FILL(showNewsChangelog)
    ZT_FILL(isSolitaireDuel)
    ZT_FILL(solitaireLobbyOpen)
    ZT_FILL(showSolitaireRanking)
    ZT_FILL(restartSolitaireSameSeed)
    ZT_FILL(newAvatarMakerScreen)
    ZT_FILL(refreshProfileHeader)
    ZT_FILL(giveNextRewardToPhoto)
#undef ZT_FILL
    hooks() = std::move(h);
}

void GameMenuSeams::reset() {
    hooks() = defaults();
}

void GameMenuSeams::install() {
    // This is a copy of the current hooks, so those not assigned here go back unchanged through
    // set().
    auto h = ScreenHooks::hooks();
    h.closeGameMenuChoice = [] { return GameMenu::closeChoiceOverlay(); };
    h.removeGameMenuChoice = [] {
        if (GameMenu::choice && GameMenu::choice->parent())
            GameMenu::choice->parent()->removeChild(GameMenu::choice.get());
    };
    h.closeGameMenuPhotoPreview = [] { return GameMenu::removePhotoPreview(); };
    h.cancelGameMenuPhoto = [] { return GameMenu::cancelPhoto(); };
    ScreenHooks::set(h);
    // The lambda asks TableLooks at each call, so a changed setting counts without installing
    // again.
    CardServices::setExtraAnimation([] { return TableLooks::getExtraAnimation(); });
    CardServices::setFeedback([](pf::Sprite& clip) { Screen::addFeedback(&clip); });
}

}  // namespace zt
