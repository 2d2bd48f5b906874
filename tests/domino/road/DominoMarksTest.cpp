// The domino training table's marks are promises: a tile of the user's hand is shaded exactly when
// the referee takes it at neither end, and a tile picked up shows its preview at an end exactly when
// the referee takes it there; checked over a hand of each of the three variants the user plays by
// taps on the offered tiles and the line (and the pass button or the boneyard) against the bots.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "domino/DominoGameScreen.h"
#include "domino/system/DominoSystem.h"
#include "domino/system/DominoUtils.h"
#include "support/AppTrainingTable.h"

using namespace zt;

namespace {

class DominoMarksTest : public zt::test::TableTest, public ::testing::WithParamInterface<const char*> {
  protected:
    DominoMarksTest() {
        zt::test::signIn();
        for (const char* game : {"domino", "dominomano", "dominodraw"}) zt::test::markTutorialSeen(game);
    }
    ~DominoMarksTest() override {
        if (table && table->parentScreen()) table->close(false);
        LobbySelection::selectedGameType.reset();
        GameFactory::currentGame.reset();
    }
    static bool shownOnStage(const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
            if (!p->visible() || p->alpha() <= 0) return false;
        return true;
    }
    /// The referee takes the user's tile at the end.
    bool accepts(const std::string& tile, int side) const {
        const auto& e = *table->engine;
        const auto user = e.playerAt("SOUTH");
        if (e.tablePieces.empty())
            return !(e.isFirstMatch() && user->hasDouble() && tile != user->getBiggestDouble());
        return DominoUtils::canPieceConnectOnSide(tile, side, e.tablePieces);
    }
    bool settled() const {
        const auto& queue = table->getAnimTimeline();
        // The turn is the user's once the table has opened it (half a second after it is named).
        return table->currentPlayerPosition == "SOUTH" && table->isMyTurn() && table->turnStartMs > 0 &&
               ml.now() - table->turnStartMs >= 500 && !table->isPlayProcessing && table->distributionEnded &&
               !table->endedMatch && !table->engine->matchEnded && queue->currentTime() >= queue->endTime() &&
               table->engine->isMyTurn();
    }
    pf::Point lineCentre() const {
        auto top = table->getObj("topRightMark"), bottom = table->getObj("bottomLeftMark");
        return table->gameScreen->localToGlobal({(top->x() + bottom->x()) / 2, (top->y() + bottom->y()) / 2});
    }

    std::shared_ptr<DominoGameScreen> table;
};

TEST_P(DominoMarksTest, OverSelfPlayedGamesTheShadesAndEndPreviewsAreTheRefereesPlays) {
    connect();
    table = zt::test::openAppTrainingTable<DominoGameScreen>(*root, GetParam());
    ASSERT_TRUE(table && table->engine);
    for (int t = 0; t < 100 && !table->guiLayer->getChildByName("BotDificultyDialog"); ++t) advance(100);
    auto dialog = table->guiLayer->getChildByName("BotDificultyDialog");
    ASSERT_TRUE(dialog);
    zt::test::playTrainingLevel(dialog, "easy");
    ASSERT_TRUE(table->helpEnabled);
    int turns = 0, previews = 0, shaded = 0;
    // The first hand, to its end.
    for (int step = 0; step < 6000 && !table->endedMatch && !table->engine->matchEnded; ++step) {
        advance(100);
        if (!settled()) continue;
        const auto hand = table->hands["SOUTH"];
        bool anyFits = false;
        for (const auto& tile : hand) {
            const bool fits = accepts(tile->getID(), DominoGameScreen::LEFT_SIDE) ||
                              accepts(tile->getID(), DominoGameScreen::RIGHT_SIDE);
            anyFits = anyFits || fits;
            const bool isShaded = shownOnStage(tile->part("shade")) && !tile->isSelected();
            EXPECT_EQ(isShaded, !fits) << GetParam() << " tile " << tile->getID() << " at turn " << turns;
            shaded += isShaded ? 1 : 0;
        }
        if (!anyFits) {
            // Nothing to lay: the pass button, or a tile of the boneyard bought.
            if (shownOnStage(table->passButton)) {
                host.tapObject(*table->passButton);
                advance(1000);
            } else if (table->buyBox.isOpen() && table->buyBox.box() &&
                       table->buyBox.box()->currentFrame() == 17)
                for (int i = 1; i <= table->buyBox.maxTrashPieces(); ++i)
                    if (auto slot = table->buyBox.slot(i); shownOnStage(slot) && slot->mouseEnabled()) {
                        host.tapObject(*slot);
                        advance(1200);
                        break;
                    }
            continue;
        }
        ++turns;
        // Every tile the user may pick up: its previews are the ends the referee takes it at.
        DominoPiecePtr chosen;
        for (const auto& tile : hand) {
            if (!tile->mouseEnabled() || table->engine->tablePieces.empty()) continue;
            const auto at = pf::HeadlessHost::centerOf(*tile);
            host.tap(at.x, at.y);
            advance(300);
            for (int side : {DominoGameScreen::LEFT_SIDE, DominoGameScreen::RIGHT_SIDE}) {
                const bool shown = shownOnStage(table->getObj(
                    side == DominoGameScreen::LEFT_SIDE ? "leftPiecePreview" : "rightPiecePreview"));
                EXPECT_EQ(shown, accepts(tile->getID(), side))
                    << GetParam() << " tile " << tile->getID() << " side " << side << " at turn " << turns;
                previews += shown ? 1 : 0;
            }
            if (!chosen && (accepts(tile->getID(), 0) || accepts(tile->getID(), 1))) chosen = tile;
            if (tile->isSelected()) {
                host.tap(at.x, at.y);  // a second tap puts it back
                advance(300);
            }
        }
        if (!chosen)
            for (const auto& tile : hand)
                if (tile->mouseEnabled()) chosen = tile;
        ASSERT_TRUE(chosen);
        // The tile, then the line: it is laid where it fits.
        const auto before = table->engine->tablePieces.size();
        const auto at = pf::HeadlessHost::centerOf(*chosen);
        host.tap(at.x, at.y);
        advance(200);
        ASSERT_TRUE(chosen->isSelected());
        const auto to = lineCentre();
        host.tap(to.x, to.y);
        advance(1500);
        EXPECT_GT(table->engine->tablePieces.size(), before)
            << GetParam() << " " << chosen->getID() << " not laid";
    }
    EXPECT_TRUE(table->endedMatch || table->engine->matchEnded);
    EXPECT_GE(turns, 5);
    EXPECT_GT(previews, 5);
    EXPECT_GT(shaded, 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, DominoMarksTest, ::testing::Values("DOMINO", "DOMINOMANO", "DOMINODRAW"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
