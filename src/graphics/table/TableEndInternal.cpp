#include "graphics/table/TableEndInternal.h"

#include <cctype>

#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"

namespace zt::detail::tableEnd {

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void removeFromParent(const pf::DisplayObjectPtr& o) {
    if (o && o->parent()) o->parent()->removeChild(o.get());
}

bool inTournamentRoom() {
    return lower(LobbySelection::selectedRoomType.value_or("")) == "torneio";
}

void setText(const pf::DisplayObjectContainer* holder, const std::string& name, const std::string& text) {
    if (!holder) return;
    if (auto t = holder->getChild<pf::TextField>(name)) t->setText(text);
}

}  // namespace zt::detail::tableEnd
