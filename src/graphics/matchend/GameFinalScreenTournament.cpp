// The end-of-match screen in a tournament: its layout, the standings panel,
// the pictures of the sides and the closing countdown that leads on.
#include <algorithm>

#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/GameFinalScreenArt.h"
#include "graphics/matchend/TournamentInfo.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

Logger& finalTournamentLog() {
    return Logger::getLogger("graphics::GameFinalScreen");
}

// A null container, a missing child and a child of another class all come back as null, so callers
// need only one test.
template <class T = DisplayObject>
std::shared_ptr<T> part(const DisplayObjectContainer* in, const std::string& name) {
    return in ? std::dynamic_pointer_cast<T>(in->getChildByName(name)) : nullptr;
}

// Empty names are skipped before the separator is added, so "Ana", "" and "Rui" give "Ana & Rui",
// and a side without names gives an empty string.
std::string joined(const GameFinalScreen::Names& names) {
    std::string out;
    for (const auto& n : names) {
        if (n.empty()) continue;
        if (!out.empty()) out += " & ";
        out += n;
    }
    return out;
}

/// The first text field of that name under the container, at any depth.
std::shared_ptr<TextField> textIn(const DisplayObjectContainer& c, const std::string& name) {
    // Depth first: a child that has the name but is no text field is still searched inside before
    // its next sibling is tried.
    for (const auto& child : c.children()) {
        if (child->name() == name)
            if (auto t = std::dynamic_pointer_cast<TextField>(child)) return t;
        if (auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child))
            if (auto t = textIn(*inner, name)) return t;
    }
    return nullptr;
}

}  // namespace

bool GameFinalScreen::inTournament() const {
    return room() == "torneio";
}

// The names and points are stored whatever the room; the closing countdown starts only when the
// selected room type is the tournament.
void GameFinalScreen::setDataSingle(Names t1, Names t2, Names t3, Names t4, int p1, int p2, int p3, int p4,
                                    const std::shared_ptr<GameScreen>& gameScreen) {
    team1names = std::move(t1);
    team2names = std::move(t2);
    team3names = std::move(t3);
    team4names = std::move(t4);
    team1points = p1;
    team2points = p2;
    team3points = p3;
    team4points = p4;
    screen = gameScreen;
    if (TableText::upperKey(LobbySelection::selectedRoomType.value_or("")) == "TORNEIO")
        initTournamentFrame();
}

// Works from the names and points setDataSingle stored, so those must be in place first. goToLabel
// has to leave panel set, as the lines after it use it directly.
void GameFinalScreen::initializeGameFinalScreenTournament() {
    // Again on the same layout, what the table filled in meanwhile (pictures, standings) stays.
    if (!panel || currentLabel() != "torneio") goToLabel("torneio");
    const bool land = isLandscape();
    panel->gotoAndStop(land ? "landscape" : "portrait");
    if (auto* t = table()) setGameLogo(getGameLogoMovieClip(t->getGameType()));
    // Looked up only after the panel stands on its orientation's frame, because a frame change can
    // swap the children.
    auto stats = part<MovieClip>(panel.get(), "stats");
    // Mind the words: the flag single means four sides playing alone and takes the frame
    // "4players", while the frame "single" belongs to three players. Otherwise two names or more
    // in team 1 mean pairs, and fewer mean a duel.
    if (stats)
        stats->gotoAndStop(single                   ? "4players"
                           : isThreePlayer          ? "single"
                           : team1names.size() >= 2 ? "duplas"
                                                    : "mano");
    if (auto band = panel->getChildByName("background")) {
        ColorTransform tint;
        // The chosen game type gives the band its colour; if none is chosen the table's own type
        // is used, and without a table an empty key goes in.
        tint.setColor(GameType::getIntGameColor(TableText::lowerKey(
            LobbySelection::selectedGameType.value_or(table() ? table()->getGameType() : std::string()))));
        band->setColorTransform(tint);
    }
    // The result of the match in the tournament's words.
    const int u = team1points, n = team2points, w = team3points, e = team4points;
    // Always seen from side 1. Only a complete tie is a draw; otherwise side 1 must pass isWinner
    // against each other side, and one failure makes it "lose". Scores of 100, 100 and 80 are
    // therefore no draw: isWinner(100, 100) is asked, and a no there already means "lose".
    std::string word;
    if (isThreePlayer)
        word = u == n && n == w ? "draw" : !(isWinner(u, n) && isWinner(u, w)) ? "lose" : "win";
    else if (single)
        word = u == n && n == w && w == e                              ? "draw"
               : !(isWinner(u, n) && isWinner(u, w) && isWinner(u, e)) ? "lose"
                                                                       : "win";
    else
        word = u == n ? "draw" : !isWinner(u, n) ? "lose" : "win";
    myPoints = u;
    // Among three sides the opposing score is the better of the other two: 120 against 90 and 130
    // keeps 120 and 130.
    oppPoints = isThreePlayer ? std::max(n, w) : n;
    if (stats) {
        if (auto result = part<MovieClip>(stats.get(), "winLose")) {
            // The word is also the start of a frame label, completed by the locale's suffix, so
            // its three spellings must match the labels in the clip.
            result->gotoAndStop(word + ResourceBundle::getLocaleFrame());
            setText(result.get(), "text",
                    TableText::upperLabel(ResourceBundle::get(word == "win"    ? "youWin"
                                                              : word == "lose" ? "youLose"
                                                                               : "youDraw")));
        }
        setText(stats.get(), "tournamentMatchPointsHead", ResourceBundle::get("tournamentMatchPoints"));
        setText(stats.get(), "tournamentPointsHead", ResourceBundle::get("tournamentPoints"));
        setText(stats.get(), "tournamentPositionHead", ResourceBundle::get("tournamentPosition"));
        setText(stats.get(), "matchTimeLabel", ResourceBundle::get("matchTime"));
    }
    const std::string titleKey = TournamentInfo::getTournamentTitle();
    // An empty key gives an empty title and is never looked up in the bundle.
    setText(panel.get(), "title", titleKey.empty() ? std::string() : ResourceBundle::get(titleKey));
    setText(panel.get(), "closeTimeLabel", ResourceBundle::get("tournamentNextStep"));
    if (auto next = part<DisplayObjectContainer>(panel.get(), "nextBtn"))
        setText(next.get(), "label", TableText::upperLabel(ResourceBundle::get("continueCaps")));
    if (auto share = part<DisplayObjectContainer>(panel.get(), "fbBtn"))
        setText(share.get(), "label", ResourceBundle::get("share2"));
}

// ================================================================ the close countdown

void GameFinalScreen::initTournamentFrame() {
    // Each run starts the countdown again: the next step comes 20 s after the last one.
    stopTournamentTimer();
    // One tick a second, tournamentCloseTime ticks in all: TIMER refreshes the display and
    // TIMER_COMPLETE leads on. The lambdas hold a plain this, so the listeners may live only as
    // long as the screen.
    myTimer = std::make_shared<Timer>(1000, tournamentCloseTime, owner());
    myTimer->addEventListener(
        TimerEvent::TIMER, [this](Event&) { onTimeTournamentEvent(); }, owner());
    myTimer->addEventListener(
        TimerEvent::TIMER_COMPLETE, [this](Event&) { onTimeEnd(); }, owner());
    myTimer->start();
    // The timer already runs here, so without a panel the countdown still leads on at its end;
    // only the texts and taps are left out.
    if (!panel) return;
    // The first tick comes a second later, so the full time is written by hand.
    setText(panel.get(), "closeTime", std::to_string(tournamentCloseTime));
    if (auto next = panel->getChildByName("nextBtn")) tapTo(next, [this] { nextButtonClicked(); });
    if (auto stats = part<DisplayObjectContainer>(panel.get(), "stats")) {
        auto* t = table();
        // Written in both cases, so that a timeout text from an earlier run is cleared when the
        // match ended normally.
        setText(stats.get(), "endtime_txt",
                t && t->turns().isGameEndedByTime() ? ResourceBundle::get("matchTimeout") : std::string());
    }
    if (auto share = panel->getChildByName("fbBtn")) {
        facebook = share;
        tapTo(share, [this] { facebookShare(); });
    }
}

void GameFinalScreen::onTimeTournamentEvent() {
    // stopTournamentTimer empties myTimer, so a tick that arrives after the stop changes nothing.
    if (!panel || !myTimer) return;
    setText(panel.get(), "tournamentTime", TournamentInfo::getRemainingRoundTime());
    // currentCount is the number of ticks so far: with 20 seconds to go, the third tick shows 17.
    // The lower bound keeps the text from going negative.
    setText(panel.get(), "closeTime",
            std::to_string(std::max(0, tournamentCloseTime - myTimer->currentCount())));
}

void GameFinalScreen::onTimeEnd() {
    nextScreen();
}

void GameFinalScreen::stopTournamentTimer() {
    // The field is emptied before stop(), so code run from the stop already sees no timer, and a
    // second call does nothing. The local pointer keeps the timer alive until stop() returns.
    if (auto timer = myTimer) {
        myTimer.reset();
        timer->stop();
    }
}

// ================================================================ the standings

void GameFinalScreen::setTournamentInfo() {
    // Nothing is remembered for later: a call before the layout is up is dropped, so the standings
    // must be set once the panel exists.
    if (!panel) return;
    const int round = TournamentInfo::getCurrentRound(), rounds = TournamentInfo::getTotalRounds();
    setText(panel.get(), "round",
            ResourceBundle::get("round") + " " + std::to_string(round) + "/" + std::to_string(rounds));
    // The clip has one frame per tournament length. In round 3 of 5 it goes to "balls5" and lights
    // ball1 to ball3. frameOfLabel gives 0 for an unknown label, in which case the clip is left as
    // it is.
    if (auto balls = part<MovieClip>(panel.get(), "rodadaBalls")) {
        const std::string label = "balls" + std::to_string(rounds);
        if (balls->frameOfLabel(label) == 0) {
            finalTournamentLog().warn("The round balls have no frame {}", label);
        } else {
            balls->gotoAndStop(label);
            for (int i = 1; i <= round; ++i) {
                auto ball = part<MovieClip>(balls.get(), "ball" + std::to_string(i));
                if (!ball || ball->frameOfLabel("on") == 0) {
                    finalTournamentLog().warn("The round balls have no ball{} to light", i);
                    // A ball that can't be lit is logged and passed over; the later ones still get
                    // their turn.
                    continue;
                }
                ball->gotoAndStop("on");
            }
        }
    }
    auto stats = part<DisplayObjectContainer>(panel.get(), "stats");
    if (stats) {
        // Only the sides that played get a row. The two arrays run in parallel, and the field
        // names count from 1, so index 0 fills "gameScore1" and "teamName1".
        const int rows = isThreePlayer ? 3 : single ? 4 : 2;
        const Names* teams[] = {&team1names, &team2names, &team3names, &team4names};
        const int points[] = {team1points, team2points, team3points, team4points};
        for (int i = 0; i < rows; ++i) {
            const std::string n = std::to_string(i + 1);
            setText(stats.get(), "gameScore" + n, std::to_string(points[i]));
            setText(stats.get(), "tournamentPts" + n, std::to_string(TournamentInfo::getTeamPV(*teams[i])));
            setText(stats.get(), "currentPlace" + n,
                    std::to_string(TournamentInfo::getTeamPosition(*teams[i])));
            setText(stats.get(), "teamName" + n, joined(*teams[i]));
        }
        setText(stats.get(), "matchTime", scoreboardTimeText());
    }
    // The same field each tick rewrites; filling it here saves waiting for the next tick.
    setText(panel.get(), "tournamentTime", TournamentInfo::getRemainingRoundTime());
}

// Copies the text the table's clock shows instead of working out a duration. If the table, its
// scoreboard or the "timer" field is missing, the result is empty.
std::string GameFinalScreen::scoreboardTimeText() const {
    auto* t = table();
    auto board = t ? t->getScoreboard() : nullptr;
    auto clock = board ? textIn(*board, "timer") : nullptr;
    return clock ? clock->text() : std::string();
}

}  // namespace zt
