/*
 * Takes a duel from the search for an opponent to the first deal. Opening the panel asks the
 * server for a duel and starts a search timer; a refusal returns to the table's restart, and a
 * timeout online asks for a bot. A found opponent stops that timer and starts a second one, after
 * which the panel gives way to the duel table and a countdown clip whose end starts the deal. The
 * steps share one panel pointer, which is null while no panel is open, and the timers run under
 * the table's owner.
 */
#include "solitaire/SolitaireMatchmaking.h"

#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/display/Utf8.h"
#include "platform/tween/Tween.h"
#include "solitaire/SolitaireGameScreen.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& matchLog() {
    static Logger& log = Logger::getLogger("solitaire::SolitaireMatchmaking");
    return log;
}

// A missing panel or field is passed over, so callers need not check for either.
void setField(const pf::MovieClipPtr& panel, const std::string& name, const std::string& text) {
    if (!panel) return;
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(panel->getChildByName(name))) t->setText(text);
}

bool userIsVip() {
    auto u = DIVUUser::getInstance();
    return u && u->passportUser();
}

std::string ownAlias() {
    auto u = DIVUUser::getInstance();
    return u ? u->alias : std::string();
}

}  // namespace

// The frame name joins the kind of player and the length of the name: 4 characters give
// "normal_small", 5 to 10 "normal_medium", 11 "normal_long", and a VIP gets "vip_" in front
// instead. An empty name counts as small.
std::string SolitaireMatchmaking::plateFrame(const std::string& name, bool vip) {
    // Counted in characters as the text field holds them: an accented name is no longer for its bytes.
    const int n = pf::Utf8::utf16Length(name);
    return std::string(vip ? "vip_" : "normal_") + (n < 5 ? "small" : n <= 10 ? "medium" : "long");
}

void SolitaireMatchmaking::setPlate(const std::string& plateName, const std::string& name, bool vip) {
    auto plate = matchmakingSc_
                     ? std::dynamic_pointer_cast<pf::MovieClip>(matchmakingSc_->getChildByName(plateName))
                     : nullptr;
    if (!plate) return;
    // The frame is chosen before the children are looked up, so the text goes into the field that
    // the chosen frame shows.
    plate->gotoAndStop(plateFrame(name, vip));
    plate->setVisible(true);
    auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(plate->getChildByName("plate"));
    auto content =
        holder ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(holder->getChildByName("content"))
               : nullptr;
    if (auto t = content ? std::dynamic_pointer_cast<pf::TextField>(content->getChildByName("txt")) : nullptr)
        t->setText(name);
}

void SolitaireMatchmaking::initMatchmakingScreen() {
    if (!table_.gameScreen || !table_.guiLayer) return;
    auto& store = Register::getInstance();
    store.setValue("lastSelectedMode", 2);
    store.save();
    table_.roomType = "DUEL";
    // A search opened again (a refresh) replaces the one open: one panel, one timer.
    removePanel();
    // The duel's server calls reach the table through its own endpoint.
    table_.createShared();
    matchmakingSc_ = pf::ClipLibrary::createAs<pf::MovieClip>("SolitaireMatchmakingScreen");
    if (!matchmakingSc_) {
        matchLog().warn("No matchmaking panel in the clip library: the duel is left");
        table_.restartMatch();
        return;
    }
    matchmakingSc_->gotoAndStop(Screen::isLandscape() ? 2 : 1);
    if (auto logo = std::dynamic_pointer_cast<pf::MovieClip>(matchmakingSc_->getChildByName("logo")))
        logo->gotoAndStop("duel" + ResourceBundle::getLocaleFrame());
    // The opponent's avatar and plate stay hidden until someone is found; animateAvatarEntering
    // and showNamePlate bring them back.
    if (auto other = matchmakingSc_->getChildByName("avatar2")) other->setVisible(false);
    if (auto mine = std::dynamic_pointer_cast<Avatar>(matchmakingSc_->getChildByName("avatar"))) {
        auto u = DIVUUser::getInstance();
        mine->loadAvatar(ownAlias(), u ? u->avatar : pf::Value::null());
    }
    setPlate("mynameplate", ownAlias(), userIsVip());
    if (auto plate = matchmakingSc_->getChildByName("othernameplate")) plate->setVisible(false);
    table_.guiLayer->addChild(matchmakingSc_);
    // Without a controller no request is sent, but the timer below still starts, so the search
    // does not wait for ever.
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethodCallback(
            "MobileLoginHandler.enterSolitaireDuel",
            [this](const pf::Value& answer) { onEnterDuelResponse(answer.toBoolean()); }, {});
    if (auto back = matchmakingSc_->getChildByName("back")) {
        back->setVisible(true);
        back->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK,
            [this](pf::MouseEvent& e) {
                e.stopPropagation();
                backFromMatchmaking();
            },
            table_.owner());
    }
    table_.showFeltFrame(matchmakingSc_->getChildByName("table_big"));
    if (auto invite = matchmakingSc_->getChildByName("invite")) invite->setVisible(false);
    setField(matchmakingSc_, "searching", GameScreen::getString("searchingOpponent"));
    setField(matchmakingSc_, "matchvalue", GameScreen::getString("victory"));
    setField(matchmakingSc_, "reward", std::to_string(userIsVip() ? 300 : 200));
    // A timer left from an earlier search would end this one too soon.
    matchmakingTimer_.cancel();
    matchmakingTimer_ = table_.owner().delayedCall(SEARCH_S, [this] { onMatchmakingTimeout(); });
    table_.lobby().close(false);
}

// Acceptance needs no step here: the panel goes on waiting for an opponent or for the timer.
void SolitaireMatchmaking::onEnterDuelResponse(bool accepted) {
    if (accepted) return;
    matchLog().info("The server refused the duel search: back to the lobby");
    // The timer is stopped before leaving, or it would later run the timeout for a search that is
    // over.
    stopSearch();
    table_.restartMatch();
}

void SolitaireMatchmaking::stopSearch() {
    matchmakingTimer_.cancel();
}

// Offline there is no one to ask, so the duel is left. Online the panel stays open while the bot
// is requested, and the back button is hidden so the player cannot leave in between.
void SolitaireMatchmaking::onMatchmakingTimeout() {
    if (Entry::offlineMode) {
        table_.restartMatch();
        return;
    }
    if (auto* c = DIVUSharedController::getInstance()) c->propagateMethod("SolitaireManager.playWithBot", {});
    if (matchmakingSc_)
        if (auto back = matchmakingSc_->getChildByName("back")) back->setVisible(false);
}

void SolitaireMatchmaking::opponentFound(const std::string& nick, const std::string& shownName) {
    stopSearch();
    if (matchmakingSc_) {
        if (auto back = matchmakingSc_->getChildByName("back")) back->setVisible(false);
        // The opponent's Avatar sits one level deeper than the player's own: "avatar2" is a holder
        // with the "avatar" inside it.
        if (auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                matchmakingSc_->getChildByName("avatar2")))
            if (auto other = std::dynamic_pointer_cast<Avatar>(holder->getChildByName("avatar")))
                other->loadAvatar(nick, pf::Value::null());
    }
    (void)shownName;
    // An online opponent's plate waits for the VIP answer, which shows it with the right frame.
    if (table_.isLocalDuel) showNamePlate();
    animateAvatarEntering();
    startDuelCountdown();
}

// Reads cleanNick and oppVip from the table, so both must be set before the call.
void SolitaireMatchmaking::showNamePlate() {
    setPlate("othernameplate", table_.cleanNick, table_.oppVip);
}

void SolitaireMatchmaking::animateAvatarEntering() {
    // If the pointer is empty, the panel is looked up by name among the children of guiLayer and
    // taken over again.
    if (!matchmakingSc_ && table_.guiLayer)
        for (int i = 0; i < table_.guiLayer->numChildren(); ++i)
            if (auto c = std::dynamic_pointer_cast<pf::MovieClip>(table_.guiLayer->getChildAt(i));
                c && c->name() == "SolitaireMatchmakingScreen")
                matchmakingSc_ = c;
    if (!matchmakingSc_) return;
    auto other = matchmakingSc_->getChildByName("avatar2");
    if (!other) return;
    pf::Tween::killTweensOf(*other);
    // The resting place is read before the avatar is moved, as the tween has to end there. With y
    // at 300 it starts at 200, fully transparent, and slides down into view in half a second.
    const double y = other->y();
    other->setY(y - 100);
    other->setAlpha(0);
    other->setVisible(true);
    pf::Tween::to(*other, 0.5, {{"y", y}, {"alpha", 1}}, {.owner = table_.owner()});
}

void SolitaireMatchmaking::startDuelCountdown() {
    setField(matchmakingSc_, "searching", GameScreen::getString("gameStarting"));
    // A second call restarts the wait, so onDuelCountdown does not run twice for one duel.
    duelCountdownTimer_.cancel();
    duelCountdownTimer_ = table_.owner().delayedCall(WAIT_S, [this] { onDuelCountdown(); });
}

// The search timer and the panel go first, so neither is left over once the duel table is laid.
void SolitaireMatchmaking::onDuelCountdown() {
    stopSearch();
    removePanel();
    table_.initDuelScreen();
    // The header's VIP corner is set from a fresh answer once the duel table is laid.
    if (!table_.isLocalDuel) table_.askOpponentVip();
    table_.lobby().rankingFollowsMode(table_.gameMode);
    if (table_.isLocalDuel) {
        auto& store = Register::getInstance();
        store.setValue("lastSelectedMode", 2);
        store.save();
    }
    table_.forceUpdateCoins();
    table_.showFeltFrame(table_.table);
    if (table_.isLocalDuel) table_.seed = 0;
    startCountdownAnim();
}

void SolitaireMatchmaking::startCountdownAnim() {
    TableSound::stopLoop();
    countdownAnim_ = pf::ClipLibrary::createAs<pf::MovieClip>("SolitaireDuelCountdown");
    // If the clip or the layer is missing the countdown is skipped, but the deal still starts
    // through endCountdownAnim.
    if (!countdownAnim_ || !table_.guiLayer) {
        endCountdownAnim();
        return;
    }
    if (Screen::isLandscape()) {
        countdownAnim_->setX(320);
        countdownAnim_->setY(-10);
        countdownAnim_->setScale(0.75);
    } else {
        countdownAnim_->setY(countdownAnim_->y() - 36);
    }
    TableSound::play(GameSoundsFiles::SOLITAIRE_DUEL_START);
    if (auto banner = std::dynamic_pointer_cast<pf::MovieClip>(countdownAnim_->getChildByName("banner")))
        banner->gotoAndStop(ResourceBundle::getLocaleFrame());
    table_.guiLayer->addChild(countdownAnim_);
    // Once through at 30 frames a second, whatever the display's frame rate.
    std::weak_ptr<Screen> table = table_.self();
    AnimationPlayer::play(countdownAnim_, 1, -1, COUNTDOWN_FPS, false, -1, [this, table] {
        // The deal starts on the loop's next turn, out of the player's own step.
        if (table.lock()) table_.owner().delayedCall(0, [this] { endCountdownAnim(); });
    });
}

// Both the finished and the skipped countdown end here, so the clip may be null. The deal starts
// after the clip is off the screen.
void SolitaireMatchmaking::endCountdownAnim() {
    if (countdownAnim_) {
        countdownAnim_->stop();
        if (countdownAnim_->parent()) countdownAnim_->parent()->removeChild(countdownAnim_.get());
        countdownAnim_.reset();
    }
    table_.startDuelDeal();
}

// The server is told at once, while the panel is taken down after LEAVE_S under the loading icon.
// The click listener is removed so that a second tap during the wait does not send the close
// again.
void SolitaireMatchmaking::backFromMatchmaking() {
    if (auto* c = DIVUSharedController::getInstance()) c->propagateMethod("SolitaireManager.close", {});
    table_.showLoadingIcon();
    stopSearch();
    if (matchmakingSc_)
        if (auto back = matchmakingSc_->getChildByName("back"))
            back->removeEventListeners(pf::MouseEvent::CLICK);
    table_.owner().delayedCall(LEAVE_S, [this] {
        duelCountdownTimer_.cancel();
        removePanel();
        // The endpoint is closed while the table still holds it, and dropped after that.
        if (table_.shared) table_.shared->close();
        table_.shared.reset();
        table_.lobby().createLobby();
        table_.hideLoadingIcon();
    });
}

// Does nothing when no panel is open. The field is emptied last because removeChild needs the
// pointer it holds.
void SolitaireMatchmaking::removePanel() {
    if (matchmakingSc_ && matchmakingSc_->parent())
        matchmakingSc_->parent()->removeChild(matchmakingSc_.get());
    matchmakingSc_.reset();
}

}  // namespace zt
