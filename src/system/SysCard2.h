#pragma once

#include <memory>
#include <string>
#include <vector>

#include "system/SysCardInterface.h"

namespace zt {

class SysCard2;
using SysCard2Ptr = std::shared_ptr<SysCard2>;

/// Card type 1: an immutable card reduced to its int code. One shared
/// instance per code lives in the thread's two caches (by code and by
/// attributes); the background worker has caches of its own.
class SysCard2 : public SysCardInterface {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.system.SysCard2";

    /// Only for restoring saved cards; new cards come from createSysCard2.
    SysCard2() = default;

    /// The shared card of an int code, or (code -1) of a suit index, value
    /// and deck index; made and entered in both caches when new. A code is
    /// checked: one that is no card fails with "Wrong card: " and the code.
    static SysCard2Ptr createSysCard2(int cardCode = -1, int suit = 0, int value = 1, int decktype = 0);
    /// The cached card of a value (0 reads as 2), suit index and deck index.
    static SysCard2Ptr getCardByAttributes(int value, int suit, int deckType);
    /// createSysCard2 of the suit, value and deck of an id; weight digits are ignored.
    static SysCard2Ptr createSysCard2WithId(const std::string& cardId);
    static std::string getKey(const SysCardInterface& card);
    static std::string getKey2(int value, int suit, int decktype);
    static int getCardCodeToSet(int suit = 0, int value = 1, int decktype = 0, int cardCode = -1);
    /// Number of cards made on this thread (the attribute cache's size).
    static size_t cachedCards();

    SysCardPtr setValues(int value, const std::string& suit, const std::string& deckType) override;
    int getValue() const override { return (cardEncoded >> 1) & 15; }
    int getValueAsInt() const { return getValue(); }
    void setValue(int value) override;
    void setValueAsInt(int value);
    bool isJokerSuit() const override;
    bool isJoker() const override { return getValue() == 2; }
    std::string getSuit() const override;
    int getSuitAsInt() const override { return (cardEncoded >> 5) & 7; }
    void setSuit(const std::string& suit) override;
    void setSuitAsInt(int suit);
    std::string getDecktype() const override;
    int getDecktypeAsInt() const { return cardEncoded & 1; }
    void setDecktype(const std::string& deckType) override;
    void setDecktypeAsInt(int deckType);
    int getWeight() const override;
    int getWeightAsInt() const { return getWeight(); }
    std::string getCardId(bool gs = false) const override;
    int getCardAsInt() const override { return cardEncoded; }
    std::vector<int> decodeThisCard() const;
    void encodeThisCard();
    /// The card itself: it never changes.
    SysCardPtr clone() override;
    std::string toString() const override { return getCardId(); }

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

    int cardEncoded = 0;
    int value = 0;
    int suit = 0;
    std::string str;

  private:
    explicit SysCard2(int code);
};

}  // namespace zt
