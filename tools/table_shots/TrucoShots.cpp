// The bare states of the Truco tables, four and two seats: the table as it
// is built and with its seats filled, waiting for the start; each driven from
// a fresh online table through its published methods as the server drives it.
#include "TrucoShots.h"
#include "truco/TrucoClips.h"
#include "truco/TrucoGameScreen.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

// Long enough for the avatars to walk in (1 s wait, 0.5 s walk) and fades to end.
constexpr int kSettleMs = 2000;

void seatAll(ShotContext& c, bool twoSeats) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    if (!twoSeats) {
        c.call("enterPlayer", {"WEST", "bia", "av02"});
        c.call("enterPlayer", {"EAST", "duda", "av04"});
    }
    c.call("allPlayersLoaded");
    c.advance(kSettleMs);
}

TableShots trucoShots(const std::string& name, const std::string& gameType, bool twoSeats) {
    TableShots s;
    s.table = name;
    s.open = trucoOpener(gameType);
    s.shots = {
        {"built", "the Truco table as it is built: the felt and the user seated at south",
         [](ShotContext& c) {
             c.call("enterPlayer", {"SOUTH", "ana", "av01"});
             c.advance(kSettleMs);
         }},
        {"confirming",
         twoSeats ? "both seats filled (the user at south, the opponent at north) and the begin button"
                  : "four seats filled (the partner at north, the opponents at west and east) and the begin "
                    "button",
         [twoSeats](ShotContext& c) {
             seatAll(c, twoSeats);
             c.call("beginConfirmation");
             c.advance(1000);
         }},
    };
    return s;
}

}  // namespace

std::function<std::shared_ptr<GameScreen>(TableStage&)> trucoOpener(const std::string& gameType) {
    return [gameType](TableStage& stage) {
        // The table's own clips, registered as the app registers them, and the games with portrait
        // tables as the app reads them from its configuration.
        TrucoClips::registerAll();
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games");
        return stage.open<TrucoGameScreen>(gameType, "GALERA");
    };
}

std::vector<TableShots> trucoTableShots() {
    return {trucoShots("truco4", "TRUCO", false), trucoShots("truco2", "TRUCOMANO", true)};
}

namespace {
const TableShotsRegistrar trucoPictures(TableShotsRegistrar::GAME, [] {
    std::vector<TableShots> all = trucoTableShots();
    all.push_back(trucoCallsTableShots());
    all.push_back(trucoSpanishCallsTableShots());
    for (auto& t : trucoSetUpShots()) all.push_back(std::move(t));
    for (auto& t : trucoHandShots()) all.push_back(std::move(t));
    return all;
});
}  // namespace

}  // namespace zt::tools
