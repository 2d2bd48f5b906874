// The backgammon table's markers are promises: a marker shown for a selected checker is a move the
// referee accepts or a refusal that says so when tapped, every move the referee accepts from that
// checker has its marker, and no marker stands in the tray while the user may not bear off; checked on
// set-up boards and over training matches the user plays by taps on the markers against the bot.
#include <gtest/gtest.h>

#include <set>

#include "../../graphics/table/TableFixture.h"
#include "backgammon/BackgammonClips.h"
#include "backgammon/BackgammonGameScreen.h"
#include "backgammon/system/BackgammonError.h"
#include "backgammon/system/BackgammonSystem.h"
#include "platform/display/TextField.h"
#include "support/AppTrainingTable.h"
#include "utils/Random.h"
#include "utils/Register.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

class BackgammonMarksTest : public zt::test::TableTest {
  protected:
    BackgammonMarksTest() { BackgammonClips::registerAll(); }
    ~BackgammonMarksTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    /// The server's refresh of a match in the middle: these checkers (points 1 to 24, 25 and 0 the
    /// bars, 30 the tray), the user to play the throw a and b.
    std::vector<zt::test::SessionStep> rebuilt(const std::vector<int>& white, const std::vector<int>& black,
                                               int a, int b) {
        std::vector<zt::test::SessionStep> s = {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                                                send("enterPlayer", {"NORTH", "caio", "av03"}),
                                                send("showBoardNumbers", {true}),
                                                send("refreshStuff", {false}),
                                                send("allPlayersLoaded"),
                                                send("beginDistribution")};
        for (int p : white) s.push_back(send("createPiece", {"WHITE", p, "WHITE"}));
        for (int p : black) s.push_back(send("createPiece", {"BLACK", p, "WHITE"}));
        for (auto step : {send("refreshCurrentPlayer", {"SOUTH"}), send("setCurrentPlayer", {"SOUTH"}),
                          send("refreshDices", {true, a, b, false, false, false, false, "WHITE", true}),
                          send("finishLoading", {false}), wait(2000)})
            s.push_back(step);
        return s;
    }
    std::shared_ptr<BackgammonGameScreen> open() {
        table =
            GameScreen::make<BackgammonGameScreen>("BACKGAMMON", "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(table);
        return table;
    }
    bool shown(const std::string& name) const {
        auto m = table->getObj(name);
        return m && m->visible();
    }
    bool stripShows(const std::string& message) const {
        auto strip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->errorMsg);
        auto msg = strip ? strip->getChild<pf::TextField>("msg") : nullptr;
        return msg && strip->visible() && msg->text() == message;
    }
    std::shared_ptr<BackgammonGameScreen> table;
};

TEST_F(BackgammonMarksTest,
       WhileCheckersAreOutsideHomeTheTrayMarkerIsRefusedAndEveryRefusalSaysSoWhenTapped) {
    connect();
    auto s = session(*open(), 7);
    // A lone checker on 6, the others outside home; 4 and 5 thrown. The 4 goes to 2, the 5 meets the
    // opponent's pair on 1, and 4+5 would leave the board, which no checker may yet: its marker stands
    // red in the tray.
    ASSERT_TRUE(s.run(rebuilt({24, 24, 13, 13, 13, 13, 13, 9, 9, 9, 8, 8, 8, 8, 6},
                              {1, 1, 12, 12, 12, 12, 12, 17, 17, 17, 19, 19, 19, 19, 19}, 4, 5)));
    ASSERT_TRUE(host.tapObject(*table->piecesOnBoard[6].back()));
    advance(300);
    EXPECT_TRUE(shown("highlight1"));
    EXPECT_TRUE(shown("invalido2"));
    EXPECT_TRUE(shown("invalido3"));
    EXPECT_FALSE(shown("highlight3"));
    EXPECT_EQ(table->getObj("invalido3")->x(), table->getHighlightX(-3, true));
    for (const char* refused : {"invalido2", "invalido3"}) {
        // Its number reads: it stands above the marker's dark disc, at rest and while it shakes.
        auto marker = table->getObjAs<pf::MovieClip>(refused);
        for (int frame = 1; frame <= marker->totalFrames(); ++frame) {
            marker->gotoAndStop(frame);
            auto number = marker->getChildByName("numero");
            auto disc = marker->getChildByName("contorno");
            ASSERT_TRUE(number && disc) << refused << " frame " << frame;
            EXPECT_GT(marker->getChildIndex(number.get()), marker->getChildIndex(disc.get()))
                << refused << " frame " << frame;
        }
        marker->gotoAndStop(1);
        table->errorMsg->setVisible(false);
        ASSERT_TRUE(host.tapObject(*table->getObj(refused))) << refused;
        advance(300);
        EXPECT_TRUE(stripShows(table->getString(BackgammonSystem::INVALID_PLAY))) << refused;
    }
    EXPECT_TRUE(server.callsOf("BackGammonController.onMoveMobile").empty());
    EXPECT_TRUE(server.callsOf("BackGammonController.onBearOffPieceMobile").empty());
}

TEST_F(BackgammonMarksTest, ADieTooLargeForAPointBeforeTheRearmostShowsItsRefusalInTheTrayAndSaysSo) {
    connect();
    auto s = session(*open(), 7);
    // All home: the 6 may not bear off the checker on 2 while one stands on 5.
    std::vector<int> white(13, 30);
    white.push_back(5);
    white.push_back(2);
    ASSERT_TRUE(s.run(rebuilt(white, {14, 14, 12, 12, 12, 12, 12, 17, 17, 17, 19, 19, 19, 19, 19}, 6, 1)));
    ASSERT_TRUE(host.tapObject(*table->piecesOnBoard[2].back()));
    advance(300);
    EXPECT_TRUE(shown("highlight1"));
    ASSERT_TRUE(shown("invalido2"));
    ASSERT_TRUE(host.tapObject(*table->getObj("invalido2")));
    advance(300);
    EXPECT_TRUE(stripShows(table->getString(BackgammonSystem::INVALID_PLAY)));
    EXPECT_TRUE(server.callsOf("BackGammonController.onBearOffPieceMobile").empty());
}

TEST_F(BackgammonMarksTest, TheTrayHoldsOneMarkerTheFirstDieThatBearsTheCheckerOff) {
    connect();
    auto s = session(*open(), 7);
    // All home, the rearmost checker on 3: the 3 bears it off exactly and the 5 as the larger die;
    // the tray shows the 3's marker only, and 3+5 none.
    std::vector<int> white(12, 30);
    for (int p : {3, 2, 1}) white.push_back(p);
    ASSERT_TRUE(s.run(rebuilt(white, {14, 14, 12, 12, 12, 12, 12, 17, 17, 17, 19, 19, 19, 19, 19}, 5, 3)));
    ASSERT_TRUE(host.tapObject(*table->piecesOnBoard[3].back()));
    advance(300);
    ASSERT_TRUE(shown("highlight1"));
    for (const char* kind : {"highlight", "captura", "invalido"}) {
        EXPECT_FALSE(shown(kind + std::string("2"))) << kind;
        EXPECT_FALSE(shown(kind + std::string("3"))) << kind;
    }
    auto one = table->getObjAs<pf::MovieClip>("highlight1");
    EXPECT_EQ(one->getChild<pf::TextField>("numero")->text(), "3");
    ASSERT_TRUE(host.tapObject(*one));
    ASSERT_TRUE(s.run({expect("onBearOffPieceMobile", {3})}));
}

// ---------------------------------------------------------------------- training matches

using Kind = BackgammonMoveTargets::Kind;

class BackgammonTrainingMarksTest : public BackgammonMarksTest {
  protected:
    BackgammonTrainingMarksTest() { zt::test::signIn(); }
    ~BackgammonTrainingMarksTest() override {
        if (table && table->parentScreen()) table->close(false);
        LobbySelection::selectedGameType.reset();
        GameFactory::currentGame.reset();
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 50) {
            ml.advance(50);
            ml.loop.pumpIo(0);
        }
    }
    /// A die the user may throw: shown, touchable and glowing.
    pf::DisplayObjectPtr throwableDie() const {
        for (int n = 1; n <= 2; ++n) {
            auto die = table->getObjAs<pf::MovieClip>("dado" + std::to_string(n));
            auto glow = die ? die->getChildByName("highlight") : nullptr;
            if (die && die->visible() && die->mouseEnabled() && glow && glow->visible()) return die;
        }
        return nullptr;
    }
    /// The referee takes these single steps of the user, one after the other, from its board and dice.
    bool accepts(const std::vector<std::pair<int, int>>& steps) const {
        auto board = referee->table->getClone();
        auto dice = referee->getAvailableDiceNumbers();
        try {
            for (const auto& [a, b] : steps) {
                const int die = a == 25 ? 25 - b : a - b;
                const auto it = std::find(dice.begin(), dice.end(), die);
                if (it == dice.end()) return false;
                auto move = board->playPiece(BackgammonTable::SOUTH, a == 25 ? BackgammonTable::BAR : a, b);
                if (!move) return false;
                board->doMove(move);
                dice.erase(it);
            }
        } catch (const BackgammonError&) {
            return false;
        }
        return !steps.empty();
    }
    /// The marker of an entry as the board shows it: its kind, or none.
    std::optional<Kind> shownKind(int entry) const {
        const std::pair<const char*, Kind> kinds[] = {
            {"highlight", Kind::Move}, {"captura", Kind::Capture}, {"invalido", Kind::Invalid}};
        for (const auto& [name, kind] : kinds) {
            auto m = table->getObj(name + std::to_string(entry));
            if (m && m->visible()) return kind;
        }
        return std::nullopt;
    }
    /// Where a step ends as a destination: the point, or 0 for the tray.
    static int destinationOf(int to) { return to <= 0 ? 0 : to; }
    /// The checker on the column is tapped; its markers are compared with the referee's moves.
    /// Returns the entries of the move and capture markers shown.
    std::vector<int> checkColumn(int column, int turn) {
        const auto before = table->piecesOnBoard[static_cast<size_t>(column)];
        EXPECT_TRUE(host.tapObject(*before.back())) << column;
        run(300);
        const auto& targets = table->shownTargets();
        const auto moves = table->movesFor();
        refusals.clear();
        std::set<int> offered, offeredDice;
        std::vector<int> entries;
        for (const auto& t : targets) {
            const auto kind = shownKind(t.entry);
            if (!kind) continue;
            // While the user may not bear off, what stands in the tray is a refusal.
            if (t.destination <= 0 && !table->canSouthBearOff()) {
                EXPECT_EQ(*kind, Kind::Invalid) << "a tray marker from " << column;
            }
            if (*kind == Kind::Invalid) {
                EXPECT_FALSE(accepts({{column, t.destination}}))
                    << "refused marker " << t.label << " from " << column << " at turn " << turn;
                refusals.push_back(t.entry);
                continue;
            }
            const auto steps = moves.stepsForEntry(targets, column, t.entry);
            EXPECT_TRUE(accepts(steps)) << "marker " << t.label << " from " << column << " at turn " << turn;
            offered.insert(destinationOf(t.destination));
            if (steps.size() == 1) offeredDice.insert(t.value);
            entries.push_back(t.entry);
        }
        std::set<int> dice;
        for (int d : referee->getAvailableDiceNumbers()) dice.insert(d);
        for (int d : dice) {
            const int to = column - d;
            if (!accepts({{column, to}})) continue;
            EXPECT_TRUE(offered.count(destinationOf(to)))
                << "the " << d << " from " << column << " is accepted but not marked, at turn " << turn;
            // On the board each die has its marker; the tray holds one marker, whichever die bears off.
            if (to > 0) {
                EXPECT_TRUE(offeredDice.count(d))
                    << "the " << d << " from " << column << " has no marker of its own, at turn " << turn;
            }
            if (to <= 0) ++trayChoices;
        }
        return entries;
    }

    std::shared_ptr<BackgammonSystem> referee;
    /// The entries of the refused markers shown by the last checker tapped.
    std::vector<int> refusals;
    /// Bear-offs the referee accepted from a tapped checker, all matches together.
    int trayChoices = 0;
};

// Matches from seeds: at every choice of the user each checker he may pick up is tapped and its
// markers compared with the referee's moves, then a marker drawn from the seed is tapped and the
// referee must play it.
TEST_F(BackgammonTrainingMarksTest, OverSelfPlayedMatchesEveryMarkerIsAMoveAndEveryMoveIsMarked) {
    connect();  // the harder levels ask for the internet
    int choices = 0, bearOffs = 0, fromBar = 0, refused = 0;
    for (uint32_t seed : {21u, 22u}) {
        Random random(seed);
        table = zt::test::openAppTrainingTable<BackgammonGameScreen>(*root, "BACKGAMMON");
        ASSERT_TRUE(table);
        referee = table->referee;
        ASSERT_TRUE(referee);
        referee->setRandomSource(&random);
        referee->setDiceSource([&random] { return 1 + random.nextIndex(6); });
        run(1500);
        auto dialog = table->guiLayer->getChildByName("BotDificultyDialog");
        ASSERT_TRUE(dialog);
        zt::test::playTrainingLevel(dialog, seed % 2 ? "easy" : "hard");
        uint32_t draw = seed;
        for (int step = 0; step < 4000 && choices < 60 * static_cast<int>(seed - 20); ++step) {
            run(100);
            if (!referee->gameInProgress()) {
                if (table->bearOffSouth.size() == 15 || table->bearOffNorth.size() == 15) break;
                continue;
            }
            if (!table->userMayMove() || referee->sideToMove() != BackgammonTable::SOUTH) continue;
            if (auto die = throwableDie()) {
                ASSERT_TRUE(host.tapObject(*die));
                run(2000);
                continue;
            }
            if (table->waitingMovements > 0 || !table->animTimeline->getChildren().empty()) continue;
            if (referee->getAvailableDiceNumbers().empty()) continue;
            const int bar = table->userMovesDown() ? 25 : 0;
            std::vector<int> columns;
            for (int c = 0; c <= 25; ++c) {
                const auto& list = table->piecesOnBoard[static_cast<size_t>(c)];
                if (list.empty() || list.front()->name().rfind("peca_south", 0) != 0) continue;
                if (!list.back()->mouseEnabled()) continue;
                // With a checker on the bar only the bar's may be picked up.
                if (table->haveCapturedPieces() && c != bar) continue;
                columns.push_back(c);
            }
            if (columns.empty()) continue;
            ++choices;
            if (table->haveCapturedPieces()) ++fromBar;
            if (table->canSouthBearOff()) ++bearOffs;
            std::vector<std::pair<int, int>> markers;
            bool refusalTapped = false;
            for (int c : columns) {
                for (int entry : checkColumn(c, choices)) markers.emplace_back(c, entry);
                if (refusals.empty() || refused > choices / 4) continue;
                // Now and then a refused marker is tapped: it says so and nothing is played.
                const auto dice = referee->getAvailableDiceNumbers();
                ASSERT_TRUE(host.tapObject(*table->getObj("invalido" + std::to_string(refusals.front()))));
                run(300);
                EXPECT_TRUE(stripShows(table->getString(BackgammonSystem::INVALID_PLAY)))
                    << "the refused marker " << refusals.front() << " from " << c << " said nothing";
                EXPECT_EQ(referee->getAvailableDiceNumbers(), dice);
                ++refused;
                refusalTapped = true;
            }
            if (markers.empty()) continue;  // the referee tells that no move exists
            draw = draw * 1103515245u + 12345u;
            const auto [column, entry] = markers[(draw >> 8) % markers.size()];
            const auto dice = referee->getAvailableDiceNumbers();
            ASSERT_TRUE(host.tapObject(*table->piecesOnBoard[static_cast<size_t>(column)].back()));
            run(300);
            const char* kind = shownKind(entry) == Kind::Capture ? "captura" : "highlight";
            ASSERT_TRUE(host.tapObject(*table->getObj(kind + std::to_string(entry))));
            run(1500);
            if (!refusalTapped) {
                EXPECT_FALSE(stripShows(table->getString(BackgammonSystem::INVALID_PLAY)));
            }
            EXPECT_TRUE(referee->getAvailableDiceNumbers() != dice ||
                        referee->sideToMove() != BackgammonTable::SOUTH)
                << "the marker " << entry << " from " << column << " was not played";
        }
        table->close(false);
        table.reset();
        referee.reset();
        run(100);
    }
    EXPECT_GT(choices, 100);
    EXPECT_GT(fromBar + bearOffs, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(trayChoices, 0) << "the matches met no bear-off";
}

}  // namespace

namespace {

// The suggestion looks at every column of the user's: each look draws that column's markers, so with
// nothing to suggest the markers of the last column looked at stay on the board.
TEST_F(BackgammonMarksTest, WithNothingToSuggestTheLastColumnLookedAtKeepsItsMarkers) {
    Register::getInstance().setValue("backgammon_hintsOn", true);
    connect();
    auto s = session(*open(), 7);
    // A checker of the user's on the bar that cannot enter (22 and 20 held) and four on 13.
    std::vector<zt::test::SessionStep> steps = {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                                                send("enterPlayer", {"NORTH", "caio", "av03"}),
                                                send("showBoardNumbers", {true}),
                                                send("refreshStuff", {false}),
                                                send("allPlayersLoaded"),
                                                send("beginDistribution")};
    for (int p : {25, 13, 13, 13, 13, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8})
        steps.push_back(send("createPiece", {"WHITE", p, "WHITE"}));
    for (int p : {22, 22, 20, 20, 1, 1, 12, 12, 12, 12, 12, 17, 17, 17, 19})
        steps.push_back(send("createPiece", {"BLACK", p, "WHITE"}));
    for (auto step : {send("refreshCurrentPlayer", {"SOUTH"}), send("setCurrentPlayer", {"SOUTH"}),
                      send("refreshDices", {false, 1, 1, true, true, true, true, "WHITE", true}),
                      send("finishLoading", {true}), wait(2000), send("rollBothDices", {3, 5, "WHITE"}),
                      wait(4000)})
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
    EXPECT_FALSE(shown("selected")) << "nothing is suggested";
    // The last column looked at, from the bar toward home: 6, whose three entries are refused.
    for (const char* m : {"invalido1", "invalido2", "invalido3"}) EXPECT_TRUE(shown(m)) << m;
}

}  // namespace
