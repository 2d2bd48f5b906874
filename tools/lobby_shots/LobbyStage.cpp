/*
 * Sets up a stage for table lists, pushes screens on its root and fills lists with made-up
 * players. Seats follow from the table number alone, so repeated runs give the same picture.
 */
#include "LobbyStage.h"

#include "graphics/lobby/LobbyTableClips.h"
#include "graphics/lobby/RoomScreen.h"
#include "platform/value/Map.h"

namespace zt::tools {

LobbyStage::LobbyStage(bool quiet) : stage_(quiet) {
    LobbyTableClips::registerAll();
}

LobbyStage::~LobbyStage() {
    clear();
}

void LobbyStage::push(const std::shared_ptr<Screen>& screen) {
    root().addScreen(screen);
    advance(50);
}

void LobbyStage::clear() {
    // Closes from the top down; the limit of 20 ends the loop even if a screen stays active.
    for (int i = 0; i < 20 && root().getActiveScreen() != &root(); ++i) root().getActiveScreen()->close();
}

void LobbyStage::feed(RoomScreen& list, int pages, bool seatsOnly) {
    static const char* nicks[] = {"marina",  "joao_p", "lulu",  "tiago77", "bea",     "rafa",
                                  "dona_ze", "kiko",   "nanda", "pedrão",  "celi",    "bot_3",
                                  "gu",      "mel",    "vini",  "duda",    "carol_s", "beto"};
    if (!seatsOnly) list.setPages(pages);
    auto users = pf::Map::make();
    const int seatsPerTable = list.getGameType() == "truco" ? 4 : 8;
    for (int n = 1; n <= pages * static_cast<int>(list.tablesPerPage); ++n) {
        auto seats = pf::List::make();
        const int filled = (n * 7) % (seatsPerTable + 1);
        // Stepping by 3 visits every rank once with 4 or 8 seats, so exactly `filled` seats are
        // taken: table 1 of four seats has 7 % 5 = 2, seats 0 and 1.
        for (int s = 0; s < seatsPerTable; ++s)
            seats->push_back(((s * 3 + n) % seatsPerTable) < filled ? pf::Value(nicks[(n * 5 + s) % 18])
                                                                    : pf::Value::null());
        users->put(std::to_string(n), pf::Value(seats));
    }
    list.setTableUsers(pf::Value(users));
}

}  // namespace zt::tools
