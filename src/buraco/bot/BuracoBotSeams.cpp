#include "buraco/bot/BuracoBotSeams.h"

namespace zt {

namespace {
const pf::Clock& tableClock() {
    static const pf::SystemClock clock;
    return clock;
}
}  // namespace

void BuracoBotSeams::install() {
    static const bool done = [] {
        BuracoWorkerRunner::install();
        return true;
    }();
    (void)done;
}

std::shared_ptr<BuracoBot> BuracoBotSeams::makeTableBot() {
    install();
    return std::make_shared<BuracoBot>(std::make_shared<BuracoWorkerRunner>(), tableClock());
}

}  // namespace zt
