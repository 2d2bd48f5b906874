#pragma once

#include <string>

#include "system/SystemTable.h"

namespace zt {

/// The board screen as the referee sees it on the background worker: every call becomes one
/// message to the UI thread, where the screen registered under the class name runs it, in the
/// order sent. Nothing comes back to the referee.
class BackgammonScreenProxy : public SystemTable {
  public:
    explicit BackgammonScreenProxy(std::string screenClass) : screenClass_(std::move(screenClass)) {}

    pf::Value call(const std::string& method, const pf::List& args = {}) override;

  private:
    std::string screenClass_;
};

}  // namespace zt
