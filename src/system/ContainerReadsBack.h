#pragma once

#include <exception>

#include "system/SysContainerInterface.h"

namespace zt {

/// Whether a container read back from a save holds only cards that read: a missing container or a
/// card code that is no card is a damaged save.
inline bool containerReadsBack(const SysContainerPtr& c) {
    if (!c) return false;
    try {
        c->getCardsId();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace zt
