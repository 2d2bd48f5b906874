#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CachetaTableDouble.h"
#include "cacheta/system/CachetaSystem.h"
#include "support/ManualSystemTimers.h"

namespace zt::test {

// The play kinds the table sends.
inline constexpr const char* kBuy = "BUYPILE_CLIKED";
inline constexpr const char* kTrash = "DISCARDPILE_CLIKED";
inline constexpr const char* kBoard = "BOARD_CLIKED";

/// An engine at a recorded table on a manual clock, with the store marks in memory.
struct CachetaRig {
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    std::shared_ptr<CachetaTableDouble> table = std::make_shared<CachetaTableDouble>();
    CachetaSystemPtr engine = std::make_shared<CachetaSystem>();
    std::shared_ptr<std::set<std::string>> marks = std::make_shared<std::set<std::string>>();
    /// The level and target the set-up dialog answers.
    int level = CachetaSystem::BOT_HARD;
    int duration = 0;

    CachetaFacts facts() const;
    /// A game of the type, its tutorial already seen unless asked for, dealt from the seed.
    void start(const std::string& gameType, uint32_t seed = 7, bool tutorial = false);
    /// Replaces a hand, the trash or the draw pile (bottom first) with these cards.
    /// The seat's hand, the pile: the named cards, taken from wherever they lay, the cards given up
    /// put back on the stock.
    void setHand(const std::string& seat, const std::vector<std::string>& ids);
    void setTrash(const std::vector<std::string>& ids);
    void placeCards(SysContainerPtr& target, const std::vector<std::string>& ids);
    void setDeck(const std::vector<std::string>& ids);
    /// Makes the seat the current one, before its draw.
    void setTurn(const std::string& seat);
    /// The user's play through the published call, its answer resolved (a Future's result).
    pf::Value user(const std::string& info, const std::vector<std::string>& ids = {});
    pf::Value callEngine(const std::string& method, const pf::List& args = {});
    static pf::Value resolved(const pf::Value& answer);
    /// Every card of the game is in exactly one place (hands, piles, vira, held back).
    std::string cardsCheck() const;
    /// The error message keys sent since the table was cleared.
    std::vector<std::string> errors() const;
};

/// The rig's engine saved as the app saves it and read back (without its table and timers).
CachetaSystemPtr restoredCopy(const CachetaRig& rig);

}  // namespace zt::test
