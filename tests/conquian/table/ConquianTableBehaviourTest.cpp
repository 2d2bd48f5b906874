// The Conquián table driven through its published methods as its engine drives it, with the user's
// taps at screen positions: the hand's layout and sort orders, the exchange's refusals, a pass after
// quiero, taps out of turn, and bad input from the engine.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "conquian/ConquianClips.h"
#include "conquian/ConquianGameScreen.h"
#include "graphics/cards/Card.h"
#include "support/RecordingTable.h"

using namespace zt;

namespace {

/// The engine's end of the calls: what the table sends it, by name.
class RecordingEngine : public pf::Invocable, public pf::Object {
  public:
    std::string typeName() const override { return "RecordingEngine"; }
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable t = [] {
            pf::MethodTable m = pf::MethodTable::of<RecordingEngine>();
            for (const char* name : {"onReadyToPlay", "onPlayMobile", "deckBuying", "onFillWithBots",
                                     "onEndGame", "onPropagableAction", "onUserMessage"})
                m.addRaw<RecordingEngine>(name, [name](RecordingEngine& e, const pf::List& args) {
                    e.calls.push_back({name, args});
                    return pf::Value();
                });
            return m;
        }();
        return t;
    }
    std::vector<test::RecordingTable::Call> calls;
};

bool ConquianRulesHolds(const std::vector<std::string>& cards, const std::string& code) {
    return std::find(cards.begin(), cards.end(), code) != cards.end();
}

class ConquianTableBehaviourTest : public zt::test::TableTest {
  protected:
    ConquianTableBehaviourTest() { ConquianClips::registerAll(); }
    ~ConquianTableBehaviourTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    void open() {
        table = GameScreen::make<ConquianGameScreen>("CONQUIAN", "GALERA", "p1", pf::Value::null(), false);
        table->setTableSystem(engine);
        root->addScreen(table);
    }
    void call(const std::string& method, const pf::List& args = {}) { table->call(method, args); }
    /// A deal of the three hands, shown, and the exchange offered.
    void deal(const std::vector<std::string>& south) {
        call("enterPlayer", {"SOUTH", "ana", "av01"});
        call("enterPlayer", {"EAST", "conquian_bot-Laura", "Conquian-avBot4"});
        call("enterPlayer", {"NORTH", "conquian_bot-Diego", "Conquian-avBot7"});
        call("beginDistribution");
        call("createDeck", {40});
        call("moveCardToHand", {"SOUTH", pf::toValue(south)});
        call("moveCardToHand",
             {"EAST", pf::toValue(std::vector<std::string>{"e13a10", "o13a10", "p13a10", "p05a05", "o05a05",
                                                           "e02a02", "e01a01", "p07a07"})});
        call("moveCardToHand",
             {"NORTH", pf::toValue(std::vector<std::string>{"c06a06", "e06a06", "e05a05", "c03a03", "c12a09",
                                                            "e12a09", "p04a04", "o02a02"})});
        call("endDistribution");
        call("setTurnOwner", {"SOUTH"});
        advance(3000);
    }
    std::vector<std::string> handCodes() const {
        std::vector<std::string> out;
        for (const auto& c : table->southHandList) out.push_back(c->value());
        return out;
    }
    pf::DisplayObjectPtr button(const std::string& name) const {
        if (!table->actionButtonMC || !table->actionButtonMC->parent()) return nullptr;
        auto b = table->actionButtonMC->getChildByName(name + "Button");
        return b && b->visible() ? b : nullptr;
    }
    std::vector<std::string> sent(const std::string& method) const {
        std::vector<std::string> out;
        for (const auto& c : engine->calls)
            if (c.method == method) out.push_back(c.text());
        return out;
    }

    const std::vector<std::string> south = {"o01a01", "c01a01", "e03a03", "p12a09",
                                            "e04a04", "p06a06", "c07a07", "o11a08"};
    std::shared_ptr<RecordingEngine> engine = std::make_shared<RecordingEngine>();
    std::shared_ptr<ConquianGameScreen> table;
};

TEST_F(ConquianTableBehaviourTest, TheHandIsCentredAndSortedByValueOrBySuit) {
    open();
    deal(south);
    EXPECT_EQ(handCodes(), (std::vector<std::string>{"c01a01", "o01a01", "e03a03", "e04a04", "p06a06",
                                                     "c07a07", "o11a08", "p12a09"}));
    // Eight cards in landscape stand at 329 to 805 in steps of 68.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(table->getSouthHandPositionX(i, 8), 329 + 68 * i);
    EXPECT_EQ(table->getSouthHandPositionX(0, 9), 295);
    EXPECT_EQ(table->southHandList.front()->x(), 329);
    ASSERT_TRUE(host.tapObject(*table->getObj("sort_button")));
    advance(500);
    EXPECT_EQ(handCodes(), (std::vector<std::string>{"c01a01", "c07a07", "e03a03", "e04a04", "o01a01",
                                                     "o11a08", "p06a06", "p12a09"}));
    EXPECT_EQ(sent("onReadyToPlay").size(), 1u);
}

TEST_F(ConquianTableBehaviourTest, TheExchangeTakesExactlyOneSelectedCard) {
    open();
    deal(south);
    ASSERT_TRUE(button("cambiar"));
    // None selected, then two: refused with a message, nothing sent.
    ASSERT_TRUE(host.tapObject(*button("cambiar")));
    ASSERT_TRUE(host.tapObject(*table->southHandList[0]));
    ASSERT_TRUE(host.tapObject(*table->southHandList[1]));
    ASSERT_TRUE(host.tapObject(*button("cambiar")));
    advance(100);
    EXPECT_TRUE(sent("onPlayMobile").empty());
    // One selected: sent with that card and an empty list, and the button set goes.
    ASSERT_TRUE(host.tapObject(*table->southHandList[1]));
    const std::string chosen = table->selectedCards.at(0);
    ASSERT_TRUE(host.tapObject(*button("cambiar")));
    advance(100);
    EXPECT_EQ(sent("onPlayMobile"),
              (std::vector<std::string>{"onPlayMobile(CAMBIAR_PLAY," + chosen + ",[])"}));
    EXPECT_FALSE(button("cambiar"));
    // The cards pass; the user's arrives and the exchange is over.
    call("cambiarChangeCards", {"p07a07", "east", "north"});
    call("cambiarChangeCards", {"e05a05", "north", "south"});
    call("cambiarChangeCards", {chosen, "south", "east"});
    call("moveCambiarCardToHand");
    advance(500);
    EXPECT_FALSE(table->needCambiar);
    EXPECT_TRUE(ConquianRulesHolds(handCodes(), "e05a05"));
    EXPECT_FALSE(ConquianRulesHolds(handCodes(), chosen));
    EXPECT_EQ(table->eastHandList.size(), 8u);
    EXPECT_EQ(table->northHandList.size(), 8u);
}

TEST_F(ConquianTableBehaviourTest, APassAfterQuieroPutsTheCardBackAndTapsOutOfTurnDoNothing) {
    open();
    deal(south);
    call("cambiarChangeCards", {"p07a07", "east", "north"});
    call("cambiarChangeCards", {"e05a05", "north", "south"});
    call("cambiarChangeCards", {"p12a09", "south", "east"});
    call("moveCambiarCardToHand");
    call("setCurrentPlayer", {"SOUTH"});
    call("setCurrentTurnOwner", {"SOUTH"});
    advance(500);
    // The user is asked to draw: the deck answers the tap.
    ASSERT_TRUE(table->needBuying);
    ASSERT_TRUE(host.tapObject(*table->getObj("deck_area")));
    advance(100);
    EXPECT_EQ(sent("deckBuying").size(), 1u);
    call("moveCardFromDeckToTrash", {"o12a09"});
    call("showDiscardHighlight", {"o12a09"});
    call("showActionButtons", {"quiero_pasar"});
    call("addActionButtons");
    advance(500);
    ASSERT_TRUE(host.tapObject(*table->getObj("trash_hit")));  // the highlighted card: quiero
    advance(100);
    EXPECT_EQ(sent("onPlayMobile").back(), "onPlayMobile(QUIERO_PLAY,null,null)");
    call("moveCardFromTrashToHand",
         {"SOUTH", pf::toValue(std::vector<std::string>{"o11a08", "o12a09", "o13a10"})});
    advance(500);
    EXPECT_TRUE(ConquianRulesHolds(handCodes(), "o12a09"));
    EXPECT_EQ(table->selectedCards, (std::vector<std::string>{"o11a08", "o12a09"}));
    // A tap on the pile before melding only tells the user to use the card.
    ASSERT_TRUE(host.tapObject(*table->getObj("trash_hit")));
    ASSERT_TRUE(host.tapObject(*button("pasar")));
    advance(500);
    EXPECT_EQ(sent("onPlayMobile").back(), "onPlayMobile(PASAR_PLAY,null,null)");
    EXPECT_FALSE(ConquianRulesHolds(handCodes(), "o12a09"));
    EXPECT_EQ(table->discardList.back()->value(), "o12a09");
    // Another seat's move: board, pile and deck taps send nothing.
    call("setCurrentPlayer", {"EAST"});
    const size_t before = engine->calls.size();
    ASSERT_TRUE(host.tapObject(*table->southHandList.front()));
    for (const char* name : {"table", "trash_hit", "deck_area"}) host.tapObject(*table->getObj(name));
    advance(100);
    EXPECT_EQ(engine->calls.size(), before);
}

TEST_F(ConquianTableBehaviourTest, MeldsGoToTheSeatsBoardAndBadCodesAreIgnored) {
    open();
    deal(south);
    call("moveMeldToBoard",
         {"EAST", true, pf::toValue(std::vector<std::vector<std::string>>{{"e13a10", "o13a10", "p13a10"}}),
          5});
    call("moveMeldToBoard",
         {"NORTH", true, pf::toValue(std::vector<std::vector<std::string>>{{"z99a99", "c06a06"}}), 7});
    call("moveCardFromHandToTrash", {"EAST", "o01a01"});  // not in that hand: stays where it is
    call("cambiarChangeCards", {"x00a00", "east", "north"});
    call("moveCardToHand", {"WEST", pf::toValue(std::vector<std::string>{"c11a08"})});
    call("moveMeldToBoard",
         {"WEST", true, pf::toValue(std::vector<std::vector<std::string>>{{"o01a01"}}), 0});
    advance(500);
    ASSERT_EQ(table->meldsInGame["EAST"].size(), 1u);
    EXPECT_EQ(table->meldsInGame["EAST"][0].size(), 3u);
    EXPECT_EQ(table->eastHandList.size(), 5u);
    EXPECT_TRUE(ConquianRulesHolds(handCodes(), "o01a01"));
    EXPECT_EQ(table->meldsInGame["NORTH"].at(0).size(), 1u);
    EXPECT_EQ(table->northHandList.size(), 7u);
    EXPECT_EQ(table->southHandList.size(), 8u);
    EXPECT_EQ(table->deckList.size(), 16u);
}

}  // namespace
