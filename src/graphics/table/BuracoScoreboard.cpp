// The scoreboard's behaviour: its set-up per game, the three states and
// their moves, the match clock, the tournament panel, the teams, points and
// Truco lights, and the ranked-pro hint.
#include "graphics/table/BuracoScoreboard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "connection/DIVUSharedController.h"
#include "game/GameTraits.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TurnsInternal.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

using turns::lower;
using turns::upper;

// The clock that `start` is measured against. Every elapsed time on the board is a difference
// between two readings of it, so a `start` set from outside has to come from the same clock.
int64_t scoreboardNowMs() {
    return pf::EventLoop::current().now();
}

/// The longest match time the board counts with, in ms (a year): times from the wire or a saved
/// game beyond it are taken as it, so no arithmetic on them overflows.
constexpr double MAX_MATCH_MS = 365.0 * 24 * 3600 * 1000;

// The limit is applied before the cast, because casting a double outside the 64-bit range is
// undefined. For example -5 gives 0, 1500.7 gives 1500, and infinity gives 31,536,000,000.
int64_t boundedMs(double ms) {
    if (!(ms > 0)) return 0;  // NaN too
    return static_cast<int64_t>(std::min(ms, MAX_MATCH_MS));
}

/// The game's board shows the hand's stake and the trick lights.
bool stakeAndLights(const std::string& g) {
    return GameTraits::of(g).scoreboard == GameTraits::Scoreboard::TricksAndStake;
}

// A missing key can come back as an empty text or as the bundle's NO_HAVS marker; both take the
// fallback, so the marker is not put on the board.
std::string messageOr(const std::string& key, const std::string& fallback) {
    const std::string t = ResourceBundle::get(key);
    return t.empty() || t == ResourceBundle::NO_HAVS ? fallback : t;
}

// Accepts null, because the layouts differ in their parts: callers can look up a name that the
// current frame lacks and pass the result straight on. write() keeps the same rule.
void show(const pf::DisplayObjectPtr& o, bool v) {
    if (o) o->setVisible(v);
}

void write(const std::shared_ptr<pf::TextField>& t, const std::string& text) {
    if (t) t->setText(text);
}

/// The text at the size, or smaller when that is too wide for the field, so that it shows whole.
void writeFitted(const std::shared_ptr<pf::TextField>& field, const std::string& text, double size) {
    if (!field) return;
    // From the full size again, so that a shorter text after a long one is not left small.
    pf::TextFormat full;
    full.size = size;
    // A copy of the field's own default format with just the size replaced, so its other settings
    // stay as they were.
    auto standard = field->defaultTextFormat();
    standard.size = size;
    field->setDefaultTextFormat(standard);
    field->setText(text);
    field->setTextFormat(full);
    ClipArt::fitToWidth(*field);
}

void writeTeamName(const std::shared_ptr<pf::TextField>& field, const std::string& names) {
    writeFitted(field, names, BuracoScoreboard::TEAM_NAME_SIZE);
}

/// The first text field of that name under the container, depth first.
std::shared_ptr<pf::TextField> findText(const pf::DisplayObjectContainer& c, const std::string& name) {
    for (const auto& child : c.children()) {
        // A child that has the name but is not a text field does not end the search: its own
        // children are still looked through below.
        if (child->name() == name)
            if (auto t = std::dynamic_pointer_cast<pf::TextField>(child)) return t;
        if (auto inner = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child))
            if (auto t = findText(*inner, name)) return t;
    }
    return nullptr;
}

// Reads the leading number and ignores what follows: "12 pts" gives 12. A text that does not start
// with a number gives 0, recognised by strtol not having moved its end pointer.
int parseInt(const std::string& s) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    return end == s.c_str() ? 0 : static_cast<int>(v);
}

// One record shared by all boards, made on first use.
BuracoScoreboard::TournamentRound& roundSeam() {
    static BuracoScoreboard::TournamentRound round;
    return round;
}

// Calling an empty std::function throws, so each gap is filled with a function that reports
// "nothing known". Users of the record can then call any member without testing it.
void fillRoundDefaults(BuracoScoreboard::TournamentRound& r) {
    if (!r.currentRound) r.currentRound = [] { return 0; };
    if (!r.totalRounds) r.totalRounds = [] { return 0; };
    if (!r.remainingRoundTime) r.remainingRoundTime = [] { return std::optional<std::string>(); };
    if (!r.myPosition) r.myPosition = [] { return 0; };
    if (!r.selectedTournamentType) r.selectedTournamentType = [] { return std::optional<std::string>(); };
}

}  // namespace

// The defaults are filled in on reading too, since the shared record starts with empty members
// until something is installed. The reference stays valid, and a later setTournamentRound()
// changes what it shows.
const BuracoScoreboard::TournamentRound& BuracoScoreboard::tournamentRound() {
    auto& r = roundSeam();
    fillRoundDefaults(r);
    return r;
}

// Replaces the whole record. A member left empty goes back to its default, not to the function
// installed before.
void BuracoScoreboard::setTournamentRound(TournamentRound round) {
    fillRoundDefaults(round);
    roundSeam() = std::move(round);
}

BuracoScoreboard::BuracoScoreboard(bool landscape) : landscape_(landscape) {
    setName("scoreboard");
    build();
}

BuracoScoreboard::~BuracoScoreboard() = default;

// ================================================================ set-up

std::string BuracoScoreboard::roomLower() const {
    return lower(LobbySelection::selectedRoomType.value_or(""));
}

bool BuracoScoreboard::isRankedPro() const {
    return roomLower() == "rankeadapro";
}

bool BuracoScoreboard::isTournament() const {
    return roomLower() == "torneio";
}

// Judged by the frame now shown, not by the game type, so the answer is right only after init()
// has chosen the frame.
bool BuracoScoreboard::truco() const {
    return currentFrame() == TRUCO_FRAME;
}

// Can be called again for another game on the same board. The order matters: place, then frame,
// then the parts of that frame, then the resting position, and last one step from the closed
// state.
void BuracoScoreboard::init(const std::string& gameType, GameScreen* gameScreen) {
    gameType_ = upper(gameType);
    gameScreen_ = gameScreen;
    // A second set-up starts again from the board's place on the table.
    if (initialised_) {
        // A slide still running would go on changing x after the reset. Without the reset, the
        // ranked-pro shift below would add up: from 0 to 32, then to 64 on the next set-up.
        pf::Tween::killTweensOf(*this);
        setX(baseX_);
    }
    baseX_ = x();
    // `initX` is taken after this shift, and openScoreBoard() takes the same 32 off again, so a
    // ranked-pro board rests at `baseX_` when fully open.
    if (isRankedPro()) setX(x() + 32);

    switch (GameTraits::of(gameType_).scoreboard) {
        case GameTraits::Scoreboard::TricksAndStake:
            gotoAndStop(TRUCO_FRAME);
            break;
        case GameTraits::Scoreboard::Seats:
            gotoAndStop(SEATS_FRAME);
            break;
        case GameTraits::Scoreboard::Teams:
            gotoAndStop(TEAMS_FRAME);
            break;
    }
    // The old handles are dropped first; otherwise a second Truco set-up would append to them and
    // the trick indexes would point at the earlier lights.
    lights_ = {};
    if (truco()) {
        write(bottomText("truco_points"), "0");
        for (int team = 0; team < 2; ++team)
            for (int turn = 1; turn <= 3; ++turn)
                if (auto light = bottom()->getChild<pf::MovieClip>("team" + std::to_string(team + 1) +
                                                                   "_turn" + std::to_string(turn))) {
                    light->gotoAndStop(1);
                    // The names count from 1 and the vectors from 0: "team2_turn3" is kept as
                    // lights_[1][2]. A light the clip lacks is not stored, which is why
                    // updateTurnLigth() checks the vector's size.
                    lights_[team].push_back(light);
                }
    }

    auto anul = getChild<pf::MovieClip>("anul");
    auto chip = getChild<pf::MovieClip>("pro_ficha");
    auto arrow = getChild<pf::MovieClip>("closeButton");
    const std::string room = roomLower();
    // Listeners are added on the first set-up only. Added twice, one tap on the arrow would move
    // the board by two states. The handlers read `gameScreen_` when clicked, so they follow the
    // table given to the latest init().
    if (!initialised_) {
        if (anul)
            anul->addEventListener(
                pf::MouseEvent::CLICK,
                [this](pf::Event&) {
                    if (gameScreen_) gameScreen_->onOfferAnulation();
                },
                owner());
        if (arrow)
            arrow->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { onArrowClick(); }, owner());
        if (chip)
            chip->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { onProChip(); }, owner());
        if (auto hint = getChildByName("tutorial"))
            hint->addEventListener(
                pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { hideProTutorial(); }, owner());
    }
    show(anul, room == "rankeada" || room == "rankeadapro");
    if (!isRankedPro()) {
        show(chip, false);
        if (anul) anul->setX(600);
    }
    showingTutorial = true;
    hideProTutorial();

    for (const char* name : {"team1_points", "team2_points"}) writeFitted(bottomText(name), "0", POINTS_SIZE);
    clickable = true;
    show(bottomText("table"), false);
    show(bottomText("tableNumber"), false);
    show(bottomText("tableNumberCacheta"), false);

    // Taken before the first slide, because the targets of all three states are worked out from
    // it. The state is then forced to CLOSED so that step() opens the board whatever state an
    // earlier game left it in.
    initX = x();
    scoreBoardState = CLOSED;
    step();

    write(text("matchTime"), messageOr("matchTime", "Tempo"));
    if (!initialised_) {
        for (const auto& b : {arrow, chip, anul})
            if (b) Screen::addFeedback(b.get());
    }
    // The step above may already have started the clock and shown its fields. This puts the board
    // back to no match time, with the clock fields hidden until the next full opening.
    swipeListening_ = true;
    start = 0;
    stopMatchTimer();
    write(text("timer"), "00:00");
    initialised_ = true;
}

void BuracoScoreboard::setGameLogo(const pf::DisplayObjectPtr& logo, const std::string&) {
    if (!logo) return;
    // The old logo is removed only while it is still this board's child; one that has since been
    // moved to another container is left there.
    if (logo_ && logo_ != logo && logo_->parent() == this) removeChild(logo_.get());
    logo_ = logo;
    if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(logo)) io->setMouseEnabled(false);
    if (auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(logo)) c->setMouseChildren(false);
    addChild(logo);
    const double w = logo->width();
    if (w > 0) {
        // Both scales take the same factor, so the proportions stay: a logo 250 wide gets 0.4 and
        // ends up 100 wide. A width of 0 is skipped to avoid dividing by it.
        const double k = 100 / w;
        logo->setScaleX(logo->scaleX() * k);
        logo->setScaleY(logo->scaleY() * k);
    }
    auto leave = getChildByName("closeGame");
    auto score = bottom();
    if (!leave || !score) return;
    // Measured after scaling, and all in the board's own coordinates, so the centres can be
    // compared. The logo moves by the difference of the centres, wherever its own origin lies:
    // with centres at 60 and 50 it moves 10 to the right.
    const pf::Rectangle b = logo->getBounds(this), l = leave->getBounds(this), s = score->getBounds(this);
    logo->setX(logo->x() + (l.x + l.width / 2) - (b.x + b.width / 2));
    logo->setY(logo->y() + (s.y + s.height / 2) - (b.y + b.height / 2) - 8);
}

// A number of 0 or less means no table number and hides all the fields. A layout without the
// `table` label is left untouched.
void BuracoScoreboard::setTableNumber(int tableNumber) {
    auto label = bottomText("table");
    if (!label) return;
    auto number = bottomText("tableNumber");
    auto perSeat = bottomText("tableNumberCacheta");
    const bool shown = tableNumber > 0;
    label->setVisible(shown);
    show(number, shown);
    // The per-seat field goes with the others, so that no old number stays behind.
    show(perSeat, shown);
    if (shown) {
        write(number, std::to_string(tableNumber));
        write(perSeat, std::to_string(tableNumber));
    }
}

void BuracoScoreboard::setRankingMatchValue(int points) {
    if (auto panel = getChild<pf::DisplayObjectContainer>("torneio"))
        write(panel->getChild<pf::TextField>("matchValue"), std::to_string(points) + " pts");
}

// ================================================================ states

void BuracoScoreboard::setArrowFrame(int frame) {
    if (auto arrow = getChild<pf::MovieClip>("closeButton")) arrow->gotoAndStop(frame);
}

// Callers set `scoreBoardState` without waiting for the slide to end, so the state names where the
// board is heading, not where it is on screen.
void BuracoScoreboard::moveTo(double targetX, std::function<void()> done) {
    pf::Tween::to(*this, 1, {{"x", targetX}}, {.onComplete = std::move(done), .owner = owner()});
}

void BuracoScoreboard::bringToFront() {
    if (auto* p = parent()) p->setChildIndex(this, p->numChildren() - 1);
}

// `clickable` holds back the arrow only; swipes and direct calls to the state methods still work.
void BuracoScoreboard::onArrowClick() {
    if (clickable) step();
}

// The cycle is closed, half open, open, closed. Games that open fully skip the middle state.
void BuracoScoreboard::step() {
    switch (scoreBoardState) {
        case CLOSED:
            if (GameTraits::of(gameType_).scoreboardOpensFully)
                openScoreBoard();
            else
                openHalfScoreBoard();
            break;
        case HALF_OPEN:
            openScoreBoard();
            break;
        default:
            closeScoreboard();
            break;
    }
}

// Swipes count from init() until destroy().
void BuracoScoreboard::onSwipe(int offsetX) {
    if (!swipeListening_) return;
    if (offsetX == 1)
        openScoreBoard();
    else if (offsetX == -1)
        closeScoreboard();
}

void BuracoScoreboard::openHalfScoreBoard() {
    // Games without a half state are sent on to the full one here, so callers need not ask first.
    if (!GameTraits::of(gameType_).scoreboardHasHalfState) {
        openScoreBoard();
        return;
    }
    setArrowFrame(showingTutorial ? 1 : 2);
    // The target makes x plus the width equal to `initX` + 840 at Truco and `initX` + 710
    // elsewhere, however wide the board is. With `initX` 0 and a width of 1000, x becomes -160 or
    // -290.
    const double w = width();
    if (truco()) {
        moveTo(initX - w + 840);
        // A long word of the language takes a smaller size rather than run into the round lights.
        for (const char* label : {"nos", "eles"})
            if (auto field = bottomText(label)) {
                ClipArt::fitToWidth(*field);
                field->setVisible(true);
            }
        // Half open, the short labels `nos` and `eles` stand in for the players' names;
        // openScoreBoard() swaps them back.
        show(bottomText("team1"), false);
        show(bottomText("team2"), false);
    } else {
        moveTo(initX - w + 710);
    }
    // Must be set before the next call, which refuses to start the clock on a closed board.
    open = true;
    startClockWhenPossible();
    scoreBoardState = HALF_OPEN;
    show(bottom(), true);
}

// An exception from the table or from a tournament callback is logged here and does not reach the
// caller; the steps after it are then skipped.
void BuracoScoreboard::openScoreBoard() {
    try {
        bringToFront();
        // Raised once before the slide and again when it ends, in case something was put above the
        // board meanwhile.
        moveTo(isRankedPro() ? initX - 32 : initX, [this] { bringToFront(); });
        if (truco()) {
            show(bottomText("nos"), false);
            show(bottomText("eles"), false);
            show(bottomText("team1"), true);
            show(bottomText("team2"), true);
        }
        show(getChildByName("tutorial"), false);
        showingTutorial = false;
        open = true;
        scoreBoardState = OPEN;
        setArrowFrame(1);
        // Bound at the first full opening and never again, so later openings do not make one tap
        // leave the table several times.
        if (!closeGameBound_) {
            closeGameBound_ = true;
            for (const char* name : {"closeGame", "closeGameTxt"})
                if (auto b = getChildByName(name))
                    b->addEventListener(
                        pf::MouseEvent::CLICK,
                        [this](pf::Event&) {
                            if (gameScreen_) gameScreen_->goBack();
                        },
                        owner());
        }
        show(bottom(), true);
        if (isTournament()) {
            if (auto panel = getChild<pf::DisplayObjectContainer>("torneio")) {
                panel->setVisible(true);
                const auto& round = tournamentRound();
                write(panel->getChild<pf::TextField>("matchValueLabel"), messageOr("matchValue", "Valor"));
                write(panel->getChild<pf::TextField>("tournamentPosLabel"),
                      messageOr("tournamentPosition", "Posição"));
                write(panel->getChild<pf::TextField>("round"),
                      GameScreen::getString("roundXofY", {std::to_string(round.currentRound()),
                                                          std::to_string(round.totalRounds())}));
                writeTournamentTime();
                // Position 0 means no standings yet and shows "-"; position 3 shows "3º".
                const int pos = round.myPosition();
                write(panel->getChild<pf::TextField>("tournamentPos"),
                      pos == 0 ? std::string("-") : std::to_string(pos) + "º");
            }
            // Drops the timer of an earlier opening so that two do not run at once. It also stops
            // the match clock and hides its fields, so the calls further down that show the fields
            // and start the clock must stay after this.
            stopTimers();
            tournamentTimer_ = std::make_unique<pf::Timer>(1000, 0, owner());
            tournamentTimer_->addEventListener(
                pf::TimerEvent::TIMER, [this](pf::Event&) { writeTournamentTime(); }, owner());
            tournamentTimer_->start();
        }
        if (gameScreen_ && gameScreen_->stakes().showingProInfo)
            gameScreen_->stakes().onShowRankeadaProOptions();
        showClockFields(true);
        startClockWhenPossible();
    } catch (const std::exception& e) {
        DIVUSharedController::log(std::string("BuracoScoreboard.openScoreBoard: ") + e.what());
    }
}

void BuracoScoreboard::closeScoreboard() {
    setArrowFrame(showingTutorial ? 1 : 2);
    const double w = width();
    // Here x plus the width comes to `initX` + 695, or + 717 in ranked pro, which leaves less in
    // view than the half-open state. With `initX` 0 and a width of 1000, the ordinary target is
    // -305.
    moveTo(isRankedPro() ? initX - w + 717 : initX - w + 695);
    open = false;
    scoreBoardState = CLOSED;
    show(bottom(), false);
    show(getChildByName("torneio"), false);
    // Only the ticking stops. `start` is kept, so the match time runs on unseen and is right when
    // the board opens again.
    stopTimers();
    showClockFields(false);
}

// ================================================================ match clock

void BuracoScoreboard::showClockFields(bool shown) {
    for (const char* name : {"matchTime", "clock", "timer"}) show(getChildByName(name), shown);
}

// Calling it again does not restart the match time: a `start` already set, also by
// refreshMatchTimer(), is kept.
void BuracoScoreboard::startMatchTimer() {
    if (start == 0) start = scoreboardNowMs();
    startClockWhenPossible();
}

void BuracoScoreboard::startClockWhenPossible() {
    // Each condition can come true in a different order, so this is called at every opening and at
    // the match start, and does nothing until all hold. An existing timer is kept rather than
    // doubled.
    if (!gameScreen_ || !gameScreen_->gameBegan || clockTimer_ || !open) return;
    clockTimer_ = std::make_unique<pf::Timer>(1000, 0, owner());
    clockTimer_->addEventListener(
        pf::TimerEvent::TIMER, [this](pf::Event&) { writeClock(); }, owner());
    clockTimer_->start();
    // Writes the time at once; otherwise the old text would stand until the first tick.
    writeClock();
}

void BuracoScoreboard::writeClock() {
    write(text("timer"), formatElapsed(getCurrentMatchTime()));
}

void BuracoScoreboard::writeTournamentTime() {
    auto panel = getChild<pf::DisplayObjectContainer>("torneio");
    if (!panel) return;
    // While no time is known, the text already in the panel stays.
    if (auto time = tournamentRound().remainingRoundTime())
        write(panel->getChild<pf::TextField>("time"), *time);
}

void BuracoScoreboard::refreshMatchTimer(double matchTimer) {
    // With the clock at 500,000 and 90,000 ms already played, `start` becomes 410,000 and the
    // board reads "01:30". This sets the beginning only; startMatchTimer() or an opening starts
    // the ticking.
    if (start == 0) start = scoreboardNowMs() - boundedMs(matchTimer);
}

// Leaves `start` alone, so this is a pause of the display and not a reset. The fields are hidden
// even when no clock was running.
void BuracoScoreboard::stopMatchTimer() {
    if (clockTimer_) {
        clockTimer_->stop();
        clockTimer_.reset();
        if (auto panel = getChild<pf::DisplayObjectContainer>("torneio"))
            write(panel->getChild<pf::TextField>("time"), "00:00");
    }
    showClockFields(false);
}

void BuracoScoreboard::stopTimers() {
    if (tournamentTimer_) {
        tournamentTimer_->stop();
        tournamentTimer_.reset();
    }
    stopMatchTimer();
}

// Ends the timers and the reaction to swipes; a later init() turns swipes on again.
void BuracoScoreboard::destroy() {
    stopTimers();
    swipeListening_ = false;
}

double BuracoScoreboard::getCurrentMatchTime() const {
    return static_cast<double>(getGameTime());
}

// A `start` later than the present gives 0, and the result never exceeds the year allowed by
// MAX_MATCH_MS.
int64_t BuracoScoreboard::getGameTime() const {
    // In doubles: a start set from outside may lie anywhere in the 64-bit range.
    return boundedMs(static_cast<double>(scoreboardNowMs()) - static_cast<double>(start));
}

std::string BuracoScoreboard::formatElapsed(double ms) {
    const int64_t e = boundedMs(ms);
    // 3,725,000 ms gives 1 hour, 2 minutes and 5 seconds, so "01:02:05"; 65,000 ms gives "01:05".
    // Two digits are a minimum width, so hours above 99 are written in full.
    const int64_t hours = e / 3600000, minutes = (e % 3600000) / 60000, seconds = (e / 1000) % 60;
    char buf[48];
    if (hours > 0)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(seconds));
    else
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(minutes),
                      static_cast<long long>(seconds));
    return buf;
}

void BuracoScoreboard::setMatchTimerEndScreen(pf::DisplayObjectContainer* finalScreen) {
    if (!finalScreen) return;
    auto timer = findText(*finalScreen, "timer");
    // Leaves the screen as it is when its timer is missing or blank, in a tournament, or when no
    // match time was begun.
    if (!timer || timer->text().empty() || isTournament() || start <= 0) return;
    timer->setText(formatElapsed(getCurrentMatchTime()));
    // Besides freeing the next match to set its own beginning, this makes a second call do
    // nothing, so the time copied first stays.
    start = 0;
}

// ================================================================ teams, points and lights

void BuracoScoreboard::updateTeamNames() {
    try {
        // South and north form team 1, east and west team 2. The public name members must be set
        // before the call. A missing partner leaves out the " | " too, which getTeamNames() relies
        // on to split the pair.
        std::string team1 = southPlayer, team2 = eastPlayer;
        if (!northPlayer.empty()) team1 += " | " + northPlayer;
        if (!westPlayer.empty()) team2 += " | " + westPlayer;
        writeTeamName(bottomText("team1"), team1);
        writeTeamName(bottomText("team2"), team2);
    } catch (const std::exception& e) {
        DIVUSharedController::log(std::string("BuracoScoreboard.updateTeamNames: ") + e.what(),
                                  DIVUSharedController::ERROR);
    }
}

void BuracoScoreboard::updateScore(int total1, int total2) {
    auto p1 = bottomText("team1_points"), p2 = bottomText("team2_points");
    // The fields are hidden but their text is not changed, so getScores() does not see totals
    // passed in for these games.
    if (GameTraits::of(gameType_).scoreboardHidesTotals) {
        show(p1, false);
        show(p2, false);
        return;
    }
    writeFitted(p1, std::to_string(total1), POINTS_SIZE);
    writeFitted(p2, std::to_string(total2), POINTS_SIZE);
}

// The shown texts are the only store of the totals, so this reads them back. A missing field
// counts as 0.
std::array<int, 2> BuracoScoreboard::getScores() const {
    auto p1 = bottomText("team1_points"), p2 = bottomText("team2_points");
    return {p1 ? parseInt(p1->text()) : 0, p2 ? parseInt(p2->text()) : 0};
}

std::array<std::vector<std::string>, 2> BuracoScoreboard::getTeamNames() const {
    std::array<std::vector<std::string>, 2> names;
    for (int team = 0; team < 2; ++team) {
        auto t = bottomText(team == 0 ? "team1" : "team2");
        if (!t) continue;
        const std::string s = t->text();
        // Splits at each " | ", three characters long: in "A | B" it is found at 1, giving "A",
        // and the search goes on from 4, giving "B". A blank field yields one empty name, a
        // missing field yields an empty list.
        for (size_t from = 0;;) {
            const size_t at = s.find(" | ", from);
            names[team].push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 3;
        }
    }
    return names;
}

void BuracoScoreboard::updateTrucoValue(unsigned value) {
    write(bottomText("truco_points"), std::to_string(value));
}

void BuracoScoreboard::updateTurnLigth(const std::vector<int>& teams, unsigned turn, unsigned light) {
    if (!stakeAndLights(gameType_)) return;
    for (int team : teams) {
        // Teams or tricks without a stored light are skipped, which also covers calls made before
        // init() has gathered the lights.
        if (team < 0 || team > 1 || turn >= lights_[team].size()) continue;
        lights_[team][turn]->gotoAndStop(static_cast<int>(light));
    }
}

void BuracoScoreboard::resetScoreboard(bool trucoMineiro) {
    if (!stakeAndLights(gameType_)) return;
    for (auto& team : lights_)
        for (auto& light : team) light->gotoAndStop(1);
    // The stake a new hand starts from. init() writes "0", which stands until this or
    // updateTrucoValue() is called.
    write(bottomText("truco_points"), trucoMineiro ? "2" : "1");
}

void BuracoScoreboard::showProTutorial() {
    show(getChildByName("tutorial"), true);
    // Set before closing, because closeScoreboard() picks the arrow's frame by this flag.
    showingTutorial = true;
    closeScoreboard();
}

void BuracoScoreboard::hideProTutorial() {
    show(getChildByName("tutorial"), false);
    showingTutorial = false;
    // A fully open board keeps arrow frame 1, which openScoreBoard() gave it.
    if (scoreBoardState != OPEN) setArrowFrame(2);
}

void BuracoScoreboard::onProChip() {
    // The hint goes first, so that a close right after it sees the cleared flag and gives the
    // arrow frame 2.
    if (showingTutorial) hideProTutorial();
    // The arrow keeps its one listener, so a tap on it still moves the board by one state.
    if (scoreBoardState == OPEN) closeScoreboard();
    if (gameScreen_) gameScreen_->stakes().onShowRankeadaProOptions();
}

void BuracoScoreboard::enterPlayerCacheta(const std::string& pos, const std::string& nick) {
    // The seat's letter case does not matter: "South" and "SOUTH" both reach "south_player". A
    // seat the layout lacks is ignored.
    write(bottomText(lower(pos) + "_player"), nick);
}

void BuracoScoreboard::exitPlayerCacheta(const std::string& pos) {
    // Clears the name only; the seat's points stay until they are written again.
    write(bottomText(lower(pos) + "_player"), "");
}

void BuracoScoreboard::updatePlayerPointsCacheta(const std::string& pos, const std::string& points) {
    write(bottomText(lower(pos) + "_points"), points);
}

void BuracoScoreboard::updatePlayerPointsCacheta(const std::string& pos, int points) {
    updatePlayerPointsCacheta(pos, std::to_string(points));
}

// Returns the text as it was last written, which need not be a number, or an empty one when the
// seat has no field.
std::string BuracoScoreboard::getPlayerPointsCacheta(const std::string& pos) const {
    auto t = bottomText(lower(pos) + "_points");
    return t ? t->text() : std::string();
}

// ================================================================ parts

pf::MovieClipPtr BuracoScoreboard::bottom() const {
    // Looked up at each call instead of being kept, so callers do not hold on to a score area from
    // an earlier layout. The result can be null.
    return getChild<pf::MovieClip>("bottom");
}

std::shared_ptr<pf::TextField> BuracoScoreboard::bottomText(const std::string& name) const {
    auto b = bottom();
    return b ? b->getChild<pf::TextField>(name) : nullptr;
}

std::shared_ptr<pf::TextField> BuracoScoreboard::text(const std::string& name) const {
    return getChild<pf::TextField>(name);
}

}  // namespace zt
