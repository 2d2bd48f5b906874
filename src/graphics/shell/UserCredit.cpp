#include "graphics/shell/UserCredit.h"

namespace zt {

double UserCredit::userCoinsCache = -1;

}  // namespace zt
