// The solitaire table in its states, from a fresh training table as the user reaches them: the mode
// lobby, a new deal, a crowded middle of a deal, the pause overlay, the result panel; the guided deal;
// the duel from its search to the trophy, the loser's notice, the result and the winner's screen.
#include "TableShots.h"
#include "game/DIVUUser.h"
#include "graphics/shell/UserCredit.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/system/SolitaireBotSystem.h"
#include "solitaire/system/SolitaireSystem.h"
#include "system/SysContainer2.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

// The cast is unchecked and relies on the opening functions below: each table in these lists is
// opened as a SolitaireGameScreen.
SolitaireGameScreen& solitaire(ShotContext& c) {
    return static_cast<SolitaireGameScreen&>(c.table);
}

// Needs the lobby on the screen, as it starts whichever mode stands selected there. The wait lets
// the cards be laid before a caller taps or moves anything.
void deal(ShotContext& c) {
    auto& t = solitaire(c);
    t.lobby().selectGameMode();
    c.advance(4000);
}

/// Plays the deal on by the engine's own calls: draws, and every card that can go somewhere.
void playOn(ShotContext& c, int steps) {
    // Each step does at most one thing, in a fixed order: a move from a column, else a move from
    // the waste, else a draw. With the fixed seed set at opening, the same number of steps gives
    // the same picture. Without an engine the loop does not run at all.
    auto& t = solitaire(c);
    auto engine = t.engine();
    for (int i = 0; i < steps && engine; ++i) {
        bool moved = false;
        // Columns are tried from the seventh to the first, and within each the cards from the
        // start of the list, so a longer run is tried before its shorter tail.
        for (int col = 7; col >= 1 && !moved; --col)
            for (const auto& card : t.cardsOnColumns[col])
                if (!card->fliped() && engine->checkPossiblePlay(col, card->value(), false)) {
                    // The same call first asks, with false, and then plays, with true.
                    engine->checkPossiblePlay(col, card->value(), true);
                    moved = true;
                    // The loop must be left at once after a move, since the move may change the
                    // list being walked.
                    break;
                }
        // Column 0 stands for the waste, where only the last card can be played. The test for an
        // empty waste comes first because back() on an empty list is undefined.
        if (!moved && !t.discardList.empty() &&
            engine->checkPossiblePlay(0, t.discardList.back()->value(), false))
            engine->checkPossiblePlay(0, t.discardList.back()->value(), true);
        else if (!moved)
            engine->onBuy();
        // Each step lets its move land before the next one looks at the columns. Sixty steps make
        // 42 s of table time.
        c.advance(700);
    }
}

/// Plays on until a run of two or more face-up cards can go to another column, and moves it.
bool moveRun(ShotContext& c) {
    // Returns true when a run was moved and false when 120 rounds, or a table without an engine,
    // gave none. The caller must check this, as only a moved run leaves the right move to undo.
    auto& t = solitaire(c);
    auto engine = t.engine();
    for (int i = 0; i < 120 && engine; ++i) {
        for (int col = 1; col <= 7; ++col) {
            const auto& list = t.cardsOnColumns[col];
            // Stopping before the last card ensures that at least one more card lies on the one
            // moved. Writing k + 1 < size also copes with an empty column, where size - 1 would
            // wrap round to a huge number.
            for (size_t k = 0; k + 1 < list.size(); ++k)
                if (!list[k]->fliped() && engine->checkPossiblePlay(col, list[k]->value(), false)) {
                    engine->checkPossiblePlay(col, list[k]->value(), true);
                    c.advance(700);
                    // Leaves both loops at once: `list` refers to the table's own column, which
                    // the move has just changed.
                    return true;
                }
        }
        // No run can move yet, so the deal goes one step further and all the columns are looked at
        // again.
        playOn(c, 1);
    }
    return false;
}

TableShots solitaireShots() {
    TableShots s;
    s.table = "solitaire";
    s.open = [](TableStage& stage) {
        SolitaireClips::registerAll();
        // Draw one centred, and the same easy deal on every run.
        Register::getInstance().setValue("lastSelectedMode", 1);
        // Marks the guided deal as already seen; the tutorial's own table below clears the same
        // key to get it.
        Register::getInstance().setValue("tutorialSOLITAIRE", true);
        // The generator is shared by the whole program, so it has to be seeded before the screen
        // is opened and with nothing drawing from it in between.
        SysContainer2::rd() = Random(127084278u);
        UserCredit::userCoinsCache = 12500;
        return stage.open<SolitaireGameScreen>("SOLITAIRE", "TREINO");
    };
    s.shots = {
        {"lobby", "the mode lobby: three mode cards with draw one in the centre, the arrows, the dots, play",
         [](ShotContext& c) { c.advance(1500); }},
        {"lobbyThree", "the mode lobby turned to draw three: its picture of the stock and three cards fanned",
         [](ShotContext& c) {
             c.advance(1500);
             c.tap("rightarrow");
             c.advance(800);
         }},
        {"lobbyDuel", "the mode lobby turned to the duel: its picture of two cards facing each other",
         [](ShotContext& c) {
             c.advance(1500);
             // One step to the left of draw one is the duel, while one step to the right, in the
             // picture before, is draw three.
             c.tap("leftarrow");
             c.advance(800);
         }},
        {"lobbyMenu", "the in-game menu open over the mode lobby: its rows from ranking to leave table",
         [](ShotContext& c) {
             c.advance(1500);
             c.tap("menu");
             c.advance(800);
         }},
        {"deal",
         "a new deal: seven columns with their face-down cards, the stock of 24, the empty foundations",
         [](ShotContext& c) { deal(c); }},
        {"midgame", "a crowded middle of a deal: long columns, the waste fanned, cards on the foundations",
         [](ShotContext& c) {
             deal(c);
             playOn(c, 60);
         }},
        {"runUndo",
         "an undone move of a run mid its flight: the run stacked a face-up step apart under its first card",
         [](ShotContext& c) {
             deal(c);
             // Without a moved run there is nothing to show in flight, and the picture is left as
             // the plain table.
             if (!moveRun(c)) return;
             c.tap("undo");
             // Very short, so that the cards are still on their way back when the picture is
             // taken.
             c.advance(160);
         }},
        {"tip",
         "the tip the game proposes on a fresh deal: the card lit, its landing mark, the hand on the card",
         [](ShotContext& c) {
             deal(c);
             c.tap("dica");
             // The picture is taken mid the hand's first run.
             c.advance(200);
         }},
        {"undo", "a draw taken back: the \"+1\" rising beside the moves, the undo badge at 2",
         [](ShotContext& c) {
             deal(c);
             // A draw comes first, to give the undo something to take back, and it is left to land
             // before the undo is tapped.
             c.tap("deck_area");
             c.advance(1000);
             c.tap("undo");
             c.advance(700);
         }},
        {"restart", "the restart dialog over a deal: the same deal again, a new deal, close",
         [](ShotContext& c) {
             deal(c);
             c.tap("restart");
             c.advance(300);
         }},
        {"pause", "the pause overlay over a running deal: paused, tap to continue, the continue button",
         [](ShotContext& c) {
             deal(c);
             c.tap("deck_area");
             c.advance(2500);
             // Calls the table's handler for losing the foreground directly. A card was drawn and
             // time allowed to pass before it, so the deal is under way when it pauses.
             solitaire(c).onHandleDeactivate();
             c.advance(300);
         }},
        {"result", "the result panel over the table: points, moves, time and the other figures",
         [](ShotContext& c) {
             deal(c);
             // The figures are fixed and do not come from the deal on the table, so the panel is
             // the same on every run.
             c.call("endGame", {pf::Map::make({{"moves", 123},
                                               {"timeElapsed", "04:37"},
                                               {"points", 13215},
                                               {"undo", 1},
                                               {"errors", 2},
                                               {"unlocks", 0},
                                               {"tips", 3},
                                               {"restarts", 0},
                                               {"mode", 1}})});
             c.advance(1500);
         }},
        {"unlock",
         "a locked deal's unlock offer mid its attention run: a light band across the unlock button",
         [](ShotContext& c) {
             deal(c);
             solitaire(c).enableUnlock(true);
             c.advance(750);
         }},
        {"coins", "the price of a bought unlock: a coin with -50 risen above the unlock button",
         [](ShotContext& c) {
             deal(c);
             // The price is read from the table, so the number that rises follows the table's own
             // cost.
             solitaire(c).animateBuyFeedback("unlock", solitaire(c).unlockCost);
             c.advance(500);
         }},
        {"guest", "a guest's deal: the sign-in prompt and its button where a player's coins stand",
         [](ShotContext& c) {
             // Signed out for the prompt only: the pictures after this one keep the player.
             auto player = DIVUUser::getInstance();
             // The previous user is held in `player` while the guest is in place. The visibility
             // check has to run between the two setInstance calls, because it is to find the
             // guest; the player is put back before the deal starts.
             DIVUUser::setInstance(std::make_shared<DIVUUser>("-1", "Guest"));
             solitaire(c).checkCredsVisibility();
             DIVUUser::setInstance(player);
             deal(c);
         }},
    };
    return s;
}

/// The guided first deal, played by the engine's own calls up to the step (each landing advances it).
void tutorialTo(ShotContext& c, int step) {
    // Brings the tutorial to `step` from the start and stops there. Every stage looks at the
    // tutorial's own step and not at a count kept here, so if a move fails to advance it, the
    // later stages do not fire out of turn.
    auto& t = solitaire(c);
    auto engine = t.engine();
    auto& tut = t.tutorial();
    // The tutorial starts a little after the screen opens, so it is polled every 100 ms for at
    // most 5 s.
    for (int i = 0; i < 50 && !tut.running(); ++i) c.advance(100);
    // The first two steps are left by their button. The step is read again on the next line, so
    // one call can pass both.
    if (tut.step() == 1 && step > 1) tut.continueTutorial();
    if (tut.step() == 2 && step > 2) tut.continueTutorial();
    // Steps 3 to 10 and 12: the card each step asks for, where it lies then.
    const std::pair<int, const char*> moves[] = {{5, "p01a13"}, {1, "p02a01"}, {2, "e05a04"}, {4, "c04a03"},
                                                 {4, "p03a02"}, {7, "c06a05"}, {7, "p04a03"}, {5, "e13a12"}};
    for (const auto& [column, code] : moves) {
        // Tested before each move. For step 5 the moves of steps 3 and 4 are made, p01a13 and
        // p02a01, and the third round stops here.
        if (tut.step() >= step || !engine) break;
        engine->checkPossiblePlay(column, code, true);
        c.advance(700);
    }
    // Step 11 asks for a draw from the stock, so it is a tap on the table instead of a move
    // through the engine.
    if (tut.step() == 11 && step > 11) {
        c.tap("deck_area");
        c.advance(700);
    }
    if (tut.step() == 12 && step > 12 && engine) {
        // The card drawn in the step before is now on the waste, hence column 0.
        engine->checkPossiblePlay(0, "p05a04", true);
        c.advance(700);
    }
}

TableShots tutorialShots() {
    TableShots s;
    s.table = "solitaire_tutorial";
    s.open = [](TableStage& stage) {
        SolitaireClips::registerAll();
        // Both keys are cleared so that the table starts the guided deal as for a new player;
        // values left by the other tables' openings would otherwise remain.
        Register::getInstance().setValue("tutorialSOLITAIRE", pf::Value::null());
        Register::getInstance().setValue("tutorialSOLITAIREcomplete", pf::Value::null());
        return stage.open<SolitaireGameScreen>("SOLITAIRE", "TREINO");
    };
    s.shots = {
        {"welcome", "the scripted deal laid at once, the welcome question with no and yes, no lobby",
         [](ShotContext& c) { tutorialTo(c, 1); }},
        {"foundations", "the four foundations marked, the text and its next button",
         [](ShotContext& c) { tutorialTo(c, 2); }},
        {"column", "two clubs home; the arrow under the five of spades, the six of hearts lit",
         [](ShotContext& c) { tutorialTo(c, 5); }},
        {"stock", "the king in the first column; the arrow at the stock",
         [](ShotContext& c) { tutorialTo(c, 11); }},
        {"buttons", "five clubs home; two arrows at the unlock and tip buttons",
         [](ShotContext& c) { tutorialTo(c, 13); }},
    };
    return s;
}

/// The duel search, and after `searchMs` the bot as the opponent (none when `botMs` is negative),
/// then `botMs` of the wait and the countdown.
void searchThenBot(ShotContext& c, int64_t searchMs, int64_t botMs) {
    // Sets up the duel directly, without going through the lobby. The two fields are set before
    // the matchmaking screen is started.
    auto& t = solitaire(c);
    t.isDuel = true;
    t.gameMode = 1;
    t.initMatchmakingScreen();
    c.advance(searchMs);
    // Leaves the search running with no opponent, as the matchmaking picture needs.
    if (botMs < 0) return;
    t.startDuelWithBot();
    c.advance(botMs);
}

/// A duel against the bot up to its countdown's end, then played on by both sides.
void duelWithBot(ShotContext& c, int64_t playMs) {
    // The three spans make 7700 ms after the bot arrives, which takes the table past the
    // countdown.
    searchThenBot(c, 500, 3200 + 2500 + 2000);
    if (playMs > 0) {
        // The player's side makes twelve steps of 700 ms, 8.4 s in all. During `playMs` it makes
        // no more moves, and only the bot can go on.
        playOn(c, 12);
        c.advance(playMs);
    }
}

TableShots duelShots() {
    TableShots s;
    s.table = "solitaire_duel";
    s.open = [](TableStage& stage) {
        SolitaireClips::registerAll();
        Register::getInstance().setValue("lastSelectedMode", 2);
        Register::getInstance().setValue("tutorialSOLITAIRE", true);
        SysContainer2::rd() = Random(127084278u);
        return stage.open<SolitaireGameScreen>("SOLITAIRE", "TREINO");
    };
    s.shots = {
        {"matchmaking", "the search: the player's avatar and plate, searching, the prize, back",
         [](ShotContext& c) { searchThenBot(c, 800, -1); }},
        {"found", "the opponent slid in beside the player with its plate; the game is starting",
         [](ShotContext& c) { searchThenBot(c, 500, 900); }},
        {"countdown", "the duel table under the countdown: the header with both bars at 0 %",
         [](ShotContext& c) { searchThenBot(c, 500, 3500); }},
        {"midgame", "a duel under way: both bars, both move counts, the bot's foundation tops in the header",
         [](ShotContext& c) { duelWithBot(c, 30000); }},
        {"trophy", "the bot's trophy after a give-up: the cup, the bot's picture and name, won the duel",
         [](ShotContext& c) {
             duelWithBot(c, 8000);
             // The player gives up, so the bot wins. The trophy is caught 3200 ms later; the
             // result picture below takes the same path and waits 7000 ms, until the trophy has
             // given way to the figures.
             solitaire(c).surrenderGame();
             c.advance(3200);
         }},
        {"lost", "the bot completed its deal: the loss notice with don't show again, leave and ok",
         [](ShotContext& c) {
             duelWithBot(c, 8000);
             auto engine = solitaire(c).engine();
             // The bot's own figures are handed over with the loss. Both the engine and its bot
             // are tested first, since either may be absent.
             if (engine && engine->botSystem) engine->endGame("lose", engine->botSystem->requestGameInfo());
             c.advance(2500);
         }},
        {"result", "the duel result: both sides' figures and progress, the bot's ribbon as the winner",
         [](ShotContext& c) {
             duelWithBot(c, 8000);
             solitaire(c).surrenderGame();
             c.advance(7000);
         }},
        {"winner", "the player's won duel: the end-of-match screen's coins panel with the duel's 200 coins",
         [](ShotContext& c) {
             duelWithBot(c, 8000);
             // Called without arguments, endGame closes the duel as won by the player, in contrast
             // to the "lose" above.
             if (auto engine = solitaire(c).engine()) engine->endGame();
             c.advance(7000);
             // The coins panel is reached by closing the result, which is possible only if the
             // result is up after the wait.
             if (solitaire(c).duelResultPanel()) {
                 solitaire(c).closeFinalScreenDuel();
                 c.advance(1500);
             }
         }},
    };
    return s;
}

TableShots tallShots() {
    // Starts from the plain solitaire table and keeps its opening function, so mode, seed and
    // coins are the same. Only the name, the long side of the portrait stage, the pass and the
    // list of pictures are replaced.
    TableShots s = solitaireShots();
    s.table = "solitaire_tall";
    s.portraitLongSide = 1400;
    s.passHolder = true;
    s.shots = {
        {"deal",
         "on a tall phone: the piles on their slots, the foundations on their marks, the avatar by the bar",
         [](ShotContext& c) { deal(c); }}};
    return s;
}

// Four tables in one registration. Each has its own name, so the pictures called deal, midgame or
// result in more than one of them stay apart.
const TableShotsRegistrar solitairePictures(TableShotsRegistrar::GAME, [] {
    return std::vector<TableShots>{solitaireShots(), tutorialShots(), duelShots(), tallShots()};
});

}  // namespace

}  // namespace zt::tools
