#include "conquian/system/ConquianFacts.h"

namespace zt {

ConquianFacts ConquianFacts::fromApp() {
    ConquianFacts f;
    f.readFromApp();
    return f;
}

}  // namespace zt
