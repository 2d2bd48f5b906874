/*
 * Runs the steps between a duel's last move and the table's next state, with the trophy clip as
 * the clock. Whether the trophy plays out, is closed early or cannot be created, control reaches
 * trophyPlayed, where followUpPending_ lets the follow-up run once. From there an own online win
 * completes its figures before the result, a loser who did not surrender stays at the table, and
 * other endings go straight to the result. The winner's end-of-match screen is a separate later
 * stage: initBlueFinalScreen creates it and takeClosedFinalScreen reports its closing. Delayed
 * steps are scheduled through the table's owner.
 */
#include "solitaire/SolitaireDuelEnd.h"

#include <algorithm>

#include "avatar/Avatar.h"
#include "game/DIVUUser.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "solitaire/SolitaireDuelMessage.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/system/SolitaireSystem.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

namespace {

Logger& duelEndLog() {
    static Logger& log = Logger::getLogger("solitaire::SolitaireDuelEnd");
    return log;
}

std::string ownAlias() {
    auto u = DIVUUser::getInstance();
    return u ? u->alias : std::string();
}

}  // namespace

// ---------------------------------------------------------------------- the trophy

void SolitaireDuelEnd::playerWonAnimation(bool myOnlineWin) {
    if (playedAnim_) return;
    playedAnim_ = true;
    auto& t = table_;
    // Only a loss without surrender qualifies: a surrender, or a win already recorded in t.win,
    // leads to the result without the exit button and the notice.
    const bool loserRoad = !myOnlineWin && !t.win && !t.mySurrender;
    playerWonMc_ = pf::ClipLibrary::createAs<pf::MovieClip>(t.isLandscape() ? "SolitaireRedTrophyLandscape"
                                                                            : "SolitaireRedTrophyPortrait");
    if (playerWonMc_ && t.guiLayer) {
        playerWonMc_->stop();
        playerWonMc_->setX(0);
        playerWonMc_->setY(0);
        t.guiLayer->addChild(playerWonMc_);
        SolitaireGameScreen::onTap(playerWonMc_->getChildByName("close"), t.owner(),
                                   [this] { closePlayerWonAnimation(); });
        // Children of the clip exist only from the frame that places them, so the texts cannot be
        // written here once and for all; the listener tries again on each frame.
        filler_ = pf::EventLoop::current().addFrameListener([this] { onEnterAnim(); }, t.owner());
        TableSound::play(GameSoundsFiles::SOLITAIRE_WIN_TROPHY);
    } else {
        duelEndLog().warn("The duel's trophy cannot be shown; the duel ends without it");
    }
    // The loser may go on playing the deal; the give-up button now leads to the result.
    if (loserRoad) {
        turnGiveUpIntoExit();
        if (!Register::getInstance().getBoolean(LOSS_CHECK_KEY)) openLossNotice();
    }
    // These must be set before trophyPlayed can run, which happens at once when there is no clip:
    // it returns without doing anything unless followUpPending_ is true, and the two other flags
    // choose its branch.
    myOnlineWin_ = myOnlineWin;
    loserRoad_ = loserRoad;
    followUpPending_ = true;
    if (!playerWonMc_) {
        trophyPlayed();
        return;
    }
    // Once through at its own pace, whatever the display's frame rate; it stays on its last frame.
    std::weak_ptr<Screen> table = table_.self();
    AnimationPlayer::play(playerWonMc_, 1, -1, SolitaireGameScreen::DUEL_CLIP_FPS, false, -1, [this, table] {
        // Out of the player's own step: what follows may remove the clip. A trophy closed before its
        // end stops its player too; its close has set the time of what follows.
        if (table.lock())
            table_.owner().delayedCall(0, [this] {
                // The clip may have been closed between the player's end and this call. The
                // pointer is then null and the timer started by closePlayerWonAnimation brings the
                // follow-up instead.
                if (playerWonMc_) trophyPlayed();
            });
    });
}

void SolitaireDuelEnd::trophyPlayed() {
    // Both the player's end and the close timer can arrive here, for example when the trophy is
    // closed after it has played out. The first arrival clears the flag and the second changes
    // nothing.
    if (!followUpPending_) return;
    followUpPending_ = false;
    if (myOnlineWin_)
        callInitEndScreenTimeout();
    else if (loserRoad_)
        removeWonAnim();
    else
        table_.callInitEndScreen();
}

std::string SolitaireDuelEnd::winnerNick() const {
    return table_.win ? ownAlias() : table_.cleanNick;
}

void SolitaireDuelEnd::onEnterAnim() {
    auto& mc = playerWonMc_;
    if (!mc) return;
    // Writes one text as soon as its field exists. The flag is set only on success, so a part that
    // has not appeared yet is tried again next frame and a written one is left alone.
    auto write = [&mc](const char* name, const std::string& text, bool& done) {
        if (done) return;
        if (auto f = std::dynamic_pointer_cast<pf::TextField>(mc->getChildByName(name))) {
            f->setText(text);
            done = true;
        }
    };
    const std::string nick = winnerNick();
    write("nick", nick, nickSet_);
    write("won", GameScreen::getString("wonDuel"), wonSet_);
    write("won2", nick + " " + GameScreen::getString("wonDuel"), won2Set_);
    if (!avatarSet_)
        if (auto avatar = std::dynamic_pointer_cast<Avatar>(mc->getChildByName("avatar"))) {
            auto u = DIVUUser::getInstance();
            if (table_.win)
                avatar->loadAvatar(ownAlias(), u ? u->avatar : pf::Value::null());
            else
                avatar->loadAvatar(table_.otherPlayer, pf::Value::null());
            avatarSet_ = true;
        }
}

// Zero in filler_ means that no listener is registered, so a repeated call does nothing.
void SolitaireDuelEnd::removeWonAnim() {
    if (filler_) pf::EventLoop::current().removeFrameListener(filler_);
    filler_ = 0;
}

void SolitaireDuelEnd::closePlayerWonAnimation() {
    removeWonAnim();
    // Read before the clip is released below. With 75 frames and the clip on frame 30, 45 frames
    // remain, and the follow-up waits 45 / DUEL_CLIP_FPS seconds. On the last frame, or with no
    // clip left, the wait is zero.
    const int framesLeft =
        playerWonMc_ ? std::max(0, playerWonMc_->totalFrames() - playerWonMc_->currentFrame()) : 0;
    if (playerWonMc_ && playerWonMc_->parent()) playerWonMc_->parent()->removeChild(playerWonMc_.get());
    playerWonMc_.reset();
    // Closed before its end, the trophy's player stops with it: what follows the trophy comes when its
    // play would have ended.
    table_.owner().delayedCall(static_cast<double>(framesLeft) / SolitaireGameScreen::DUEL_CLIP_FPS,
                               [this] { trophyPlayed(); });
}

void SolitaireDuelEnd::callInitEndScreenTimeout() {
    auto& t = table_;
    t.win = true;
    if (auto engine = t.engine()) t.gameMap = engine->requestGameInfo();
    // Once duelEnded is set the existing duelMap is kept; otherwise the opponent's map is built
    // from the moves and progress the table has counted, with zeros for the rest.
    if (!t.duelEnded) t.duelMap = SolitaireDuelMessage::substituteMap(t.redMoves, t.cleanNick, t.redProg);
    t.owner().delayedCall(SolitaireGameScreen::RESULT_DELAY_S, [this] { table_.callInitEndScreen(); });
}

// ---------------------------------------------------------------------- the loser's road

void SolitaireDuelEnd::turnGiveUpIntoExit() {
    // Set before the button is looked up, so the give-up action changes its meaning even when the
    // clip is not found.
    exitButton_ = true;
    auto button = table_.getObjAs<pf::MovieClip>("surrender");
    if (!button) return;
    // A clip with fewer than 38 frames is not moved; its label still changes below.
    if (button->totalFrames() >= 38) button->gotoAndPlay(24);
    if (auto content =
            std::dynamic_pointer_cast<pf::DisplayObjectContainer>(button->getChildByName("content")))
        if (auto text = std::dynamic_pointer_cast<pf::TextField>(content->getChildByName("text")))
            text->setText(TableText::upperKey(GameScreen::getString("exit")));
}

void SolitaireDuelEnd::openLossNotice() {
    auto& t = table_;
    // At most one notice exists at a time, so an earlier one is taken down before lossNotice_ is
    // overwritten.
    closeLossNotice();
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(t.isLandscape() ? "solitaire_lose_landscape" : "solitaire_lose_portrait");
    d->setText("msg", GameScreen::getString("solitaireDuelLost"));
    d->setText("labelok", TableText::upperLabel(GameScreen::getString("ok")));
    d->setText("labelleave", TableText::upperLabel(GameScreen::getString("exit")));
    d->setText("dontShowText", GameScreen::getString("treinoWinOverlayDontShowAgain"));
    if (auto box = d->element<pf::MovieClip>("dontShow")) box->gotoAndStop("on");
    SolitaireGameScreen::onTap(d->element("ok"), t.owner(), [this] { closeLossNotice(); });
    SolitaireGameScreen::onTap(d->element("close"), t.owner(), [this] { closeLossNotice(); });
    SolitaireGameScreen::onTap(d->element("leave"), t.owner(), [this] { leaveGame(); });
    SolitaireGameScreen::onTap(d->element("dontShow"), t.owner(), [this] { toggleDontShowAgain(); });
    lossNotice_ = d;
    if (t.guiLayer) t.guiLayer->addChild(d);
    Screen::addButtonFeedback(d.get());
    TableSound::play(GameSoundsFiles::ERROR_SFX);
    AnimationPlayer::dialogAnimation(*d);
    // The screen's current overlay: the back key and a new notice close it first.
    Screen::co = d;
}

void SolitaireDuelEnd::toggleDontShowAgain() {
    auto box = lossNotice_ ? lossNotice_->element<pf::MovieClip>("dontShow") : nullptr;
    if (!box) return;
    // The box's "off" state means that the notice is suppressed. A tap on the initial "on" gives
    // hide = true, moves the box to "off" and stores true under LOSS_CHECK_KEY, which keeps
    // playerWonAnimation from opening the notice again. A second tap stores false.
    const bool hide = box->currentLabel() != "off";
    box->gotoAndStop(hide ? "off" : "on");
    auto& store = Register::getInstance();
    store.setValue(LOSS_CHECK_KEY, hide);
    store.save();
}

void SolitaireDuelEnd::leaveGame() {
    closeLossNotice();
    table_.callInitEndScreen(true);
}

void SolitaireDuelEnd::closeLossNotice() {
    if (!lossNotice_) return;
    // Another overlay may have become the current one meanwhile; it must stay registered, so the
    // slot is cleared only if it still holds this notice.
    if (Screen::co == lossNotice_) Screen::co.reset();
    if (lossNotice_->parent()) lossNotice_->parent()->removeChild(lossNotice_.get());
    lossNotice_.reset();
}

// ---------------------------------------------------------------------- the winner's screen

void SolitaireDuelEnd::initBlueFinalScreen() {
    auto& t = table_;
    auto tablePtr = std::dynamic_pointer_cast<GameScreen>(t.self());
    const std::string alias = ownAlias();
    auto screen = std::make_shared<GameFinalScreen>(
        GameFinalScreen::Names{alias}, GameFinalScreen::Names{t.otherPlayer}, 100, t.redProg, tablePtr);
    auto u = DIVUUser::getInstance();
    // Multiplying first matters in integer arithmetic: 200 * 3 / 2 gives 300, while 200 * (3 / 2)
    // would give 200. Without a user object the plain 200 applies.
    const int coins = u && u->passportUser() ? WINNER_COINS * 3 / 2 : WINNER_COINS;
    // Six fields each: rank position, match position, coins won, rake, points, coins with rake.
    auto ranking = pf::Map::make();
    // For a passport user this reads "0/1/300/0/1000/300", otherwise "0/1/200/0/1000/200".
    ranking->put(alias, pf::Value("0/1/" + std::to_string(coins) + "/0/1000/" + std::to_string(coins)));
    ranking->put(t.otherPlayer, pf::Value("0/1/0/0/-1000/0"));
    blueFinal_ = screen;
    // Until the delayed step below adds the screen it has no parent, which looks the same as a
    // closed one. This flag lets takeClosedFinalScreen tell the two apart.
    blueShown_ = false;
    // Half a second later the screen goes on the stage with its figures and shows its coins panel.
    t.owner().delayedCall(RAKE_AFTER_S, [this, ranking] {
        // The local copy keeps the screen alive through the calls below, even if one of them
        // replaces blueFinal_.
        auto s = blueFinal_;
        if (!s) return;
        table_.addScreen(s);
        blueShown_ = true;
        s->setRankingData(ranking, "100");
        if (s->parentScreen()) s->showRake();
    });
}

bool SolitaireDuelEnd::takeClosedFinalScreen() {
    if (!blueFinal_ || !blueShown_ || finalClosed_) return false;
    // Closed, or on its way out: its close sequence tells the table before the screen goes.
    if (blueFinal_->parentScreen() && blueFinal_->onGameFinalScreen) return false;
    finalClosed_ = true;
    return true;
}

}  // namespace zt
