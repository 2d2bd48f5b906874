// The adapters through which the background worker runs the meld search by name.
#include "system/MeldsHandler.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/value/Convert.h"
#include "system/MeldsHandlerInternal.h"

namespace zt {

using namespace detail::melds;

namespace {

// The helpers below read arguments by position through this one accessor, so a position in an
// adapter is the index in the worker's argument list.
const pf::Value& at(const pf::List& a, size_t i) {
    return a.at(i);
}
Ids ids(const pf::List& a, size_t i) {
    return pf::fromValue<Ids>(at(a, i));
}
// The default replaces a nullish argument only; a given 0 is kept, unless the value itself counts
// as nullish.
int integer(const pf::List& a, size_t i, int def) {
    return at(a, i).isNullish() ? def : at(a, i).toInt();
}
bool flag(const pf::List& a, size_t i, bool def) {
    return at(a, i).isNullish() ? def : at(a, i).toBoolean();
}
// A nullish argument becomes an empty optional, which is how the search is told that there is no
// card to find.
OptionalId optionalId(const pf::List& a, size_t i) {
    return at(a, i).isNullish() ? std::nullopt : OptionalId(at(a, i).toText());
}
Melds melds(const pf::List& a, size_t i) {
    return pf::fromValue<Melds>(at(a, i));
}

// With only the cards and jokers given and the rest nullish, doubled suits are allowed and both
// suit limits are 3.
pf::Value wIsTOK(const pf::List& a) {
    return pf::Value(
        MeldsHandler::isTOK(ids(a, 0), ids(a, 1), flag(a, 2, true), integer(a, 3, 3), integer(a, 4, 3)));
}
pf::Value wGetTOKs(const pf::List& a) {
    // getTOKs sorts its list in place, so it needs a named copy. The new order is dropped on
    // return, and the worker's caller receives only the melds.
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getTOKs(l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3)));
}
pf::Value wGetSequences(const pf::List& a) {
    // Position 2 selects numbering by weight and is off by default; position 3 lets the ace follow
    // the king and is on by default.
    return pf::toValue(MeldsHandler::getSequences(ids(a, 0), ids(a, 1), flag(a, 2, false), flag(a, 3, true)));
}
pf::Value wIsValidSeq(const pf::List& a) {
    Ids l = ids(a, 0);
    // Only the verdict is returned. Any reordering that isValidSeq does, such as moving a joker
    // into its gap, affects the local copy alone. The suit at position 2 has no default, unlike
    // the flags after it.
    return pf::Value(MeldsHandler::isValidSeq(l, ids(a, 1), at(a, 2).toText(), flag(a, 3, false),
                                              flag(a, 4, true), flag(a, 5, false), flag(a, 6, false)));
}
pf::Value wGetNumber(const pf::List& a) {
    return pf::Value(MeldsHandler::getNumber(at(a, 0).toText(), flag(a, 1, false)));
}
pf::Value wIsValidMeld(const pf::List& a) {
    // The flags at positions 2 and 3 come before the two integers here, whereas the search
    // adapters below read their integers at 2 and 3. Argument lists cannot be shared between them.
    Ids m = ids(a, 0);
    return pf::Value(MeldsHandler::isValidMeld(m, ids(a, 1), flag(a, 2, false), flag(a, 3, true),
                                               integer(a, 4, 3), integer(a, 5, 3), flag(a, 6, true)));
}
pf::Value wGetAllPossibleMelds(const pf::List& a) {
    Ids l = ids(a, 0);
    // Positions 2 to 7 have the same meaning of type and default in the five search adapters: 3,
    // 3, true, false, no card, true. Position 8, default 0, is read only here and in
    // wGetBestMelds.
    return pf::toValue(MeldsHandler::getAllPossibleMelds(
        l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3), flag(a, 4, true), flag(a, 5, false),
        optionalId(a, 6), flag(a, 7, true), integer(a, 8, 0)));
}
pf::Value wGetAllPossibleMeldsAtLastTwoCards(const pf::List& a) {
    Ids l = ids(a, 0);
    // Ends at position 7; a ninth argument would be ignored.
    return pf::toValue(MeldsHandler::getAllPossibleMeldsAtLastTwoCards(
        l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3), flag(a, 4, true), flag(a, 5, false),
        optionalId(a, 6), flag(a, 7, true)));
}
pf::Value wGetBestMelds(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getBestMelds(l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3),
                                                  flag(a, 4, true), flag(a, 5, false), optionalId(a, 6),
                                                  flag(a, 7, true), integer(a, 8, 0)));
}
pf::Value wGetBestMeldWithCardToFind(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getBestMeldWithCardToFind(
        l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3), flag(a, 4, true), flag(a, 5, false),
        optionalId(a, 6), flag(a, 7, true)));
}
pf::Value wGetBestMeldsByPoints(const pf::List& a) {
    Ids l = ids(a, 0);
    return pf::toValue(MeldsHandler::getBestMeldsByPoints(l, ids(a, 1), integer(a, 2, 3), integer(a, 3, 3),
                                                          flag(a, 4, true), flag(a, 5, false),
                                                          optionalId(a, 6), flag(a, 7, true)));
}
pf::Value wSumCardPoints(const pf::List& a) {
    return pf::Value(MeldsHandler::sumCardPoints(ids(a, 0)));
}
pf::Value wResolveConflict(const pf::List& a) {
    // Takes one nested list, melds of card ids, and not a flat list of cards as most adapters do.
    return pf::toValue(MeldsHandler::resolveConflict(melds(a, 0)));
}
pf::Value wSetMeldsOrderInHand(const pf::List& a) {
    // The melds come first and the flat list of cards second.
    return pf::toValue(MeldsHandler::setMeldsOrderInHand(melds(a, 0), ids(a, 1)));
}
pf::Value wGetBestMeldsInOrderWithoutConflics(const pf::List& a) {
    // Reads only four positions, so the flags and the card to find cannot be set through this
    // adapter.
    return pf::toValue(MeldsHandler::getBestMeldsInOrderWithoutConflics(ids(a, 0), ids(a, 1),
                                                                        integer(a, 2, 3), integer(a, 3, 3)));
}

}  // namespace

// The keys are the exact, case-sensitive names by which work is requested, including the spelling
// of getBestMeldsInOrderWithoutConflics. Changing a key breaks every request that uses the old
// name, and a new adapter can be reached only once it has an entry here.
const std::map<std::string, MeldsHandler::WorkerFunction>& MeldsHandler::workerFunctions() {
    // Built on the first call and shared afterwards. C++ makes this initialisation happen once
    // even when threads call together, and the returned reference stays valid because the table is
    // static.
    static const std::map<std::string, WorkerFunction> table = {
        {"isTOK", &wIsTOK},
        {"getTOKs", &wGetTOKs},
        {"getSequences", &wGetSequences},
        {"isValidSeq", &wIsValidSeq},
        {"getNumber", &wGetNumber},
        {"isValidMeld", &wIsValidMeld},
        {"getAllPossibleMelds", &wGetAllPossibleMelds},
        {"getAllPossibleMeldsAtLastTwoCards", &wGetAllPossibleMeldsAtLastTwoCards},
        {"getBestMelds", &wGetBestMelds},
        {"getBestMeldWithCardToFind", &wGetBestMeldWithCardToFind},
        {"getBestMeldsByPoints", &wGetBestMeldsByPoints},
        {"sumCardPoints", &wSumCardPoints},
        {"resolveConflict", &wResolveConflict},
        {"setMeldsOrderInHand", &wSetMeldsOrderInHand},
        {"getBestMeldsInOrderWithoutConflics", &wGetBestMeldsInOrderWithoutConflics},
    };
    return table;
}

}  // namespace zt
