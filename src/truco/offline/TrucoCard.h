#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/value/Record.h"

namespace zt {

class TrucoCard;
using TrucoCardPtr = std::shared_ptr<TrucoCard>;

/// One card of the forty-card Truco deck: its engine id (rank character and
/// suit letter, "4c"), the code the table knows it by ("p04ap04") and its
/// power in each variant. Inside the engine cards are compared by identity.
class TrucoCard : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.truco.offline.TrucoCard";
    /// Rank characters by rank index, weakest first: the queen ranks below the jack.
    static constexpr const char* RANKS = "4567QJKA23";
    /// Suit letters by suit index: diamonds, spades, hearts, clubs.
    static constexpr const char* SUITS = "dshc";
    /// The table's suit letters by suit index: ouros, espadas, copas, paus.
    static constexpr const char* EXTERNAL_SUITS = "oecp";
    static constexpr int RANK_COUNT = 10;
    static constexpr int SUIT_COUNT = 4;
    static constexpr int DECK_SIZE = RANK_COUNT * SUIT_COUNT;
    /// Powers from this one up are the manilhas or the fixed top cards.
    static constexpr int TOP_POWER = 10;

    /// The saved-game reader's card: no rank, no suit, no ids until its fields are read.
    TrucoCard() = default;
    TrucoCard(int rankId, int suitId);
    static TrucoCardPtr make(int rankId, int suitId) { return std::make_shared<TrucoCard>(rankId, suitId); }
    /// The card of an engine id ("Qs"); null for a text that is no card.
    static TrucoCardPtr fromId(const std::string& id);
    /// New cards of every rank and suit: rank by rank, suits in index order, so
    /// the card of rank r and suit s stands at 4 r + s.
    static std::vector<TrucoCardPtr> orderedDeck();
    /// The two-digit number the table shows for a rank index ("12" for the queen).
    static std::string externalNumber(int rankId);

    /// 0 to 13, higher wins and equal powers tie: with a vira the Paulista rule
    /// applies whatever the variation; without one, "mineiro" has its fixed top
    /// cards and every other variation the Spanish ones.
    int cardPower(const TrucoCard* vira, const std::string& variation) const;
    int cardPowerPaulista(const TrucoCard& vira) const;
    int cardPowerMineiro() const;
    int cardPowerEspanhol() const;
    /// The card's number in envido and flor: the ace 1, the figures 0, the others their digit.
    int envidoNumber() const;
    bool is(int rank, int suit) const { return rankId == rank && suitId == suit; }

    int rankId = -1;
    int suitId = -1;
    std::string id;
    std::string externalId;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    void setIds(int rank, int suit);
};

}  // namespace zt
