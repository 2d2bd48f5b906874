// The Truco table's calls shown: truco calls and raises with their clips and
// voices, answers, the hand of eleven, envido and flor calls, the vira and
// the manilha panel, and the partners' signs.
#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

#include "connection/CallText.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "truco/TrucoGameScreen.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

using S = GameSoundsFiles;

Logger& callsLog() {
    return Logger::getLogger("truco::TrucoGameScreen");
}

// Accepts null and clips without a parent, so cleanup code can call it without knowing whether the
// clip was ever shown.
void leaveParent(const pf::DisplayObjectPtr& o) {
    if (o && o->parent()) o->parent()->removeChild(o.get());
}

// A null parent gives null, which lets lookups be nested, as in the banners' text fields, with a
// single test at the end.
pf::MovieClipPtr childClip(const pf::DisplayObjectPtr& parent, const std::string& name) {
    auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
    return holder ? holder->getChild<pf::MovieClip>(name) : nullptr;
}

pf::TextFieldPtr childText(const pf::DisplayObjectPtr& parent, const std::string& name) {
    auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
    return holder ? holder->getChild<pf::TextField>(name) : nullptr;
}

/// The device's own rate, which the call animations give back.
void restoreDeviceFrameRate() {
    // The stage can be missing, and this also runs after the table is gone, so it uses no table
    // state.
    if (auto* stage = Screen::getStage()) stage->setFrameRate(Entry::getFps());
}

/// The entry of a level, or an empty text.
std::string valueOr(const std::map<int, std::string>& table, int level) {
    // Lets an unknown level from a message end as silence or an unchanged frame instead of an
    // error.
    auto it = table.find(level);
    return it == table.end() ? std::string() : it->second;
}

/// Red of the hearts and diamonds manilhas on French faces.
constexpr uint32_t RED_MANILHA_TEXT = 0xCC0E00;

}  // namespace

void TrucoGameScreen::addCallMethods(pf::MethodTable& t) {
    // The defaults fill the last parameter when a message leaves it out. Call id 0 is one that
    // sendTrucoChoice does not send back, and -1 points make contestCalledTimeline work the value
    // out itself. The cast picks one of the two trucoAcceptAnim overloads, which the compiler
    // could not choose alone.
    t.add("trucoCalled", &TrucoGameScreen::trucoCalled, {0})
        .add("envidoCalled", &TrucoGameScreen::envidoCalled, {-1})
        .add("florCalled", &TrucoGameScreen::florCalled, {-1})
        .add("trucoAnswered", &TrucoGameScreen::trucoAnswered, {""})
        .add("envidoOrFlorAnswered", &TrucoGameScreen::envidoOrFlorAnswered, {""})
        .add("trucoAccepted", &TrucoGameScreen::trucoAccepted, {false})
        .add("trucoAcceptAnim",
             static_cast<void (TrucoGameScreen::*)(bool)>(&TrucoGameScreen::trucoAcceptAnim), {false})
        .add("trucoRunAnim", &TrucoGameScreen::trucoRunAnim, {false})
        .add("runawayTruco", &TrucoGameScreen::runawayTruco, {false})
        .add("updateScore", &TrucoGameScreen::updateScore)
        .add("showVira", &TrucoGameScreen::showVira)
        .add("updateManilhasTrucoMineiro", &TrucoGameScreen::updateManilhasTrucoMineiro)
        .add("refreshManilhasTrucoMineiro", &TrucoGameScreen::refreshManilhasTrucoMineiro)
        .add("updateManilhasTrucoEspanhol", &TrucoGameScreen::updateManilhasTrucoEspanhol)
        .add("refreshManilhasTrucoEspanhol", &TrucoGameScreen::refreshManilhasTrucoEspanhol)
        .add("elevenHand", &TrucoGameScreen::elevenHand)
        .add("elevenHandAccepted", &TrucoGameScreen::elevenHandAccepted)
        .add("setElevenHand", &TrucoGameScreen::setElevenHand, {true})
        .add("signsMappingAcquired", &TrucoGameScreen::signsMappingAcquired)
        .add("playerSign", &TrucoGameScreen::playerSign)
        .add("trucoCalledTimeline", &TrucoGameScreen::trucoCalledTimeline, {0})
        .add("envidoCalledTimeline", &TrucoGameScreen::envidoCalledTimeline, {-1})
        .add("florCalledTimeline", &TrucoGameScreen::florCalledTimeline, {-1});
}

// ================================================================ sounds and frames

std::string TrucoGameScreen::trucoCallVoice(int level) {
    const auto& v = trucoVoices();  // 3, 6, 9, 12, 10
    // The voices are stored with 10 last, so the index does not follow the level: 12 is entry 3
    // and 10 is entry 4. Unlisted levels, 3 and 4 among them, use the first call's voice.
    switch (level) {
        case 6:
            return v[1];
        case 9:
            return v[2];
        case 12:
            return v[3];
        case 10:
            return v[4];
        default:
            return v[0];
    }
}

std::string TrucoGameScreen::spanishTrucoCallVoice(int level) {
    static const std::map<int, std::string> voices = {
        {2, S::TRUCO_GAUDERIO_TRUCO_SFX}, {3, S::TRUCO_RETRUCO_SFX}, {4, S::TRUCO_VALE4_SFX}};
    // Unlike the other tables' voices there is no fallback here: a level outside 2 to 4 gives an
    // empty name.
    return valueOr(voices, level);
}

std::string TrucoGameScreen::envidoCallSound(int level) {
    static const std::map<int, std::string> sounds = {
        {4, S::TRUCO_ENVIDO_SFX}, {5, S::TRUCO_REAL_ENVIDO_SFX}, {6, S::TRUCO_FALTA_ENVIDO_SFX}};
    return valueOr(sounds, level);
}

std::string TrucoGameScreen::florCallSound(int level) {
    static const std::map<int, std::string> sounds = {
        {7, S::TRUCO_FLOR_SFX}, {8, S::TRUCO_CONTRA_FLOR_SFX}, {9, S::TRUCO_CONTRA_FLOR_RESTO_SFX}};
    return valueOr(sounds, level);
}

// The voice for a refusal depends on who ran: NORTH has its own and the other seats share one. Any
// other answer, such as "RAISE", gives an empty name, which playAnswerSound treats as silence.
std::string TrucoGameScreen::answerSound(const std::string& answer, const std::string& seat) {
    if (answer == "ACCEPT") return S::TRUCO_ACCEPT_SFX;
    if (answer == "RUNAWAY") return seat == "NORTH" ? S::TRUCO_OPPONENT_GAVE_UP_SFX : S::TRUCO_GIVE_UP_SFX;
    return {};
}

std::string TrucoGameScreen::trucoCallFrame(int level) const {
    // These are prefixes; the caller appends the seat key. Level 3 is "truco_" on a paulista table
    // but "retruco_" on the Spanish one, hence the tests before the lookup.
    static const std::map<int, std::string> frames = {
        {2, "truco_gauderio_"}, {3, "truco_"},    {4, "truco4_"},  {6, "truco6_"},
        {9, "truco9_"},         {10, "truco10_"}, {12, "truco12_"}};
    // Retruco and vale cuatro have their own shouts on the Spanish table.
    if (isEspanhol() && level == 3) return "retruco_";
    if (isEspanhol() && level == 4) return "vale4_";
    return valueOr(frames, level);
}

// ================================================================ call clips

void TrucoGameScreen::queueCallStep(double delay, std::function<void()> fn) {
    // Without a timeline the step is dropped, not run at once. Otherwise it waits for what is
    // already queued, so a call does not overlap a card still moving.
    if (!animTimeline) return;
    animTimeline->append(pf::Tween::delayedCall(delay, std::move(fn), {.owner = owner()}));
}

void TrucoGameScreen::showCallClip(const pf::MovieClipPtr& clip, std::function<void()> then) {
    // The stage runs at the call's own rate while the clip is up. Any new way out of this method
    // has to give the rate back as the scheduled step does.
    if (auto* stage = getStage()) stage->setFrameRate(CALL_ANIMATION_FPS);
    scaleObj(clip);
    animationLayer->addChild(clip);
    // This layout needs the clip 115 higher than the other portrait one.
    if (orientationString == "portrait_ads") clip->setY(clip->y() - 115);
    if (auto menu = getObj("menuModern")) moveToTop(menu);
    // On the loop's own clock and held weakly: a table closed meanwhile must still give the
    // device its rate back, and nothing of the call reaches it.
    std::weak_ptr<Screen> weak = self();
    // Order matters inside the step: the clip is removed and the rate restored first, for a closed
    // table too. The continuation then runs only if the table still has its hand panel and its
    // game screen.
    pf::EventLoop::current().schedule(
        static_cast<int64_t>(CALL_ANIMATION_S * 1000), [weak, clip, then = std::move(then)] {
            leaveParent(clip);
            restoreDeviceFrameRate();
            auto table = std::dynamic_pointer_cast<TrucoGameScreen>(weak.lock());
            if (!table) return;
            if (table->playerHand && table->gameScreen && then) then();
        });
}

// ================================================================ truco calls

void TrucoGameScreen::trucoCalled(int level, bool opponent, const std::string& nick, int callId) {
    // Set at once and not in the queued step, so the table already counts as being in a call while
    // earlier animations finish.
    askTruco = true;
    queueCallStep(
        0.1, [this, level, opponent, nick, callId] { trucoCalledTimeline(level, opponent, nick, callId); });
}

void TrucoGameScreen::trucoCalledTimeline(int level, bool opponent, const std::string& nick, int callId) {
    // Call id and side are stored before the seat is looked up, so a caller without a seat still
    // leaves the state needed for an answer.
    currentTrucoCallId = callId;
    opponentAskTruco = opponent;
    const std::string seat = getPosition(nick);
    // No card may be played while a call is open; acceptAnimCallback enables them again.
    disableOwnCards();
    if (seat.empty()) {
        callsLog().info("truco called by {}, who has no seat", nick);
        return;
    }
    showPlayAndHideHelp(false);
    // Decided by the caller's seat and not by the opponent argument. It later withholds the raise
    // button, as a team cannot raise its own call.
    isTrucoCalledByMyTeam = isUserTeamSeat(seat);

    auto clip = pf::ClipLibrary::createAs<pf::MovieClip>("TrucoCall");
    clip->gotoAndStop(isLandscape() ? "land" : "port");
    const std::string frame = trucoCallFrame(level);
    // Level 6 gives "truco6_" followed by the seat key. An unknown level leaves the inner clip
    // where it is.
    if (auto call = clip->getChild<pf::MovieClip>("trucoCall"); call && !frame.empty())
        call->gotoAndStop(frame + TableText::lowerKey(seat));
    // The end step runs after this method has returned, so the level assigned further down is
    // already in place when the answer buttons are chosen.
    showCallClip(clip, [this, level, opponent, nick] { endTrucoAnimation(level, opponent, nick); });

    if (isEspanhol()) {
        TableSound::play(spanishTrucoCallVoice(level));
    } else {
        TableSound::play(trucoCallVoice(level));
        // The waiting loop starts with the other side's call; showAnswerTrucoButtons changes it
        // for the decision loop.
        if (opponent) TableSound::playLoop(S::TRUCO_WAITING_SOUND);
    }
    if (!isEspanhol()) setCalledTrucoLabel(level);
    // The level changes as soon as a call is made, before it is accepted. The answer groups and
    // the label of the next raise depend on that.
    trucoLevel = static_cast<unsigned>(level);
    trucoCalledPlayTimer(opponent);
}

void TrucoGameScreen::endTrucoAnimation(int, bool opponent, const std::string& playerName) {
    if (!playerHand) return;
    if (opponent) {
        // Answer buttons appear only after the shout has ended, and only for the other side's
        // call.
        showAnswerTrucoButtons(playerName);
    } else if (inTruco) {
        changePlayerHandFrameTo("1", false);
        gotoMark("card_");
        inTruco = false;
    }
}

void TrucoGameScreen::setCalledTrucoLabel(int level) {
    if (!playerHand) return;
    auto label = childClip(getObj("real_truco_button", playerHand.get()), "texto");
    if (!label) return;
    std::string text = "truco";
    // The label names the raise after the call just made: a call of 3 reads "6+" on the paulista
    // table, a call of 4 does so on the other. A level off the ladder keeps "truco".
    if (isPaulista()) {
        if (level == 3) text = "6+";
        if (level == 6) text = "9+";
        if (level == 9) text = "12+";
    } else {
        if (level == 4) text = "6+";
        if (level == 6) text = "10+";
        if (level == 10) text = "12+";
    }
    label->gotoAndStop(text);
}

void TrucoGameScreen::showSmallCards() {
    if (!playerHand) return;
    // In portrait the panel can show immediately. In landscape it waits until the cards have
    // shrunk to their small places, or it would appear while they are still full size.
    if (!isLandscape()) {
        playerHand->setVisible(true);
        return;
    }
    // The move may end after the panel is gone, so its callback holds the panel weakly.
    std::weak_ptr<pf::MovieClip> hand = playerHand;
    gotoMark("mini_card_", [hand] {
        if (auto h = hand.lock()) h->setVisible(true);
    });
}

void TrucoGameScreen::showAnswerTrucoButtons(const std::string& playerName) {
    if (turns().otherPlayersLightTimer) turns().otherPlayersLightTimer->stop();
    // The second true marks the dialog as an answer, which reopens the user's right to reply and
    // skips the test for three cards in hand. Other variants use the decision frame.
    if (isEspanhol())
        updateSpanishDialog(true, true, playerName);
    else
        changePlayerHandFrameTo("2", true);
    showSmallCards();
    // Records that the answer buttons are up; endTrucoAnimation reads it if the partner settles
    // the call first.
    inTruco = true;
    TableSound::playLoop(S::TRUCO_OPPONENT_SOUND);
}

// ================================================================ envido and flor calls

void TrucoGameScreen::envidoCalled(int level, bool calledByOponent, const std::string& nick, int points) {
    // Only queues the step: level and side are not stored until the timeline reaches it, so
    // earlier animations still see the old contest.
    queueCallStep(0.1, [this, level, calledByOponent, nick, points] {
        envidoCalledTimeline(level, calledByOponent, nick, points);
    });
}

void TrucoGameScreen::envidoCalledTimeline(int level, bool calledByOponent, const std::string& nick,
                                           int points) {
    contestCalledTimeline(false, level, calledByOponent, nick, points);
}

void TrucoGameScreen::florCalled(int level, bool calledByOponent, const std::string& nick, int points) {
    // Queued like envido, so calls arriving close together are shown in the order they came.
    queueCallStep(0.1, [this, level, calledByOponent, nick, points] {
        florCalledTimeline(level, calledByOponent, nick, points);
    });
}

void TrucoGameScreen::florCalledTimeline(int level, bool calledByOponent, const std::string& nick,
                                         int points) {
    contestCalledTimeline(true, level, calledByOponent, nick, points);
}

std::string TrucoGameScreen::contestCallFrame(bool flor, int level, const std::string& seat) {
    const std::string s = TableText::lowerKey(seat);
    if (!flor) {
        static const std::map<int, std::string> frames = {
            {4, "envido_"}, {5, "real_envido_"}, {6, "falta_envido_"}};
        // The empty prefix is returned as it is: adding the seat to it would give a frame name
        // that belongs to no call.
        const std::string frame = valueOr(frames, level);
        return frame.empty() ? frame : frame + s;
    }
    if (level == 7) return "flor_" + s;
    if (level == 8) return "contra_flor_" + s;
    // The shout al resto is drawn in Portuguese and in Spanish, which every other language sees.
    if (level == 9)
        return "contra_flor_resto_" + s +
               (ResourceBundle::getLocaleFrame() == "_pt_BR" ? "_pt_BR" : "_es_ES");
    return {};
}

void TrucoGameScreen::contestCalledTimeline(bool flor, int level, bool calledByOponent,
                                            const std::string& nick, int points) {
    // -1 means that no value was supplied, and the user's own cards are counted instead. That
    // count also clears the card marks, as it goes through getHandSuitsCount.
    if (points == -1) points = static_cast<int>(flor ? calculateFlorValue() : calculateEnvidoValue());
    (flor ? opponentAskFlor : opponentAskEnvido) = calledByOponent;
    const std::string seat = getPosition(nick);
    (flor ? florLevel : envidoLevel) = static_cast<unsigned>(level);
    // Whatever an earlier call left open goes before the new one shows: an answer to a call that
    // has been raised would no longer fit.
    hideWaitingPlayDialog();
    updateSpanishDialog(false);
    disableOwnCards();
    // Level and side are already stored, so a caller without a seat costs the clip and the dialog,
    // but not the state.
    if (seat.empty()) return;
    showPlayAndHideHelp(false);

    auto clip = pf::ClipLibrary::createAs<pf::MovieClip>(flor ? "FlorCall" : "EnvidoCall");
    clip->gotoAndStop(isLandscape() ? "land" : "port");
    if (auto call = clip->getChild<pf::MovieClip>(flor ? "florCall" : "envidoCall")) {
        if (const auto frame = contestCallFrame(flor, level, seat); !frame.empty()) call->gotoAndStop(frame);
        // The inner clip starts from frame 2 after the outer one has been moved to its call frame;
        // the other order would play the child of the wrong frame.
        if (auto first = std::dynamic_pointer_cast<pf::MovieClip>(call->getChildAt(0))) first->gotoAndPlay(2);
    }
    showCallClip(clip, [this, flor, level, calledByOponent, nick, points] {
        if (calledByOponent) {
            (flor ? florHandValue : envidoHandValue) = static_cast<unsigned>(std::max(0, points));
            updateSpanishDialog(true, true, nick);
        } else {
            // The user's own side has called: instead of answers, the dialog tells what it is
            // waiting for.
            showWaitingPlayDialog(level);
        }
    });
    TableSound::play(flor ? florCallSound(level) : envidoCallSound(level));
    trucoCalledPlayTimer(calledByOponent);
}

// ================================================================ answers

void TrucoGameScreen::trucoAnswered(const std::string& answer, const std::string& nick) {
    // An answer without a name cannot be placed at a seat and is ignored entirely, sound included.
    if (nick.empty()) return;
    const std::string seat = getPosition(nick);
    if (answer == "RAISE") {
        // The raise shows as the next trucoCalled.
        isTrucoRaise = true;
        return;
    }
    if (seat.empty()) {
        // Nothing is shown for a seat the table has not got; the answer is still heard.
        callsLog().info("truco answered by {}, who has no seat", CallText::argsToString(pf::Value(nick)));
        playAnswerSound(answer, seat);
        return;
    }
    // With two players there is no balloon, as the banner already says who answered. With four it
    // shows which player did: frame 2 for a run, frame 1 for anything else.
    if (!isTwoPlayers()) showAnswerBallon(seat, answer == "RUNAWAY" ? 2 : 1);
    // The user has run, perhaps by time-out, so the buttons must not stay open.
    if (answer == "RUNAWAY" && seat == "SOUTH") changePlayerHandFrameTo("1", false);
    playAnswerSound(answer, seat);
    stopPlayTime(seat);
}

void TrucoGameScreen::envidoOrFlorAnswered(const std::string& answer, const std::string& nick) {
    if (nick.empty()) return;
    const std::string seat = getPosition(nick);
    if (seat.empty()) {
        callsLog().info("envido or flor answered by {}, who has no seat",
                        CallText::argsToString(pf::Value(nick)));
        playAnswerSound(answer, seat);
        return;
    }
    // Envido and flor have no banner of their own here, so the balloon shows with two players as
    // well.
    showAnswerBallon(seat, answer == "RUNAWAY" ? 2 : 1);
    if (answer == "RUNAWAY" && seat == "SOUTH") updateSpanishDialog(false);
    playAnswerSound(answer, seat);
    stopPlayTime(seat);
}

void TrucoGameScreen::playAnswerSound(const std::string& answer, const std::string& seat) {
    // The empty name is filtered here so that callers can pass on any answer unchecked.
    if (const auto sound = answerSound(answer, seat); !sound.empty()) TableSound::play(sound);
}

void TrucoGameScreen::showAnswerBallon(const std::string& seat, int frame) {
    auto ballon = std::dynamic_pointer_cast<pf::MovieClip>(getObj("ballon_" + seat));
    if (!ballon) return;
    ballon->gotoAndStop(frame);
    if (auto sign = ballon->getChild<pf::MovieClip>(frame == 1 ? "accept" : "run")) sign->gotoAndPlay(1);
    // Made transparent before it becomes visible, so it does not flash at full strength while the
    // fade waits in the queue.
    ballon->setAlpha(0);
    ballon->setVisible(true);
    moveToTop(ballon);
    std::weak_ptr<pf::MovieClip> weak = ballon;
    pf::TweenVars in{.owner = owner()};
    // Counted from the start of the fade-in: full at 0.4 s, held until 1 s, gone by 1.4 s. The
    // queue moves on at 0.4 s. Overwriting is off because both tweens drive the same alpha, and
    // the fade-out would otherwise cancel the fade-in.
    in.onStart = [this, weak] {
        // The fade-out runs on its own: the queue waits only for the fade-in.
        if (auto b = weak.lock())
            pf::Tween::to(*b, 0.4, {{"alpha", 0}},
                          {.delay = 1, .owner = owner(), .overwrite = pf::Overwrite::None});
    };
    animTimeline->append(pf::Tween::to(*ballon, 0.4, {{"alpha", 1}}, in));
}

// ================================================================ accepted and refused

void TrucoGameScreen::trucoAccepted(int value, bool didMyTeamAskForTruco) {
    // The value is the hand's new worth, and becomes the level from which the next raise is
    // derived.
    if (scoreboard) scoreboard->updateTrucoValue(static_cast<unsigned>(value));
    // The local engine plays the animation itself before this call.
    if (!isTrucoRaise && !isTreino()) trucoAcceptAnim(didMyTeamAskForTruco);
    trucoLevel = static_cast<unsigned>(value);
    // Cleared after the test above, so a raise suppresses one banner and the next acceptance shows
    // its own again.
    isTrucoRaise = false;
    inTruco = false;
    askTruco = false;
    // The panel opens without buttons; they return through acceptAnimCallback when the banner has
    // ended and it is the user's turn.
    changePlayerHandFrameTo("1", false);
    if (turns().playTimeTween && !isMyTurn()) {
        gotoMark("card_");
        TableSound::stopLoop();
    }
    // Restarts the bar for the seat that is to play, with a full 20 seconds, since the call
    // interrupted its turn.
    showNewPlayTimeTruco(20000, currentPlayerPosition);
    // A card chosen before the call is still selected, so its play control is shown again.
    if (getSelectedCard()) showPlayAndHideHelp(true);
}

void TrucoGameScreen::trucoAcceptAnim(bool didMyTeamAskForTruco) {
    // The usual ending gives back the buttons and the cards. The other overload lets a caller put
    // its own step in place of that.
    trucoAcceptAnim(didMyTeamAskForTruco, [this] { acceptAnimCallback(); });
}

void TrucoGameScreen::trucoAcceptAnim(bool didMyTeamAskForTruco, std::function<void()> callback) {
    auto banner = replaceBanner(trucoAcceptAnimMC, "TrucoAccept");
    // With two players the text depends on who asked: if the user did, it is the opponent who
    // accepted. With four, one text covers both teams.
    const std::string text =
        getString(isTwoPlayers() ? (didMyTeamAskForTruco ? "opponent_accepted_bet" : "you_accepted_bet")
                                 : "team_accepted_bet");
    auto anim = banner->getChild<pf::MovieClip>("anim");
    // Label and shadow are separate text fields in separate clips and must get the same text, or
    // the shadow shows through.
    if (auto label = childText(childClip(anim, "texto_light"), "label")) label->setText(text);
    if (auto shadow = childText(childClip(anim, "texto_shadow"), "shadow_label")) shadow->setText(text);
    playBanner(trucoAcceptAnimMC, std::move(callback));
}

pf::MovieClipPtr TrucoGameScreen::replaceBanner(pf::MovieClipPtr& slot, const std::string& symbol) {
    // The slot is the table's own field, passed by reference. The earlier banner leaves the stage
    // before the slot takes the new one, so two never show together.
    if (slot) {
        slot->setVisible(false);
        leaveParent(slot);
    }
    slot = pf::ClipLibrary::createAs<pf::MovieClip>(symbol);
    slot->gotoAndStop(isLandscape() ? "landscape" : "portrait");
    return slot;
}

void TrucoGameScreen::playBanner(pf::MovieClipPtr& slot, std::function<void()> end) {
    // The local copy is the banner being started; the slot may hold another by the time its
    // animation ends.
    auto banner = slot;
    animationLayer->addChild(banner);
    if (auto anim = banner->getChild<pf::MovieClip>("anim")) {
        std::weak_ptr<pf::MovieClip> shown = banner;
        // Only the banner still on show ends: a newer one has replaced an older one's end.
        AnimationPlayer::play(anim, 1, -1, 30, false, -1, [&slot, shown, end = std::move(end)] {
            if (shown.lock() == slot && end) end();
        });
    }
    scaleObj(banner);
}

void TrucoGameScreen::acceptAnimCallback() {
    // The banner is removed and the tutorial moved on before the buttons return, so those appear
    // in the state the tutorial has set.
    clearAcceptAnim();
    if (isMyTurn()) changePlayerHandFrameTo("1", true);
    // Undoes the disabling done when the call was shown. It does not depend on the turn, unlike
    // the buttons.
    enableOwnCards();
}

void TrucoGameScreen::clearAcceptAnim() {
    leaveParent(trucoAcceptAnimMC);
    trucoAcceptAnimMC.reset();
    // The tutorial waits for the banner to end. Its flag is cleared before the next step, which
    // may set it again.
    if (tutorial && needContinueTutorial) {
        needContinueTutorial = false;
        nextTutorialFrame();
    }
    // The presses switched saving off; it comes back only here or in runAnimCallback, when the
    // call is settled on screen.
    canSave = true;
}

void TrucoGameScreen::trucoRunAnim(bool didMyTeamAskForTruco) {
    auto banner = replaceBanner(trucoRunAnimMC, "TrucoRun");
    const std::string text =
        isTwoPlayers() ? getString(didMyTeamAskForTruco ? "opponent_runaway_bet" : "you_runaway_bet")
                       : getString("team_runaway_bet");
    // Here one "texto" clip holds both fields, unlike the acceptance banner with its two clips.
    auto texto = childClip(banner->getChild<pf::MovieClip>("anim"), "texto");
    if (auto label = childText(texto, "label")) label->setText(text);
    if (auto shadow = childText(texto, "shadow_label")) shadow->setText(text);
    playBanner(trucoRunAnimMC, [this] { runAnimCallback(); });
}

void TrucoGameScreen::runAnimCallback() {
    if (trucoRunAnimMC) animationLayer->removeChild(trucoRunAnimMC.get());
    // Emptying the slot tells replaceBanner that no old banner needs removing next time.
    trucoRunAnimMC.reset();
    hideWaitingPlayDialog();
    canSave = true;
}

void TrucoGameScreen::runawayTruco(bool didMyTeamAskForTruco) {
    // A run also settles a pending decision of the hand of eleven, so that flag is cleared with
    // the truco ones.
    waitingElevenHandResponse = false;
    // The local engine plays the animation itself before this call.
    if (!isTreino()) trucoRunAnim(didMyTeamAskForTruco);
    askTruco = false;
    inTruco = false;
    // The hand is closed with an empty list, after the call flags are down, so what follows no
    // longer sees an open call.
    endTurnTied(pf::List::make(), false);
}

// ================================================================ hand value

void TrucoGameScreen::updateScore(int team1, int team2, int handValue) {
    teamScores[0] = team1;
    teamScores[1] = team2;
    if (scoreboard) {
        scoreboard->updateScore(team1, team2);
        scoreboard->updateTrucoValue(static_cast<unsigned>(handValue));
    }
    // The hand value doubles as the truco level, and the label follows from it: a value of 6 on
    // the paulista table makes the button read "9+".
    trucoLevel = static_cast<unsigned>(handValue);
    updateTrucoButton();
}

// ================================================================ the vira and the manilhas

void TrucoGameScreen::showVira(const std::string& cardCode) {
    // The code comes from a message and its digits are parsed later, so anything that is not a
    // card is logged and dropped before a clip changes.
    if (!isCardCode(cardCode)) {
        callsLog().warn("showVira of {}, which is no card: dropped",
                        CallText::argsToString(pf::Value(cardCode)));
        return;
    }
    auto flop = getObj("flop");
    auto deckPlace = getObj("deck");
    // The "flop" object serves as the landing place. If it is a card it gets the same face but
    // remains hidden while another card does the moving.
    if (auto flopCard = std::dynamic_pointer_cast<Card>(flop)) {
        flopCard->setGameType(gameType);
        setPieceId(*flopCard, cardCode);
    }
    if (flop) flop->setVisible(false);
    // One card is kept and reused from hand to hand, hence the reset of its game type, parent and
    // visibility before it starts again.
    if (!viraCard) viraCard = std::make_shared<Card>(gameType);
    viraCard->setGameType(gameType);
    leaveParent(viraCard);
    viraCard->setVisible(false);
    const bool bigPortrait = isTwoPlayers() && !isLandscape();
    // The movement starts at the deck; without a deck the card starts from where it was last.
    if (deckPlace) {
        viraCard->setX(deckPlace->x());
        viraCard->setY(deckPlace->y());
    }
    if (flop) {
        // With two players in portrait the card is drawn a fifth larger than its landing place.
        viraCard->setScaleX(flop->scaleX() * (bigPortrait ? 1.2 : 1));
        viraCard->setScaleY(flop->scaleY() * (bigPortrait ? 1.2 : 1));
        viraCard->setRotation(flop->rotation());
    }
    setPieceId(*viraCard, cardCode);
    if (gameScreen) {
        // Inserting at the landing place's own index keeps the card in that layer, under whatever
        // lies above it. Without one it goes on top.
        const int depth = flop ? gameScreen->getChildIndex(flop.get()) : -1;
        gameScreen->addChildAt(viraCard, depth >= 0 ? depth : gameScreen->numChildren());
    }
    const double toX = flop ? flop->x() : viraCard->x();
    // The larger portrait card keeps the deck's height and only slides sideways.
    const double toY = flop ? (bigPortrait && deckPlace ? deckPlace->y() : flop->y()) : viraCard->y();
    std::weak_ptr<Card> vira = viraCard;
    pf::TweenVars vars{.owner = owner()};
    // Runs when the queue reaches the vira, not when the message arrives. Until then the card is
    // invisible and currentViraCard still holds the earlier one, so the manilhas are not given
    // away early.
    vars.onStart = [this, vira] {
        auto card = vira.lock();
        if (!card) return;
        currentViraCard = card;
        card->setVisible(true);
        if (isPaulista()) updateManilhasTruco();
    };
    if (!animTimeline) return;
    animTimeline->append(pf::Tween::to(*viraCard, 0.4, {{"x", toX}, {"y", toY}}, vars));
}

bool TrucoGameScreen::isCardCode(const std::string& code) {
    // A suit letter and a two-digit value of 1 to 13, maybe followed by the deck letter and the
    // same again ("o01ao01").
    if (code.size() < 3 || std::string_view("ceop").find(code[0]) == std::string_view::npos) return false;
    // The cast is needed because isdigit is undefined for negative values, which a plain char may
    // hold. The length was tested above, so both positions exist.
    if (!std::isdigit(static_cast<unsigned char>(code[1])) ||
        !std::isdigit(static_cast<unsigned char>(code[2])))
        return false;
    // "o01" gives 1 and "c13" gives 13, both accepted; "p00" and "p14" are refused.
    const int value = (code[1] - '0') * 10 + (code[2] - '0');
    return value >= 1 && value <= 13;
}

bool TrucoGameScreen::storedHintsOn() const {
    // The switch is stored per game type, so one variant's hints do not affect another's.
    return Register::getInstance().getBoolean(TableText::lowerKey(gameType) + "_hintsOn");
}

void TrucoGameScreen::showManilhasPanelBySwitch() {
    if (auto panel = getObj("manilhas_panel")) panel->setVisible(storedHintsOn());
}

std::string TrucoGameScreen::paulistaManilhaText(int viraValue, bool spanishSuited) {
    // The three arrays run in parallel: the text at a position names the manilha for the vira at
    // that position. A vira of 7 gives "Q", or "10" on Spanish faces, and 3 wraps round to "4".
    // The order 7, 12, 11, 13 is the game's own, with the queen below the jack. Values 8, 9 and 10
    // are not in the cycle and give an empty text.
    static const int cycle[10] = {4, 5, 6, 7, 12, 11, 13, 1, 2, 3};
    static const char* french[10] = {"5", "6", "7", "Q", "J", "K", "A", "2", "3", "4"};
    static const char* spanish[10] = {"5", "6", "7", "10", "11", "12", "1", "2", "3", "4"};
    for (int i = 0; i < 10; ++i)
        if (cycle[i] == viraValue) return spanishSuited ? spanish[i] : french[i];
    return {};
}

void TrucoGameScreen::drawManilhas(const std::vector<std::string>& suits,
                                   const std::vector<std::string>& texts, bool spanishSuited) {
    auto panel = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(getObj("manilhas_panel"));
    if (!panel) return;
    // Both lists must hold at least four entries, as they are read by index without a check. A
    // missing clip or field in the panel is skipped.
    for (size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        if (auto suit =
                std::dynamic_pointer_cast<pf::MovieClip>(getObj("manilha" + n + "_suit", panel.get())))
            suit->gotoAndStop(suits[i] + (spanishSuited ? "_esp_noframe" : ""));
        if (auto text =
                std::dynamic_pointer_cast<pf::TextField>(getObj("manilha" + n + "_text", panel.get()))) {
            // Only the second and fourth texts are recoloured, and black is set explicitly because
            // the same fields may still be red from French faces.
            text->setText(texts[i]);
            // The second and fourth are the red suits of French faces.
            if (i == 1 || i == 3) text->setTextColor(spanishSuited ? 0x000000 : RED_MANILHA_TEXT);
        }
    }
}

void TrucoGameScreen::updateManilhasTruco() {
    // There is nothing to derive from until the vira has started its move, which is when
    // currentViraCard is set.
    if (!currentViraCard) return;
    // The card's face style decides between letters and numbers, so changing the deck style calls
    // for a redraw.
    const std::string style = TableText::upperKey(currentViraCard->cardTypeRegister());
    const bool spanishSuited =
        style == Card::ESPANHOL || style == Card::TARVO_ESPANHOL || style == Card::CONQUIAN;
    int vira = 0;
    try {
        // Takes the two digits after the suit letter: "o07" gives 7, and the text becomes "Q" or
        // "10". If they cannot be read, 0 stays and the panel shows empty texts.
        vira = std::stoi(currentViraCard->value().substr(1, 2));
    } catch (const std::exception&) {
        callsLog().warn("vira without a value: {}", currentViraCard->value());
    }
    const std::string text = paulistaManilhaText(vira, spanishSuited);
    // In the paulista game the four manilhas share one number and differ by suit, hence the same
    // text four times.
    drawManilhas({"p", "c", "e", "o"}, {text, text, text, text}, spanishSuited);
    showManilhasPanelBySwitch();
    setTrucoPanelText();
}

void TrucoGameScreen::updateManilhasTrucoMineiro() {
    // The mineiro manilhas are fixed, so the vira card is needed here for its face style and not
    // for its value.
    if (!currentViraCard) return;
    const std::string style = TableText::upperKey(currentViraCard->cardTypeRegister());
    const bool spanishFaces = style == Card::ESPANHOL || style == Card::TARVO_ESPANHOL;
    // The four of p, seven of c, ace of e and seven of o; only the ace's text depends on the
    // faces.
    drawManilhas({"p", "c", "e", "o"}, {"4", "7", spanishFaces ? "1" : "A", "7"},
                 spanishFaces || style == Card::CONQUIAN);
}

void TrucoGameScreen::refreshManilhasTrucoMineiro() {
    if (!currentViraCard) return;
    const std::string style = TableText::upperKey(currentViraCard->cardTypeRegister());
    const bool spanishFaces = style == Card::ESPANHOL || style == Card::TARVO_ESPANHOL;
    drawManilhas({"p", "c", "e", "o"}, {"4", "7", spanishFaces ? "1" : "A", "7"}, spanishFaces);
    // Unlike the update method, a refresh also sets the panel's visibility from the stored hints
    // switch.
    showManilhasPanelBySwitch();
}

void TrucoGameScreen::updateManilhasTrucoEspanhol() {
    if (!currentViraCard) return;
    // The two aces and two sevens are always drawn with Spanish suits, whatever the deck style.
    drawManilhas({"e", "p", "e", "o"}, {"1", "1", "7", "7"}, true);
}

void TrucoGameScreen::refreshManilhasTrucoEspanhol() {
    // Needs no vira card, since neither the suits nor the texts depend on one.
    drawManilhas({"e", "p", "e", "o"}, {"1", "1", "7", "7"}, true);
    showManilhasPanelBySwitch();
}

// ================================================================ the hand of eleven

void TrucoGameScreen::elevenHand(bool opponent) {
    // Must be set before the queued setup runs: showButtonsOfFrame reads it to leave out the raise
    // and to move accept and run together.
    isInElevenHand = true;
    waitingElevenHandResponse = true;
    TableSound::playLoop(S::TRUCO_ELEVEN_HAND_SOUND);
    canPlayCard = false;
    // The user's team decides whether to play: with four players the partner's cards are turned up
    // so that both hands can be judged. When the other team decides, the user just sees a timer.
    if (!opponent) {
        myTeamIsInElevenHand = true;
        inTruco = true;
        if (!isTwoPlayers())
            for (const auto& card : hands["NORTH"]) card->setFliped(false);
        queueCallStep(0.2, [this] { elevenHandSetup(); });
    } else {
        queueCallStep(0.1, [this] { trucoCalledPlayTimer(false); });
    }
}

void TrucoGameScreen::elevenHandSetup() {
    // The tutorial had stepped aside until this hand came up; it returns before the decision
    // buttons are shown.
    if (tutorial && waitingIronHandHappenTutorial) {
        waitingIronHandHappenTutorial = false;
        tutorial.show();
    }
    changePlayerHandFrameTo("2", true);
    showSmallCards();
    // The decision's bar names the seat in lower case: the plain bar, without the user's pulse.
    showNewPlayTimeTruco(turns().isAway() ? 2000 : 15000, "south");
}

void TrucoGameScreen::elevenHandAccepted(bool opponent) {
    // A hand of eleven that is played is worth the first truco step: 4 on the mineiro table, 3
    // otherwise.
    if (scoreboard) scoreboard->updateTrucoValue(isMineiro() ? 4 : 3);
    trucoAcceptAnim(opponent);
    // Lifts the ban on playing cards that elevenHand imposed while the decision was open.
    canPlayCard = true;
    inTruco = false;
    waitingElevenHandResponse = false;
    propagateMethod("onScreenReady");
    // The acceptance of the buttons, without a press: the partner's cards go face down again,
    // the user's cards answer presses, the hand panel goes to its playing or waiting frame.
    onAccept(nullptr);
}

void TrucoGameScreen::setElevenHand(bool eleven) {
    isInElevenHand = eleven;
    // The flag goes first so that the setup runs with the right kind of hand; firstDist is cleared
    // only after it.
    initStuffFirstDist();
    firstDist = false;
}

// ================================================================ the signs

pf::MovieClipPtr TrucoGameScreen::getSmilePanel() {
    if (!playerHand) return nullptr;
    // The choice follows the frame the hand panel is really on, not the screen's orientation,
    // because the signs panels are children of that frame. Without a match the plain portrait one
    // is used.
    const std::string frame = playerHand->currentLabel();
    std::string use = "smilePanel_portrait";
    if (frame.find("landscape") != std::string::npos)
        use = "smilePanel_landscape";
    else if (frame.find("portrait_ads") != std::string::npos)
        use = "smilePanel_portrait_ads";
    pf::MovieClipPtr found;
    for (const char* name : {"smilePanel_landscape", "smilePanel_portrait", "smilePanel_portrait_ads"}) {
        auto panel = std::dynamic_pointer_cast<pf::MovieClip>(getObj(name, playerHand.get()));
        if (!panel) continue;
        // The other layouts' panels are hidden on the way, so looking the panel up also tidies
        // what an orientation change left visible. Null means the current frame has no signs
        // panel.
        if (use == name)
            found = panel;
        else
            panel->setVisible(false);
    }
    return found;
}

void TrucoGameScreen::smilePanelClicked(const pf::DisplayObjectPtr&) {
    auto panel = getSmilePanel();
    if (!panel) return;
    auto close = panel->getChild<pf::MovieClip>("close");
    pf::TweenProps to;
    // Closing slides along one axis, sideways in landscape and vertically in portrait. Opening
    // restores both coordinates, which also corrects a panel left off its place.
    if (smilePanelOpen) {
        if (close) close->gotoAndStop(2);
        if (isLandscape())
            to = {{"x", smilePanelClosedPosX}};
        else
            to = {{"y", smilePanelClosedPosY}};
    } else {
        if (close) close->gotoAndStop(1);
        to = {{"x", smilePanelInitPos.x}, {"y", smilePanelInitPos.y}};
    }
    pf::Tween::to(*panel, 0.8, to, {.owner = owner()});
    // The panel must come to the front to be usable, but in portrait the advertisement has to end
    // above it, so that is raised last.
    raiseHandPanel();
    if (!isLandscape())
        if (auto ad = getObj("default_ad")) moveToTop(ad);
    // Flipped at once and not when the slide ends, so a second press during the 0.8 s sends the
    // panel back.
    smilePanelOpen = !smilePanelOpen;
}

void TrucoGameScreen::raiseHandPanel() {
    if (!playerHand) return;
    moveToTop(playerHand);
    // The panel's tray lies under the user's cards: they come back above it, in their order, or they
    // stay dimmed behind it for the rest of the hand.
    auto it = hands.find("SOUTH");
    if (it == hands.end()) return;
    // Only cards under the same parent as the panel are raised; for a card held elsewhere, its
    // order against the panel means nothing.
    for (const auto& card : it->second)
        if (card && card->parent() == playerHand->parent()) moveToTop(card);
}

void TrucoGameScreen::signsMappingAcquired(const pf::ListPtr& signs) {
    // Signs are for partners, so a table of two has no use for them.
    if (isTwoPlayers() || !signs) return;
    auto panel = getSmilePanel();
    if (!panel) return;
    static const char* spanishSuits[4] = {"e", "p", "e", "o"};
    static const char* spanishNumbers[4] = {"1", "1", "7", "7"};
    for (int i = 0; i < 4; ++i) {
        auto sign =
            std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("panel_" + std::to_string(i)));
        if (!sign) continue;
        auto suit = sign->getChild<pf::MovieClip>("suit");
        // The Spanish table names its four fixed manilhas by suit and number; the others show the
        // suits by frame, 1 to 4.
        if (isEspanhol()) {
            if (suit) suit->gotoAndStop(spanishSuits[i]);
            if (auto number = sign->getChild<pf::TextField>("trump_number"))
                number->setText(spanishNumbers[i]);
        } else if (suit) {
            suit->gotoAndStop(i + 1);
        }
        // A short list leaves the remaining faces as they are. A value that cannot be read as a
        // number is skipped for that face, and showSign checks the range of the rest.
        if (auto face = sign->getChild<pf::MovieClip>("smile");
            face && static_cast<size_t>(i) < signs->size())
            if (const auto shown =
                    WireNumber::toInt(signs->at(static_cast<size_t>(i)), "signsMappingAcquired"))
                showSign(*face, *shown);
        // onTap replaces an earlier listener, so receiving the mapping again in the next hand does
        // not make one press send the sign twice.
        onTap(sign, [this, i](pf::Event&) { smileClicked(i); });
        sign->setVisible(true);
    }
    panel->setVisible(true);
}

void TrucoGameScreen::smileClicked(int panelIndex) {
    auto panel = getSmilePanel();
    auto sign = panel ? panel->getChildByName("panel_" + std::to_string(panelIndex)) : nullptr;
    if (sign) {
        // Stops a blink still running from a quick earlier press, or two tweens would pull the
        // same alpha in opposite directions.
        pf::Tween::killTweensOf(*sign);
        std::weak_ptr<pf::DisplayObject> weak = sign;
        pf::TweenVars down{.owner = owner()};
        // The return to full strength starts when the dimming ends, making a blink of 0.2 s in
        // total.
        down.onComplete = [this, weak] {
            if (auto s = weak.lock()) pf::Tween::to(*s, 0.1, {{"alpha", 1}}, {.owner = owner()});
        };
        pf::Tween::to(*sign, 0.1, {{"alpha", 0.6}}, down);
    }
    // What goes out is the table's own sign at that position, not the position itself. The index
    // comes from the four panels set up in signsMappingAcquired and is not checked here.
    propagateMethod("onSignClicked",
                    pf::List::make({pf::Value(trucoSigns()[static_cast<size_t>(panelIndex)])}));
}

void TrucoGameScreen::playerSign(const std::string& position, int sign) {
    if (isTwoPlayers()) return;
    auto bubble = std::dynamic_pointer_cast<pf::MovieClip>(getObj("smile_" + position));
    // A sign without a frame leaves the bubble and its pending reset untouched.
    if (!bubble || !showSign(*bubble, sign)) return;
    pf::Tween::killTweensOf(*bubble);
    const pf::CallKey key{bubble.get(), "signReset"};
    // Cancels the reset left by an earlier sign in the same bubble, which would otherwise cut the
    // new one short. The key joins bubble and name, so other seats' resets are not affected.
    pf::Tween::killDelayedCallsTo(key);
    std::weak_ptr<pf::MovieClip> weak = bubble;
    pf::Tween::delayedCall(0.12,
                           [weak] {
                               if (auto b = weak.lock()) b->gotoAndStop(1);
                           },
                           {.owner = owner(), .key = key});
}

// ================================================================ small helpers

bool TrucoGameScreen::showSign(pf::MovieClip& clip, int sign) {
    // Sign n is frame n + 1: a number from the wire is checked against the frames before adding.
    if (sign < 0 || sign >= clip.totalFrames()) {
        callsLog().warn("sign {} has no frame: not shown", sign);
        return false;
    }
    clip.gotoAndStop(sign + 1);
    return true;
}

bool TrucoGameScreen::isUserTeamSeat(const std::string& seat) const {
    // NORTH is the partner's seat with four players but the opponent's with two, so the seat name
    // alone does not tell the team.
    return seat == "SOUTH" || (!isTwoPlayers() && seat == "NORTH");
}

void TrucoGameScreen::disableOwnCards() {
    // Searching instead of indexing avoids creating an empty hand for a table that has not been
    // dealt yet.
    auto it = hands.find("SOUTH");
    if (it == hands.end()) return;
    for (const auto& card : it->second) disableCardToPlay(card);
}

void TrucoGameScreen::enableOwnCards() {
    // Pairs with disableOwnCards, and likewise does nothing before a hand exists.
    auto it = hands.find("SOUTH");
    if (it == hands.end()) return;
    for (const auto& card : it->second) enableCardToPlay(card);
}

void TrucoGameScreen::onTap(const pf::DisplayObjectPtr& obj, std::function<void(pf::Event&)> fn) {
    if (!obj) return;
    // Keeps one handler per object: a second onTap replaces the first and does not add to it.
    offTap(obj);
    taps_[obj.get()] = obj->addEventListener(pf::MouseEvent::CLICK, std::move(fn), owner());
}

void TrucoGameScreen::offTap(const pf::DisplayObjectPtr& obj) {
    if (!obj) return;
    // An object that was never registered is left alone, so this may be called more than once.
    if (auto it = taps_.find(obj.get()); it != taps_.end()) {
        obj->removeEventListener(it->second);
        taps_.erase(it);
    }
}

}  // namespace zt
