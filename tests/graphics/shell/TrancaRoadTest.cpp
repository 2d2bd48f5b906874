// A whole Tranca training match in the app, as a user plays it with taps at screen positions: the
// game choice, the Tranca tile, its training room and the bots' level, then every draw, meld,
// addition and discard through the stage's hit test, with the red threes laid down by themselves,
// the pile locked by a three and the feet taken, to the end of the match. And the in-game advert's
// pacing: the turn waits for the advert the engine asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "../AppFixture.h"
#include "buraco/BuracoEndGameScreen.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldSide.h"
#include "buraco/bot/BuracoBotSeams.h"
#include "buraco/system/BuracoPlayer.h"
#include "buraco/system/BuracoSystem.h"
#include "graphics/cards/Card.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/screen/ScreenHooks.h"
#include "support/TrainingSetup.h"
#include "system/SysContainer2.h"

namespace {

using zt::BuracoGameScreen;
using Ids = std::vector<std::string>;

int rank(const std::string& id) {
    return id.size() >= 3 ? (id[1] - '0') * 10 + (id[2] - '0') : -1;
}
bool wild(const std::string& id) {
    return rank(id) == 2;
}
bool three(const std::string& id) {
    return rank(id) == 3;
}

/// What a user who knows Tranca tries next: a set of one value or a run of one suit (threes
/// belong in neither), a card that continues an own meld, and the card to give away.
struct TrancaPlays {
    static Ids newMeld(const Ids& hand, const std::set<Ids>& refused) {
        std::map<int, Ids> byRank;
        for (const auto& id : hand)
            if (!wild(id) && !three(id)) byRank[rank(id)].push_back(id);
        for (const auto& [r, same] : byRank)
            if (same.size() >= 3 && !refused.count(same)) return same;
        Ids best;
        for (char suit : {'c', 'e', 'o', 'p'}) {
            std::map<int, std::string> bySuit;
            for (const auto& id : hand)
                if (!wild(id) && !three(id) && id[0] == suit)
                    bySuit.emplace(rank(id) == 1 ? 14 : rank(id), id);
            for (int from = 4; from <= 12; ++from) {
                Ids run;
                for (int v = from; v <= 14 && bySuit.count(v); ++v) run.push_back(bySuit[v]);
                if (run.size() >= 3 && run.size() > best.size() && !refused.count(run)) best = run;
            }
        }
        return best;
    }
    static std::pair<std::string, int> addition(const Ids& hand, const std::vector<Ids>& melds,
                                                const std::set<Ids>& refused) {
        for (size_t m = 0; m < melds.size(); ++m) {
            Ids natural;
            for (const auto& id : melds[m])
                if (!wild(id) && !three(id)) natural.push_back(id);
            if (natural.empty()) continue;
            const bool set =
                std::all_of(natural.begin(), natural.end(),
                            [&](const std::string& id) { return rank(id) == rank(natural[0]); }) &&
                natural.size() > 1 && natural[0][0] != natural[1][0];
            int lo = 99, hi = -1;
            for (const auto& id : natural) {
                const int v = rank(id) == 1 ? 14 : rank(id);
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            for (const auto& id : hand) {
                if (wild(id) || three(id) || refused.count({id, std::to_string(m)})) continue;
                const int v = rank(id) == 1 ? 14 : rank(id);
                const bool fits = set ? rank(id) == rank(natural[0])
                                      : id[0] == natural[0][0] && (v == lo - 1 || v == hi + 1);
                if (fits) return {id, static_cast<int>(m)};
            }
        }
        return {"", -1};
    }
    /// A black three first (it locks the pile for the next seat), then the highest lonely card.
    static std::string discard(const Ids& hand, const std::set<Ids>& refused) {
        for (const auto& id : hand)
            if (three(id) && !refused.count({id})) return id;
        Ids order = hand;
        std::stable_sort(order.begin(), order.end(), [](const std::string& a, const std::string& b) {
            return (wild(a) ? -1 : rank(a)) > (wild(b) ? -1 : rank(b));
        });
        for (const auto& id : order)
            if (!refused.count({id})) return id;
        return hand.empty() ? "" : hand.front();
    }
};

class TrancaRoadTest : public zt::test::AppTest {
  protected:
    /// Taps the object where it shows on the stage: the first point of its bounds, scanned row by
    /// row, where the stage's hit test finds it (or a part of it). False when none does.
    bool tapWhereShown(const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        const pf::Rectangle b = o->getBounds(o->root());
        for (int row = 1; row < 8; ++row)
            for (int col = 1; col < 12; ++col) {
                const double x = b.x + b.width * col / 12, y = b.y + b.height * row / 8;
                for (auto* hit = host.stage().input().hitTarget(x, y); hit; hit = hit->parent())
                    if (hit == o.get()) {
                        host.tap(x, y);
                        return true;
                    }
            }
        return false;
    }
    /// The user signs in, taps the Tranca tile, its training room and the easy bots; the table once
    /// the user's hand is dealt, or null (with a failure). The shuffle is seeded before the app starts.
    BuracoGameScreen* openTrancaTable(uint32_t seed) {
        acceptLogin("ana", "segredo");
        storeAccount("ana", "segredo");
        // A player who has seen the room tutorial.
        zt::Register::getInstance().setValue("guided_tutorial", true);
        // The level is asked for: an earlier match of the game was played.
        zt::test::showTrainingSetup("tranca");
        server.answer("MobileLoginHandler.getAvaibleRooms",
                      pf::Value(pf::List::make({pf::Value("TREINO"), pf::Value("GALERA")})));
        zt::SysContainer2::rd() = zt::Random(seed);
        zt::BuracoBotSeams::setSearchSeed(seed);
        start();
        if (!runUntil([&] { return zt::DIVUUser::isLogged() && lobbyShown(); }, 40000)) {
            ADD_FAILURE() << "no game choice";
            return nullptr;
        }
        auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
        if (!lobby || !lobby->panelContent() ||
            !tapWhereShown(lobby->panelContent()->getChildByName("tranca"))) {
            ADD_FAILURE() << "no Tranca tile to tap";
            return nullptr;
        }
        zt::RoomChoiceScreen* rooms = nullptr;
        if (!runUntil(
                [&] {
                    rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
                    return rooms && !rooms->drawnRooms.empty();
                },
                5000) ||
            !tapWhereShown(rooms->content->getChildByName("treinoButton"))) {
            ADD_FAILURE() << "no training room to tap";
            return nullptr;
        }
        BuracoGameScreen* table = nullptr;
        std::shared_ptr<pf::DisplayObjectContainer> dialog;
        if (!runUntil(
                [&] {
                    table = dynamic_cast<BuracoGameScreen*>(active());
                    return table && (dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                                         table->guiLayer->getChildByName("BotDificultyDialog")));
                },
                15000)) {
            ADD_FAILURE() << "no Tranca table with its level dialog";
            return nullptr;
        }
        EXPECT_EQ(table->gameType, "TRANCA");
        // The dialog comes in with a move (and may be made again): its buttons take taps once it stands.
        const auto button = [&](const char* name) {
            auto d = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                table->guiLayer->getChildByName("BotDificultyDialog"));
            return d ? d->getChildByName(name) : nullptr;
        };
        if (!runUntil([&] { return tapWhereShown(button("easy")); }, 3000))
            ADD_FAILURE() << "no easy level to tap";
        runUntil([&] { return !button("playButton") || tapWhereShown(button("playButton")); }, 1000);
        if (!runUntil([&] { return table->hasGameBegan() && table->handView().handOf("SOUTH").size() >= 11; },
                      10000)) {
            ADD_FAILURE() << "no deal";
            return nullptr;
        }
        return table;
    }
    /// The user's turn is ready for a gesture: nothing flies and no card is on its way to the hand.
    static bool ready(BuracoGameScreen& t) {
        return t.isMyTurn() && t.handView().getSouthHandLocks() == 0 && t.getAnimTimeline()->empty();
    }
    ~TrancaRoadTest() override {
        zt::SysContainer2::rd() = zt::Random(0);
        zt::BuracoBotSeams::setSearchSeed(0);
    }
};

TEST_F(TrancaRoadTest, AWholeMatchIsPlayedByTapsWithRedThreesTheLockAndTheFeet) {
    const int workerCalls = zt::SimpleWorker::lastCallId();
    // A fixed shuffle in which, played as below against easy bots, red threes come down, a three
    // locks the pile and the feet are taken before the hand ends.
    auto* table = openTrancaTable(1);
    ASSERT_TRUE(table);
    auto engine = table->engine();
    ASSERT_TRUE(engine);
    int draws = 0, melds = 0, additions = 0, discards = 0, sheets = 0;
    bool locked = false, redThrees = false, feet = false, finalScreen = false;
    std::set<Ids> refused;
    std::string pending;
    Ids pendingKey;
    size_t pendingSize = 0;
    int pendingWait = 0;
    const auto pile = [&] { return table->getScoreboardLayer()->getChildByName("discard_area"); };
    const auto select = [&](const Ids& ids) {
        for (const auto& c : table->handView().getSelectedCards()) tapWhereShown(c);
        for (const auto& id : ids) tapWhereShown(table->handView().getCard(id));
    };
    for (int step = 0; step < 60000 && !finalScreen; ++step) {
        advance(100);
        if (auto lock = table->getScoreboardLayer()->getChildByName("tranca_lock"); lock && lock->visible())
            locked = true;
        for (const char* seat : {"SOUTH", "EAST"})
            for (const auto& m : table->melds().meldSide(seat).meldsSystem)
                if (!m.empty() && three(m[0]) && (m[0][0] == 'c' || m[0][0] == 'o')) redThrees = true;
        for (const char* n : {"foot_south1", "foot_north1", "foot_east1", "foot_west1"})
            if (auto marker = table->getObj(n); marker && marker->visible()) feet = true;
        if (table->matchEnd().finalScreen) {
            finalScreen = true;
            break;
        }
        if (auto sheet = table->getEndGameScreen(); sheet && sheet->parent()) {
            auto footer =
                std::dynamic_pointer_cast<pf::DisplayObjectContainer>(sheet->getChildByName("footer"));
            if (footer && tapWhereShown(footer->getChildByName("button1"))) ++sheets;
            continue;
        }
        if (engine->gameEnded || !ready(*table)) continue;
        const Ids hand = table->handView().getSouthHand();
        if (!pending.empty()) {
            if (hand.size() != pendingSize || (pending == "draw" && table->hasBoughtThisTurn())) {
                melds += pending == "meld";
                additions += pending == "add";
                discards += pending == "discard";
                draws += pending == "draw";
                pending.clear();
            } else if (++pendingWait > 20) {
                refused.insert(pendingKey);
                pending.clear();
                select({});
            }
            continue;
        }
        pendingSize = hand.size();
        pendingWait = 0;
        if (!table->hasBoughtThisTurn()) {
            refused.clear();
            ASSERT_TRUE(tapWhereShown(table->getObj("deck_area")));
            pending = "draw";
            pendingKey = {};
            continue;
        }
        // Going out needs a clean canastra: until the team has one the hand keeps a card.
        const bool canastra =
            engine->getNumCleanCanastrasIncluding500_1000(zt::BuracoSystem::getTeamByPosition("SOUTH")) > 0;
        const size_t keep = canastra ? 1 : 2;
        if (Ids meld = TrancaPlays::newMeld(hand, refused);
            !meld.empty() && hand.size() >= meld.size() + keep) {
            select(meld);
            ASSERT_TRUE(tapWhereShown(table->getObj("table")));
            pending = "meld";
            pendingKey = meld;
            continue;
        }
        if (auto [id, m] = TrancaPlays::addition(hand, table->melds().meldSide("SOUTH").meldsSystem, refused);
            m >= 0 && hand.size() >= 1 + keep) {
            select({id});
            ASSERT_TRUE(tapWhereShown(table->melds().getMeldEventBox("SOUTH", m)));
            pending = "add";
            pendingKey = {id, std::to_string(m)};
            continue;
        }
        const std::string give = TrancaPlays::discard(hand, refused);
        if (give.empty()) continue;
        select({give});
        ASSERT_TRUE(tapWhereShown(pile()));
        pending = "discard";
        pendingKey = {give};
    }
    const std::string played = "draws " + std::to_string(draws) + ", melds " + std::to_string(melds) +
                               ", additions " + std::to_string(additions) + ", discards " +
                               std::to_string(discards) + ", sheets " + std::to_string(sheets) +
                               ", red threes " + std::to_string(redThrees) + ", lock " +
                               std::to_string(locked) + ", feet " + std::to_string(feet);
    EXPECT_TRUE(finalScreen) << played;
    EXPECT_GT(draws, 0) << played;
    EXPECT_GT(melds, 0) << played;
    EXPECT_GT(additions, 0) << played;
    EXPECT_GT(discards, 0) << played;
    EXPECT_GE(sheets, 1) << played;
    EXPECT_TRUE(redThrees) << played;
    EXPECT_TRUE(locked) << played;
    EXPECT_TRUE(feet) << played;
    // The bots searched on the app's background worker, and nothing went wrong.
    expectBotsOnWorkerAndNoError(workerCalls);
}

TEST_F(TrancaRoadTest, TheTurnWaitsForTheInGameAdvertTheEnginesPacingAsksFor) {
    auto* table = openTrancaTable(7);
    ASSERT_TRUE(table);
    auto engine = table->engine();
    ASSERT_TRUE(engine);
    int asked = 0;
    std::function<void()> closeAdvert;
    auto hooks = zt::ScreenHooks::hooks();
    hooks.showAdInterestitial = [&asked](bool inGame) {
        asked += inGame ? 1 : 0;
        return inGame;
    };
    hooks.interestialOnCloseCallBack = [&closeAdvert](std::function<void()> cb) {
        closeAdvert = std::move(cb);
    };
    zt::ScreenHooks::set(hooks);
    ASSERT_TRUE(runUntil([&] { return ready(*table); }, 60000));
    // The user's turns since the last advert reached the pacing's count.
    engine->interestialCount = zt::BuracoSystem::INTERSTITIAL_EVERY;
    ASSERT_TRUE(tapWhereShown(table->getObj("deck_area")));
    ASSERT_TRUE(runUntil([&] { return table->hasBoughtThisTurn() && ready(*table); }, 5000));
    const Ids hand = table->handView().getSouthHand();
    ASSERT_TRUE(tapWhereShown(table->handView().getCard(TrancaPlays::discard(hand, {}))));
    ASSERT_TRUE(tapWhereShown(table->getScoreboardLayer()->getChildByName("discard_area")));
    ASSERT_TRUE(runUntil([&] { return asked > 0; }, 3000)) << "no advert asked for";
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(closeAdvert);
    // The next seat waits while the advert shows...
    advance(3000);
    EXPECT_EQ(engine->currentPlayer()->position, "SOUTH");
    EXPECT_EQ(engine->interestialCount, 0);
    // ...and plays once it closes.
    closeAdvert();
    advance(100);
    EXPECT_NE(engine->currentPlayer()->position, "SOUTH");
}

}  // namespace
