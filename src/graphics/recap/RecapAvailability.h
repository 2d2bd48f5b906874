#pragma once

#include <optional>
#include <string>

namespace zt {

/// When the year recap may be offered, decided from the facts alone (the screen gathers them).
struct RecapAvailability {
    struct Facts {
        std::string locale;       // "_pt_BR"
        std::string environment;  // "prod", "dev" ...
        bool checkAlreadyShown = true;
        bool shownBefore = false;  // "recapShown" is stored
        double daysSinceCreation = 0;
        bool playedAGame = false;  // "firstTimePlayedAGame" is stored
        std::optional<std::string> remoteFlag;
        int localMonth = 0;  // 0 for January
    };
    static bool decide(const Facts& f);
};

}  // namespace zt
