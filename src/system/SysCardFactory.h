#pragma once

#include <optional>
#include <string>
#include <vector>

#include "system/SysCardInterface.h"
#include "system/SysContainerInterface.h"

namespace zt {

/// Makes cards and containers of either card type: 0 (SysCard, SysContainer)
/// or 1 (SysCard2, SysContainer2, the default).
class SysCardFactory {
  public:
    static constexpr int cardType = 1;

    /// Type -1 stands for cardType. Type 0: a new SysCard (blank for a null id).
    /// Type 1: the shared card of the id's suit, value and deck; a null id
    /// fails with "Null pointer".
    static SysCardPtr createSysCard(const std::optional<std::string>& cardId, int cardTypeP = -1);
    /// The shared card of an int code; a negative code fails with "NullPointer".
    static SysCardPtr createSysCardWithInt(int cardId = -1);
    static SysContainerPtr create(int newCardType = 1);
    static SysContainerPtr createSysContainer(
        int newCardType = 1, const std::optional<std::vector<std::string>>& cardsId = std::nullopt);
};

}  // namespace zt
