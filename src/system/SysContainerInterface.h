#pragma once

#include <memory>
#include <string>
#include <vector>

#include "system/SysCardInterface.h"

namespace zt {

class SysContainerInterface;
using SysContainerPtr = std::shared_ptr<SysContainerInterface>;

/// The shared pair [count, buffer] that getCardsOptimized fills: slot i holds
/// card i; slots beyond the count hold older cards.
struct CardsOptimized {
    int count = 0;
    SysCardList cards;
};

/// The card-container contract of the local game systems. Index 0 is the
/// bottom card, the last index the top card; dealing takes from the top.
class SysContainerInterface : public pf::Record {
  public:
    virtual void addCard(const SysCardPtr& card) = 0;
    virtual void addCardFirst(const SysCardPtr& card) = 0;
    virtual void addCards(const SysCardList& cards) = 0;
    virtual void keepJustTheseCards(const SysCardList& cards) = 0;
    virtual SysCardPtr getTopCard() = 0;
    virtual SysCardPtr getLastCard() = 0;
    virtual SysCardPtr removeTopCard() = 0;
    /// From the top down, the first card of that suit index and value (negative: any).
    virtual SysCardPtr getFirstCard(int suit, int value) = 0;
    virtual bool removeCard(const SysCardPtr& card) = 0;
    virtual bool removeCardWithId(const std::string& cardId) = 0;
    virtual void removeCards(const SysCardList& cards) = 0;
    virtual int getLenght() const = 0;
    /// Type 1: a new list of the shared cards. Type 0: the container's own
    /// list, so that changing it changes the container.
    virtual std::shared_ptr<SysCardList> getCards() = 0;
    virtual const CardsOptimized& getCardsOptimized() = 0;
    virtual std::string getPosition() const = 0;
    virtual void setPosition(const std::string& position) = 0;
    /// Overwrites the card at an index of the container.
    virtual void setCard(int index, const SysCardPtr& card) = 0;
    virtual std::vector<std::string> getCardsId(bool gs = false) = 0;
    virtual void clear() = 0;
    virtual SysCardPtr getCardById(const std::string& cardId) = 0;
    /// The seeded shuffle with the shared generator; the seed argument is ignored.
    virtual void randomizeCards(int seed = 0) = 0;
    virtual void preparePlayerHand(const std::vector<std::string>& cardIds, int numberOfHands,
                                   int playerPosition) = 0;
    virtual void sortByOrderAndSuit(bool bySuit = false) = 0;
    virtual void sortByOrderAndSuitGS(bool bySuit = false) = 0;
    virtual SysContainerPtr clone() = 0;
    /// Adds one deck; the flags come in the order ace, 2 to 10, queen, jack, king, jokers.
    virtual void createDeck(bool hasA, bool has2, bool has3, bool has4, bool has5, bool has6, bool has7,
                            bool has8, bool has9, bool has10, bool hasQ, bool hasJ, bool hasK, bool hasJoker,
                            const std::string& deckType) = 0;
    virtual void createDeckWithWeights(const std::vector<int>& numbers, const std::vector<int>& weights,
                                       bool hasJokers, const std::string& deckType) = 0;
    virtual std::string toString() const = 0;

    /// A comparison for sorts that answers 1 or -1 at random (unseeded).
    static int randomize(const SysCardPtr& a, const SysCardPtr& b);
};

}  // namespace zt
