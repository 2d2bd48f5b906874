#pragma once

#include <string>

#include "system/SysCardInterface.h"

namespace zt {

/// Card type 0: a mutable card that keeps the four fields of its id,
/// weight included.
class SysCard : public SysCardInterface {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.system.SysCard";

    /// An empty id gives a blank card; any other id is read strictly.
    explicit SysCard(const std::string& cardId = "");

    SysCardPtr setValues(int value, const std::string& suit, const std::string& deckType) override;
    int getValue() const override { return _value; }
    void setValue(int value) override { _value = value; }
    bool isJokerSuit() const override { return false; }
    bool isJoker() const override { return false; }
    std::string getSuit() const override { return _suit; }
    int getSuitAsInt() const override;
    void setSuit(const std::string& suit) override { _suit = suit; }
    std::string getDecktype() const override { return _decktype; }
    void setDecktype(const std::string& deckType) override { _decktype = deckType; }
    int getWeight() const override { return _weight; }
    std::string getCardId(bool gs = false) const override;
    /// Fails for a joker (value 0), which has no int code.
    int getCardAsInt() const override;
    SysCardPtr clone() override;
    std::string toString() const override { return getCardId(); }

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

    int _value = 0;
    std::string _suit;
    std::string _decktype;
    int _weight = 0;
};

}  // namespace zt
