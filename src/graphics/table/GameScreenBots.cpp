// Bots and owner: the fill-with-bots button and its countdown, the bot
// level at training tables, fake humans at stake tables, the owner, kicks.
#include <cctype>

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/GameTraits.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BotDificultyDialog.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/MatchmakingOverlay.h"
#include "graphics/table/TableClips.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableWaitingInternal.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Ease.h"
#include "sound/GameSoundsFiles.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/Random.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace detail::waiting;

namespace {

/// The button's fixed place on the table: under the logo and the waiting line.
pf::Point botsButtonPlace(bool landscape) {
    // In landscape x is 568.5 - 160 = 408.5; portrait uses the fixed point 160, 526.
    return landscape ? pf::Point{1137 / 2.0 - 160, 366} : pf::Point{160, 526};
}

/// The level number of "RANKEADAPRO_3" and the like; -1 without one.
int stakeLevelNumber(const std::string& level) {
    const auto us = level.rfind('_');
    // At most three characters may follow the last underscore, which also keeps n at 999 or less.
    // "RANKEADAPRO_3" passes; a name ending in "_" or in "_1234" gives -1.
    if (us == std::string::npos || us + 1 >= level.size() || level.size() - us > 4) return -1;
    int n = 0;
    for (size_t i = us + 1; i < level.size(); ++i) {
        // The cast matters because std::isdigit is undefined for a negative char. One non-digit
        // rejects the whole suffix, so "_3a" is -1 and not 3.
        if (!std::isdigit(static_cast<unsigned char>(level[i]))) return -1;
        n = n * 10 + (level[i] - '0');
    }
    return n;
}

}  // namespace

void GameScreen::addBotMethods(pf::MethodTable& t) {
    t.add("drawBotsButton", &GameScreen::drawBotsButton, {true})
        .add("hideBotsButton", &GameScreen::hideBotsButton)
        .add("onSetOwner", &GameScreen::onSetOwner)
        .add("onPlayerKicked", &GameScreen::onPlayerKicked, {"onPlayerKicked"})
        .add("scheduleBotsButtonTimer", &GameScreen::scheduleBotsButtonTimer);
}

// ================================================================ the button

const pf::MovieClipPtr& GameScreen::ensureBotsButton() {
    // Built on first use and then kept. The drawn clip from TableClips steps in when the library
    // has no such clip or the cast to a movie clip fails. The button starts hidden, so fetching it
    // shows nothing.
    if (!botsButton) {
        botsButton = pf::ClipLibrary::has("CompleteWithBotsButton")
                         ? pf::ClipLibrary::createAs<pf::MovieClip>("CompleteWithBotsButton")
                         : nullptr;
        if (!botsButton) botsButton = TableClips::completeWithBotsButton();
        botsButton->setVisible(false);
    }
    return botsButton;
}

void GameScreen::setBotsButtonPress(std::function<void()> press) {
    const auto& button = ensureBotsButton();
    // The button holds one press handler at a time. Without this removal every redraw would add
    // another listener and one click would ask for bots several times. An empty function just
    // takes the old handler away.
    if (botsButtonPress) {
        button->removeEventListener(botsButtonPress);
        botsButtonPress = 0;
    }
    if (press)
        botsButtonPress = button->addEventListener(
            pf::MouseEvent::CLICK, [press = std::move(press)](pf::Event&) { press(); }, owner());
}

void GameScreen::resetBotsButton() {
    // Tests the member instead of calling ensureBotsButton, so hiding does not build a button that
    // was never shown.
    if (!botsButton) return;
    if (botsBarTween) {
        botsBarTween->kill();
        botsBarTween.reset();
    }
    // Frame 2 is the countdown form. Rewound and hidden, the button also fails the check in the
    // countdown's completion callback, which therefore cannot bring it back.
    if (botsButton->currentFrame() == 2) botsButton->gotoAndStop(1);
    botsButton->setVisible(false);
}

void GameScreen::drawBotsButton(bool add) {
    // While inviting is on, the share dialog opens with the button (a table that fills itself
    // with bots asks nobody).
    if (inviteEnabled() && !autoBot) onInvitePlayersToMyTable();
    const auto& button = ensureBotsButton();
    if (botsBarTween) {
        botsBarTween->kill();
        botsBarTween.reset();
    }
    // Armed anew at every draw, because onBeginWithBots takes the handler off.
    setBotsButtonPress([this] { onBeginWithBots(); });
    button->gotoAndStop(1);
    addFeedback(button.get());
    setButtonLabel(*button, getString("completeWithBots"));
    button->setVisible(true);
    button->setMouseEnabled(true);
    // The finished countdown passes false: the button already has its place and merely changes to
    // the pressable form.
    if (add) setBotsButtonPosition();
    // An older fade must go first, or two tweens would drive the same alpha.
    pf::Tween::killTweensOf(*button);
    button->setAlpha(0);
    pf::Tween::to(*button, 0.5, {{"alpha", 1}}, {.owner = owner()});
    // Comes last because the request may hide the button again through onSelectBotLevel; drawn
    // afterwards, it would stay on the table.
    if (autoBot) onBeginWithBots();
}

void GameScreen::hideBotsButton() {
    resetBotsButton();
}

void GameScreen::setBotsButtonPosition() {
    const auto& button = ensureBotsButton();
    pf::DisplayObjectContainer* holder = gameScreen
                                             ? static_cast<pf::DisplayObjectContainer*>(gameScreen.get())
                                             : static_cast<pf::DisplayObjectContainer*>(gameLayer.get());
    holder->addChild(button);
    const pf::Point p = botsButtonPlace(isLandscape());
    button->setX(p.x);
    button->setY(p.y);
    // An open overlay gets the button after the table has set its place, so these coordinates do
    // not overwrite what the overlay does with it.
    if (auto* overlay = matchmakingOverlay()) overlay->showBotsButton(button);
}

void GameScreen::addBotsButton() {
    setBotsButtonPosition();
    restartBotsButtonTimerToPlayAgain();
}

// ================================================================ the waiting check

void GameScreen::restartBotsButtonTimerToPlayAgain() {
    // The table counts as waiting when the players chose to play again or when the logo is on
    // display. A full table needs no button and at most gets the waiting line.
    const bool logoUp = start().gameLogo && start().gameLogo->parent();
    if (seats().seatedCount() >= static_cast<int>(getDirections().size())) {
        if ((playAgain || logoUp) && !gameBegan && (roomType == "RANKEADAPRO" || roomType == "GALERA"))
            showLogoAndWaitingPlayersText();
        return;
    }
    // While an end screen is up nothing is offered. onGameEnded drops finalScreen before it calls
    // this method, so the button can come back then.
    if (finalScreen && !finalScreen->deleted) return;
    if (!(playAgain || logoUp) || gameBegan) return;
    const std::string type = looks_.tableTypeRankeada;
    if ((type == "RANKEADAPRO_1" || lower(type) == "green") && !GameTraits::of(gameType).refusesBots) {
        // A button that is already fully shown is left as it is, since a redraw would restart its
        // 45 s countdown. This path also skips the fake-human check, so a request already waiting
        // keeps its delay.
        const auto& button = ensureBotsButton();
        if (button->parent() && button->visible() && button->alpha() >= 1) {
            showLogoAndWaitingPlayersText();
            return;
        }
        // The order counts: drawBotsButton sets frame 1 and the press handler,
        // addRankeadaProBotsButton moves "RANKEADAPRO_1" to frame 2, and startBotsTimer runs a
        // countdown only on frame 2. A "green" table stays on frame 1 and gets a pressable button
        // at once.
        drawBotsButton();
        addRankeadaProBotsButton(type);
        startBotsTimer();
    } else if (roomType == "GALERA") {
        drawBotsButton();
    }
    showLogoAndWaitingPlayersText();
    checkStartWithFakeHumans();
}

void GameScreen::addRankeadaProBotsButton(const std::string& tableType) {
    if (tableType != "RANKEADAPRO_1") return;
    const auto& button = ensureBotsButton();
    // Hidden while it changes form; startBotsTimer shows it again.
    button->setVisible(false);
    button->gotoAndStop(2);
    setButtonLabel(*button, getString("completeWithBots"));
}

void GameScreen::startBotsTimer() {
    if (gameBegan) return;
    const auto& button = ensureBotsButton();
    // Stops the fade begun by drawBotsButton, which would otherwise go on changing the alpha set
    // to 1 below.
    pf::Tween::killTweensOf(*button);
    button->setVisible(true);
    button->setAlpha(1);
    if (button->currentFrame() != 2) return;
    auto bar = button->getChildByName("bar");
    auto mask = button->getChildByName("bar_mask");
    // Without both parts there is no countdown, and the button stays pressable as drawBotsButton
    // left it.
    if (!bar || !mask) return;
    // Empty, untouchable, then full after 45 s.
    mask->setX(bar->x() - mask->width());
    // With a bar at x 20 and a mask 200 wide, the mask starts at -180, stands at -80 after 22.5 s
    // and reaches 20 after 45 s. Until then the button takes no clicks.
    button->setMouseEnabled(false);
    if (botsBarTween) botsBarTween->kill();
    // The callback holds the button weakly, so the tween does not keep it alive.
    std::weak_ptr<pf::MovieClip> weak = button;
    botsBarTween =
        pf::Tween::to(*mask, 45, {{"x", bar->x()}},
                      {.ease = pf::Ease::linear,
                       .onComplete =
                           [this, weak] {
                               // The button may have been hidden or rewound, or the table closed,
                               // during the 45 s. Only a countdown still on display turns into the
                               // pressable button.
                               auto b = weak.lock();
                               if (b && b->currentFrame() == 2 && b->visible() && !closed && !deleted)
                                   drawBotsButton(false);
                           },
                       .owner = owner()});
}

// ================================================================ asking for bots

void GameScreen::onBeginWithBots() {
    removeGameLogo();
    // The handler goes before any dialog opens, so a second click cannot ask again. The next
    // drawBotsButton puts it back.
    setBotsButtonPress({});
    // The dialogs below may outlive the table: the owner's tie guards it.
    pf::OwnerRef alive = owner();
    if (isTreino()) {
        if (GameTraits::of(gameType).trainingTableStartsOwnBots) return;
        // An earlier level dialog is taken away first, so two cannot lie on top of each other.
        removeFromParent(botDificultyDialog);
        auto dialog = std::make_shared<BotDificultyDialog>();
        dialog->init([this, alive](int level) {
            if (alive.alive()) onSelectBotLevel(level);
        });
        botDificultyDialog = dialog;
        guiLayer->addChild(dialog);
        return;
    }
    // With at most one player seated, the player is offered the training room instead. "Yes"
    // leaves the table; "no" fills this one with bots.
    if (roomType == "GALERA" && seats().seatedCount() <= 1) {
        showOptionDialog(
            getString("gotoTraining"),
            [this, alive](pf::Event& e) {
                e.stopPropagation();
                closeDialogOf(e);
                if (alive.alive()) gotoTrainingRoom();
            },
            [this, alive](pf::Event& e) {
                e.stopPropagation();
                closeDialogOf(e);
                if (alive.alive()) completeWithBots();
            },
            getString("yes"), getString("no"), "", true);
        return;
    }
    onSelectBotLevel(3);
}

void GameScreen::gotoTrainingRoom() {
    // Keeps the table alive until this method returns, as forceClose may release the last other
    // reference to it.
    auto keep = self();
    removeFromParent(optionDialogMc);
    canShowAd = false;
    forceClose();
    // The active screen is asked for twice because goBack may change it; the first pointer says
    // nothing about where the player lands. Training starts only from the room choice.
    if (Screen* active = Screen::activeScreen()) active->goBack();
    if (Screen* now = Screen::activeScreen(); now && now->is(ScreenKind::RoomChoice))
        ScreenHooks::hooks().playTreino(*now);
}

void GameScreen::completeWithBots() {
    removeFromParent(optionDialogMc);
    // GALERA tables draw the button without looking at refusesBots, so the answer here can be a
    // message instead of bots.
    if (GameTraits::of(gameType).refusesBots) {
        showOverlay(getString("bot_not_allowed", {getString(lower(gameType))}));
        return;
    }
    onSelectBotLevel(3);
}

void GameScreen::onSelectBotLevel(int level) {
    resetBotsButton();
    propagateMethod("onFillWithBots", pf::List::make({pf::Value(level)}));
    // A training table counts as begun as soon as the level is chosen, which stops the waiting
    // check and the matchmaking overlay. Saving is allowed from here until endGame forbids it.
    // Other rooms leave both flags alone.
    if (isTreino()) {
        gameBegan = true;
        canSave = true;
    }
    TableSound::play(GameSoundsFiles::COMPLETE_WITH_BOTS_SFX);
}

// ================================================================ fake humans

void GameScreen::checkStartWithFakeHumans() {
    const std::string env = AppShell::getEnviroment();
    // The switch is per game, with the game type in lower case at the end of the key. The default
    // passed is on for the dev and local environments and off for the others.
    if (!RemoteConfigFirebase::isConfEnabled("USE_FAKE_HUMANS_" + lower(gameType),
                                             env == "dev" || env == "local"))
        return;
    if (!checkFakeHumanEnabled()) return;
    startWithFakeHumans();
}

bool GameScreen::checkFakeHumanEnabled() const {
    if (roomType != "RANKEADAPRO") return false;
    // With the default limit of 6, "RANKEADAPRO_6" passes and "RANKEADAPRO_7" does not. A level
    // without a number gives -1 and is refused.
    const int level = stakeLevelNumber(CoreServices::lastRankeadaProLevel());
    return level >= 0 && level <= RemoteConfigFirebase::getInt("ENABLE_FAKE_HUMAN_ROOM_LEVEL", 6);
}

void GameScreen::startWithFakeHumans() {
    if (GameTraits::of(gameType).refusesBots) return;
    const double played = Register::getInstance().getNumber("rating_playedGames", 0);
    const int medium = RemoteConfigFirebase::getInt("FAKE_HUMAN_MEDIUM_PLAYED_TIME", 10);
    const int hard = RemoteConfigFirebase::getInt("FAKE_HUMAN_HARD_PLAYED_TIME", 30);
    const double r = Random(0).getNext();
    int tier = 3;
    double delay = 3 + 10 * r;
    // With the defaults, 9 played games give tier 1, 10 to 29 give tier 2 and 30 or more give tier
    // 3. A player without a finished game stays in tier 1 even if the medium limit is set to 0.
    if (played <= 0 || played < medium) {
        tier = 1;
        delay = 2;
    } else if (played < hard) {
        tier = 2;
        delay = 2 + 3 * r;
    }
    static const int timers[] = {10000, 15000, 30000};
    static const char* strengths[] = {"easy", "medium", "hard"};
    const std::string n = std::to_string(tier);
    // Tier 2 reads "FAKE_HUMAN_2_TIMER" with 15000 as default and "FAKE_HUMAN_2_DIFICULT" with
    // "medium". The arrays start at 0, hence tier - 1.
    const int entry = RemoteConfigFirebase::getInt("FAKE_HUMAN_" + n + "_TIMER", timers[tier - 1]);
    const std::string strength =
        RemoteConfigFirebase::getString("FAKE_HUMAN_" + n + "_DIFICULT", strengths[tier - 1]);
    // A later check starts the delay anew.
    fakeHumansRequest.cancel();
    // The timer and strength are copied into the callback, so a config change during the delay
    // does not affect this request.
    fakeHumansRequest = owner().delayedCall(delay, [this, entry, strength] {
        propagateMethod("onFillWithFakeHumans", pf::List::make({pf::Value(entry), pf::Value(strength)}));
    });
}

// ================================================================ owner and kicks

void GameScreen::onSetOwner(const std::string& o) {
    // The owner is recorded in every case; the button is reconsidered only between matches of a
    // table that plays again.
    tableOwner = o;
    if (gameBegan || isTreino() || !playAgain) return;
    // A filling countdown bar is left alone.
    if (botsButton && botsButton->currentFrame() == 2 && botsBarTween && !botsBarTween->finished() &&
        !botsBarTween->killed())
        return;
    restartBotsButtonTimerToPlayAgain();
}

void GameScreen::onPlayerKicked(const std::string& pos, const std::string& msg) {
    // A key without a text arrives as a finished text.
    const std::string text = getString(msg, {getNick(pos)});
    errorMessage(text.empty() || text == ResourceBundle::NO_HAVS ? msg : text);
    // Seats are compared without regard to case. A kick of another player shows the message and
    // leaves this table open.
    if (upper(pos) != upper(myPlayerPos)) return;
    myPlayerKicked = true;
    // The flag is set at once, but the table stays for 3 s so the message can be read.
    owner().delayedCall(3, [this] { forceClose(); });
}

// ================================================================ the waiting overlay

MatchmakingOverlay* GameScreen::matchmakingOverlay() const {
    // Gives null both without a screen and for a screen of another type, so callers test the
    // result.
    return dynamic_cast<MatchmakingOverlay*>(matchmakingScreen.get());
}

void GameScreen::initMatchmakingTags(const std::vector<std::string>& tags) {
    if (auto* overlay = matchmakingOverlay()) overlay->initTips(tags);
}

void GameScreen::enterPlayerMatchmaking(const std::string& position, const std::string& nick) {
    if (auto* overlay = matchmakingOverlay()) overlay->enterPlayer(position, nick);
}

void GameScreen::showMatchmakingScreen() {
    if (matchmakingScreen || gameBegan || isTreino() || !guiLayer) return;
    auto overlay = TablePanels::hooks().newMatchmakingScreen(*this);
    // Checked before the member is set, which is why view below can be used without a null test.
    if (!dynamic_cast<MatchmakingOverlay*>(overlay.get())) return;
    matchmakingScreen = overlay;
    // Under the table's menu and chat icons, which stay usable while the seats fill.
    guiLayer->addChildAt(overlay, 0);
    if (scoreboard) scoreboard->setVisible(false);
    auto* view = matchmakingOverlay();
    initMatchmakingTags({});
    view->updatePlayersForRevanche();
    // The table type and the bots button may have been set before the overlay existed, so it is
    // brought up to date here.
    if (!looks_.tableTypeRankeada.empty()) view->setTableType(looks_.tableTypeRankeada);
    if (botsButton && botsButton->visible()) view->showBotsButton(botsButton);
}

void GameScreen::removeMatchmakingScreen() {
    // Read before the removal, which clears the parent; the advert branch below still needs the
    // answer.
    const bool shown = matchmakingScreen && matchmakingScreen->parent();
    if (shown) {
        removeFromParent(matchmakingScreen);
        if (scoreboard) scoreboard->setVisible(true);
    }
    // Dropped even when it was not on display, since showMatchmakingScreen refuses to open while
    // the member is set.
    matchmakingScreen.reset();
    if (!hasAds()) return;
    if (isLandscape()) {
        ExtensionManager::getAds().destroyAd();
        ExtensionManager::getAds().setGlobalBannerEnabled(false);
    } else if (shown) {
        // The overlay showed its own advert; the table's strip comes back under the table.
        ExtensionManager::getAds().destroyAd();
        showBannerAd();
    }
}

}  // namespace zt
