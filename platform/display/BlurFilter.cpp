/*
 * Works out the blur's reach per side: blurX 4 at quality 1 gives 4 * 1 / 2 + 1 = 3.
 */
#include "platform/display/BlurFilter.h"

#include <algorithm>

namespace pf {

double BlurFilter::extentX() const {
    return std::max(0.0, blurX) * std::max(1, quality) / 2 + 1;
}
double BlurFilter::extentY() const {
    return std::max(0.0, blurY) * std::max(1, quality) / 2 + 1;
}

}  // namespace pf
