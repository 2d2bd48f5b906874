#include "app/AppGames.h"

#include "backgammon/BackgammonRegistration.h"
#include "buraco/BuracoRegistration.h"
#include "cacheta/CachetaRegistration.h"
#include "chess/ChessRegistration.h"
#include "conquian/ConquianRegistration.h"
#include "damas/DamasRegistration.h"
#include "domino/DominoRegistration.h"
#include "scopa/ScopaRegistration.h"
#include "sketch/SketchRegistration.h"
#include "solitaire/SolitaireRegistration.h"
#include "sueca/SuecaRegistration.h"
#include "trilha/TrilhaRegistration.h"
#include "truco/TrucoRegistration.h"

namespace zt {

std::vector<GameRegistration> AppGames::all() {
    return {
        TrucoRegistration::make(),    BuracoRegistration::make(), SketchRegistration::make(),
        SuecaRegistration::make(),    DominoRegistration::make(), SolitaireRegistration::make(),
        ScopaRegistration::make(),    ChessRegistration::make(),  BackgammonRegistration::make(),
        ConquianRegistration::make(), TrucoRegistration::make(),  BuracoRegistration::make(),
        SketchRegistration::make(),   SuecaRegistration::make(),  CachetaRegistration::make(),
        DamasRegistration::make(),    TrilhaRegistration::make(),
    };
}

}  // namespace zt
