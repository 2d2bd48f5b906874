// The lock check: hand-worked positions.
#include "SolitaireFixtures.h"
#include "solitaire/system/SolitaireCards.h"
#include "solitaire/system/SolitaireLockCheck.h"

namespace zt::test {

namespace {

// Turns a readable setup into the plain deal the check works on. Piles that the setup leaves out
// stay as a new SolitaireDeal has them, so a case names only the cards that matter to it.
SolitaireDeal dealOf(const SolitaireSetup& s) {
    SolitaireDeal d;
    auto codes = [](const std::vector<std::string>& ids) {
        std::vector<int> out;
        for (const auto& id : ids) out.push_back(SolitaireCards::fromId(id));
        return out;
    };
    for (size_t i = 0; i < s.columns.size(); ++i) d.columns[i] = codes(s.columns[i]);
    for (size_t i = 0; i < s.flipped.size(); ++i) d.flipped[i] = s.flipped[i];
    d.waste = codes(s.waste);
    d.stock = codes(s.stock);
    for (const auto& [letter, n] : s.home) {
        const int suit = SolitaireCards::suitOf(letter);
        // The home number is the highest value on that foundation: {"c", 2} puts the ace and then
        // the two of hearts there, and 0 would put nothing.
        for (int v = 1; v <= n; ++v)
            d.foundations[static_cast<size_t>(suit)].push_back(SolitaireCards::make(suit, v));
    }
    return d;
}

// A position counts as open only if some move gets further. In the third case the diamond eight
// could go from one black nine to another, but that uncovers only a face-up card, so the deal is
// locked.
TEST(SolitaireLockCheckTest, HandWorkedPositions) {
    struct Case {
        std::string name;
        // Piles are listed from bottom to top. In draw three the last stock entry is therefore the
        // first card, and the diamond eight there is never tried, though it would fit on the club
        // nine.
        SolitaireSetup setup;
        // Cards taken per draw. It decides which stock cards can be reached: in draw one even the
        // ace at the bottom of the stock opens the deal.
        int mode;
        bool locked;
    };
    // Filler columns hold face-down cards that never decide anything by themselves.
    const std::vector<Case> cases = {
        {"every card home", {.home = {{"c", 13}, {"o", 13}, {"p", 13}, {"e", 13}}}, 1, false},
        {"a card over a face-down card with a place to go",
         {.columns = {{"c09a08", "e08a07"}, {"o09a08"}, {"p09a08"}}, .flipped = {1, 0, 0}},
         1,
         false},
        {"a face-up card between two cards of one value and colour",
         {.columns = {{"c10a09", "e09a08", "o08a07"}, {"c09a08", "e09a08"}, {"p09a08"}},
          .flipped = {1, 0, 0}},
         1,
         true},
        {"a king at the bottom and an empty column",
         {.columns = {{"e13a12"}, {}, {"c06a05", "p09a08"}}, .flipped = {0, 0, 1}},
         1,
         true},
        {"a card on one that could go home, and a place for it",
         {.columns = {{"c02a01", "e05a04"}, {"o06a05"}}, .flipped = {0, 0}, .home = {{"c", 1}}},
         1,
         false},
        {"an ace deep in the stock in draw one",
         {.columns = {{"c06a05", "p09a08"}}, .flipped = {1}, .stock = {"o01a13", "e11a10", "c12a11"}},
         1,
         false},
        {"nothing to play",
         {.columns = {{"c06a05", "p09a08"}}, .flipped = {1}, .stock = {"e11a10", "c12a11"}},
         1,
         true},
        // Stock 1 (top) to 7 (bottom): the 3rd, 6th and 7th are tried; the 1st and 2nd are not.
        {"draw three: a playable first card does not count",
         {.columns = {{"c06a05", "p09a08"}},
          .flipped = {1},
          .stock = {"e04a03", "e05a04", "e06a05", "e07a06", "e10a09", "e11a10", "o08a07"}},
         3,
         true},
        {"draw three: the third card counts",
         {.columns = {{"c06a05", "p09a08"}},
          .flipped = {1},
          .stock = {"e04a03", "e05a04", "e06a05", "e07a06", "o08a07", "e11a10", "e12a11"}},
         3,
         false},
        {"draw three: the bottom card counts",
         {.columns = {{"c06a05", "p09a08"}},
          .flipped = {1},
          .stock = {"o08a07", "e05a04", "e06a05", "e07a06", "e10a09", "e11a10", "e12a11"}},
         3,
         false},
        // Cards home stay there: their coming back down is no move.
        {"a foundation card could come back down and take a card",
         {.columns = {{"c02a01", "o11a10"}, {"c13a12"}}, .flipped = {1, 0}, .home = {{"c", 1}, {"e", 12}}},
         1,
         true},
        {"a foundation card that could come back down but takes nothing",
         {.columns = {{"c02a01", "o09a08"}, {"c13a12"}}, .flipped = {1, 0}, .home = {{"c", 1}, {"e", 12}}},
         1,
         true},
        {"draw three: the waste's top always counts",
         {.columns = {{"c06a05", "p09a08"}}, .flipped = {1}, .waste = {"e04a03", "o08a07"}},
         3,
         false},
    };
    // The check is a plain function of deal and mode, so the cases need no table, clock or running
    // game; the name tells which position failed.
    for (const auto& c : cases)
        EXPECT_EQ(SolitaireLockCheck::checkLocked(dealOf(c.setup), c.mode), c.locked) << c.name;
}

// Checks first the delay and then the runner. The club nine on a face-down card, with a black jack
// and a red queen in the stock, leaves nothing to play, so the built-in check answers true.
TEST_F(SolitaireTest, EveryMoveAsksTheLockCheckHalfASecondLater) {
    deal(21u);
    setPosition({.columns = {{"c06a05", "p09a08"}}, .flipped = {1}, .stock = {"e11a10", "c12a11"}});
    EXPECT_EQ(table->count("enableUnlock"), 0u);  // nothing at the deal
    sys->onBuy();
    // 499 and then 1 millisecond pin the delay at exactly 500: nothing a moment before, the answer
    // on time.
    run(499);
    EXPECT_EQ(table->count("enableUnlock"), 0u);
    run(1);
    EXPECT_EQ(table->last("enableUnlock").text(), "enableUnlock(true)");
    EXPECT_TRUE(sys->unlockEnabled);
    // Through a runner (the worker in the app): the answer comes when it comes.
    std::function<void(bool)> pending;
    // This runner only keeps the callback, which lets the test choose both the moment and the
    // content of the answer.
    sys->setLockRunner(
        [&pending](const SolitaireDeal&, int, std::function<void(bool)> answer) { pending = answer; });
    sys->onBuy();
    run(500);
    // Calling an empty std::function would throw, so the test stops here if the check was not
    // asked for.
    ASSERT_TRUE(pending);
    // The answer is false although the draw before was found locked: the table is told what the
    // runner says, and the system does not check again by itself.
    pending(false);
    EXPECT_EQ(table->last("enableUnlock").text(), "enableUnlock(false)");
}

}  // namespace

}  // namespace zt::test
