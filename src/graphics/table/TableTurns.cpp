// Turns: whose turn it is, the turn alert, the seat lights and timer bars,
// the bad-connection mark, the time bank, away mode and the scheduled play;
// the table's published turn calls and hooks forward here.
#include <algorithm>
#include <cmath>

#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableTurns.h"
#include "graphics/table/TurnsInternal.h"
#include "platform/display/ClipLibrary.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweenable.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

using namespace turns;

// Milliseconds on the event loop's clock. The bar arithmetic (barStartMs_, barPausedElapsedMs_)
// uses this clock throughout, so values from wallNow() must not be mixed into it.
double turnNowMs() {
    return static_cast<double>(pf::EventLoop::current().now());
}

// The time bank's fades and slides. Its texts rest at (0, 0) inside the display and slide in from
// SLIDE below, and out to SLIDE above.
constexpr double FADE = 4.0 / 30;
constexpr double SLIDE = 12;
// AMBER and RED colour the running counter; GREEN, ORANGE and RED colour the balance, and GREEN
// and RED the bonus itself.
constexpr uint32_t AMBER = 0xFFA200;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t ORANGE = 0xFF871B;
constexpr uint32_t GREEN = 0x00CC00;

// A null parent gives a null result, so lookups can be nested, as in barOf(getPlayerLight(pos)),
// and only the last result needs a test.
pf::MovieClipPtr clipOf(const pf::DisplayObjectContainer* parent, const char* name) {
    return parent ? parent->getChild<pf::MovieClip>(name) : nullptr;
}

pf::MovieClipPtr barOf(const pf::MovieClipPtr& light) {
    return clipOf(light.get(), "bar");
}

pf::MovieClipPtr glowOf(const std::shared_ptr<Avatar>& avatar) {
    return clipOf(avatar.get(), "glow");
}

// The bank is a clip with labelled frames ("startTimer", "bonus", "timeBankResult"). Callers go to
// a label first and look up the parts afterwards.
pf::MovieClipPtr timeBankOf(const std::shared_ptr<Avatar>& avatar) {
    return clipOf(avatar.get(), "timeBank");
}

/// A part of the time-bank display on its current frame, and the text inside it.
pf::DisplayObjectPtr bankPart(const pf::MovieClipPtr& bank, const std::string& part) {
    return bank ? bank->getChildByName(part) : nullptr;
}

// The text is named after its holder: "time_bank_calc" holds "time_bank_calc_txt". A missing
// holder, or one that is not a container, gives null.
std::shared_ptr<pf::TextField> bankText(const pf::MovieClipPtr& bank, const std::string& part) {
    auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(bankPart(bank, part));
    return holder ? holder->getChild<pf::TextField>(part + "_txt") : nullptr;
}

void hideObject(const pf::DisplayObjectPtr& o) {
    if (o) o->setVisible(false);
}

/// The number the time-bank result counts with.
class CountedValue : public pf::Tweenable {
  public:
    explicit CountedValue(double v) : value(v) {}
    // Answers only to "value", the name used in the tween's variables; for other names it returns
    // false and leaves out untouched.
    bool getNumber(std::string_view prop, double& out) const override {
        if (prop != "value") return false;
        out = value;
        return true;
    }
    bool setNumber(std::string_view prop, double v) override {
        if (prop != "value") return false;
        value = v;
        return true;
    }
    double value;
};

/// Stops a light and fades it out on the table's queue, then hides it with its opacity restored.
void fadeOutLight(GameScreen& table, const pf::MovieClipPtr& light) {
    // The stop acts at once, while the fade waits its turn on animTimeline. Opacity has to come
    // back to 1 because callers such as toggleCurrentPlayerLights set visibility alone and would
    // otherwise show a transparent light.
    light->stop();
    std::weak_ptr<pf::MovieClip> weak = light;
    table.animTimeline->append(pf::Tween::to(*light, 0.1, {{"alpha", 0}},
                                             {.onComplete =
                                                  [weak] {
                                                      if (auto l = weak.lock()) {
                                                          l->setVisible(false);
                                                          l->setAlpha(1);
                                                      }
                                                  },
                                              .owner = table.owner()}));
}

}  // namespace

// The names are bound to the table's own forwarding methods, not to TableTurns. Callers find them
// by these strings, so renaming a C++ method must leave its string unchanged.
void GameScreen::addTurnMethods(pf::MethodTable& t) {
    t.add("setCurrentPlayer", &GameScreen::setCurrentPlayer)
        .add("showPlayTime", &GameScreen::showPlayTime)
        .add("hidePlayTime", &GameScreen::hidePlayTime, {"SOUTH"})
        .add("pausePlayTime", &GameScreen::pausePlayTime, {""})
        .add("onTimeBonus", &GameScreen::onTimeBonus)
        .add("onAwayMode", &GameScreen::onAwayMode)
        .add("confirmSchedulePlay", &GameScreen::confirmSchedulePlay)
        .add("setGameEndedByTime", &GameScreen::setGameEndedByTime)
        .add("setMatchTime", &GameScreen::setMatchTime);
}

void GameScreen::setCurrentPlayer(const std::string& position) {
    turns_.setCurrentPlayer(position);
}

void GameScreen::showPlayTime(int playTime) {
    turns_.showPlayTime(playTime);
}

void GameScreen::hidePlayTime(const std::string& position) {
    turns_.hidePlayTime(position);
}

// The position is ignored: the table has one playTimeTween, so the pause applies to whichever
// seat's bar is sliding.
void GameScreen::pausePlayTime(const std::string&) {
    turns_.pausePlayTime();
}

void GameScreen::onTimeBonus(int bonusTime, int currentTimeBalance, int defaultPlayTime) {
    turns_.onTimeBonus(bonusTime, currentTimeBalance, defaultPlayTime);
}

void GameScreen::onAwayMode() {
    turns_.onAwayMode();
}

void GameScreen::confirmSchedulePlay() {
    turns_.confirmSchedulePlay();
}

// Stores the flag and nothing more; running clocks and bars are not touched.
void GameScreen::setGameEndedByTime(bool ended) {
    turns_.gameEndedByTime = ended;
}

// TableTurns calls this hook through table_ instead of calling its own method directly, so that a
// table class which overrides the hook is taken into account. The same holds for the other hooks
// that forward below.
void GameScreen::showNewPlayTime(int playTime, const std::string& pos, const std::shared_ptr<Avatar>& avatar,
                                 bool forceSouthPlayTime) {
    turns_.showNewPlayTime(playTime, pos, avatar, forceSouthPlayTime);
}

void GameScreen::newCurrentPlayerAnim(const std::shared_ptr<Avatar>& avatar, int playTime,
                                      const std::string& pos, bool) {
    turns_.newCurrentPlayerAnim(avatar, playTime, pos);
}

void GameScreen::pauseMyPlayTime() {
    turns_.pauseMyPlayTime();
}

void GameScreen::vibrateAndSound() {
    turns_.vibrateAndSound();
}

void GameScreen::currentPlayerStarted(const std::string& dir, const pf::MovieClipPtr& light) {
    turns_.currentPlayerStarted(dir, light);
}

void GameScreen::onCurrentPlayerAnimEnd(const std::string& position, bool forceShowLight) {
    turns_.onCurrentPlayerAnimEnd(position, forceShowLight);
}

void GameScreen::createOtherPlayersTimer() {
    turns_.createOtherPlayersTimer();
}

void GameScreen::playLightTime() {
    turns_.playLightTime();
}

void GameScreen::displayTimer(int playTimeMillis, Handler callback) {
    turns_.displayTimer(playTimeMillis, std::move(callback));
}

pf::MovieClipPtr GameScreen::getPlayerLight(const std::string& seat) const {
    return turns_.getPlayerLight(seat);
}

std::shared_ptr<Avatar> GameScreen::getSeatAvatar(const std::string& seat) const {
    return turns_.getSeatAvatar(seat);
}

// ================================================================ the part

TableTurns::TableTurns(GameScreen& table) : table_(table) {}

TableTurns::~TableTurns() = default;

bool TableTurns::hasSmallTimer() const {
    return table_.gameTraits().smallTurnTimer;
}

// With ownLightIsFirst the user's light is current_player_a whatever the seat; otherwise the name
// is built from the lower-case seat, so "NORTH" gives current_player_north. An empty seat gives
// null, which callers must expect.
pf::MovieClipPtr TableTurns::getPlayerLight(const std::string& seat) const {
    if (seat.empty()) return nullptr;
    if (table_.gameTraits().ownLightIsFirst && seat == table_.myPlayerPos)
        return table_.getObjAs<pf::MovieClip>("current_player_a");
    return table_.getObjAs<pf::MovieClip>("current_player_" + lower(seat));
}

pf::MovieClipPtr TableTurns::myLight() const {
    return getPlayerLight(table_.myPlayerPos);
}

// A seat registered in playersAvatars gives the stored name; any other falls back to
// "avatar_hide_" plus the seat. The seat keeps its case here, unlike in the light names.
std::shared_ptr<Avatar> TableTurns::getSeatAvatar(const std::string& seat) const {
    if (seat.empty()) return nullptr;
    const std::string name = table_.seats().playersAvatars->hasValue(seat)
                                 ? table_.seats().playersAvatars->get(seat).toText()
                                 : "avatar_hide_" + seat;
    return table_.getObjAs<Avatar>(name);
}

// Only the user's own bar on a table without the small timer takes the long start. Resetting and
// sliding a bar both ask here, so that a bar rests exactly where its next slide begins.
double TableTurns::barStartFor(const std::string& pos) const {
    return pos == table_.myPlayerPos && !hasSmallTimer() ? BAR_LONG_START : BAR_SHORT_START;
}

// ================================================================ the turn passes

void TableTurns::setCurrentPlayer(const std::string& position) {
    // What the last player left behind, the looping sound and the bad-connection mark, is cleared
    // before the new seat is stored.
    TableSound::stopLoop();
    resetPlayerBadConnection();
    table_.removeGameLogo();
    table_.currentPlayerPosition = position;
    // Wall-clock time, unlike the loop time that the bars are measured with.
    lastChangeCurrentPlayer = static_cast<double>(pf::EventLoop::current().wallNow());
    myTurn = position == table_.myPlayerPos;
    // Reads myTurn, so it has to follow the assignment above.
    updateBankTimerVisibility(position);
    // The alert waits on animTimeline behind the animations already queued, then 0.1 s more.
    if (position == table_.myPlayerPos && position != oldPlayer_) {
        table_.animTimeline->append(
            pf::Tween::delayedCall(0.1, [this] { table_.vibrateAndSound(); }, {.owner = table_.owner()}));
        table_.stakes().alreadyBet = false;
    }
    if (position == table_.getMyPosition() && table_.stakes().showingProInfo)
        table_.stakes().onShowRankeadaProOptions(true);
    // A repeated call for the same seat clears the memory, so that the user is alerted on every
    // other call for their seat: the server repeats the call when the turn stays with the user.
    oldPlayer_ = position == oldPlayer_ ? std::string() : position;
    // The hook is the table's: only a table that shows its own play time on each turn overrides it.
    table_.showScale40PlayTime(position);
}

void TableTurns::updateBankTimerVisibility(const std::string&) {
    // The flag raised by onTimeBonus is lowered here, when the turn comes back to the user.
    if (myTurn) {
        timeBonusAnimeRunning = false;
        return;
    }
    // The bonus may still be counting when the turn passes on, so the bank is left for its own
    // timeline to fade out and hide.
    if (timeBonusAnimeRunning) return;
    auto avatar = getSeatAvatar(table_.myPlayerPos);
    if (auto bank = timeBankOf(avatar)) {
        bank->setVisible(false);
        hideObject(bankPart(bank, "time_bank_result"));
    }
    if (auto glow = glowOf(avatar)) glow->gotoAndStop(1);
}

void TableTurns::vibrateAndSound() {
    Screen::vibrate(300);
    TableSound::play(GameSoundsFiles::MY_TURN_SFX);
}

// ================================================================ seat lights

void TableTurns::showLight(const pf::MovieClipPtr& light, const std::string& dir) {
    // For another player's seat the path is: currentPlayerStarted, a 0.1 s fade in, then
    // onCurrentPlayerAnimEnd, which starts the timer that steps the light.
    if (!light) return;
    std::weak_ptr<pf::MovieClip> weak = light;
    // The start step runs before the fade reads its start value, so the light fades in from transparent.
    table_.animTimeline->append(pf::Tween::delayedCall(0,
                                                       [this, weak, dir] {
                                                           if (auto l = weak.lock())
                                                               table_.currentPlayerStarted(dir, l);
                                                       },
                                                       {.owner = table_.owner()}));
    table_.animTimeline->append(pf::Tween::to(
        *light, 0.1, {{"alpha", 1}},
        {.onComplete = [this, dir] { table_.onCurrentPlayerAnimEnd(dir); }, .owner = table_.owner()}));
}

void TableTurns::currentPlayerStarted(const std::string& dir, const pf::MovieClipPtr& light) {
    // Worked out again from dir, because this step runs from the queue, some time after the light
    // was asked for.
    myTurn = dir == table_.myPlayerPos;
    if (myTurn) table_.stakes().alreadyBet = false;
    // The old light must be hidden before the new one is shown: when the same seat plays again
    // both are one clip, and the reverse order would leave it hidden.
    if (otherPlayersLight) otherPlayersLight->setVisible(false);
    if (otherPlayersLightTimer) otherPlayersLightTimer->stop();
    if (light) {
        light->setAlpha(0);
        light->setVisible(true);
        light->gotoAndStop(1);
        // The user's light is not remembered here; it is found through myLight() and stepped by
        // playTimer instead.
        if (dir != table_.myPlayerPos) otherPlayersLight = light;
    }
    if (table_.roomType != "RANKEADAPRO") return;
    if (myTurn) {
        auto user = DIVUUser::getInstance();
        // The count is kept per user alias. Stored values 0, 1 and 2 show the tutorial and 3 ends
        // it; the count also rises when there is no scoreboard to show it on.
        const std::string key = "showTutorialCount" + (user ? user->alias : std::string());
        auto& store = Register::getInstance();
        const double shown = store.getNumber(key, 0);
        if (shown < 3) {
            if (table_.scoreboard) table_.scoreboard->showProTutorial();
            store.setValue(key, shown + 1);
            store.save();
        }
    } else if (table_.scoreboard) {
        if (auto chip = table_.scoreboard->getChild<pf::MovieClip>("pro_ficha")) chip->gotoAndStop(1);
    }
}

void TableTurns::onCurrentPlayerAnimEnd(const std::string& position, bool forceShowLight) {
    // Another player's light is set back to its first frame at full opacity before its timer is
    // made, since the timer only steps forward from the current frame.
    if (position != table_.myPlayerPos) {
        if (otherPlayersLightTimer) otherPlayersLightTimer->stop();
        if (otherPlayersLight) {
            otherPlayersLight->setVisible(true);
            otherPlayersLight->setAlpha(1);
            otherPlayersLight->gotoAndStop(1);
        }
        table_.createOtherPlayersTimer();
    } else if (forceShowLight && !isAutomaticPlayEnabled()) {
        // The user's own light comes up this way only when the caller forces it and automatic play
        // is off; with automatic play on, showNewPlayTime shows it.
        showLight(myLight(), table_.myPlayerPos);
    }
}

void TableTurns::createOtherPlayersTimer() {
    if (!otherPlayersLight) return;
    // At least one frame, because the tick length is divided by this number.
    const int frames = std::max(1, otherPlayersLight->totalFrames());
    // The light runs through its frames in the default turn time less 5 s.
    const double tick = (table_.getDefaultPlaytime() - 5) * 1000.0 / frames;
    // With a default of 30 s and 20 frames a tick is 25 * 1000 / 20 = 1250 ms. Of the 20 ticks, 19
    // move the light from frame 1 to 20, and the last one finds it run out. The lower bound of 1
    // ms covers a default of 5 s or less.
    otherPlayersLightTimer = std::make_unique<pf::Timer>(std::max(1.0, tick), frames, table_.owner());
    otherPlayersLightTimer->addEventListener(
        pf::TimerEvent::TIMER, [this](pf::Event&) { table_.playLightTime(); }, table_.owner());
    otherPlayersLightTimer->start();
}

void TableTurns::playLightTime() {
    // The local copy keeps the clip alive while this step works on it.
    auto light = otherPlayersLight;
    if (!light) return;
    // With turnLightsStill the light does not step, so the first tick already goes on to the
    // bad-connection timer.
    if (light->currentFrame() < light->totalFrames() && !table_.gameTraits().turnLightsStill) {
        light->nextFrame();
        return;
    }
    if (otherPlayersLightTimer) otherPlayersLightTimer->stop();
    // The light has run out: a player who still does not play is marked, and again every 50 s.
    badConTimmer = std::make_unique<pf::Timer>(50000, 0, table_.owner());
    // The first mark comes 50 s after the light runs out, in the 30 s example about 75 s into the
    // turn. setCurrentPlayer cancels the wait through resetPlayerBadConnection.
    badConTimmer->addEventListener(
        pf::TimerEvent::TIMER, [this](pf::Event&) { activatePlayerBadConnection(); }, table_.owner());
    badConTimmer->start();
}

void TableTurns::hideCurrentPlayerLight() {
    auto light = getPlayerLight(table_.currentPlayerPosition);
    if (!light) return;
    // The timer that drives this light must stop with it, or it would go on stepping a fading clip
    // and, for another player, start the bad-connection wait.
    if (light == otherPlayersLight && otherPlayersLightTimer) otherPlayersLightTimer->stop();
    if (light == myLight() && playTimer) playTimer->stop();
    fadeOutLight(table_, light);
}

void TableTurns::removePlayerLight(const std::string& playerPos) {
    // An empty position stands for the current player.
    auto light = getPlayerLight(playerPos.empty() ? table_.currentPlayerPosition : playerPos);
    if (!light) return;
    light->setMouseEnabled(false);
    light->setMouseChildren(false);
    // hidePlayTime hides the seat's light before it calls here, so a named seat ends at this line
    // with no fade queued. With an empty position it has hidden nothing, and the current player's
    // light fades out below.
    if (!light->visible()) return;
    if (light == otherPlayersLight && otherPlayersLightTimer) otherPlayersLightTimer->stop();
    fadeOutLight(table_, light);
}

void TableTurns::toggleCurrentPlayerLights(bool on) {
    for (const auto& seat : table_.getDirections()) {
        if (auto light = getPlayerLight(seat)) {
            // Changes visibility only: frames, opacity and timers stay as they are.
            light->setVisible(on);
            light->setMouseEnabled(false);
            light->setMouseChildren(false);
        }
    }
}

// ================================================================ bad connection

void TableTurns::activatePlayerBadConnection() {
    // The avatar is found through the nick at the current seat, and nothing is marked at a
    // training table.
    auto avatar = table_.getAvatar(table_.getNick(table_.currentPlayerPosition));
    if (!avatar || table_.isTreino()) return;
    auto overlay = avatar->getChildByName("overlay");
    if (!overlay) return;
    // One mark is made on first use and then moved from avatar to avatar.
    if (!checkCon) checkCon = pf::ClipLibrary::createAs<pf::MovieClip>("CheckConnection");
    // The mark sits on the shade's lower right.
    const pf::Rectangle shade = overlay->getBounds(avatar.get());
    // Four fifths of the mark lie inside the corner: a mark 20 wide on a shade 100 wide starts at
    // 84 and reaches 4 past the edge.
    checkCon->setX(shade.x + shade.width - checkCon->width() * 0.8);
    checkCon->setY(shade.y + shade.height - checkCon->height() * 0.8);
    checkCon->setMouseEnabled(false);
    avatar->addChild(checkCon);
    // The timer repeats, so an earlier fade on this shade is ended before a new one starts from
    // transparent.
    pf::Tween::killTweensOf(*overlay);
    overlay->setVisible(true);
    overlay->setAlpha(0);
    pf::Tween::to(*overlay, 0.2, {{"alpha", 0.8}}, {.owner = table_.owner()});
    // Remembered so that resetPlayerBadConnection clears the avatar that was really marked,
    // without looking up a seat again.
    playerBadCon = avatar;
}

void TableTurns::resetPlayerBadConnection() {
    // Each part is cleared only if present, so a turn change with no mark on show passes straight
    // through.
    if (badConTimmer) {
        badConTimmer->stop();
        badConTimmer.reset();
    }
    if (checkCon && checkCon->parent()) checkCon->parent()->removeChild(checkCon.get());
    if (playerBadCon) {
        if (auto overlay = playerBadCon->getChildByName("overlay")) {
            // A fade still running would go on changing the hidden shade. Its opacity needs no
            // reset, as the next mark starts it from 0.
            pf::Tween::killTweensOf(*overlay);
            overlay->setVisible(false);
        }
        playerBadCon.reset();
    }
}

// ================================================================ the user's frame-stepped clock

void TableTurns::showPlayTime(int playTime) {
    table_.displayTimer(playTime);
}

void TableTurns::displayTimer(int playTimeMillis, Handler callback) {
    auto light = myLight();
    if (light) light->gotoAndStop(1);
    // Whole seconds only: 15900 ms counts as 15, and zero or negative time as 0.
    secs = playTimeMillis > 0 ? static_cast<unsigned>(playTimeMillis / 1000) : 0;
    if (playTimer) playTimer->stop();
    // At a training table the light is reset and the old clock stopped, but no new clock starts.
    if (table_.isTreino()) return;
    const int frames = light ? std::max(1, light->totalFrames()) : 1;
    // The light runs out (and the warning sounds) when 8 s of the turn are left.
    const double total = std::max((static_cast<double>(secs) - 8) * 1000, 1000.0);
    // For 28000 ms and 20 frames the total is (28 - 8) * 1000 = 20000 ms, a tick each second. A
    // turn of 5000 ms would give a negative total and is raised to 1000 ms, a tick each 50 ms.
    playTimer = std::make_unique<pf::Timer>(total / frames, frames, table_.owner());
    playTimer->addEventListener(
        pf::TimerEvent::TIMER, [this](pf::Event&) { onPlayTimeChange(); }, table_.owner());
    if (callback)
        playTimer->addEventListener(
            pf::TimerEvent::TIMER_COMPLETE, [callback](pf::Event&) { callback(); }, table_.owner());
    playTimer->start();
}

void TableTurns::onPlayTimeChange() {
    auto light = myLight();
    if (!light) return;
    // Stepping works as in playLightTime: the tick that finds the last frame, or a light that
    // stands still, ends the clock.
    if (light->currentFrame() < light->totalFrames() && !table_.gameTraits().turnLightsStill) {
        light->nextFrame();
        return;
    }
    if (playTimer) playTimer->stop();
    // The clock can outlast the user's turn, so the seat is checked again before the warning
    // sounds.
    if (table_.currentPlayerPosition == table_.myPlayerPos) TableSound::play(GameSoundsFiles::TIC_TAC_SFX);
}

void TableTurns::pauseMyPlayTime() {
    // Stops the light's frame clock only; the sliding bar is paused separately by pausePlayTime.
    if (playTimer) playTimer->stop();
}

// ================================================================ timer bars

void TableTurns::hidePlayTime(const std::string& position) {
    // Ends the slide whichever seat it belongs to, because only one runs at a time.
    if (playTimeTween) {
        playTimeTween->kill();
        playTimeTween.reset();
    }
    // A value of -1 means that no pause is waiting to be resumed; restartBar tests for it.
    barPausedElapsedMs_ = -1;
    if (auto light = getPlayerLight(position)) {
        light->setVisible(false);
        if (auto bar = barOf(light)) {
            pf::Tween::killTweensOf(*bar);
            // Back at the seat's own start and on the normal colour, ready for the next slide.
            bar->setX(barStartFor(position));
            bar->gotoAndStop(1);
        }
    }
    if (auto glow = glowOf(getSeatAvatar(position))) {
        glow->setVisible(false);
        glow->gotoAndStop(1);
    }
    removePlayerLight(position);
    // The frame clock belongs to the user's seat, so hiding another seat's time leaves it running.
    if (position == table_.myPlayerPos && playTimer) {
        playTimer->stop();
        playTimer.reset();
    }
}

void TableTurns::pausePlayTime() {
    // A second pause is turned away: it would measure up to the later moment and count the time
    // spent paused as time played.
    if (!playTimeTween || playTimeTween->paused() || playTimeTween->finished() || playTimeTween->killed())
        return;
    barPausedElapsedMs_ = turnNowMs() - barStartMs_;
    playTimeTween->pause();
}

void TableTurns::showNewPlayTime(int playTime, const std::string& pos, const std::shared_ptr<Avatar>& avatar,
                                 bool forceSouthPlayTime) {
    // The user's hidden light goes by way of newCurrentPlayerAnim, which calls back with
    // forceSouthPlayTime set. Without that flag the two methods would call each other without end.
    if (pos == table_.myPlayerPos && !forceSouthPlayTime) {
        auto mine = myLight();
        if (!mine || !mine->visible()) {
            table_.newCurrentPlayerAnim(avatar, playTime, pos);
            return;
        }
    }
    // When a paused slide is taken up again its old total counts, and the playTime given here is
    // dropped.
    if (restartBar(pos)) return;
    std::weak_ptr<Avatar> weakAvatar = avatar;
    table_.animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this, playTime, pos, weakAvatar] {
            const bool withoutSeat =
                table_.gameTraits().lightsOutWithoutTurn && table_.currentPlayerPosition.empty();
            // The turn may have passed while this step waited in the queue, so a step for a seat
            // that no longer plays is dropped. The exception is a table with lightsOutWithoutTurn
            // while no seat is current.
            if (!withoutSeat && pos != table_.currentPlayerPosition) return;
            for (const auto& seat : table_.getDirections()) {
                if (seat == pos) continue;
                hideObject(getPlayerLight(seat));
                hideObject(glowOf(getSeatAvatar(seat)));
            }
            auto av = weakAvatar.lock();
            if (auto glow = glowOf(av)) {
                glow->gotoAndStop(1);
                glow->setVisible(true);
            }
            auto seatLight = getPlayerLight(pos);
            // A negative playTime leaves the bar alone; 0 is accepted and puts it straight at its
            // end.
            if (playTime > -1) {
                if (auto bar = barOf(seatLight)) bar->gotoAndStop(1);
                slideBar(pos, av, playTime, 0);
            }
            if (isAutomaticPlayEnabled() && !table_.isTreino() && seatLight) {
                seatLight->setAlpha(1);
                seatLight->setVisible(true);
            }
        },
        {.owner = table_.owner()}));
}

bool TableTurns::restartBar(const std::string& pos) {
    timeCalled_ = turnNowMs();
    if (playTimeTween) {
        // Resumes the stored seat, not pos. With a total of 20000 ms and a pause at 8000 ms, the
        // slide goes on from 8500 ms with 11.5 s left.
        if (playTimeTween->paused() && barPausedElapsedMs_ >= 0) {
            // The pause cost the player half a second.
            const double elapsed = barPausedElapsedMs_ + 500;
            playTimeTween->kill();
            barPausedElapsedMs_ = -1;
            slideBar(barPos_, barAvatar_, barTotalMs_, elapsed);
            return true;
        }
        playTimeTween->kill();
        playTimeTween.reset();
    }
    barPausedElapsedMs_ = -1;
    if (auto bar = barOf(getPlayerLight(pos))) {
        pf::Tween::killTweensOf(*bar);
        bar->setX(barStartFor(pos));
    }
    return false;
}

void TableTurns::slideBar(const std::string& pos, const std::shared_ptr<Avatar>& avatar, double totalMs,
                          double elapsedMs) {
    auto bar = barOf(getPlayerLight(pos));
    if (!bar) return;
    // Kept for restartBar, which passes these same members back in by reference, so they must not
    // be cleared before this call.
    barPos_ = pos;
    barAvatar_ = avatar;
    barTotalMs_ = totalMs;
    // A resumed slide keeps its stage, so colour changes already made are not made twice.
    if (elapsedMs <= 0) barStage_ = 0;
    const double start = barStartFor(pos);
    // The share of the way already covered, held between 0 and 1; a total of 0 counts as finished
    // and avoids a division by zero.
    const double done = totalMs > 0 ? std::clamp(elapsedMs / totalMs, 0.0, 1.0) : 1.0;
    bar->setX(start + (BAR_END - start) * done);
    // Dated back by the time already used, so that now minus barStartMs_ is always the elapsed
    // time: resuming at 100000 with 8500 used gives 91500.
    barStartMs_ = turnNowMs() - elapsedMs;
    pf::TweenVars vars{.ease = pf::Ease::linear, .owner = table_.owner()};
    // Only the user's bar changes colour as the time runs out.
    if (pos == table_.myPlayerPos)
        vars.onUpdate = [this, totalMs] { onTimerUpdate(barStartMs_, totalMs, barAvatar_); };
    playTimeTween = pf::Tween::to(*bar, std::max(0.0, totalMs - std::max(0.0, elapsedMs)) / 1000.0,
                                  {{"x", BAR_END}}, vars);
}

void TableTurns::onTimerUpdate(double startTime, double totalDuration,
                               const std::shared_ptr<Avatar>& avatar) {
    if (totalDuration <= 0) return;
    const double left = totalDuration - (turnNowMs() - startTime);
    const double share = left / totalDuration;
    const bool bankOn = isTimeBankVisible();
    auto glow = glowOf(avatar);
    auto bank = timeBankOf(avatar);
    // While 40% or more is left, the glow stays on its first frame, and a bank left over from
    // before is hidden if the glow is hidden too.
    if (share >= 0.4) {
        if (glow && glow->currentFrame() != 1) glow->gotoAndStop(1);
        if (bankOn && glow && !glow->visible() && bank && bank->visible()) bank->setVisible(false);
        return;
    }
    auto light = myLight();
    auto bar = barOf(light);
    // While the light or bar is hidden no stage is recorded, so the change is still made once they
    // are visible.
    if (!light || !light->visible() || !bar || !bar->visible()) return;
    // On a 20 s turn the bar turns yellow below 8 s left and red below 4 s, and its colour is
    // dropped at the last 0.2 s. barStage_ lets each change happen once, although this runs on
    // every update of the slide.
    if (share >= 0.2) {
        if (barStage_ < 1) {
            barStage_ = 1;
            bar->gotoAndStop(2);
            if (glow) glow->gotoAndStop(2);
            if (bankOn && bank) {
                // The label is set before the counter is looked up, since the parts belong to the
                // bank's current frame.
                bank->gotoAndStop("startTimer");
                bank->setVisible(true);
                bank->setAlpha(0);
                pf::Tween::to(*bank, FADE, {{"alpha", 1}}, {.owner = table_.owner()});
                if (auto text = bankText(bank, "time_bank_counter")) text->setTextColor(AMBER);
                if (auto counter = bankPart(bank, "time_bank_counter")) {
                    counter->setVisible(true);
                    counter->setY(SLIDE);
                    counter->setAlpha(0);
                    // The delay lets the bank's own fade finish before the counter slides up into
                    // place.
                    pf::Tween::to(*counter, FADE, {{"y", 0}, {"alpha", 1}},
                                  {.delay = FADE, .owner = table_.owner()});
                }
            }
        }
    } else if (share > 0.01) {
        if (barStage_ < 2) {
            barStage_ = 2;
            // Played, not stopped: the frame script made in timerBar keeps the red blink looping.
            bar->gotoAndPlay(BAR_RED_FRAME);
            if (glow) glow->gotoAndStop(3);
            if (bankOn)
                if (auto text = bankText(bank, "time_bank_counter")) text->setTextColor(RED);
        }
    } else if (barStage_ < 3) {
        barStage_ = 3;
        // Frame 1 also ends the counter, which is only written while the bar is past that frame.
        bar->gotoAndStop(1);
    }
    if (bankOn && bar->currentFrame() > 1)
        if (auto text = bankText(bank, "time_bank_counter"))
            text->setText(std::to_string(static_cast<int>(std::floor(std::max(0.0, left) / 1000))));
}

void TableTurns::newCurrentPlayerAnim(const std::shared_ptr<Avatar>& avatar, int playTime,
                                      const std::string& pos) {
    // Passing true keeps showNewPlayTime from coming back here. The bar is queued first and so
    // starts before the avatar's pulse.
    table_.showNewPlayTime(playTime, pos, avatar, true);
    if (!avatar) return;
    // The avatar may be caught in the middle of a pulse, so the resting scale is taken from the
    // marker, and from the avatar itself only when there is no marker.
    double restX = avatar->scaleX(), restY = avatar->scaleY();
    if (auto marker = table_.getObj("avatar_off_south")) {
        restX = marker->scaleX();
        restY = marker->scaleY();
    }
    table_.animTimeline->append(pf::Tween::to(*avatar, 0.2, {{"scale", 2}}, {.owner = table_.owner()}));
    table_.animTimeline->append(
        pf::Tween::to(*avatar, 0.2, {{"scaleX", restX}, {"scaleY", restY}}, {.owner = table_.owner()}));
}

void TableTurns::stopTurnTimers() {
    // Lights and bars stay on screen as they stand; only what moves them is ended.
    if (otherPlayersLightTimer) {
        otherPlayersLightTimer->stop();
        otherPlayersLightTimer.reset();
    }
    if (playTimer) {
        playTimer->stop();
        playTimer.reset();
    }
    if (playTimeTween) {
        playTimeTween->kill();
        playTimeTween.reset();
    }
    barPausedElapsedMs_ = -1;
    // No player is marked as badly connected once the match is over; a mark shown stays until the next turn.
    if (badConTimmer) badConTimmer->stop();
}

// ================================================================ time bank

bool TableTurns::isTimeBankVisible() {
    auto& store = Register::getInstance();
    // The remote setting is read once and stored. Later calls use the stored value, so a change in
    // the remote setting has no effect here while the key exists.
    if (!store.hasKey("timeBankVisible")) {
        store.setValue("timeBankVisible", RemoteConfigFirebase::isConfEnabled("TIME_BANK_VISIBLE", true));
        store.save();
    }
    isTimeBankConfVisible_ = store.getBoolean("timeBankVisible");
    return isTimeBankConfVisible_;
}

void TableTurns::onTimeBonus(int bonusTime, int currentTimeBalance, int defaultPlayTime) {
    if (!table_.gameTraits().showsTimeBonus || !isTimeBankVisible()) return;
    // A balance of -1 means none is known yet. Twice the play time is taken as the old balance, so
    // a default of 30 makes the count start from 60.
    if (timeBankBalance == -1) timeBankBalance = 2 * defaultPlayTime;
    auto avatar = getSeatAvatar(table_.myPlayerPos);
    auto bank = timeBankOf(avatar);
    if (!bank) return;
    // Raised before the animation starts, so that a turn passing on in the meantime does not hide
    // the bank.
    timeBonusAnimeRunning = true;
    // An earlier bonus may still be running, and its closing fade would hide the bank in the
    // middle of this one.
    if (timeBonusTimeline_) timeBonusTimeline_->kill();
    pf::Tween::killTweensOf(*bank);
    bank->gotoAndStop("bonus");
    bank->setVisible(true);
    bank->setAlpha(1);
    hideObject(bankPart(bank, "time_bank_counter"));
    if (auto text = bankText(bank, "time_bank_calc")) {
        // A bonus of 5 reads "+5s" and -5 reads "-5s"; the minus sign comes from the number
        // itself.
        text->setText((bonusTime > 0 ? "+" : "") + std::to_string(bonusTime) + "s");
        text->setTextColor(bonusTime < 0 ? RED : GREEN);
    }
    timeBonusTimeline_ = pf::Timeline::create({.owner = table_.owner()});
    auto calc = bankPart(bank, "time_bank_calc");
    // A bonus of 0, or a frame without this part, goes straight to the balance.
    if (bonusTime != 0 && calc) {
        pf::Tween::killTweensOf(*calc);
        calc->setVisible(true);
        calc->setY(SLIDE);
        calc->setAlpha(0);
        timeBonusTimeline_->append(
            pf::Tween::to(*calc, FADE, {{"y", 0}, {"alpha", 1}}, {.owner = table_.owner()}));
        timeBonusTimeline_->append(
            pf::Tween::to(*calc, FADE, {{"y", -SLIDE}, {"alpha", 0}}, {.delay = 1, .owner = table_.owner()}));
        std::weak_ptr<Avatar> weak = avatar;
        // The balance follows as a step of the same timeline, and updateBankTimerResult appends
        // its own steps to it.
        timeBonusTimeline_->append(pf::Tween::delayedCall(0,
                                                          [this, weak, currentTimeBalance, defaultPlayTime] {
                                                              if (auto a = weak.lock())
                                                                  updateBankTimerResult(a, currentTimeBalance,
                                                                                        defaultPlayTime);
                                                          },
                                                          {.owner = table_.owner()}));
    } else {
        updateBankTimerResult(avatar, currentTimeBalance, defaultPlayTime);
    }
}

void TableTurns::updateBankTimerResult(const std::shared_ptr<Avatar>& avatar, int currentTimeBalance,
                                       int defaultPlayTime) {
    auto bank = timeBankOf(avatar);
    if (!bank) return;
    bank->gotoAndStop("timeBankResult");
    // The old balance is kept for the count while the new one is stored at once, so a bonus that
    // interrupts this animation still starts from the right number.
    const int previous = timeBankBalance;
    auto text = bankText(bank, "time_bank_result");
    if (text) text->setText(std::to_string(previous));
    timeBankBalance = currentTimeBalance;
    updateTimeColor(avatar, currentTimeBalance, defaultPlayTime);
    auto result = bankPart(bank, "time_bank_result");
    if (!result) return;
    pf::Tween::killTweensOf(*result);
    result->setVisible(true);
    result->setY(SLIDE);
    result->setAlpha(0);
    // A killed timeline cannot carry the steps below, so a new one replaces it.
    if (!timeBonusTimeline_ || timeBonusTimeline_->killed())
        timeBonusTimeline_ = pf::Timeline::create({.owner = table_.owner()});
    auto tl = timeBonusTimeline_;
    tl->append(pf::Tween::to(*result, FADE, {{"y", 0}, {"alpha", 1}}, {.owner = table_.owner()}));
    // The result counts from the old balance to the new one in whole numbers.
    auto counted = std::make_shared<CountedValue>(previous);
    // The update callback holds counted and so keeps the number alive while it is tweened; the
    // avatar is held weakly, so the animation does not keep it alive.
    std::weak_ptr<Avatar> weak = avatar;
    auto count = pf::Tween::to(*counted, 0.7, {{"value", static_cast<double>(currentTimeBalance)}},
                               {.ease = pf::Ease::linear,
                                .onUpdate =
                                    [counted, text] {
                                        if (text) text->setText(std::to_string(std::lround(counted->value)));
                                    },
                                .onComplete =
                                    [this, weak, currentTimeBalance, defaultPlayTime] {
                                        if (auto a = weak.lock())
                                            updateTimeColor(a, currentTimeBalance, defaultPlayTime);
                                    },
                                .owner = table_.owner()});
    auto resultOut = pf::Tween::to(*result, FADE, {{"alpha", 0}}, {.delay = 2, .owner = table_.owner()});
    tl->appendMultiple({count, resultOut});
    std::weak_ptr<pf::MovieClip> weakBank = bank;
    // Last step: the whole bank fades. timeBonusAnimeRunning is not lowered here; the user's next
    // turn does that.
    tl->append(pf::Tween::to(*bank, FADE, {{"alpha", 0}},
                             {.onComplete =
                                  [this, weakBank] {
                                      if (auto b = weakBank.lock()) {
                                          b->setVisible(false);
                                          b->setAlpha(1);
                                      }
                                  },
                              .owner = table_.owner()}));
}

void TableTurns::updateTimeColor(const std::shared_ptr<Avatar>& avatar, int balance, int defaultPlayTime) {
    auto bank = timeBankOf(avatar);
    uint32_t color = GREEN;
    int frame = 1;
    // With a default play time of 30, a balance of 29 is red, 30 to 34 orange, and 35 or more
    // green; the hourglass takes frame 3, 2 or 1 to match.
    if (balance < defaultPlayTime) {
        color = RED;
        frame = 3;
    } else if (balance < defaultPlayTime + 5) {
        color = ORANGE;
        frame = 2;
    }
    if (auto text = bankText(bank, "time_bank_result")) text->setTextColor(color);
    auto result = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(bankPart(bank, "time_bank_result"));
    if (auto hourglass = clipOf(result.get(), "hourglass")) hourglass->gotoAndStop(frame);
}

// ================================================================ away mode, scheduled play, match time

void TableTurns::onAwayMode() {
    // Takes down an earlier message first, without sending disableAwayMode, so that repeated calls
    // leave one overlay.
    closeAwayOverlay();
    DIVUSharedController::log("onAwayMode received");
    // Held weakly, so that an open message does not keep the table alive, and a tap after the
    // table is gone does nothing.
    std::weak_ptr<GameScreen> weak = std::dynamic_pointer_cast<GameScreen>(table_.shared_from_this());
    awayOverlay = Screen::showOverlay(
        GameScreen::getString("awayMsg"), false, false,
        [weak](pf::Event&) {
            if (auto table = weak.lock()) table->turns().awayOverlayClose();
        },
        GameScreen::getString("awayOK"));
}

void TableTurns::awayOverlayClose() {
    // Sent only when the user closes the message; closeAwayOverlay alone ends the display without
    // telling anyone.
    table_.propagateMethod("disableAwayMode");
    closeAwayOverlay();
    DIVUSharedController::log("onAwayMode removed");
}

void TableTurns::closeAwayOverlay() {
    if (!awayOverlay) return;
    // The member is emptied before the dialog leaves the stage, so isAway() is already false
    // during the removal, and the local pointer keeps the dialog alive until it is done.
    auto dialog = std::move(awayOverlay);
    awayOverlay.reset();
    // Screen::co may by now hold another dialog, which must stay.
    if (Screen::co == dialog) Screen::co.reset();
    if (dialog->parent()) dialog->parent()->removeChild(dialog.get());
}

bool TableTurns::isAway() const {
    // A message that something else took off the stage no longer counts as away, even while the
    // pointer is still held.
    return awayOverlay && awayOverlay->parent();
}

void TableTurns::confirmSchedulePlay() {
    // The answer waits for every animation queued before it, then one frame more.
    table_.owner().delayedCall(0.1, [this] {
        // Queued only after the 0.1 s wait, so animations added during that time also come before
        // the answer.
        table_.animTimeline->append(pf::Tween::delayedCall(
            0, [this] { table_.owner().delayedFrames(1, [this] { table_.propagateMethod("mobileReady"); }); },
            {.owner = table_.owner()}));
    });
}

bool TableTurns::isPlayingWithBots() const {
    if (table_.isTreino()) return true;
    for (const auto& seat : table_.getDirections()) {
        if (seat == table_.myPlayerPos) continue;
        const std::string nick = table_.getNick(seat);
        // Empty seats are skipped, and one nick without either bot mark is enough to answer false.
        // With nobody else seated the answer is therefore true.
        if (!nick.empty() && nick.find("bot_") == std::string::npos && nick.find("bot-") == std::string::npos)
            return false;
    }
    return true;
}

bool TableTurns::isAutomaticPlayEnabled() const {
    // One other player who is not a bot turns it on; at a training table or among bots alone it
    // depends on automaticPlayWithBots_.
    return automaticPlayWithBots_ || !isPlayingWithBots();
}

}  // namespace zt
