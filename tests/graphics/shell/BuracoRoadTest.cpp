// A whole Buraco training match in the app, as a user plays it: the game choice, the Buraco
// tile, its training room, the bots' level and the match length, then every draw, take, meld
// and discard by taps and drags on the table's named parts, through the user going out and the
// score sheet of the hand to the end of the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../AppFixture.h"
#include "buraco/BuracoEndGameScreen.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldSide.h"
#include "buraco/system/BuracoSystem.h"
#include "graphics/cards/Card.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/TableTools.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "system/BuracoUtils.h"
#include "system/SysContainer2.h"

namespace {

using zt::BuracoGameScreen;
using zt::DIVUUser;
using Ids = std::vector<std::string>;

int valueOf(const std::string& id) {
    return id.size() >= 3 ? (id[1] - '0') * 10 + (id[2] - '0') : -1;
}
bool isWild(const std::string& id) {
    return !id.empty() && (id[0] == 'x' || id[0] == 'y' || valueOf(id) == 2);
}

/// What a user who knows the rules would try next with a hand: runs of one suit.
struct Plays {
    /// The longest run of three or more natural cards of one suit (the ace high or low), else a
    /// run of two with a wild card filling its end or a gap; empty when none.
    static Ids newMeld(const Ids& hand, const std::set<Ids>& refused) {
        Ids best;
        for (char suit : {'c', 'e', 'o', 'p'}) {
            std::map<int, std::string> byValue;
            for (const auto& id : hand)
                if (!isWild(id) && id[0] == suit) {
                    byValue.emplace(valueOf(id), id);
                    if (valueOf(id) == 1) byValue.emplace(14, id);
                }
            for (int from = 1; from <= 12; ++from) {
                Ids run;
                for (int v = from; v <= 14 && byValue.count(v); ++v) run.push_back(byValue[v]);
                if (run.size() >= 3 && run.size() > best.size() && !refused.count(run)) best = run;
            }
        }
        if (!best.empty()) return best;
        auto wild = std::find_if(hand.begin(), hand.end(), isWild);
        if (wild == hand.end()) return {};
        for (char suit : {'c', 'e', 'o', 'p'})
            for (const auto& a : hand)
                for (const auto& b : hand) {
                    if (isWild(a) || isWild(b) || a[0] != suit || b[0] != suit) continue;
                    const int gap = valueOf(b) - valueOf(a);
                    if (gap != 1 && gap != 2) continue;
                    Ids run = {a, b, *wild};
                    if (!refused.count(run)) return run;
                }
        return {};
    }
    /// A natural hand card that continues one of the own melds at either end: {card, meld index}.
    static std::pair<std::string, int> extension(const Ids& hand, const std::vector<Ids>& melds,
                                                 const std::set<Ids>& refused, bool wildsFree) {
        for (size_t m = 0; m < melds.size(); ++m) {
            int lo = 99, hi = -1;
            char suit = 0;
            for (const auto& id : melds[m]) {
                if (isWild(id)) continue;
                suit = id[0];
                int v = valueOf(id);
                if (v == 1 && hi >= 12) v = 14;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            if (!suit) continue;
            for (const auto& id : hand) {
                if (isWild(id) || id[0] != suit) continue;
                const int v = valueOf(id);
                const bool fits = v == lo - 1 || v == hi + 1 || (v == 1 && hi == 13);
                if (fits && !refused.count({id, std::to_string(m)})) return {id, static_cast<int>(m)};
            }
        }
        // A wild card on a meld that has none brings it nearer a canastra, but spoils a clean one:
        // it goes on the shortest such meld, and only once the team has a clean canastra or the
        // hand is nearly empty.
        auto wild = std::find_if(hand.begin(), hand.end(), isWild);
        if (wild == hand.end() || (!wildsFree && hand.size() > 3)) return {"", -1};
        int best = -1;
        for (size_t m = 0; m < melds.size(); ++m)
            if (std::none_of(melds[m].begin(), melds[m].end(), isWild) &&
                !refused.count({*wild, std::to_string(m)}) &&
                (best < 0 || melds[m].size() < melds[best].size()))
                best = static_cast<int>(m);
        return best < 0 ? std::pair<std::string, int>{"", -1} : std::pair{*wild, best};
    }
    /// Whether the pile's top card is worth the pile: it continues an own meld or makes a run
    /// with two hand cards.
    static bool wantsPile(const std::string& top, const Ids& hand, const std::vector<Ids>& melds) {
        if (top.empty() || isWild(top)) return !top.empty();
        if (extension({top}, melds, {}, false).second >= 0 &&
            !isWild(extension({top}, melds, {}, false).first))
            return true;
        Ids with = hand;
        with.push_back(top);
        const Ids run = newMeld(with, {});
        return std::find(run.begin(), run.end(), top) != run.end() &&
               std::none_of(run.begin(), run.end(), isWild);
    }
    /// The card to give away: a natural card that joins nothing, the highest first.
    static std::string discard(const Ids& hand, const std::set<Ids>& refused) {
        Ids order = hand;
        std::stable_sort(order.begin(), order.end(), [](const std::string& a, const std::string& b) {
            return (isWild(a) ? -1 : valueOf(a)) > (isWild(b) ? -1 : valueOf(b));
        });
        auto lonely = [&](const std::string& id) {
            for (const auto& o : hand)
                if (o != id && !isWild(o) && o[0] == id[0] && std::abs(valueOf(o) - valueOf(id)) <= 1)
                    return false;
            return true;
        };
        for (const auto& id : order)
            if (!refused.count({id}) && lonely(id)) return id;
        for (const auto& id : order)
            if (!refused.count({id})) return id;
        return hand.empty() ? "" : hand.front();
    }
};

class BuracoRoadTest : public zt::test::AppTest {
  protected:
    /// The user signs in, taps the Buraco tile, its training room and the easy bots, and the match
    /// begins: the training table with the user's hand dealt, or null (with a failure) when the road
    /// does not get there. The shuffle is seeded before the app starts.
    BuracoGameScreen* openTrainingTable(uint32_t seed) {
        acceptLogin("ana", "segredo");
        storeAccount("ana", "segredo");
        server.answer(
            "MobileLoginHandler.getAvaibleRooms",
            pf::Value(pf::List::make({pf::Value("TREINO"), pf::Value("RANKEADAPRO"), pf::Value("GALERA")})));
        zt::SysContainer2::rd() = zt::Random(seed);
        start();
        if (!runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000)) {
            ADD_FAILURE() << "no game choice";
            return nullptr;
        }
        auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
        if (!lobby || !lobby->panelContent()) {
            ADD_FAILURE() << "no game choice panel";
            return nullptr;
        }
        dispatch(lobby->panelContent()->getChildByName("buraco"), pf::MouseEvent::CLICK);
        if (!runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 3000)) {
            ADD_FAILURE() << "no room choice";
            return nullptr;
        }
        auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
        if (!runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000)) {
            ADD_FAILURE() << "no rooms";
            return nullptr;
        }
        dispatch(rooms->content->getChildByName("treinoButton"), pf::MouseEvent::CLICK);
        if (!runUntil([&] { return active() && active()->isGameTable(); }, 10000)) {
            ADD_FAILURE() << "no table";
            return nullptr;
        }
        auto* table = dynamic_cast<BuracoGameScreen*>(active());
        if (!table) {
            ADD_FAILURE() << "not a Buraco table";
            return nullptr;
        }
        std::shared_ptr<pf::DisplayObject> dialog;
        if (!runUntil(
                [&] { return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; },
                5000)) {
            ADD_FAILURE() << "no level dialog";
            return nullptr;
        }
        dispatch(std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog)->getChildByName("easy"),
                 pf::MouseEvent::CLICK);
        // The match length comes with the bots' level at a training table: one hand when none was kept.
        if (!runUntil([&] { return table->hasGameBegan() && table->handView().handOf("SOUTH").size() >= 11; },
                      10000)) {
            ADD_FAILURE() << "no deal";
            return nullptr;
        }
        return table;
    }
    ~BuracoRoadTest() override {
        // The shared shuffle goes back to drawing its own seeds.
        zt::SysContainer2::rd() = zt::Random(0);
    }
};

TEST_F(BuracoRoadTest, ATrainingMatchIsPlayedByTapsAndDragsFromTheGameChoiceToTheEndOfTheMatch) {
    const int workerCalls = zt::SimpleWorker::lastCallId();
    // A fixed shuffle: a deal in which the user, playing as below against easy bots, takes the
    // foot and goes out before the others. The deal and the bots' play both come from it, so a
    // change to the engine's or the bots' draws may call for another: most seeds leave the
    // going out to the bots or the partner, about one in twenty to the user.
    auto* table = openTrainingTable(28);
    ASSERT_TRUE(table);
    auto engine = table->engine();
    ASSERT_TRUE(engine);

    int draws = 0, pileTakes = 0, newMelds = 0, additions = 0, discards = 0, sheets = 0;
    bool tookFoot = false, wentOut = false, finalStep = false, handOver = false;
    std::set<Ids> refused;
    // A pending play: what was tried and the hand size it was tried with.
    std::string pendingKind;
    Ids pendingKey;
    size_t pendingSize = 0;
    int pendingWait = 0;
    const auto south = [&] { return table->handView().getSouthHand(); };
    const auto area = [&] { return table->getScoreboardLayer()->getChildByName("discard_area"); };
    const auto teamFootTaken = [&] {
        for (const char* n : {"foot_south1", "foot_south2", "foot_north1", "foot_north2"})
            if (auto m = table->getObj(n); m && m->visible()) return true;
        return false;
    };
    const auto clearSelection = [&] {
        const auto selected = table->handView().getSelectedCards();
        for (const auto& c : selected) tapCard(c);
    };
    const auto select = [&](const Ids& ids) {
        clearSelection();
        for (const auto& id : ids)
            if (auto c = table->handView().getCard(id)) tapCard(c);
    };
    for (int step = 0; step < 60000 && !finalStep; ++step) {
        advance(100);
        if (table->matchEnd().finalScreen) {
            finalStep = true;
            break;
        }
        if (auto sheet = table->getEndGameScreen(); sheet && sheet->parent()) {
            if (auto footer =
                    std::dynamic_pointer_cast<pf::DisplayObjectContainer>(sheet->getChildByName("footer"))) {
                ++sheets;
                dispatch(footer->getChildByName("button1"), pf::MouseEvent::CLICK);
            }
            continue;
        }
        if (engine->gameEnded) {
            // The hand ended with the user's hand empty: the user went out.
            if (!handOver) wentOut = table->handView().getSouthHand().empty();
            handOver = true;
            continue;
        }
        handOver = false;
        // The user's own foot marker shows once the user took the foot.
        for (const char* n : {"foot_south1", "foot_south2"})
            if (auto m = table->getObj(n); m && m->visible()) tookFoot = true;
        if (!table->isMyTurn() || table->handView().getSouthHandLocks() > 0 ||
            !table->getAnimTimeline()->empty())
            continue;
        const Ids hand = south();
        if (!pendingKind.empty()) {
            if (hand.size() != pendingSize || (pendingKind == "take" && table->hasBoughtThisTurn())) {
                if (pendingKind == "meld") ++newMelds;
                if (pendingKind == "add") ++additions;
                if (pendingKind == "discard") ++discards;
                pendingKind.clear();
            } else if (++pendingWait > 20) {
                refused.insert(pendingKey);
                pendingKind.clear();
                clearSelection();
            }
            continue;
        }
        if (!table->hasBoughtThisTurn()) {
            refused.clear();
            pendingSize = hand.size();
            pendingWait = 0;
            pendingKind = "take";
            const auto& pile = table->pileView().getDiscardViews();
            const std::string top = pile.empty() ? "" : pile.back()->value();
            if (!pile.empty() && draws >= 1 &&
                (pileTakes == 0 ||
                 Plays::wantsPile(top, hand, table->melds().meldSide("SOUTH").meldsSystem))) {
                // A drag off the pile takes it.
                dispatch(area(), pf::MouseEvent::MOUSE_DOWN);
                dispatch(area(), pf::MouseEvent::ROLL_OUT);
                ++pileTakes;
            } else {
                dispatch(table->getObj("deck_area"), pf::MouseEvent::CLICK);
                ++draws;
            }
            continue;
        }
        const auto& side = table->melds().meldSide("SOUTH");
        // Going out needs a clean canastra once the team's foot is gone: without one the hand
        // keeps a card besides the one to discard.
        const bool clean =
            engine->getNumCleanCanastrasIncluding500_1000(zt::BuracoSystem::getTeamByPosition("SOUTH")) > 0;
        const size_t keep = teamFootTaken() && !clean ? 2 : 1;
        pendingSize = hand.size();
        pendingWait = 0;
        if (Ids run = Plays::newMeld(hand, refused); !run.empty() && hand.size() >= run.size() + keep) {
            select(run);
            dispatch(table->getObj("table"), pf::MouseEvent::CLICK);
            pendingKind = "meld";
            pendingKey = run;
            continue;
        }
        if (auto [id, m] = Plays::extension(hand, side.meldsSystem, refused, clean);
            m >= 0 && hand.size() >= 1 + keep) {
            select({id});
            // A tap where the meld is drawn, through the stage's hit test.
            auto box = table->melds().getMeldEventBox("SOUTH", m);
            ASSERT_TRUE(box && box->stage());
            const pf::Point on = pf::HeadlessHost::centerOf(*box);
            host.tap(on.x, on.y);
            pendingKind = "add";
            pendingKey = {id, std::to_string(m)};
            continue;
        }
        const std::string give = Plays::discard(hand, refused);
        if (give.empty()) continue;
        select({give});
        dispatch(area(), pf::MouseEvent::MOUSE_DOWN);
        dispatch(area(), pf::MouseEvent::MOUSE_UP);
        pendingKind = "discard";
        pendingKey = {give};
    }
    const std::string played = "draws " + std::to_string(draws) + ", pile " + std::to_string(pileTakes) +
                               ", melds " + std::to_string(newMelds) + ", additions " +
                               std::to_string(additions) + ", discards " + std::to_string(discards) +
                               ", sheets " + std::to_string(sheets) + ", foot " + std::to_string(tookFoot) +
                               ", out " + std::to_string(wentOut);
    EXPECT_TRUE(finalStep) << played;
    EXPECT_GT(draws, 0) << played;
    EXPECT_GT(pileTakes, 0) << played;
    EXPECT_GT(newMelds, 0) << played;
    EXPECT_GT(discards, 0) << played;
    EXPECT_GT(additions, 0) << played;
    EXPECT_TRUE(tookFoot) << played;
    EXPECT_GE(sheets, 1) << played;
    EXPECT_TRUE(wentOut) << played;

    // Escape on the end screen is the table's: its question whether to leave stands over the end
    // screen, and a second Escape takes it away. The end screen's next button then leads to a new
    // match that starts clean: no totals of the last match in the score panel, the chat icon back.
    advance(3000);
    host.pressKey(27);
    advance(300);
    ASSERT_TRUE(zt::Screen::co && zt::Screen::co->stage()) << "no question of the table";
    host.pressKey(27);
    advance(300);
    EXPECT_FALSE(zt::Screen::co && zt::Screen::co->stage());
    for (int i = 0; i < 6 && table->matchEnd().finalScreen; ++i) {
        auto end = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->matchEnd().finalScreen);
        auto footer =
            end ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer"))
                : nullptr;
        auto next = footer ? footer->getChildByName("button1") : nullptr;
        if (next && next->stage()) host.tapObject(*next);
        advance(1500);
    }
    bool dealt = false;
    for (int i = 0; i < 400 && !dealt; ++i) {
        advance(100);
        // The same table plays the next match.
        ASSERT_EQ(dynamic_cast<zt::GameScreen*>(zt::GameFactory::currentGame.get()), table);
        dealt = !table->matchEnd().finalScreen && table->handView().getSouthHand().size() == 11;
    }
    ASSERT_TRUE(dealt) << "no new deal after Escape";
    auto placar = table->getObjAs<pf::MovieClip>("placar");
    ASSERT_TRUE(placar);
    EXPECT_EQ(placar->getChild<pf::TextField>("nos_pts")->text(), "0");
    EXPECT_EQ(placar->getChild<pf::TextField>("eles_pts")->text(), "0");
    // The shared shuffle goes back to drawing its own seeds.
    zt::SysContainer2::rd() = zt::Random(0);
    // The bots searched on the app's background worker, and nothing went wrong.
    expectBotsOnWorkerAndNoError(workerCalls);
}

// Under the menu button the app's Buraco table offers its looks icon, and a tap on it opens the looks
// chooser over the table, on its top layer, with the decks' tab open.
TEST_F(BuracoRoadTest, TheTablesLooksIconOpensTheLooksChooserOverTheTable) {
    auto* table = openTrainingTable(99);
    ASSERT_TRUE(table);
    ASSERT_TRUE(table->itemSelectionIcon);
    EXPECT_EQ(table->guiLayer->getChildByName("customItem"), table->itemSelectionIcon);
    ASSERT_TRUE(table->menuIcon);
    EXPECT_GT(table->itemSelectionIcon->y(), table->menuIcon->y());
    ASSERT_TRUE(tapWhereHit(table->itemSelectionIcon));
    run(500);
    auto chooser = std::dynamic_pointer_cast<pf::MovieClip>(table->tools().itemSelection);
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->parent(), table->guiLayer.get());
    EXPECT_TRUE(shownOnStage(chooser));
    auto tabs = std::dynamic_pointer_cast<pf::MovieClip>(chooser->getChildByName("customItem"));
    ASSERT_TRUE(tabs);
    auto decks = std::dynamic_pointer_cast<pf::MovieClip>(tabs->getChildByName("item1Box"));
    ASSERT_TRUE(decks);
    EXPECT_EQ(decks->currentLabel(), "selected");
    EXPECT_TRUE(chooser->getChildByName("itemCard0"));
    EXPECT_FALSE(table->menuModern && table->menuModern->visible());
}

// The show-points button of a training table in play: once both sides have laid melds, a tap on it
// shows every meld's points under it, as the engine counts them, and a second tap hides them; the
// points dialog and the score panel agree with the engine too.
TEST_F(BuracoRoadTest, TheShowPointsButtonShowsEachMeldsPointsAsTheEngineCountsThem) {
    auto* table = openTrainingTable(99);
    ASSERT_TRUE(table);
    auto engine = table->engine();
    ASSERT_TRUE(engine);
    // The user only draws and gives away a card; the bots lay their melds.
    const auto area = [&] { return table->getScoreboardLayer()->getChildByName("discard_area"); };
    bool bought = false;
    size_t handSize = 0;
    const auto meldsOnTable = [&] {
        return table->melds().meldSide("SOUTH").meldsSystem.size() +
               table->melds().meldSide("EAST").meldsSystem.size();
    };
    for (int step = 0; step < 6000 && !engine->gameEnded; ++step) {
        advance(100);
        if (!table->getAnimTimeline()->empty() || table->handView().getSouthHandLocks() > 0) continue;
        if (meldsOnTable() >= 3 && !table->melds().meldSide("SOUTH").meldsSystem.empty() &&
            !table->melds().meldSide("EAST").meldsSystem.empty())
            break;
        if (!table->isMyTurn()) {
            bought = false;
            continue;
        }
        const auto hand = table->handView().getSouthHand();
        if (!bought) {
            dispatch(table->getObj("deck_area"), pf::MouseEvent::CLICK);
            bought = true;
            handSize = hand.size();
        } else if (hand.size() > handSize) {
            for (const auto& c : table->handView().getSelectedCards()) tapCard(c);
            tapCard(table->handView().getCard(hand.front()));
            dispatch(area(), pf::MouseEvent::MOUSE_DOWN);
            dispatch(area(), pf::MouseEvent::MOUSE_UP);
            handSize = hand.size() + 1;
        }
    }
    ASSERT_FALSE(engine->gameEnded);
    ASSERT_FALSE(table->melds().meldSide("SOUTH").meldsSystem.empty());
    ASSERT_FALSE(table->melds().meldSide("EAST").meldsSystem.empty());

    // The engine's points of the meld with the same cards as the table's meld.
    const auto enginePoints = [&](const std::string& team, Ids ids) {
        std::sort(ids.begin(), ids.end());
        for (const auto& m : engine->getCardsMelds(team)) {
            if (!m) continue;
            auto cards = m->getCards();
            Ids theirs = m->getCardsId(true);
            std::sort(theirs.begin(), theirs.end());
            if (theirs == ids)
                return zt::BuracoUtils::getRawPointsFromCards(*cards) +
                       zt::BuracoUtils::getPointsFromCanastras(*cards);
        }
        ADD_FAILURE() << "the engine has no meld of " << ::testing::PrintToString(ids);
        return -1;
    };
    auto button = table->getObj("showPointsBtn");
    ASSERT_TRUE(button && button->visible());
    dispatch(button, pf::MouseEvent::CLICK);
    for (const auto& [seat, team] : {std::pair{"SOUTH", "SOUTH"}, std::pair{"EAST", "NORTH"}}) {
        const auto& side = table->melds().meldSide(seat);
        ASSERT_EQ(side.labelExtensions.size(), side.meldsSystem.size()) << seat;
        for (size_t i = 0; i < side.meldsSystem.size(); ++i) {
            const auto& ext = side.labelExtensions[i];
            auto text = ext->getChild<pf::TextField>("ptsTxt");
            ASSERT_TRUE(text);
            EXPECT_TRUE(ext->visible()) << seat << " meld " << i;
            EXPECT_TRUE(text->visible()) << seat << " meld " << i;
            EXPECT_EQ(text->text(), std::to_string(enginePoints(team, side.meldsSystem[i])) + " pts")
                << seat << " meld " << i;
        }
    }
    // The points dialog's card and canasta points, and the score panel, are the engine's as well.
    dispatch(table->getObj("placar"), pf::MouseEvent::CLICK);
    const auto dialogText = [&](const char* name) {
        auto t = table->getDialogPts()->getChild<pf::TextField>(name);
        return t ? t->text() : std::string("<none>");
    };
    EXPECT_EQ(dialogText("mesa1"), std::to_string(engine->getMeldPoints("SOUTH")));
    EXPECT_EQ(dialogText("mesa2"), std::to_string(engine->getMeldPoints("NORTH")));
    const auto points = engine->getPoints();
    auto placar = table->getObjAs<pf::DisplayObjectContainer>("placar");
    EXPECT_EQ(placar->getChild<pf::TextField>("nos_pts")->text(), std::to_string(points.at("SOUTH")));
    EXPECT_EQ(placar->getChild<pf::TextField>("eles_pts")->text(), std::to_string(points.at("NORTH")));
    dispatch(table->getDialogPts()->getChildByName("overlay"), pf::MouseEvent::CLICK);

    // Off again: the bars keep only the canastas, without their points.
    dispatch(button, pf::MouseEvent::CLICK);
    for (const char* seat : {"SOUTH", "EAST"}) {
        const auto& side = table->melds().meldSide(seat);
        for (size_t i = 0; i < side.meldsSystem.size(); ++i) {
            const auto& ext = side.labelExtensions[i];
            EXPECT_EQ(ext->visible(), side.meldsSystem[i].size() >= 7) << seat << " meld " << i;
            EXPECT_FALSE(ext->getChild<pf::TextField>("ptsTxt")->visible()) << seat << " meld " << i;
        }
    }
}

}  // namespace
