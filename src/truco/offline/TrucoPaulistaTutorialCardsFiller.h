#pragma once

#include "truco/offline/TrucoTutorialCardsFiller.h"

namespace zt {

/// The decks of the Paulista tutorial: twelve scripted hands, each with its vira. Hand numbers past the last
/// script take the first.
class TrucoPaulistaTutorialCardsFiller : public TrucoTutorialCardsFiller {
  public:
    explicit TrucoPaulistaTutorialCardsFiller(int currentGame);
    static const std::vector<Script>& scripts();
};

}  // namespace zt
