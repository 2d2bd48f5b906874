#include "truco/TrucoClips.h"

#include "graphics/table/TableClips.h"

namespace zt {

void TrucoClips::registerAll() {}

pf::MovieClipPtr TrucoClips::trucoScreen(bool twoPlayers, bool landscape) {
    const std::vector<std::string> seats = twoPlayers
                                               ? std::vector<std::string>{"NORTH", "SOUTH"}
                                               : std::vector<std::string>{"NORTH", "SOUTH", "WEST", "EAST"};
    return TableClips::standardTable(seats, landscape);
}

}  // namespace zt
