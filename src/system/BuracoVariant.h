#pragma once

#include <string>

namespace zt {

/// The rule profile of one Buraco-family game type as a value: the switches
/// of ZeraruRirfile for that type. The meld rules take it as an argument, so
/// that a search on the background worker applies the rules of its own game
/// type without reading the process-wide one.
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
    int seats() const { return mano ? 2 : 4; }
};

}  // namespace zt
