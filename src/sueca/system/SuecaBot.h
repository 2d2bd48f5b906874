#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Record.h"
#include "system/SysContainer.h"

namespace zt {

class SuecaSystem;

/// The bot of the three bot seats of an offline Sueca match. One object serves every seat: asked to
/// play for a seat, it picks a legal card of that seat's hand by the rules of its level, takes it out
/// of the hand and plays it through the engine, all in the same call. Level 1 plays at random among
/// the legal cards; level 2 leads outside the trump suit and trumps with its lowest winning trump;
/// level 3 (any other level too) also feeds points to a trick its partner holds, tries to beat an
/// opponent and otherwise throws its cheapest card. It sees only what a player sees: its own hand,
/// the trick on the table and the trump.
///
/// Saved with the engine, the engine included: the hands are the engine's own containers and the
/// engine is the one that owns the bot (both shared in the saved graph); the engine sets itself again
/// as the bot's engine before every play.
class SuecaBot : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.sueca.system.SuecaBot";
    static constexpr const char* SAME = "SAME";
    static constexpr const char* TRUNFO = "TRUNFO";
    static constexpr const char* DIFERENT = "DIFERENT";

    SuecaBot() = default;
    SuecaBot(int level, SuecaSystem* system);

    void setSystem(SuecaSystem* system) { suecaSystem = system; }
    void setBotHand(const std::string& position, const std::shared_ptr<SysContainer>& cardHand);
    void setTrunfoCard(const std::string& suit) { trunfoSuit = suit; }
    /// Picks the seat's card, takes it out of the hand and plays it through the engine. With forceAce
    /// the card is the tutorial's "e01a13". Does nothing for a seat without cards.
    void play(const std::string& currentPlayer, const std::string& firstSuit, bool forceAce = false);
    /// The code the bot would play for the seat now, without playing it (empty for an empty hand).
    std::string choose(const std::string& currentPlayer, const std::string& firstSuit, bool forceAce = false);
    /// Plays the chosen code for the seat through the engine; should the engine refuse it, the first
    /// card of the hand it takes, so that no seat stalls.
    void commit(const std::string& currentPlayer, const std::string& code);
    void endTurn();

    // The legal candidates and the picks the levels make of them (each list keeps the hand's order).
    SysCardList getValidCardToPlay(const std::string& firstSuit);
    SysCardList getSameValidCards(const std::string& firstSuit) const;
    SysCardList getTrunfoValidCards() const;
    SysCardList getDiferentValidCards(const std::string& firstSuit) const;
    SysCardList getValidCardsWithoutTrunfo() const;
    static SysCardPtr getLowestPointCard(const SysCardList& cards);
    static SysCardPtr getHighestPointCard(const SysCardList& cards);
    /// The lowest-point candidate that beats the trick's winning card, trying every candidate from the
    /// cheapest up; the cheapest of all the seat's trumps when none beats it.
    SysCardPtr lowestWinningTrump(const SysCardList& candidates) const;
    /// The seat now winning the trick; empty with no card on the table.
    std::string winningSeat() const;
    bool isPartnerWinning() const;

    int botLevel = 1;
    std::string trunfoSuit;
    std::string currentBotPosition;
    std::string playType;
    /// The four hands by seat.
    std::map<std::string, std::shared_ptr<SysContainer>> botHands;
    /// The engine that owns the bot (not owned: the engine outlives its bot).
    SuecaSystem* suecaSystem = nullptr;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    SysCardList hand() const;
    SysCardPtr randomPick(const SysCardList& cards) const;
    SysCardPtr pickLevel1(const std::string& firstSuit);
    SysCardPtr pickLevel2(const std::string& firstSuit);
    SysCardPtr pickLevel3(const std::string& firstSuit);
    /// The code on the table of the seat now winning the trick; empty with no card on the table.
    std::string winningCard() const;
};

using SuecaBotPtr = std::shared_ptr<SuecaBot>;

}  // namespace zt
