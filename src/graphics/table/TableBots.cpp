// Bots and owner: the fill-with-bots button and its countdown, the bot
// level at training tables, fake humans at stake tables, the owner, kicks and
// the waiting overlay; the table's published bot calls and hooks forward here.
#include <cctype>

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/GameTraits.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/MatchmakingOverlay.h"
#include "graphics/table/TableBots.h"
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
    // Centres the button on a stage 1137 wide in landscape or 640 in portrait. A button 200 wide
    // would start at 468.5 or at 220.
    const double half = TableClips::BOTS_BUTTON_WIDTH / 2;
    return landscape ? pf::Point{1137 / 2.0 - half, 366} : pf::Point{640 / 2.0 - half, 526};
}

/// The level number of "RANKEADAPRO_3" and the like; -1 without one.
int stakeLevelNumber(const std::string& level) {
    // Reads what follows the last underscore and accepts one to three digits, which also keeps the
    // sum far from overflowing. In "RANKEADAPRO_3" the underscore is at 11 and the size is 13, so
    // one digit is read and the result is 3. "X_1234" and "X_" both give -1.
    const auto us = level.rfind('_');
    if (us == std::string::npos || us + 1 >= level.size() || level.size() - us > 4) return -1;
    int n = 0;
    for (size_t i = us + 1; i < level.size(); ++i) {
        // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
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

// The table hands its bot calls to bots_, and TableBots calls several of them back on table_
// rather than on itself. Its addBotsButton, for example, returns here through
// setBotsButtonPosition, so a change in one of these forwarders also changes the steps inside
// TableBots.
void GameScreen::drawBotsButton(bool add) {
    bots_.drawBotsButton(add);
}

void GameScreen::hideBotsButton() {
    bots_.resetBotsButton();
}

void GameScreen::onSetOwner(const std::string& o) {
    bots_.onSetOwner(o);
}

void GameScreen::onPlayerKicked(const std::string& pos, const std::string& msg) {
    bots_.onPlayerKicked(pos, msg);
}

void GameScreen::initMatchmakingTags(const std::vector<std::string>& tags) {
    bots_.initMatchmakingTags(tags);
}

void GameScreen::setBotsButtonPosition() {
    bots_.setBotsButtonPosition();
}

void GameScreen::addBotsButton() {
    bots_.addBotsButton();
}

void GameScreen::restartBotsButtonTimerToPlayAgain() {
    bots_.restartBotsButtonTimerToPlayAgain();
}

void GameScreen::onBeginWithBots() {
    bots_.onBeginWithBots();
}

void GameScreen::onSelectBotLevel(int level) {
    bots_.onSelectBotLevel(level);
}

// ================================================================ the button

const pf::MovieClipPtr& TableBots::ensureBotsButton() {
    // Made on first use and kept hidden until it is drawn. The library's clip is preferred;
    // without one the button is built in code.
    if (!botsButton) {
        botsButton = pf::ClipLibrary::has("CompleteWithBotsButton")
                         ? pf::ClipLibrary::createAs<pf::MovieClip>("CompleteWithBotsButton")
                         : nullptr;
        if (!botsButton) botsButton = TableClips::completeWithBotsButton();
        botsButton->setVisible(false);
    }
    return botsButton;
}

// Keeps at most one press listener, with 0 standing for none. Without the removal, each
// drawBotsButton would add another and one click would ask for bots several times. An empty
// function just takes the listener off.
void TableBots::setBotsButtonPress(std::function<void()> press) {
    const auto& button = ensureBotsButton();
    if (botsButtonPress_) {
        button->removeEventListener(botsButtonPress_);
        botsButtonPress_ = 0;
    }
    if (press)
        botsButtonPress_ = button->addEventListener(
            pf::MouseEvent::CLICK, [press = std::move(press)](pf::Event&) { press(); }, table_.owner());
}

// Hides the button and ends its countdown, but does not create a button that was never needed.
void TableBots::resetBotsButton() {
    if (!botsButton) return;
    if (botsBarTween) {
        botsBarTween->kill();
        botsBarTween.reset();
    }
    // Frame 2 is the countdown look. Other methods read the frame to tell whether a countdown is
    // showing, so it must not stay there.
    if (botsButton->currentFrame() == 2) botsButton->gotoAndStop(1);
    botsButton->setVisible(false);
}

void TableBots::drawBotsButton(bool add) {
    // While inviting is on, the share dialog opens with the button (a table that fills itself
    // with bots asks nobody).
    if (table_.invites().inviteEnabled() && !table_.autoBot) table_.invites().onInvitePlayersToMyTable();
    const auto& button = ensureBotsButton();
    // Drawing the button ends any countdown, since the button becomes pressable at once below.
    if (botsBarTween) {
        botsBarTween->kill();
        botsBarTween.reset();
    }
    setBotsButtonPress([this] { table_.onBeginWithBots(); });
    button->gotoAndStop(1);
    GameScreen::addFeedback(button.get());
    setButtonLabel(*button, GameScreen::getString("completeWithBots"));
    button->setVisible(true);
    button->setMouseEnabled(true);
    // The countdown's end passes false here, because the button already stands in its place.
    if (add) table_.setBotsButtonPosition();
    // An earlier fade must stop before alpha is set to 0, or two tweens would drive the same
    // value.
    pf::Tween::killTweensOf(*button);
    button->setAlpha(0);
    pf::Tween::to(*button, 0.5, {{"alpha", 1}}, {.owner = table_.owner()});
    // Such a table goes through the same path as a press, without waiting for one.
    if (table_.autoBot) table_.onBeginWithBots();
}

void TableBots::setBotsButtonPosition() {
    const auto& button = ensureBotsButton();
    // The button goes into the game screen when there is one, otherwise into the game layer.
    pf::DisplayObjectContainer* holder =
        table_.gameScreen ? static_cast<pf::DisplayObjectContainer*>(table_.gameScreen.get())
                          : static_cast<pf::DisplayObjectContainer*>(table_.gameLayer.get());
    holder->addChild(button);
    const pf::Point p = botsButtonPlace(GameScreen::isLandscape());
    button->setX(p.x);
    button->setY(p.y);
    // Comes last, so an overlay can replace the position just set.
    if (auto* overlay = matchmakingOverlay()) overlay->showBotsButton(button);
}

void TableBots::addBotsButton() {
    table_.setBotsButtonPosition();
    table_.restartBotsButtonTimerToPlayAgain();
}

// ================================================================ the waiting check

void TableBots::restartBotsButtonTimerToPlayAgain() {
    // The check applies between matches, when playing again, or while the logo is still up before
    // the first one.
    const bool logoUp = table_.start().gameLogo && table_.start().gameLogo->parent();
    // With every seat taken there is nobody to fill in, so the button is not offered; at these two
    // room types the waiting line is shown again.
    if (table_.seats().seatedCount() >= static_cast<int>(table_.getDirections().size())) {
        if ((table_.matchEnd().playAgain || logoUp) && !table_.gameBegan &&
            (table_.roomType == "RANKEADAPRO" || table_.roomType == "GALERA"))
            table_.showLogoAndWaitingPlayersText();
        return;
    }
    // The button waits until the final screen is gone.
    if (table_.matchEnd().finalScreen && !table_.matchEnd().finalScreen->deleted) return;
    if (!(table_.matchEnd().playAgain || logoUp) || table_.gameBegan) return;
    const std::string type = table_.looks().tableTypeRankeada;
    if ((type == "RANKEADAPRO_1" || lower(type) == "green") && !GameTraits::of(table_.gameType).refusesBots) {
        // A button already fully shown is kept, so another check does not start the 45 seconds
        // again. One still fading in has alpha below 1 and is drawn anew.
        const auto& button = ensureBotsButton();
        if (button->parent() && button->visible() && button->alpha() >= 1) {
            table_.showLogoAndWaitingPlayersText();
            return;
        }
        // The order matters: drawBotsButton resets to frame 1 and starts a fade, the next call
        // switches to the countdown frame, and startBotsTimer stops the fade and shows the button.
        // For "green" the middle call does nothing, so the plain button simply appears at full
        // alpha.
        table_.drawBotsButton();
        addRankeadaProBotsButton(type);
        startBotsTimer();
    } else if (table_.roomType == "GALERA") {
        // These rooms get the plain button, pressable at once and without a countdown.
        table_.drawBotsButton();
    }
    table_.showLogoAndWaitingPlayersText();
    checkStartWithFakeHumans();
}

void TableBots::addRankeadaProBotsButton(const std::string& tableType) {
    if (tableType != "RANKEADAPRO_1") return;
    const auto& button = ensureBotsButton();
    // Hidden while its frame changes; startBotsTimer shows it again.
    button->setVisible(false);
    button->gotoAndStop(2);
    setButtonLabel(*button, GameScreen::getString("completeWithBots"));
}

void TableBots::startBotsTimer() {
    if (table_.gameBegan) return;
    const auto& button = ensureBotsButton();
    // Ends the fade that drawBotsButton began, which would otherwise go on changing the alpha set
    // below.
    pf::Tween::killTweensOf(*button);
    button->setVisible(true);
    button->setAlpha(1);
    // The plain button has no countdown, so showing it is all there is to do.
    if (button->currentFrame() != 2) return;
    auto bar = button->getChildByName("bar");
    auto mask = button->getChildByName("bar_mask");
    if (!bar || !mask) return;
    // Empty, untouchable, then full after 45 s.
    mask->setX(bar->x() - mask->width());
    button->setMouseEnabled(false);
    if (botsBarTween) botsBarTween->kill();
    // The tween's callback holds the button weakly, so a countdown does not keep it alive.
    std::weak_ptr<pf::MovieClip> weak = button;
    botsBarTween = pf::Tween::to(
        *mask, 45, {{"x", bar->x()}},
        {.ease = pf::Ease::linear,
         .onComplete =
             [this, weak] {
                 auto b = weak.lock();
                 // Only a countdown still showing at an open table turns into the plain button.
                 // drawBotsButton then makes it pressable again.
                 if (b && b->currentFrame() == 2 && b->visible() && !table_.closed && !table_.deleted)
                     table_.drawBotsButton(false);
             },
         .owner = table_.owner()});
}

// ================================================================ asking for bots

void TableBots::onBeginWithBots() {
    // The press listener goes first, so a second click cannot start this again while a dialog is
    // open. Training tables ask for a level, a "GALERA" table with at most one player seated
    // offers the training room instead, and the rest fill at level 3.
    table_.removeGameLogo();
    setBotsButtonPress({});
    // The dialogs below may outlive the table: the owner's tie guards it.
    pf::OwnerRef alive = table_.owner();
    if (table_.isTreino()) {
        // These games bring in their own bots, so no level is asked for.
        if (GameTraits::of(table_.gameType).trainingTableStartsOwnBots) return;
        openBotLevelDialog([this](int level) { table_.onSelectBotLevel(level); });
        return;
    }
    if (table_.roomType == "GALERA" && table_.seats().seatedCount() <= 1) {
        table_.showOptionDialog(
            GameScreen::getString("gotoTraining"),
            [this, alive](pf::Event& e) {
                e.stopPropagation();
                // The dialog is closed through the event rather than the table, so it goes away
                // even when the table has ended. Only after that is the owner checked, before
                // anything touches this object.
                closeDialogOf(e);
                if (alive.alive()) gotoTrainingRoom();
            },
            [this, alive](pf::Event& e) {
                e.stopPropagation();
                closeDialogOf(e);
                if (alive.alive()) completeWithBots();
            },
            GameScreen::getString("yes"), GameScreen::getString("no"), "", true);
        return;
    }
    table_.onSelectBotLevel(3);
}

void TableBots::gotoTrainingRoom() {
    // Holds the table until this method returns, because forceClose may drop the other references
    // to it.
    auto keep = table_.self();
    removeFromParent(table_.optionDialogMc);
    // Set before the close, so that forceClose already finds it off.
    table_.canShowAd = false;
    table_.forceClose();
    if (Screen* active = Screen::activeScreen()) active->goBack();
    // The active screen is asked for again, since goBack may have changed it. Training starts only
    // if the room choice is now in front.
    if (Screen* now = Screen::activeScreen(); now && now->is(ScreenKind::RoomChoice))
        ScreenHooks::hooks().playTreino(*now);
}

void TableBots::completeWithBots() {
    removeFromParent(table_.optionDialogMc);
    // A game that refuses bots gets a notice with its name and no request is sent.
    if (GameTraits::of(table_.gameType).refusesBots) {
        GameScreen::showOverlay(
            GameScreen::getString("bot_not_allowed", {GameScreen::getString(lower(table_.gameType))}));
        return;
    }
    table_.onSelectBotLevel(3);
}

void TableBots::openBotLevelDialog(std::function<void(int level)> chosen) {
    pf::OwnerRef alive = table_.owner();
    // A level dialog left from an earlier call is taken down, so two never stand on the table
    // together.
    removeFromParent(botDificultyDialog);
    auto dialog = std::make_shared<BotDificultyDialog>();
    // The chosen function may refer to the table's parts, so it is called only while the owner
    // lives.
    dialog->init([alive, chosen = std::move(chosen)](int level) {
        if (alive.alive()) chosen(level);
    });
    botDificultyDialog = dialog;
    table_.guiLayer->addChild(dialog);
}

// Clears the button and its countdown before asking for bots. A training table counts as begun at
// once, and gameBegan then keeps the waiting check and startBotsTimer from bringing the button
// back.
void TableBots::onSelectBotLevel(int level) {
    resetBotsButton();
    table_.propagateMethod("onFillWithBots", pf::List::make({pf::Value(level)}));
    if (table_.isTreino()) {
        table_.gameBegan = true;
        table_.canSave = true;
    }
    TableSound::play(GameSoundsFiles::COMPLETE_WITH_BOTS_SFX);
}

// ================================================================ fake humans

void TableBots::checkStartWithFakeHumans() {
    // Each game has its own switch, named with its type in lower case: "ABC" reads
    // "USE_FAKE_HUMANS_abc". Its fallback is on only in the dev and local environments.
    const std::string env = AppShell::getEnviroment();
    if (!RemoteConfigFirebase::isConfEnabled("USE_FAKE_HUMANS_" + lower(table_.gameType),
                                             env == "dev" || env == "local"))
        return;
    if (!checkFakeHumanEnabled()) return;
    startWithFakeHumans();
}

bool TableBots::checkFakeHumanEnabled() const {
    if (table_.roomType != "RANKEADAPRO") return false;
    // A level name without a usable number gives -1 and fails the lower bound. With the default
    // limit of 6, "RANKEADAPRO_6" qualifies and "RANKEADAPRO_7" does not.
    const int level = stakeLevelNumber(CoreServices::lastRankeadaProLevel());
    return level >= 0 && level <= RemoteConfigFirebase::getInt("ENABLE_FAKE_HUMAN_ROOM_LEVEL", 6);
}

// Chooses strength and waiting time by how many games the player has finished. With the default
// limits, 9 games give tier 1 and a wait of 2 seconds, 10 give tier 2 and 30 give tier 3. For r at
// 0.5 those last two wait 3.5 and 8 seconds.
void TableBots::startWithFakeHumans() {
    if (GameTraits::of(table_.gameType).refusesBots) return;
    const double played = Register::getInstance().getNumber("rating_playedGames", 0);
    const int medium = RemoteConfigFirebase::getInt("FAKE_HUMAN_MEDIUM_PLAYED_TIME", 10);
    const int hard = RemoteConfigFirebase::getInt("FAKE_HUMAN_HARD_PLAYED_TIME", 30);
    const double r = Random(0).getNext();
    int tier = 3;
    double delay = 3 + 10 * r;
    // A player with no games is in tier 1 even if the configured limit is 0.
    if (played <= 0 || played < medium) {
        tier = 1;
        delay = 2;
    } else if (played < hard) {
        tier = 2;
        delay = 2 + 3 * r;
    }
    // Fallbacks indexed by tier - 1, so tier must stay between 1 and 3. Tier 2 reads
    // "FAKE_HUMAN_2_TIMER" and falls back to 15000 and "medium".
    static const int timers[] = {10000, 15000, 30000};
    static const char* strengths[] = {"easy", "medium", "hard"};
    const std::string n = std::to_string(tier);
    const int entry = RemoteConfigFirebase::getInt("FAKE_HUMAN_" + n + "_TIMER", timers[tier - 1]);
    const std::string strength =
        RemoteConfigFirebase::getString("FAKE_HUMAN_" + n + "_DIFICULT", strengths[tier - 1]);
    // A later check starts the delay anew.
    fakeHumansRequest_.cancel();
    fakeHumansRequest_ = table_.owner().delayedCall(delay, [this, entry, strength] {
        table_.propagateMethod("onFillWithFakeHumans",
                               pf::List::make({pf::Value(entry), pf::Value(strength)}));
    });
}

// ================================================================ owner and kicks

void TableBots::onSetOwner(const std::string& o) {
    // Stored before the early return, because isOwner needs it during a game as well.
    tableOwner_ = o;
    if (table_.gameBegan || table_.isTreino() || !table_.matchEnd().playAgain) return;
    // A filling countdown bar is left alone.
    if (botsButton && botsButton->currentFrame() == 2 && botsBarTween && !botsBarTween->finished() &&
        !botsBarTween->killed())
        return;
    table_.restartBotsButtonTimerToPlayAgain();
}

void TableBots::onPlayerKicked(const std::string& pos, const std::string& msg) {
    // A key without a text arrives as a finished text.
    const std::string text = GameScreen::getString(msg, {table_.getNick(pos)});
    table_.errorMessage(text.empty() || text == ResourceBundle::NO_HAVS ? msg : text);
    // Everyone sees the message, but only the kicked player's own table closes. Both positions are
    // put in upper case, so their spelling may differ in case.
    if (upper(pos) != upper(table_.myPlayerPos)) return;
    myPlayerKicked = true;
    // Leaves three seconds to read the message. The call is tied to the table's owner.
    table_.owner().delayedCall(3, [this] { table_.forceClose(); });
}

// ================================================================ the waiting overlay

bool TableBots::isOwner() const {
    // The empty check keeps a table without an owner from matching a player whose id is empty too.
    return !tableOwner_.empty() && table_.playerId == tableOwner_;
}

MatchmakingOverlay* TableBots::matchmakingOverlay() const {
    // Null when no screen is set or when it is some other kind of clip, so each caller tests the
    // result.
    return dynamic_cast<MatchmakingOverlay*>(matchmakingScreen.get());
}

void TableBots::initMatchmakingTags(const std::vector<std::string>& tags) {
    if (auto* overlay = matchmakingOverlay()) overlay->initTips(tags);
}

void TableBots::enterPlayerMatchmaking(const std::string& position, const std::string& nick) {
    if (auto* overlay = matchmakingOverlay()) overlay->enterPlayer(position, nick);
}

void TableBots::removeMatchmakingScreen() {
    // Read before the removal, after which the parent is gone; the advert step below still needs
    // to know.
    const bool shown = matchmakingScreen && matchmakingScreen->parent();
    if (shown) {
        removeFromParent(matchmakingScreen);
        if (table_.scoreboard) table_.scoreboard->setVisible(true);
    }
    matchmakingScreen.reset();
    if (!table_.hasAds()) return;
    // In landscape the advert and the global banner go off even if no overlay was showing. In
    // portrait the adverts change only when one was.
    if (GameScreen::isLandscape()) {
        ExtensionManager::getAds().destroyAd();
        ExtensionManager::getAds().setGlobalBannerEnabled(false);
    } else if (shown) {
        // The overlay showed its own advert; the table's strip comes back under the table.
        ExtensionManager::getAds().destroyAd();
        table_.showBannerAd();
    }
}

}  // namespace zt
