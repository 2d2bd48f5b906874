#pragma once

#include "support/RecordingTable.h"

namespace zt::test {

/// A rummy table as the engine sees it: it records every call and answers that the tutorial
/// overlay holds nothing back and shows the step it is told.
class CachetaTableDouble : public RecordingTable {
  public:
    int tutorialFrame = 0;

  protected:
    pf::Value answer(const std::string& method, const pf::List& args) override;
};

}  // namespace zt::test
