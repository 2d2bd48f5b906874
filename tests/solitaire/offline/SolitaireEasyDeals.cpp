/*
 * Deals a seeded deck to a duel bot that has no table, then either reads the position or lets the
 * bot play it out to see whether it wins.
 */
#include "SolitaireEasyDeals.h"

#include "solitaire/system/SolitaireBotSystem.h"
#include "system/SysContainer2.h"

namespace zt::test {

std::shared_ptr<SolitaireBotSystem> botDealtFrom(uint32_t seed, int mode) {
    // Seeding must come before the shuffle, which draws from this shared generator.
    SysContainer2::rd() = Random(seed);
    SysContainer2 deck;
    SolitaireSystem::shuffledDeck(deck);
    auto bot = std::make_shared<SolitaireBotSystem>();
    bot->botGameDeck(deck, mode);
    return bot;
}

SolitaireDeal dealOfSeed(uint32_t seed, int mode) {
    return botDealtFrom(seed, mode)->snapshot();
}

// A deal still undecided after maxSteps counts as not won.
bool plainPlayWins(uint32_t seed, int mode, int maxSteps) {
    auto bot = botDealtFrom(seed, mode);
    for (int step = 0; step < maxSteps; ++step) {
        if (bot->getTotalFoundationCards() == 52) return true;
        if (bot->buySeq > 24 || SolitaireSystem::checkLocked(bot->snapshot(), mode)) return false;
        bot->playBot();
    }
    return false;
}

}  // namespace zt::test
