/*
 * Puts the fixture's engine into a chosen position by writing its fields directly, or swaps it for
 * one read back from its own save. setHands() comes before setTrick(), because both set the seat
 * to play and the trick must have the last word.
 */
#include "SuecaFixtures.h"

#include "savegame/SaveGame.h"
#include "sueca/system/SuecaRules.h"

namespace zt::test {

std::shared_ptr<SuecaSystem> SuecaEngineTest::saveAndRestore() {
    const std::string bytes = SaveGame::encodeSystem(pf::Value(engine));
    engine->setGui({});
    // The old engine is gone before the bytes are decoded, so nothing of it can help the restored
    // one.
    engine.reset();
    auto restored = SaveGame::decodeSystem(bytes).recordAs<SuecaSystem>();
    EXPECT_TRUE(restored);
    if (!restored) return nullptr;
    attach(*restored);
    engine = restored;
    return restored;
}

void SuecaEngineTest::setHands(const std::vector<std::vector<std::string>>& bySeat, const std::string& trump,
                               const std::string& toPlay, int level) {
    engine->botSystem = std::make_shared<SuecaBot>(level, engine.get());
    engine->botLevel = level;
    for (int i = 0; i < 4; ++i) {
        auto hand = std::make_shared<SysContainer>();
        for (const auto& c : bySeat[static_cast<size_t>(i)]) hand->addCard(std::make_shared<SysCard>(c));
        engine->hands[SuecaSystem::seatOf(i)] = hand;
        // Bot and engine share one container, so a played card leaves both.
        engine->botSystem->setBotHand(SuecaSystem::seatOf(i), hand);
    }
    engine->deck = std::make_shared<SysContainer>();
    engine->trunfoCard = trump;
    engine->botSystem->setTrunfoCard(trump);
    engine->isStartedGame = true;
    engine->currentPlayer = toPlay;
    engine->currentPlayerIndex = SuecaSystem::indexOf(toPlay);
    engine->firstPlayer = toPlay;
}

void SuecaEngineTest::setTrick(const std::string& leader, const std::vector<std::string>& cards) {
    const int first = SuecaSystem::indexOf(leader);
    engine->discard.clear();
    engine->firstSuitPlayed = cards.empty() ? std::string() : SuecaRules::suitOf(cards.front());
    for (size_t k = 0; k < cards.size(); ++k)
        engine->discard[SuecaSystem::seatOf((first + static_cast<int>(k)) % 4)] = cards[k];
    // With EAST (3) leading and two cards laid, (3 + 2) % 4 makes it WEST's turn.
    const int next = (first + static_cast<int>(cards.size())) % 4;
    engine->currentPlayerIndex = next;
    engine->currentPlayer = SuecaSystem::seatOf(next);
}

}  // namespace zt::test
