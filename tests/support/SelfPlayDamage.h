#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/SelfPlay.h"
#include "support/SelfPlayRegistry.h"

namespace zt::test {

/// A save made unfit the ways a store or a device damages one: a seat, an index or a count out
/// of range or negative, an object or a list entry missing, a value of the wrong type, the bytes
/// cut short or changed, or another game's save in its place.
struct DamagedSave {
    /// What was changed, for a report.
    std::string what;
    std::string bytes;
};

/// The damage `variant` (from 0) of a save: the kinds of damage take turns over the variants, and
/// what each changes is drawn from the seed, so that a run repeats. `other` is another game's save
/// (none: the variant that swaps it in cuts the bytes short instead).
DamagedSave damageSave(const std::string& bytes, uint32_t seed, int variant, const std::string& other);

/// How a match went on from one damaged save.
struct DamagedRestore {
    std::string what;
    int64_t savedAt = 0;
    /// No save was read at that step (the table saves only where its game allows).
    bool unsaved = false;
    /// Why the save was set aside; empty when the game played on.
    std::string setAside;
    /// A throw, a stall or a match past its budget: what a damaged save must never cause.
    std::vector<std::string> broken;
    /// Rules broken after the restore by a game that played on (its first few): the save held a
    /// state its engine does not tell from a sound one.
    std::vector<std::string> againstRules;
    SelfPlayReport report;
};

/// Plays a match from the seed, saves it at the step, damages the save and reads it back as the
/// table does: it either plays on to an end within the step budget or is set aside.
DamagedRestore playDamaged(SelfPlayGame& game, const SelfPlayOptions& options, int64_t saveAt,
                           const SelfPlayGame::SaveDamage& damage);

/// A save of another game than `family` from the registry, for the damage that swaps saves;
/// empty when no other game saves within its first steps.
std::string otherGamesSave(const std::string& family, const SelfPlayRequest& like);

/// `variants` damaged restores of the match of the request, each saved at a step spread over the
/// played-through match's `steps`; `each` sees every one.
void playDamagedVariants(const SelfPlayEntry& entry, const SelfPlayRequest& request, int64_t steps,
                         int variants, const std::string& other,
                         const std::function<void(const DamagedRestore&)>& each);

}  // namespace zt::test
