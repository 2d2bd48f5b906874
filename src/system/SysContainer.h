#pragma once

#include <memory>
#include <string>
#include <vector>

#include "system/SysCard.h"
#include "system/SysContainerInterface.h"

namespace zt {

/// Card type 0 container: a list of card objects, bottom first, whose
/// cards keep the weight of their ids.
class SysContainer : public SysContainerInterface {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.system.SysContainer";

    SysContainer() = default;

    /// A null card fails.
    void addCard(const SysCardPtr& card) override;
    void addCardFirst(const SysCardPtr& card) override;
    void addCards(const SysCardList& cards) override;
    /// Does nothing: no game asks it of a type 0 container.
    void keepJustTheseCards(const SysCardList&) override {}
    /// The top card, null when empty.
    SysCardPtr getTopCard() override;
    SysCardPtr getLastCard() override;
    SysCardPtr removeTopCard() override;
    /// Only a value of -1 means any value.
    SysCardPtr getFirstCard(int suit, int value) override;
    /// Removes that very object.
    bool removeCard(const SysCardPtr& card) override;
    /// Removes the lowest card whose plain id (weight included) equals the id.
    bool removeCardWithId(const std::string& cardId) override;
    void removeCards(const SysCardList& cards) override;
    int getLenght() const override { return static_cast<int>(list->size()); }
    int lenght() const { return getLenght(); }
    /// The container's own list.
    std::shared_ptr<SysCardList> getCards() override { return list; }
    /// Fails: type 0 has no shared buffer.
    const CardsOptimized& getCardsOptimized() override;
    std::string getPosition() const override { return _position; }
    void setPosition(const std::string& position) override { _position = position; }
    void setCard(int index, const SysCardPtr& card) override;
    std::vector<std::string> getCardsId(bool gs = false) override;
    void clear() override { list->clear(); }
    /// The lowest card whose plain id equals the id; none fails.
    SysCardPtr getCardById(const std::string& cardId) override;
    void randomizeCards(int seed = 0) override;
    void preparePlayerHand(const std::vector<std::string>& cardIds, int numberOfHands,
                           int playerPosition) override;
    /// Ignores the flag: the cards grouped by suit and ordered by int code.
    void sortByOrderAndSuit(bool bySuit = false) override;
    void sortByOrderAndSuitGS(bool bySuit = false) override { sortByOrderAndSuit(bySuit); }
    /// A new SysDeck with the same seat holding the same card objects.
    SysContainerPtr clone() override;
    void createDeck(bool hasA, bool has2, bool has3, bool has4, bool has5, bool has6, bool has7, bool has8,
                    bool has9, bool has10, bool hasQ, bool hasJ, bool hasK, bool hasJoker,
                    const std::string& deckType) override;
    void createDeckWithWeights(const std::vector<int>& numbers, const std::vector<int>& weights,
                               bool hasJokers, const std::string& deckType) override;
    void resetWithCards(const SysCardList& cards);
    std::string toString() const override;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
    /// The fields every type 0 container stores.
    static void addFields(pf::RecordType& t);

    std::string _position;
    std::shared_ptr<SysCardList> list = std::make_shared<SysCardList>();

  protected:
    /// The plain deck: suits "o", "e", "c", "p", values 1 to 13 as flagged.
    void addPlainDeck(const bool has[14], const std::string& deckType);
};

}  // namespace zt
