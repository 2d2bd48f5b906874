#pragma once

#include "support/RecordingTable.h"

namespace zt::test {

/// A Buraco table as the engine sees it: the recording table, which also
/// answers that the tutorial overlay is never open.
class BuracoTableDouble : public RecordingTable {
  protected:
    pf::Value answer(const std::string& method, const pf::List& args) override;
};

}  // namespace zt::test
