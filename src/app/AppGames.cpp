/*
 * Collects the registrations of the app's games into one list. AppStart walks it twice: once to
 * register the clips, once to install the games and hand them to the game factory. Adding a game
 * takes its include here and its line in the list.
 */
#include "app/AppGames.h"

#include "backgammon/BackgammonRegistration.h"
#include "belote/BeloteRegistration.h"
#include "bingo/BingoRegistration.h"
#include "buraco/BuracoRegistration.h"
#include "cacheta/CachetaRegistration.h"
#include "chess/ChessRegistration.h"
#include "conquian/ConquianRegistration.h"
#include "damas/DamasRegistration.h"
#include "domino/DominoRegistration.h"
#include "hearts/HeartsRegistration.h"
#include "maumau/MauMauRegistration.h"
#include "parchis/ParchisRegistration.h"
#include "poker/PokerRegistration.h"
#include "roubamonte/RoubamonteRegistration.h"
#include "scala40/Scala40Registration.h"
#include "scopa/ScopaRegistration.h"
#include "sketch/SketchRegistration.h"
#include "solitaire/SolitaireRegistration.h"
#include "spades/SpadesRegistration.h"
#include "sueca/SuecaRegistration.h"
#include "trilha/TrilhaRegistration.h"
#include "truco/TrucoRegistration.h"

namespace zt {

// Nothing is cached: a call runs every make() again and returns a fresh vector that belongs to the
// caller. That is why installGames may move the entries out of its list without harming the one
// registerClips reads. The line order is also the order in which the games are installed and
// registered, from Truco first to MauMau last.
std::vector<GameRegistration> AppGames::all() {
    // One game a line, so that games added side by side merge cleanly.
    // clang-format off
    return {
        TrucoRegistration::make(),
        BuracoRegistration::make(),
        SketchRegistration::make(),
        SuecaRegistration::make(),
        DominoRegistration::make(),
        SolitaireRegistration::make(),
        ScopaRegistration::make(),
        ChessRegistration::make(),
        BackgammonRegistration::make(),
        ConquianRegistration::make(),
        CachetaRegistration::make(),
        PokerRegistration::make(),
        ParchisRegistration::make(),
        BingoRegistration::make(),
        Scala40Registration::make(),
        DamasRegistration::make(),
        TrilhaRegistration::make(),
        RoubamonteRegistration::make(),
        BeloteRegistration::make(),
        HeartsRegistration::make(),
        SpadesRegistration::make(),
        MauMauRegistration::make(),
    };
    // clang-format on
}

}  // namespace zt
