/*
 * Builds a plain deck through the base class, dropping the joker flag, and describes its record
 * with the base fields under its own alias.
 */
#include "system/SysDeck.h"

namespace zt {

void SysDeck::createDeck(bool hasA, bool has2, bool has3, bool has4, bool has5, bool has6, bool has7,
                         bool has8, bool has9, bool has10, bool hasQ, bool hasJ, bool hasK, bool,
                         const std::string& deckType) {
    // Indexed by card value, so jack (11) precedes queen (12), unlike the parameters.
    const bool has[14] = {false, hasA, has2, has3,  has4, has5, has6,
                          has7,  has8, has9, has10, hasJ, hasQ, hasK};
    addPlainDeck(has, deckType);
}

const pf::RecordType& SysDeck::type() {
    static const pf::RecordType t = [] {
        pf::RecordType r = pf::RecordType::of<SysDeck>(ALIAS);
        SysContainer::addFields(r);
        return r;
    }();
    return t;
}

}  // namespace zt
