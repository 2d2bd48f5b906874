/*
 * Drives the whole app from its start to a laid solitaire deal, then plays by pointer gestures.
 * Both open functions prepare the server and the register before start(), wait for the lobby and
 * end in tapSolitaireTile(); startMode() goes on from the table's lobby. Waits that run out come
 * back as nullptr or false, so callers must check the result before using the table.
 */
#include "SolitaireAppTest.h"

#include "graphics/lobby/GameChoiceScreen.h"

namespace zt::test {

SolitaireGameScreen* SolitaireAppTest::openFromGameChoice() {
    acceptLogin("ana", "segredo");
    storeAccount("ana", "segredo");
    Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
    start();
    if (!runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000)) return nullptr;
    return tapSolitaireTile();
}

SolitaireGameScreen* SolitaireAppTest::openOfflineFromGameChoice() {
    server.stop();
    Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
    start();
    if (!runUntil([&] { return Entry::offlineMode && lobbyShown(); }, 40000)) return nullptr;
    return tapSolitaireTile();
}

SolitaireGameScreen* SolitaireAppTest::tapSolitaireTile() {
    auto* choice = dynamic_cast<GameChoiceScreen*>(active());
    if (!choice || !choice->panelContent()) return nullptr;
    auto tile = choice->panelContent()->getChildByName("solitaire");
    if (!tile) return nullptr;
    // The game list is dragged slowly (no fling) until the tile sits in view.
    for (int i = 0; i < 12; ++i) {
        // Measured anew each round, since the last drag moved the list. For a tile at y 700 the
        // pointer goes up in six steps of 40, from 380 to 140.
        const float y = pf::HeadlessHost::centerOf(*tile).y;
        if (y >= 200 && y <= 540) break;
        const int step = y > 540 ? -40 : 40;
        host.pointerDown(300, 380);
        int at = 380;
        for (int k = 0; k < 6; ++k) {
            advance(100);
            at += step;
            host.pointerMove(300, static_cast<float>(at));
        }
        // The pointer rests before it is released, so the list has no speed left to glide on.
        advance(400);
        host.pointerUp(300, static_cast<float>(at));
        run(800);
    }
    if (!host.tapObject(*tile)) return nullptr;
    if (!runUntil([&] { return dynamic_cast<SolitaireGameScreen*>(active()) != nullptr; }, 10000))
        return nullptr;
    return dynamic_cast<SolitaireGameScreen*>(active());
}

bool SolitaireAppTest::startMode(SolitaireGameScreen& table, const std::string& mode) {
    if (!table.lobby().shown()) return false;
    for (int i = 0; i < 3 && table.lobby().getMode() != mode; ++i) {
        if (!host.tapObject(*table.lobby().clip()->getChildByName("rightarrow"))) return false;
        run(700);
    }
    if (!host.tapObject(*table.lobby().clip()->getChildByName("playButton"))) return false;
    // 24 cards are what remains of 52 once the seven columns have taken 1 + 2 + ... + 7 = 28.
    return runUntil([&] { return !table.lobby().shown() && table.deckList.size() == 24; }, 8000);
}

pf::Point SolitaireAppTest::strip(const CardPtr& card) {
    const pf::Rectangle r = card->getBounds(card->stage());
    return {r.x + r.width / 2, r.y + 12};
}

void SolitaireAppTest::tapCard(const CardPtr& card) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(card);
    const pf::Point p = strip(card);
    host.tap(p.x, p.y);
}

void SolitaireAppTest::dragToColumn(SolitaireGameScreen& table, const CardPtr& card, int column,
                                    int64_t holdMs) {
    ASSERT_TRUE(card);
    const pf::Point from = strip(card);
    auto last = table.getLastCardOnColumn(column);
    auto anchor = table.part("pos" + std::to_string(column));
    ASSERT_TRUE(anchor);
    // An empty column has no last card to aim at, so its position marker is the target.
    const pf::Point to = last ? strip(last) : anchor->localToGlobal({0, 0});
    host.pointerDown(from.x, from.y);
    advance(40);
    host.pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2 + 20);
    advance(40);
    host.pointerMove(to.x, to.y + 30);
    // The two pauses above already took 80 ms, so a hold of 500 waits 420 more here. At least 40
    // ms pass after the last move, which makes 120 the shortest hold.
    advance(std::max<int64_t>(40, holdMs - 80));
    host.pointerUp(to.x, to.y + 30);
}

}  // namespace zt::test
