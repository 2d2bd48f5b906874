/*
 * Answers a comparison by chance, from a fresh unseeded generator and blind to both cards.
 */
#include "system/SysContainerInterface.h"

#include "utils/Random.h"

namespace zt {

int SysContainerInterface::randomize(const SysCardPtr&, const SysCardPtr&) {
    Random unseeded(0);
    return unseeded.getNext() > 0.5 ? 1 : -1;
}

}  // namespace zt
