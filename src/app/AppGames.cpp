#include "app/AppGames.h"

#include "buraco/BuracoRegistration.h"
#include "cacheta/CachetaRegistration.h"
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
        CachetaRegistration::make(),
    };
}

}  // namespace zt
