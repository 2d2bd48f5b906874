// The solitaire table in its states, from a fresh training table as the user reaches them: the mode
// lobby, a new deal, a crowded middle of a deal and the result panel.
#include "TableShots.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/system/SolitaireSystem.h"
#include "system/SysContainer2.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

SolitaireGameScreen& solitaire(ShotContext& c) {
    return static_cast<SolitaireGameScreen&>(c.table);
}

void deal(ShotContext& c) {
    auto& t = solitaire(c);
    t.lobby().selectGameMode();
    c.advance(4000);
}

/// Plays the deal on by the engine's own calls: draws, and every card that can go somewhere.
void playOn(ShotContext& c, int steps) {
    auto& t = solitaire(c);
    auto engine = t.engine();
    for (int i = 0; i < steps && engine; ++i) {
        bool moved = false;
        for (int col = 7; col >= 1 && !moved; --col)
            for (const auto& card : t.cardsOnColumns[col])
                if (!card->fliped() && engine->checkPossiblePlay(col, card->value(), false)) {
                    engine->checkPossiblePlay(col, card->value(), true);
                    moved = true;
                    break;
                }
        if (!moved && !t.discardList.empty() &&
            engine->checkPossiblePlay(0, t.discardList.back()->value(), false))
            engine->checkPossiblePlay(0, t.discardList.back()->value(), true);
        else if (!moved)
            engine->onBuy();
        c.advance(700);
    }
}

TableShots solitaireShots() {
    TableShots s;
    s.table = "solitaire";
    s.open = [](TableStage& stage) {
        SolitaireClips::registerAll();
        // Draw one centred, and the same easy deal on every run.
        Register::getInstance().setValue("lastSelectedMode", 1);
        SysContainer2::rd() = Random(127084278u);
        return stage.open<SolitaireGameScreen>("SOLITAIRE", "TREINO");
    };
    s.shots = {
        {"lobby", "the mode lobby: three mode cards with draw one in the centre, the arrows, the dots, play",
         [](ShotContext& c) { c.advance(1500); }},
        {"deal",
         "a new deal: seven columns with their face-down cards, the stock of 24, the empty foundations",
         [](ShotContext& c) { deal(c); }},
        {"midgame", "a crowded middle of a deal: long columns, the waste fanned, cards on the foundations",
         [](ShotContext& c) {
             deal(c);
             playOn(c, 60);
         }},
        {"result", "the result panel over the table: points, moves, time and the other figures",
         [](ShotContext& c) {
             deal(c);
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
    };
    return s;
}

const TableShotsRegistrar solitairePictures(TableShotsRegistrar::GAME,
                                            [] { return std::vector<TableShots>{solitaireShots()}; });

}  // namespace

}  // namespace zt::tools
