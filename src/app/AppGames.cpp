#include "app/AppGames.h"

#include "backgammon/BackgammonRegistration.h"
#include "buraco/BuracoRegistration.h"
#include "sketch/SketchRegistration.h"
#include "sueca/SuecaRegistration.h"
#include "truco/TrucoRegistration.h"

namespace zt {

std::vector<GameRegistration> AppGames::all() {
    return {
        TrucoRegistration::make(),
        BuracoRegistration::make(),
        SketchRegistration::make(),
        SuecaRegistration::make(),
        BackgammonRegistration::make(),
    };
}

}  // namespace zt
