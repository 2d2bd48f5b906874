/*
 * Narrows the type 0 container to joker-free decks: it overrides the deck builder and answers its
 * own record type, so its records carry this alias, and inherits all other behaviour.
 */
#pragma once

#include "system/SysContainer.h"

namespace zt {

/// A type 0 container whose deck builder never adds jokers.
class SysDeck : public SysContainer {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.system.SysDeck";

    void createDeck(bool hasA, bool has2, bool has3, bool has4, bool has5, bool has6, bool has7, bool has8,
                    bool has9, bool has10, bool hasQ, bool hasJ, bool hasK, bool hasJoker,
                    const std::string& deckType) override;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
};

}  // namespace zt
