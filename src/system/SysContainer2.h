#pragma once

#include <string>
#include <vector>

#include "system/SysCard2.h"
#include "system/SysContainerInterface.h"
#include "utils/Random.h"

namespace zt {

/// Card type 1 container: an array of int codes (bottom first) with the
/// shared card objects beside it and a cache of the ids.
class SysContainer2 : public SysContainerInterface {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.system.SysContainer2";

    SysContainer2() = default;

    /// The shared generator of every local deal, one per thread; unseeded at start.
    static Random& rd();
    /// The card order of the Buraco table: by suit letter, value (ace after the
    /// king) and deck letter, or by value (ace first), suit letter and deck letter.
    /// Weight digits take no part. Gives -1, 0 or 1.
    static int tableOrder(const std::string& a, const std::string& b, bool bySuit);

    void addCard(const SysCardPtr& card) override;
    void addCardFirst(const SysCardPtr& card) override;
    void addCards(const SysCardList& cards) override;
    void keepJustTheseCards(const SysCardList& cards) override;
    SysCardPtr getTopCard() override;
    /// The bottom card, null when empty.
    SysCardPtr getLastCard() override;
    SysCardPtr removeTopCard() override;
    SysCardPtr getFirstCard(int suit, int value) override;
    bool removeCard(const SysCardPtr& card) override;
    bool removeCardWithId(const std::string& cardId) override;
    void removeCards(const SysCardList& cards) override;
    int getLenght() const override { return static_cast<int>(list.size()); }
    std::shared_ptr<SysCardList> getCards() override;
    const CardsOptimized& getCardsOptimized() override;
    std::string getPosition() const override;
    void setPosition(const std::string& position) override;
    void setCard(int index, const SysCardPtr& card) override;
    void setCardAsInt(int index, int code);
    std::vector<std::string> getCardsId(bool gs = false) override;
    void clear() override;
    /// The shared card of the id, whether or not this container holds it.
    SysCardPtr getCardById(const std::string& cardId) override;
    void randomizeCards(int seed = 0) override;
    void preparePlayerHand(const std::vector<std::string>& cardIds, int numberOfHands,
                           int playerPosition) override;
    void sortByOrderAndSuit(bool bySuit = false) override;
    void sortByOrderAndSuitGS(bool bySuit = false) override;
    SysContainerPtr clone() override;
    void createDeck(bool hasA, bool has2, bool has3, bool has4, bool has5, bool has6, bool has7, bool has8,
                    bool has9, bool has10, bool hasQ, bool hasJ, bool hasK, bool hasJoker,
                    const std::string& deckType) override;
    void createDeckWithWeights(const std::vector<int>& numbers, const std::vector<int>& weights,
                               bool hasJokers, const std::string& deckType) override;
    std::string toString() const override;

    void addCardAsInt(int code);
    int getTopCardAsInt() const;
    /// The bottom code, -1 when empty.
    int getLastCardAsInt() const;
    int removeTopCardAsInt();
    bool removeCardAsInt(int code);
    void removeCardsAsInt(const std::vector<int>& codes);
    bool containsCard(int code) const;
    int lenght() const { return getLenght(); }

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

    std::vector<int> list;
    std::vector<SysCard2Ptr> listSys;
    std::vector<std::string> cardsId;
    bool rebuildCardsId = true;
    int position = 0;

  private:
    void changed() { rebuildCardsId = true; }
    void syncListSys();
    bool cachedGs_ = false;
};

}  // namespace zt
