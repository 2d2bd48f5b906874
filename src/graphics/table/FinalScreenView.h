#pragma once

#include <string>

#include "platform/value/Map.h"

namespace zt {

/// What a table forwards to its open end-of-match screen (the screen the
/// match-end subsystem makes through the hook newFinalScreen is also a
/// FinalScreenView): the server's ranking data when it comes after the
/// screen was built.
class FinalScreenView {
  public:
    virtual ~FinalScreenView() = default;
    virtual void setRankingData(const pf::MapPtr& data, const std::string& myData) = 0;
};

}  // namespace zt
