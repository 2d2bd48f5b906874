/*
 * Compares the selected room type without regard to case and writes text into named fields, where
 * a missing holder or field is skipped silently.
 */
#include "graphics/table/TableEndInternal.h"

#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"

namespace zt::detail::tableEnd {

bool inTournamentRoom() {
    return lower(LobbySelection::selectedRoomType.value_or("")) == "torneio";
}

void setText(const pf::DisplayObjectContainer* holder, const std::string& name, const std::string& text) {
    if (!holder) return;
    if (auto t = holder->getChild<pf::TextField>(name)) t->setText(text);
}

}  // namespace zt::detail::tableEnd
