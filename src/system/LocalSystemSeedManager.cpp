/*
 * Seeds the shared generator when its seed is 0 and otherwise leaves it alone, so that repeated
 * calls do not restart its sequence.
 */
#include "system/LocalSystemSeedManager.h"

#include "system/SysContainer2.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"

namespace zt {

uint32_t LocalSystemSeedManager::prepareSeed() {
    Random& rd = SysContainer2::rd();
    if (rd.getSeed() != 0) return rd.getSeed();
    Random unseeded(0);
    const double range = AppShell::getEnviroment() == "prod" ? 2147483647.0 : 1000.0;
    // The cast drops the fraction: a draw of 0.5378 with a range of 1000 gives 537.
    const auto seed = static_cast<uint32_t>(unseeded.getNext() * range);
    Logger::getLogger("system::LocalSystemSeedManager").info("Game Seed: {}", seed);
    rd = Random(seed);
    return seed;
}

}  // namespace zt
