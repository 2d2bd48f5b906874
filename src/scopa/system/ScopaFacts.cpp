/*
 * Fills a default ScopaFacts through readFromApp and returns it by value.
 */
#include "scopa/system/ScopaFacts.h"

namespace zt {

ScopaFacts ScopaFacts::fromApp() {
    ScopaFacts f;
    f.readFromApp();
    return f;
}

}  // namespace zt
