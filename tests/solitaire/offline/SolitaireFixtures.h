#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SolitaireTableDouble.h"
#include "SolitaireTestFacts.h"
#include "solitaire/system/SolitaireSystem.h"
#include "support/ManualSystemTimers.h"

namespace zt::test {

/// A hand-made position: column cards bottom first with their face-down counts, the waste and
/// the stock bottom first, and how many cards of each suit ("c", "o", "p", "e") are home.
struct SolitaireSetup {
    std::vector<std::vector<std::string>> columns;
    std::vector<int> flipped;
    std::vector<std::string> waste;
    std::vector<std::string> stock;
    std::vector<std::pair<std::string, int>> home;
};

/// An engine at a table double on a manual clock, with an in-memory store in which the
/// tutorial has been seen and enough deals were won that no deal is an easy one.
class SolitaireTest : public ::testing::Test {
  protected:
    void SetUp() override;
    /// Every table method the engine called is one of its listed table calls.
    void TearDown() override;

    /// A new engine, attached and not started.
    std::shared_ptr<SolitaireSystem> make();
    /// A deal of the mode from the generator seeded with `seed`; the columns are laid (1 s on).
    void deal(uint32_t seed, int mode = 1);
    /// Replaces the engine's piles by a hand-made position (the deal's counters stay).
    void setPosition(const SolitaireSetup& setup);
    pf::Value send(const std::string& method, pf::List args = {});
    void run(int64_t ms) { timers->advance(ms); }
    std::vector<std::string> ids(int column) const;
    std::vector<std::string> wasteIds() const;
    std::vector<std::string> stockIds() const;
    /// The cards of the engine's piles, each once: 52 when nothing is lost or doubled.
    int distinctCards() const;

    std::shared_ptr<SolitaireTestStore> store = std::make_shared<SolitaireTestStore>();
    std::shared_ptr<SolitaireTableDouble> table = std::make_shared<SolitaireTableDouble>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    SolitaireFacts facts;
    std::shared_ptr<SolitaireSystem> sys;
};

}  // namespace zt::test
