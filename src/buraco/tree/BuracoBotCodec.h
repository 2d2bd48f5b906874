#pragma once

#include <cstdint>
#include <string>

#include "buraco/tree/BuracoBotBrain.h"
#include "platform/loop/Clock.h"
#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

/// A bot's view and its answers as plain values, so that a decision can run on
/// the background worker: only copied values cross, card codes as integers.
class BuracoBotCodec {
  public:
    static pf::List toList(const BotView& view);
    /// Throws SysError on a list that is no view.
    static BotView viewOf(const pf::List& list);
    static pf::Value toValue(const BotDecision& decision);
    static BotDecision decisionOf(const pf::Value& value);
    static pf::Value toValue(const std::vector<Combination>& combos);
    static std::vector<Combination> combinationsOf(const pf::Value& value);

    /// The worker's functions: a view in, a decision (or combinations, or the
    /// discard's card code, -1 for none) out. The bot's random draws and the
    /// search's clock are the worker's own, unless a seed follows the view: then
    /// the draws come from the seed and the view (drawsFor) and the search stops
    /// at its node caps only, on a clock that never moves, so the same view
    /// always gets the same answer however busy the machine is.
    static pf::Value decide(const pf::List& args);
    static pf::Value plan(const pf::List& args);
    static pf::Value discard(const pf::List& args);

    /// The draws a seeded search of that function over that view makes.
    static Random drawsFor(const std::string& function, const pf::List& view, uint32_t seed);
    /// A clock that never moves: with it only the node caps end a search.
    static const pf::Clock& stillClock();
};

}  // namespace zt
