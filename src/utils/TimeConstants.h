#pragma once

#include <cstdint>

namespace zt {

/// Lengths of time used across the app.
class TimeConstants {
  public:
    static constexpr int64_t DAY_MILLISECONDS = 86400000;
};

}  // namespace zt
