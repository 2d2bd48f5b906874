#include "graphics/UserCredit.h"

namespace zt {

double UserCredit::userCoinsCache = -1;

}  // namespace zt
