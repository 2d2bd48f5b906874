#include "extension/WatchVideoButton.h"

namespace zt {

double WatchVideoButton::forceNextRewardValue = 0;

}  // namespace zt
