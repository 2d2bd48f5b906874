#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/value/Record.h"

namespace zt {

class SysCardInterface;
using SysCardPtr = std::shared_ptr<SysCardInterface>;
using SysCardList = std::vector<SysCardPtr>;

/// The card contract of the local game systems. Cards are records so that
/// saved games and worker messages carry them with their public fields.
class SysCardInterface : public pf::Record {
  public:
    /// Sets value, suit letter and deck letter; gives the card itself.
    virtual SysCardPtr setValues(int value, const std::string& suit, const std::string& deckType) = 0;
    virtual int getValue() const = 0;
    virtual void setValue(int value) = 0;
    /// A card of the suits "x" and "y".
    virtual bool isJokerSuit() const = 0;
    /// A wild card of the Buraco family (value 2).
    virtual bool isJoker() const = 0;
    virtual std::string getSuit() const = 0;
    virtual int getSuitAsInt() const = 0;
    virtual void setSuit(const std::string& suit) = 0;
    virtual std::string getDecktype() const = 0;
    virtual void setDecktype(const std::string& deckType) = 0;
    virtual int getWeight() const = 0;
    /// The card id; the table form when gs is true (jokers read "00" as value).
    virtual std::string getCardId(bool gs = false) const = 0;
    virtual int getCardAsInt() const = 0;
    virtual SysCardPtr clone() = 0;
    virtual std::string toString() const = 0;
};

}  // namespace zt
