#pragma once

#include <string>

namespace zt {

/// The rule switches of one Buraco-family game type, as the bot's search reads
/// them. The search carries its own copy instead of reading a class-wide game
/// type, so that a search may run on the background worker while the table's
/// engine goes on.
struct BuracoVariant {
    std::string gameType;
    bool trincaAllowed = false;
    bool goOutWithDirty = false;
    bool trashOpen = true;
    bool footToDeck = true;
    bool joker = true;
    bool tranca = false;
    bool mano = false;
    bool vexa = false;

    /// The switches of a game-type key; an unknown key gets the defaults above.
    static BuracoVariant of(const std::string& gameType);
    /// The eleven keys of the family.
    static const char* const* keys(int* count);
    int seats() const { return mano ? 2 : 4; }
};

}  // namespace zt
