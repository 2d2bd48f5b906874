/*
 * Derives the rule switches of a game type by looking its key up in fixed lists, compared as exact
 * text.
 */
#include "system/BuracoVariant.h"

#include <algorithm>

namespace zt {

namespace {
bool in(const std::string& key, std::initializer_list<const char*> list) {
    return std::any_of(list.begin(), list.end(), [&](const char* k) { return key == k; });
}
}  // namespace

// VEXABURACOMANO, for example, gets sets, going out dirty, jokers and an open trash, no foot to
// the deck, and two seats through mano.
BuracoVariant BuracoVariant::of(const std::string& key) {
    BuracoVariant v;
    v.gameType = key;
    v.trincaAllowed = in(
        key, {"TRANCA", "TRANCAMANO", "BURACOFECHADO", "BURACOFECHADOSUJO", "VEXABURACO", "VEXABURACOMANO"});
    v.goOutWithDirty = in(key, {"VEXABURACO", "VEXABURACOMANO", "BURACOFECHADOSUJO"});
    // This switch, footToDeck and joker list the exceptions, so a key found nowhere comes out
    // true, in line with the header's defaults.
    v.trashOpen = !in(key, {"TRANCA", "TRANCAMANO", "BURACOFECHADOSUJO", "BURACOFECHADO",
                            "BURACOJUSTIFICADOMANO", "BURACOFECHADOSEMTRINCA", "BURACOFECHADOSEMTRINCAMANO"});
    v.footToDeck = !in(key, {"VEXABURACO", "VEXABURACOMANO", "TRANCA", "TRANCAMANO"});
    v.joker = !in(key, {"BURACO", "BURACOJUSTIFICADOMANO", "BURACOMANO", "TRANCA", "TRANCAMANO"});
    v.tranca = in(key, {"TRANCA", "TRANCAMANO"});
    v.mano = in(key, {"BURACOMANO", "BURACOJUSTIFICADOMANO", "VEXABURACOMANO", "TRANCAMANO",
                      "BURACOFECHADOSEMTRINCAMANO"});
    v.vexa = in(key, {"VEXABURACO", "VEXABURACOMANO"});
    return v;
}

}  // namespace zt
