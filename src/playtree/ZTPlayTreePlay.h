#pragma once

#include <memory>

namespace zt {

/// The base of a move; a game's move class adds what it needs.
class ZTPlayTreePlay {
  public:
    virtual ~ZTPlayTreePlay() = default;
};

using ZTPlayTreePlayPtr = std::shared_ptr<ZTPlayTreePlay>;

}  // namespace zt
