/*
 * Ties two symbol names to factories, so a clip is built when its symbol is requested; the
 * background therefore reads the orientation at that moment, not at registration.
 */
#include "graphics/matchend/MatchEndClips.h"

#include "graphics/matchend/PayGameDialog.h"
#include "graphics/matchend/RankeadaProArt.h"
#include "graphics/screen/Screen.h"
#include "platform/display/ClipLibrary.h"

namespace zt {

void MatchEndClips::registerAll() {
    using pf::ClipLibrary;
    ClipLibrary::registerSymbol("PayGameDialog", [] { return std::make_shared<PayGameDialog>(); });
    ClipLibrary::registerSymbol("RankeadaProBackground",
                                [] { return RankeadaProArt::background(Screen::isLandscape()); });
}

}  // namespace zt
