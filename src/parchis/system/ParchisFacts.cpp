#include "parchis/system/ParchisFacts.h"

#include <random>

namespace zt {

ParchisFacts ParchisFacts::fromApp() {
    ParchisFacts f;
    f.readFromApp();
    return f;
}

double ParchisFacts::random() const {
    if (systemRandom) return systemRandom();
    std::random_device device;
    return std::uniform_real_distribution<double>(0.0, 1.0)(device);
}

}  // namespace zt
