/*
 * Builds Truco engines on a manual clock and drives them for the tests. startMatch() makes an
 * engine, fixes its seed, fills the seats with bots and starts play, leaving it in game, which the
 * other helpers act on. deal() can then swap the shuffled cards for chosen ones before play() or
 * send() makes a move.
 */
#include "TrucoFixtures.h"

#include <algorithm>

namespace zt::test {

void TrucoTest::SetUp() {
    TrucoGame::registerSaveClasses();
}

TrucoFacts TrucoTest::testFacts() const {
    return trucoTestFacts(gameType, tutorialDue, true);
}

TrucoGamePtr TrucoTest::make(const std::string& type) {
    gameType = type;
    auto g = std::make_shared<TrucoGame>(std::weak_ptr<SystemTable>(table), TrucoGame::variationOf(type),
                                         TrucoGame::seatsOf(type));
    g->setFacts(testFacts());
    g->setTimers(timers);
    return g;
}

void TrucoTest::startMatch(const std::string& type, int level, int seed, bool quiet) {
    game = make(type);
    game->fixedSeed = seed;
    game->onBeginConfirmation();
    game->onFillWithBots(level);
    // The bots must be seated before they can be removed, and they go before onReadyToPlay() so
    // that none is left to move once play opens.
    if (quiet) quietBots();
    game->onReadyToPlay();
}

void TrucoTest::startWithTheBotToPlay(const std::string& type, int level) {
    for (int seed = 1; seed < 100; ++seed) {
        startMatch(type, level, seed, false);
        if (game->currentSlot == 1) return;
    }
    ADD_FAILURE() << "no seed lets the bot lead";
}

void TrucoTest::quietBots() {
    for (const auto& s : game->slots) s->bot.reset();
}

// Seats beyond the given hands keep their old cards, though the rebuilt deck holds those too, so
// pass one hand a seat. Turn, bets and scores stay as they were.
void TrucoTest::deal(const std::vector<std::vector<std::string>>& hands, const std::string& viraId) {
    auto cards = TrucoCard::orderedDeck();
    const auto take = [&](const std::string& id) {
        auto it =
            std::find_if(cards.begin(), cards.end(), [&](const TrucoCardPtr& c) { return c->id == id; });
        if (it == cards.end()) {
            ADD_FAILURE() << id << " is dealt twice";
            return TrucoCard::fromId(id);
        }
        auto c = *it;
        // Taking the card out of the deck keeps it unique: a second request for the same id finds
        // nothing and fails the test.
        cards.erase(it);
        return c;
    };
    game->vira = viraId.empty() ? nullptr : take(viraId);
    for (size_t i = 0; i < hands.size(); ++i) {
        auto& s = game->slots[i];
        s->hand.clear();
        s->dealed.reset();
        s->hide.reset();
        for (const auto& id : hands[i]) s->hand.push_back(take(id));
    }
    game->deck = cards;
    game->roundWinner.clear();
    game->thisRoundCards.clear();
    game->slotsToPlay = game->totalPlayers;
}

TrucoCardPtr TrucoTest::held(int idx, const std::string& id) const {
    for (const auto& c : seat(idx)->hand)
        if (c->id == id) return c;
    ADD_FAILURE() << seat(idx)->seat << " holds no " << id;
    return nullptr;
}

TrucoRuling TrucoTest::play(int idx, const std::string& id, bool faceDown) {
    return game->playCard(seat(idx), held(idx, id), faceDown);
}

pf::Value TrucoTest::send(const std::string& method, pf::List args) {
    return game->methodTable().invoke(*game, method, args);
}

}  // namespace zt::test
