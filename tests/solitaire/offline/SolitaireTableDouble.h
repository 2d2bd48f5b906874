#pragma once

#include <set>
#include <string>

#include "support/RecordingTable.h"

namespace zt::test {

/// A solitaire table as the engine sees it: the recording table, which also answers whether
/// the user should pay coins for a power-up.
class SolitaireTableDouble : public RecordingTable {
  public:
    bool payWithCoins = false;
    /// Methods called that the engine's list of table calls does not name.
    std::set<std::string> unlisted;

  protected:
    pf::Value answer(const std::string& method, const pf::List& args) override;
};

}  // namespace zt::test
