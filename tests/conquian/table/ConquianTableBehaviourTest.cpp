// The Conquián table driven through its published methods as its engine drives it, with the user's
// taps at screen positions: the hand's layout and sort orders, the exchange's refusals, a pass after
// quiero, the forzar button's card, each seat's board, taps out of turn, dragging hand cards, the
// bots' fans of backs, the looks, and bad input from the engine.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "conquian/ConquianClips.h"
#include "conquian/ConquianGameScreen.h"
#include "game/DIVUUser.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/table/TableEnd.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "support/RecordingTable.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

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
    /// The user's turn with the pile's card turned up and the group-or-pass set offered.
    void offerASetOnTheUsersTurn() {
        open();
        deal(south);
        exchange();
        call("setCurrentTurnOwner", {"EAST"});
        call("moveCardFromDeckToTrash", {"o12a09"});
        call("showActionButtons", {"agrupar_pasar"});
        call("setCurrentPlayer", {"SOUTH"});
    }
    /// Whether the button's waiting pulse plays at some point within the next ms.
    bool pulsesWithinMs(const std::shared_ptr<pf::MovieClip>& motion, int ms) {
        bool seen = false;
        for (int t = 0; t < ms; t += 50) {
            advance(50);
            seen = seen || (motion->currentFrame() > motion->frameOfLabel("start_wait") &&
                            motion->currentFrame() < motion->frameOfLabel("end_wait"));
        }
        return seen;
    }
    void open(const std::string& room = "GALERA") {
        table = GameScreen::make<ConquianGameScreen>("CONQUIAN", room, "p1", pf::Value::null(), false);
        table->setTableSystem(engine);
        root->addScreen(table);
    }
    void call(const std::string& method, const pf::List& args = {}) { table->call(method, args); }
    /// A deal of the three hands, shown, and the exchange offered.
    void deal(const std::vector<std::string>& south) {
        sendDeal(south);
        // The deal's animation, a seat after another, and the hand's layout after it.
        advance(5500);
    }
    /// The opening exchange: each bot passes its card, the user the 12 of clubs.
    void exchange() {
        call("cambiarChangeCards", {"p07a07", "east", "north"});
        call("cambiarChangeCards", {"e05a05", "north", "south"});
        call("cambiarChangeCards", {"p12a09", "south", "east"});
        call("moveCambiarCardToHand");
    }
    /// The engine's calls of a deal, up to the end of the deal.
    void sendDeal(const std::vector<std::string>& south) {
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
    }
    /// Dealt and exchanged, the user is the first turn owner and is asked to draw.
    void openToUsersMove() {
        open();
        deal(south);
        exchange();
        call("setCurrentPlayer", {"SOUTH"});
        call("setCurrentTurnOwner", {"SOUTH"});
        advance(500);
    }
    /// The drawn card on the pile, highlighted, with the quiero set.
    void offer(const std::string& code) {
        call("moveCardFromDeckToTrash", {code});
        call("showDiscardHighlight", {code});
        call("showActionButtons", {"quiero_pasar"});
        call("addActionButtons");
        advance(500);
    }
    std::vector<std::string> handCodes() const {
        std::vector<std::string> out;
        for (const auto& c : table->southHandList) out.push_back(c->value());
        return out;
    }
    bool tap(const pf::DisplayObjectPtr& o) { return o && host.tapObject(*o); }
    pf::DisplayObjectPtr button(const std::string& name) const {
        if (!table->actionButtonMC || !table->actionButtonMC->parent()) return nullptr;
        auto b = table->actionButtonMC->getChildByName(name + "Button");
        return b && b->visible() ? b : nullptr;
    }
    /// The message strip's text field.
    std::shared_ptr<pf::TextField> strip() const {
        auto bar = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->errorMsg);
        return bar ? bar->getChild<pf::TextField>("msg") : nullptr;
    }
    std::vector<std::string> sent(const std::string& method) const {
        std::vector<std::string> out;
        for (const auto& c : engine->calls)
            if (c.method == method) out.push_back(c.text());
        return out;
    }

    /// Presses the card, moves the finger to the stage point in steps, and lets go there.
    void drag(const CardPtr& card, pf::Point to) {
        const pf::Point from = pf::HeadlessHost::centerOf(*card);
        host.pointerDown(from.x, from.y);
        advance(20);
        for (int i = 1; i <= 4; ++i) {
            host.pointerMove(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
            advance(20);
        }
        host.pointerUp(to.x, to.y);
        advance(500);
    }
    pf::Point centreOf(size_t i) const { return pf::HeadlessHost::centerOf(*table->southHandList.at(i)); }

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

TEST_F(ConquianTableBehaviourTest, TheSortButtonPlaysItsOwnTimelineAndTheHandWaitsForTheQueue) {
    open();
    deal(south);
    auto sort = std::dynamic_pointer_cast<pf::MovieClip>(table->getObj("sort_button"));
    ASSERT_TRUE(sort);
    EXPECT_EQ(sort->currentFrame(), 1);
    // A deck card turned onto the pile is queued first; the new order moves after it.
    call("moveCardFromDeckToTrash", {"c04a04"});
    auto seven = table->getCard("c07a07");
    const double byValue = table->getSouthHandPositionX(5, 8), bySuit = table->getSouthHandPositionX(1, 8);
    ASSERT_EQ(seven->x(), byValue);
    ASSERT_TRUE(host.tapObject(*sort));
    advance(100);
    EXPECT_GT(sort->currentFrame(), 1);
    EXPECT_LT(sort->scaleX() * sort->getChildByName("art")->scaleX(), 1.0);
    EXPECT_EQ(handCodes(), (std::vector<std::string>{"c01a01", "c07a07", "e03a03", "e04a04", "o01a01",
                                                     "o11a08", "p06a06", "p12a09"}));
    EXPECT_EQ(seven->x(), byValue);
    // Laid in the new order, each card over the one to its left.
    EXPECT_GT(table->gameScreen->getChildIndex(seven.get()),
              table->gameScreen->getChildIndex(table->getCard("c01a01").get()));
    EXPECT_LT(table->gameScreen->getChildIndex(seven.get()),
              table->gameScreen->getChildIndex(table->getCard("e03a03").get()));
    advance(1000);
    EXPECT_EQ(seven->x(), bySuit);
    EXPECT_EQ(sort->currentFrame(), 12);
    EXPECT_EQ(sort->getChildByName("art")->scaleX(), 1.0);
    // A second tap goes back to the order by value.
    ASSERT_TRUE(host.tapObject(*sort));
    advance(1000);
    EXPECT_EQ(seven->x(), byValue);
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
    advance(400);
    EXPECT_TRUE(sent("onPlayMobile").empty());
    // The refused button nods and rests on its "second" frame.
    auto motion = table->actionButton("cambiar")->getChild<pf::MovieClip>("button");
    ASSERT_TRUE(motion);
    EXPECT_EQ(motion->currentFrame(), motion->frameOfLabel("second"));
    // One selected: sent with that card and an empty list; the button answers no more and the set
    // goes once its press has played.
    ASSERT_TRUE(host.tapObject(*table->southHandList[1]));
    const std::string chosen = table->selectedCards.at(0);
    ASSERT_TRUE(host.tapObject(*button("cambiar")));
    ASSERT_TRUE(host.tapObject(*button("cambiar")));
    advance(100);
    EXPECT_EQ(sent("onPlayMobile"),
              (std::vector<std::string>{"onPlayMobile(CAMBIAR_PLAY," + chosen + ",[])"}));
    advance(400);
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
    // The exchange ended before the cards reached their play areas: each still takes its place,
    // the user's at its sorted place in the hand, EAST's on its board once melded.
    advance(1500);
    const auto& hand = table->southHandList;
    const auto received = std::find(hand.begin(), hand.end(), table->getCard("e05a05"));
    ASSERT_NE(received, hand.end());
    EXPECT_EQ((*received)->x(), table->getSouthHandPositionX(static_cast<int>(received - hand.begin()),
                                                             static_cast<int>(hand.size())));
    call("moveMeldToBoard",
         {"EAST", true, pf::toValue(std::vector<std::vector<std::string>>{{chosen, "e01a01", "e02a02"}}), 5});
    advance(2000);
    const auto given = table->getCard(chosen);
    EXPECT_TRUE(given->visible());
    EXPECT_EQ(given->y(), table->getObj("play_area_east")->y());
}

TEST_F(ConquianTableBehaviourTest, OnlyATrainingTableOfAGameThatPlaysOfflineMakesTheEngine) {
    // The fixture's list of offline games lacks Conquián: the training table waits without one.
    auto training = GameScreen::make<ConquianGameScreen>("CONQUIAN", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(training);
    EXPECT_FALSE(training->engine);
    training->close(false);
    ResourceBundle::offlineGames = "conquian";
    training = GameScreen::make<ConquianGameScreen>("CONQUIAN", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(training);
    EXPECT_TRUE(training->engine);
    training->close(false);
    // Without automatic bots no engine is made, whatever the room.
    auto plain = GameScreen::make<ConquianGameScreen>("CONQUIAN", "TREINO", "p1", pf::Value::null(), false);
    root->addScreen(plain);
    EXPECT_FALSE(plain->engine);
    plain->close(false);
}

TEST_F(ConquianTableBehaviourTest, EachPassedCardWaitsOnItsGiversPlayAreaWhollyOnTheTable) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        orientTables(landscape, "conquian");
        open();
        deal(south);
        // The user passes the 12 of clubs by taps; the engine then passes the three cards.
        ASSERT_TRUE(host.tapObject(*table->getCard("p12a09")));
        ASSERT_TRUE(host.tapObject(*button("cambiar")));
        advance(600);
        // The exchange is not over yet: the cards wait on their givers' play areas.
        call("cambiarChangeCards", {"p07a07", "east", "north"});
        call("cambiarChangeCards", {"e05a05", "north", "south"});
        call("cambiarChangeCards", {"p12a09", "south", "east"});
        advance(500);
        auto* stage = table->gameScreen->stage();
        const auto felt = table->getObj("table")->getBounds(stage);
        for (const auto& [code, giver] : std::vector<std::pair<std::string, std::string>>{
                 {"p07a07", "east"}, {"e05a05", "north"}, {"p12a09", "south"}}) {
            const auto card = table->getCard(code);
            const auto area = table->getObj("play_area_" + giver);
            EXPECT_DOUBLE_EQ(card->x(), area->x()) << code;
            EXPECT_DOUBLE_EQ(card->y(), area->y()) << code;
            EXPECT_DOUBLE_EQ(card->scaleY(), area->scaleX()) << code;
            EXPECT_TRUE(card->visible()) << code;
            EXPECT_EQ(card->fliped(), giver != "south") << code;
            const auto c = card->getBounds(stage);
            EXPECT_TRUE(felt.containsRect(c)) << code << " at " << c.x << "," << c.y;
        }
        table->close(false);
    }
}

TEST_F(ConquianTableBehaviourTest, APassAfterQuieroPutsTheCardBackAndTapsOutOfTurnDoNothing) {
    openToUsersMove();
    // The user is asked to draw: the deck answers the tap.
    ASSERT_TRUE(table->needBuying);
    // An arrow over the deck says so, and goes with the tap.
    ASSERT_TRUE(table->deckArrow);
    EXPECT_TRUE(table->deckArrow->stage());
    ASSERT_TRUE(host.tapObject(*table->getObj("deck_area")));
    advance(100);
    EXPECT_EQ(sent("deckBuying").size(), 1u);
    EXPECT_FALSE(table->deckArrow);
    offer("o12a09");
    // The quiero button takes the highlighted card as a tap on the pile would, and says to use it.
    ASSERT_TRUE(strip());
    strip()->setText("");
    ASSERT_TRUE(host.tapObject(*button("quiero")));
    advance(100);
    EXPECT_EQ(sent("onPlayMobile").back(), "onPlayMobile(QUIERO_PLAY,null,null)");
    EXPECT_EQ(strip()->text(), table->getString("needJustifyBuy"));
    call("moveCardFromTrashToHand",
         {"SOUTH", pf::toValue(std::vector<std::string>{"o11a08", "o12a09", "o13a10"})});
    advance(500);
    EXPECT_TRUE(ConquianRulesHolds(handCodes(), "o12a09"));
    EXPECT_EQ(table->selectedCards, (std::vector<std::string>{"o11a08", "o12a09"}));
    // A tap on the pile before melding only tells the user to use the card.
    ASSERT_TRUE(strip());
    strip()->setText("");
    ASSERT_TRUE(host.tapObject(*table->getObj("trash_hit")));
    advance(100);
    EXPECT_EQ(strip()->text(), table->getString("needJustifyBuy"));
    EXPECT_EQ(sent("onPlayMobile").back(), "onPlayMobile(QUIERO_PLAY,null,null)");
    ASSERT_TRUE(host.tapObject(*button("pasar")));
    advance(500);
    EXPECT_EQ(sent("onPlayMobile").back(), "onPlayMobile(PASAR_PLAY,null,null)");
    EXPECT_FALSE(ConquianRulesHolds(handCodes(), "o12a09"));
    EXPECT_EQ(table->discardList.back()->value(), "o12a09");
    EXPECT_FALSE(table->discardList.back()->highlight3())
        << "back on the pile it loses the taken card's mark";
    // The engine's own word that the card went back finds it there: it lies once on the pile.
    const size_t pile = table->discardList.size();
    call("moveCardFromHandToTrash", {"SOUTH", "o12a09", false});
    advance(500);
    EXPECT_EQ(table->discardList.size(), pile);
    EXPECT_EQ(table->discardList.back()->value(), "o12a09");
    // Another seat's move: board, pile and deck taps send nothing.
    call("setCurrentPlayer", {"EAST"});
    const size_t before = engine->calls.size();
    ASSERT_TRUE(host.tapObject(*table->southHandList.front()));
    for (const char* name : {"table", "trash_hit", "deck_area"}) host.tapObject(*table->getObj(name));
    advance(100);
    EXPECT_EQ(engine->calls.size(), before);
}

TEST_F(ConquianTableBehaviourTest, ABoardTapWithCardsSelectedSendsTheMeldWithNoSetOnTheTable) {
    open();
    deal(south);
    exchange();
    call("setCurrentTurnOwner", {"EAST"});
    call("setCurrentPlayer", {"SOUTH"});
    advance(500);
    table->hideActionButtons();
    ASSERT_FALSE(table->actionButtonMC && table->actionButtonMC->parent());
    const std::string code = table->southHandList.front()->value();
    ASSERT_TRUE(host.tapObject(*table->southHandList.front()));
    advance(300);
    ASSERT_EQ(table->selectedCards, (std::vector<std::string>{code}));
    ASSERT_TRUE(host.tapObject(*table->getObj("table")));
    advance(100);
    ASSERT_FALSE(sent("onPlayMobile").empty());
    EXPECT_EQ(sent("onPlayMobile").back(), "onPlayMobile(AGRUPAR_PLAY,null,[" + code + "])");
}

TEST_F(ConquianTableBehaviourTest, TheTakenCardJoinsTheHandInOrderAndOnceMeldedThePilePays) {
    openToUsersMove();
    offer("o12a09");
    EXPECT_TRUE(table->discardList.back()->highlight5());
    ASSERT_TRUE(tap(button("quiero")));
    advance(100);
    call("moveCardFromTrashToHand",
         {"SOUTH", pf::toValue(std::vector<std::string>{"o11a08", "o12a09", "o13a10"})});
    advance(3000);
    // By value: the twelve stands after the eleven, marked as the taken card.
    const auto hand = handCodes();
    const auto at = std::find(hand.begin(), hand.end(), "o12a09");
    ASSERT_NE(at, hand.end());
    EXPECT_EQ(*(at - 1), "o11a08");
    EXPECT_TRUE(table->getCard("o12a09")->highlight3());
    // The suggested meld's cards of the hand stand selected.
    EXPECT_EQ(table->selectedCards, (std::vector<std::string>{"o11a08", "o12a09"}));
    EXPECT_EQ(table->getCard("o12a09")->y(), table->handLineY() - 10);
    EXPECT_EQ(table->getCard("o12a09")->x(),
              table->getSouthHandPositionX(static_cast<int>(at - hand.begin()), 9));
    // Until the card is melded the board still counts as the pile: the first tap there only says
    // to use the card; the next one sends the selected meld.
    ASSERT_TRUE(table->needBuyingOnClickBoard);
    ASSERT_TRUE(strip());
    strip()->setText("");
    const size_t plays = sent("onPlayMobile").size();
    ASSERT_TRUE(tap(table->getObj("table")));
    advance(100);
    EXPECT_EQ(sent("onPlayMobile").size(), plays);
    EXPECT_EQ(strip()->text(), table->getString("needJustifyBuy"));
    EXPECT_FALSE(table->needBuyingOnClickBoard);
    ASSERT_TRUE(tap(table->getObj("table")));
    advance(100);
    ASSERT_EQ(sent("onPlayMobile").size(), plays + 1);
    EXPECT_EQ(sent("onPlayMobile").back(), "onPlayMobile(AGRUPAR_PLAY,null,[o11a08,o12a09])");
    // The meld takes the offered card: a pay is due, and a pile tap with one card selected pays it.
    call("moveMeldToBoard",
         {"SOUTH", true, pf::toValue(std::vector<std::vector<std::string>>{{"o11a08", "o12a09", "e12a09"}}),
          6});
    call("showActionButtons", {"agrupar_forzar_pagar"});
    call("addActionButtons");
    advance(1500);
    EXPECT_TRUE(table->needToDiscard);
    ASSERT_TRUE(tap(table->southHandList.front()));
    const std::string paid = table->selectedCards.at(0);
    ASSERT_TRUE(tap(table->getObj("trash_hit")));
    advance(100);
    EXPECT_EQ(sent("onPlayMobile").back(), "onPlayMobile(PAGAR_PLAY," + paid + ",null)");
    EXPECT_TRUE(table->selectedCards.empty());
}

// A pile call for the user's seat naming a card that lies in a meld changes nothing: the meld keeps
// its card, and the user's take after it takes the card on offer.
TEST_F(ConquianTableBehaviourTest, AStrayPileCallForAMeldedCardLeavesTheMeldWholeAndTheTakeTakesTheOffer) {
    openToUsersMove();
    using Melds = std::vector<std::vector<std::string>>;
    call("moveMeldToBoard", {"EAST", true, pf::toValue(Melds{{"e13a10", "o13a10", "p13a10"}}), 5});
    advance(2000);
    offer("o12a09");
    const auto melded = table->getCard("o13a10");
    ASSERT_TRUE(melded);
    const double meldX = melded->x(), meldY = melded->y();
    call("moveCardFromHandToTrash", {"SOUTH", "o13a10"});
    advance(1000);
    ASSERT_TRUE(tap(button("quiero")));
    advance(100);
    call("moveCardFromTrashToHand", {"SOUTH", pf::toValue(std::vector<std::string>{"o11a08", "o12a09"})});
    advance(1500);
    EXPECT_TRUE(ConquianRulesHolds(handCodes(), "o12a09")) << "the card on offer is the one taken";
    EXPECT_FALSE(ConquianRulesHolds(handCodes(), "o13a10"));
    EXPECT_EQ(std::count(table->discardList.begin(), table->discardList.end(), melded), 0);
    ASSERT_EQ(table->meldsInGame["EAST"].size(), 1u);
    const auto& meld = table->meldsInGame["EAST"][0];
    EXPECT_EQ(std::count(meld.begin(), meld.end(), melded), 1);
    EXPECT_TRUE(melded->visible());
    EXPECT_EQ(melded->x(), meldX);
    EXPECT_EQ(melded->y(), meldY);
}

TEST_F(ConquianTableBehaviourTest, AMeldDrawnEndsTheSelectionSoPagarAsksForACard) {
    openToUsersMove();
    ASSERT_TRUE(tap(table->getCard("o11a08")));
    ASSERT_EQ(table->selectedCards, (std::vector<std::string>{"o11a08"}));
    // A meld laid without the selected card: the selection ends all the same.
    call("moveMeldToBoard",
         {"SOUTH", true, pf::toValue(std::vector<std::vector<std::string>>{{"o01a01", "c01a01"}}), 6});
    call("showActionButtons", {"agrupar_forzar_pagar"});
    call("addActionButtons");
    advance(1500);
    EXPECT_TRUE(table->selectedCards.empty());
    EXPECT_FALSE(table->getCard("o11a08")->selected());
    const size_t before = sent("onPlayMobile").size();
    ASSERT_TRUE(tap(button("pagar")));
    advance(100);
    EXPECT_EQ(sent("onPlayMobile").size(), before) << "no card to pay with";
    EXPECT_EQ(table->toast().text(), table->getString("conquianNoCardToPagar"));
}

TEST_F(ConquianTableBehaviourTest, TheDiscardPileTakesNoTapAfterAHandCardReachesIt) {
    openToUsersMove();
    offer("o12a09");
    call("moveCardFromHandToTrash", {"SOUTH", "o11a08"});
    advance(1000);
    // A pay is due by the set on the table, but the pile no longer answers: only the pagar button.
    call("showActionButtons", {"agrupar_forzar_pagar"});
    call("addActionButtons");
    advance(500);
    ASSERT_TRUE(tap(table->getCard("p06a06")));
    const size_t before = sent("onPlayMobile").size();
    ASSERT_TRUE(tap(table->getObj("trash_hit")));
    advance(100);
    EXPECT_EQ(sent("onPlayMobile").size(), before);
    offer("o13a10");
    ASSERT_TRUE(tap(table->getObj("trash_hit")));
    advance(100);
    EXPECT_EQ(sent("onPlayMobile").size(), before + 1) << "a new card on offer arms the pile again";
}

TEST_F(ConquianTableBehaviourTest, TheUsersHandClosesUpOnlyOnceThePaidCardIsOnThePile) {
    openToUsersMove();
    ASSERT_EQ(table->southHandList.size(), 8u);
    const auto paid = table->southHandList.front();
    const auto next = table->southHandList.at(1);
    const double before = next->x();
    ASSERT_EQ(before, table->getSouthHandPositionX(1, 8));
    // The drawn card's flight is queued first: the paid card waits for it, and so does the gap.
    call("moveCardFromDeckToTrash", {"o12a09"});
    call("moveCardFromHandToTrash", {"SOUTH", paid->value(), true, false});
    advance(600);
    EXPECT_EQ(next->x(), before) << "the hand keeps its places while the paid card has not flown";
    EXPECT_NE(paid->x(), table->getObj("discard_area")->x());
    advance(1000);
    EXPECT_EQ(paid->x(), table->getObj("discard_area")->x());
    EXPECT_EQ(next->x(), table->getSouthHandPositionX(0, 7)) << "then the hand closes up";
}

TEST_F(ConquianTableBehaviourTest, PayingWithTheButtonAfterAForcedTakeEndsTheMarkAndTheSeatsLight) {
    openToUsersMove();
    // A card forced onto the user's meld: taken with its mark, then the pay is due.
    const std::vector<std::vector<std::string>> melds{{"o01a01", "c01a01", "e01a01"}};
    call("setMeldInGame", {"SOUTH", pf::toValue(melds)});
    call("moveMeldToBoard", {"SOUTH", true, pf::toValue(melds), 6, false, "e01a01", true});
    call("showActionButtons", {"agrupar_forzar_pagar"});
    call("addActionButtons");
    advance(1500);
    auto forced = table->getCard("e01a01");
    ASSERT_TRUE(forced->forzado() && forced->forzado()->visible()) << "the forced card shows its mark";
    auto glow = table->getSeatAvatar("SOUTH")->getChildByName("glow");
    glow->setVisible(true);
    ASSERT_TRUE(tap(table->getCard("p06a06")));
    ASSERT_TRUE(tap(button("pagar")));
    EXPECT_FALSE(forced->forzado()->visible()) << "the mark goes with the pay, before the engine answers";
    EXPECT_FALSE(glow->visible());
    EXPECT_FALSE(table->getCard("p06a06")->selected()) << "the pay lets the selection go";
    advance(100);
    EXPECT_EQ(sent("onPlayMobile").back(), "onPlayMobile(PAGAR_PLAY,p06a06,null)");
}

TEST_F(ConquianTableBehaviourTest, TheHandClosesUpAfterTheUsersMeldUnlessTheUserGoesOut) {
    openToUsersMove();
    const auto last = table->getCard("o11a08");
    using Melds = std::vector<std::vector<std::string>>;
    call("moveMeldToBoard", {"SOUTH", true, pf::toValue(Melds{{"o01a01", "c01a01"}}), 6});
    advance(2000);
    ASSERT_EQ(table->southHandList.size(), 6u);
    const auto& hand = table->southHandList;
    const auto at = static_cast<int>(std::find(hand.begin(), hand.end(), last) - hand.begin());
    const double closed = table->getSouthHandPositionX(at, 6);
    EXPECT_EQ(last->x(), closed);
    // Going out: the cards left lie where they were.
    call("moveMeldToBoard",
         {"SOUTH", true, pf::toValue(Melds{{"o01a01", "c01a01"}, {"e03a03", "e04a04"}}), 4, true});
    advance(2000);
    ASSERT_EQ(table->southHandList.size(), 4u);
    EXPECT_EQ(last->x(), closed);
}

TEST_F(ConquianTableBehaviourTest, MeldsGoToTheSeatsBoardAndBadCodesAreIgnored) {
    open();
    deal(south);
    call("moveMeldToBoard",
         {"EAST", true, pf::toValue(std::vector<std::vector<std::string>>{{"e13a10", "o13a10", "p13a10"}}),
          5});
    // The meld's cards leave the hand one after another, face up, to the seat's play area; EAST lays
    // its highest card first, at the area's right end.
    auto first = table->getCard("p13a10"), third = table->getCard("e13a10");
    const auto area = table->getObj("play_area_east");
    advance(250);
    EXPECT_TRUE(first->visible());
    EXPECT_FALSE(first->fliped());
    // On their way the cards pass under the seat's avatar.
    auto avatar = table->getObj("avatar_hide_east");
    ASSERT_TRUE(avatar && avatar->parent() == first->parent());
    EXPECT_GT(table->gameScreen->getChildIndex(avatar.get()), table->gameScreen->getChildIndex(first.get()));
    EXPECT_GT(std::abs(third->x() - (area->x() - 84)), std::abs(first->x() - area->x()));
    advance(400);
    EXPECT_NEAR(first->x(), area->x(), 1);
    EXPECT_NEAR(first->y(), area->y(), 1);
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

/// Where each card of a board lies, relative to the seat's play area, in the order the cards lie
/// from left to right.
struct BoardCase {
    const char* seat;
    std::vector<std::vector<std::string>> sent;
    /// Upright as lying when none are given.
    std::vector<std::tuple<std::string, double, double>> landscape, portrait;
    int fan;
    /// The card taken by force, which shows its mark once the board is laid.
    std::string forced;
};

TEST_F(ConquianTableBehaviourTest, EachSeatLaysItsMeldsInItsOwnStepsAndOrder) {
    // The sets and runs as the engine sends them, in no order; the cards the hands lack are turned
    // up on the pile first. Sorted by value then suit, each meld reads upwards from left to right.
    const std::vector<BoardCase> cases = {
        {"SOUTH",
         {{"o11a08", "c11a08", "e11a08"}, {"e07a07", "c07a07", "o07a07"}},
         {{"c11a08", 0, 0},
          {"e11a08", 50, 0},
          {"o11a08", 100, 0},
          {"c07a07", 190, 0},
          {"e07a07", 240, 0},
          {"o07a07", 290, 0}},
         {},
         0,
         ""},
        // From its right end leftwards: the first meld is the rightmost.
        {"EAST",
         {{"o13a10", "e13a10", "p13a10"}, {"p05a05", "c05a05", "o05a05"}},
         {{"c05a05", -240, 0},
          {"o05a05", -198, 0},
          {"p05a05", -156, 0},
          {"e13a10", -84, 0},
          {"o13a10", -42, 0},
          {"p13a10", 0, 0}},
         {},
         2,
         "c05a05"},
        // Lying, the run that takes the board to seven cards goes to a second row from the start.
        {"NORTH",
         {{"o12a09", "c12a09", "e12a09"}, {"p04a04", "p02a02", "p01a01", "p03a03"}},
         {{"c12a09", 0, 0},
          {"e12a09", 42, 0},
          {"o12a09", 84, 0},
          {"p01a01", 0, 100},
          {"p02a02", 42, 100},
          {"p03a03", 84, 100},
          {"p04a04", 126, 100}},
         {{"c12a09", 0, 0},
          {"e12a09", 42, 0},
          {"o12a09", 84, 0},
          {"p01a01", 156, 0},
          {"p02a02", 198, 0},
          {"p03a03", 240, 0},
          {"p04a04", 282, 0}},
         1,
         "p01a01"},
    };
    for (const bool landscape : {true, false}) {
        orientTables(landscape, "conquian");
        openToUsersMove();
        for (const char* code :
             {"c11a08", "e11a08", "e07a07", "o07a07", "c05a05", "o12a09", "p01a01", "p02a02", "p03a03"})
            call("moveCardFromDeckToTrash", {code});
        for (const auto& c : cases)
            call("moveMeldToBoard", {c.seat, true, pf::toValue(c.sent), 0, false,
                                     c.forced.empty() ? pf::Value::null() : pf::Value(c.forced), true});
        // The pile's nine moves, then the boards', a seat after another.
        advance(8000);
        for (const auto& c : cases) {
            const auto area = table->getObj("play_area_" + TableText::lowerKey(c.seat));
            for (const auto& [code, dx, dy] : landscape || c.portrait.empty() ? c.landscape : c.portrait) {
                const auto card = table->getCard(code);
                ASSERT_TRUE(card) << code;
                EXPECT_NEAR(card->x() - area->x(), dx, 1e-6) << c.seat << " " << code << " " << landscape;
                EXPECT_NEAR(card->y() - area->y(), dy, 1e-6) << c.seat << " " << code << " " << landscape;
                EXPECT_DOUBLE_EQ(card->scaleX(), area->scaleX()) << code;
                EXPECT_TRUE(card->visible() && !card->fliped()) << code;
                EXPECT_EQ(card->forzado() && card->forzado()->visible(), code == c.forced) << code;
            }
            // Each card of a meld lies over the one on its left.
            for (const auto& meld : table->meldsInGame[c.seat])
                for (size_t i = 1; i < meld.size(); ++i)
                    EXPECT_GT(table->gameScreen->getChildIndex(meld[i].get()),
                              table->gameScreen->getChildIndex(meld[i - 1].get()))
                        << c.seat << " " << meld[i]->value();
            if (std::string(c.seat) != "SOUTH") {
                auto fan = table->getObjAs<pf::MovieClip>("hand_show_" + TableText::lowerKey(c.seat));
                EXPECT_TRUE(fan->visible());
                EXPECT_EQ(fan->currentFrame(), c.fan) << c.seat;
            }
        }
        table->close(false);
    }
}

TEST_F(ConquianTableBehaviourTest, ForzarSendsTheSelectionOrTheCardOnOfferAndRestsASecondAfterATap) {
    openToUsersMove();
    call("showActionButtons", {"forzar_pasar"});
    call("addActionButtons");
    advance(500);
    auto forzar = [&] {
        engine->calls.clear();
        EXPECT_TRUE(tap(button("forzar")));
        advance(100);
        const auto out = sent("onPlayMobile");
        return out.empty() ? std::string() : out.back();
    };
    // Nothing on the pile and nothing selected: nothing to force.
    EXPECT_EQ(forzar(), "");
    call("moveCardFromDeckToTrash", {"c04a04"});
    advance(300);
    EXPECT_EQ(forzar(), "") << "the button rests a second after a tap";
    advance(1000);
    EXPECT_EQ(forzar(), "onPlayMobile(FORZAR_PLAY,c04a04,null)");
    // Of a selection the first card tapped goes.
    advance(1000);
    ASSERT_TRUE(tap(table->getCard("e04a04")));
    ASSERT_TRUE(tap(table->getCard("e03a03")));
    EXPECT_EQ(forzar(), "onPlayMobile(FORZAR_PLAY,e04a04,null)");
    // While a seat is being forced the selection cannot be, and the card on offer goes.
    advance(1000);
    call("setCurrentPlayerForzar", {"EAST"});
    EXPECT_EQ(forzar(), "onPlayMobile(FORZAR_PLAY,c04a04,null)");
}

TEST_F(ConquianTableBehaviourTest, ADragReordersTheHandAndAShortOneIsATap) {
    open();
    deal(south);
    const auto sorted = handCodes();
    const size_t callsBefore = engine->calls.size();
    // The first card dropped between the third and the fourth goes between them.
    const pf::Point third = centreOf(2), fourth = centreOf(3);
    drag(table->southHandList.front(), {(third.x + fourth.x) / 2, third.y});
    EXPECT_EQ(handCodes(), (std::vector<std::string>{sorted[1], sorted[2], sorted[0], sorted[3], sorted[4],
                                                     sorted[5], sorted[6], sorted[7]}));
    // Every card stands in its slot again.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(table->southHandList[static_cast<size_t>(i)]->x(), table->getSouthHandPositionX(i, 8));
    const auto moved = handCodes();
    // Far above the hand, or the last card further right: the order stays.
    drag(table->southHandList.at(4), {centreOf(1).x, centreOf(1).y - 200});
    EXPECT_EQ(handCodes(), moved);
    drag(table->southHandList.back(), {centreOf(7).x + 60, centreOf(7).y});
    EXPECT_EQ(handCodes(), moved);
    // Under 15 px is a tap: the card is selected; 15 px or more is a drop.
    drag(table->southHandList.at(5), {centreOf(5).x + 10, centreOf(5).y - 8});
    EXPECT_EQ(table->selectedCards, (std::vector<std::string>{moved[5]}));
    drag(table->southHandList.at(6), {centreOf(6).x + 16, centreOf(6).y});
    EXPECT_EQ(table->selectedCards, (std::vector<std::string>{moved[5]}));
    // A drag never reaches the engine.
    EXPECT_EQ(engine->calls.size(), callsBefore);
}

TEST_F(ConquianTableBehaviourTest, ACardOfAnotherSuitAndValueStartsANewSelection) {
    open();
    deal({"c07a07", "c05a05", "e05a05", "o01a01", "c01a01", "e03a03", "p12a09", "o11a08"});
    // A selected card rises through the animation queue, after the deal.
    advance(5000);
    auto tapCode = [&](const std::string& code) { ASSERT_TRUE(tap(table->getCard(code))); };
    tapCode("c07a07");
    tapCode("c05a05");
    EXPECT_EQ(table->selectedCards, (std::vector<std::string>{"c07a07", "c05a05"}));
    // Unlike the 7 of cups in suit and value: a selection of its own.
    tapCode("e05a05");
    EXPECT_EQ(table->selectedCards, (std::vector<std::string>{"e05a05"}));
    // The cards let go settle back on the hand line in 200 ms.
    advance(250);
    EXPECT_EQ(table->getCard("c07a07")->y(), table->handLineY());
    tapCode("e05a05");
    EXPECT_TRUE(table->selectedCards.empty());
    // A selected card stands 10 above the hand line, once the moves queued before it have run.
    tapCode("o01a01");
    advance(1000);
    EXPECT_EQ(table->getCard("o01a01")->y(), table->handLineY() - 10);
}

TEST_F(ConquianTableBehaviourTest, TheBotsHandsShowAsFansOfBacksThatFollowTheirCards) {
    open();
    deal(south);
    auto fan = [&](const std::string& seat) { return table->getObjAs<pf::MovieClip>("hand_show_" + seat); };
    for (const char* seat : {"east", "north"}) {
        ASSERT_TRUE(fan(seat));
        EXPECT_TRUE(fan(seat)->visible()) << seat;
        EXPECT_EQ(fan(seat)->currentFrame(), 8) << seat;
    }
    // The bots' own card clips give way to the fans.
    for (const auto& c : table->eastHandList) EXPECT_FALSE(c->visible());
    // A card leaving in the exchange: 7 backs, and 8 when the passed card arrives.
    call("cambiarChangeCards", {"p07a07", "east", "north"});
    advance(500);
    EXPECT_EQ(fan("east")->currentFrame(), 7);
    call("cambiarChangeCards", {"e05a05", "north", "south"});
    call("cambiarChangeCards", {"p12a09", "south", "east"});
    call("moveCambiarCardToHand");
    advance(300);
    EXPECT_EQ(fan("east")->currentFrame(), 7) << "the passed card is still on its way";
    advance(700);
    EXPECT_EQ(fan("east")->currentFrame(), 8);
    // Melds leave the hand: an opponent with no card left shows no fan.
    call("moveMeldToBoard",
         {"EAST", true,
          pf::toValue(std::vector<std::vector<std::string>>{
              {"e13a10", "o13a10", "p13a10"}, {"p05a05", "o05a05"}, {"e02a02", "e01a01", "p12a09"}}),
          0});
    advance(1000);
    EXPECT_FALSE(fan("east")->visible());
}

TEST_F(ConquianTableBehaviourTest, TheDealShowsTheSeatsOneAfterAnother) {
    open();
    sendDeal(south);
    // The hands are the engine's at once; the cards fly a seat after another.
    EXPECT_EQ(table->eastHandList.size(), 8u);
    auto fan = [&](const std::string& seat) { return table->getObjAs<pf::MovieClip>("hand_show_" + seat); };
    auto backs = [&](const std::string& seat) {
        return fan(seat)->visible() ? fan(seat)->currentFrame() : 0;
    };
    // First the pictures move to their game places, then the stack shows.
    auto picture = table->getObj("avatar_hide_east");
    const auto spot = table->getObj("avatar_game_east");
    advance(1050);
    EXPECT_NEAR(picture->x(), spot->x(), 1);
    EXPECT_FALSE(table->southHandList.front()->visible());
    advance(600);
    EXPECT_EQ(backs("east"), 0);
    EXPECT_TRUE(table->southHandList.front()->visible());
    advance(900);
    EXPECT_GT(backs("east"), 0);
    EXPECT_LT(backs("east"), 8);
    EXPECT_EQ(backs("north"), 0);
    EXPECT_FALSE(table->getObj("sort_button")->visible());
    advance(1500);
    EXPECT_EQ(backs("east"), 8);
    EXPECT_EQ(backs("north"), 8);
    // Then the end of the deal: the sort button and the exchange.
    advance(500);
    EXPECT_TRUE(table->getObj("sort_button")->visible());
    EXPECT_EQ(sent("onReadyToPlay").size(), 1u);
}

/// The end of a game: the going-out or empty-deck animation for the user's win or loss, then the
/// message naming the winner by the table's names (the user's only when signed in), then the clean-up.
TEST_F(ConquianTableBehaviourTest, TheEndShowsItsAnimationThenTheWinnersMessage) {
    const struct {
        const char* winner;
        bool emptyDeck;
        bool signedIn;
        const char* landFrame;
        const char* portFrame;
        const char* bg;
        const char* message;
    } cases[] = {
        {"SOUTH", false, false, "winLand", "win", "win", "conquianNotLoggedWin"},
        {"SOUTH", false, true, "winLand", "win", "win", "conquianWinGame:ana"},
        // Outside the training room a bot shows by its whole nick.
        {"EAST", false, true, "loseLand", "lose", "lose", "conquianWinGame:conquian_bot-Laura"},
        {"SOUTH", true, true, "land", "port", "win", "conquianWinGame:ana"},
        {"", true, true, "land", "port", "lose", "conquianTieGame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.winner) + (c.emptyDeck ? " empty deck" : " out"));
        DIVUUser::setInstance(nullptr);
        if (c.signedIn) test::signIn();
        if (table && table->parentScreen()) table->close(false);
        open();
        deal(south);
        call("cortarPlay", {c.winner, c.emptyDeck});
        advance(300);
        ASSERT_TRUE(table->cortarAnim);
        EXPECT_EQ(table->cortarAnim->parent(), table->animationLayer.get());
        EXPECT_EQ(table->cortarAnim->currentFrameLabel(), Screen::isLandscape() ? c.landFrame : c.portFrame);
        auto bg = table->cortarAnim->getChild<pf::MovieClip>("anim")->getChild<pf::MovieClip>("bg");
        EXPECT_EQ(bg->currentFrameLabel(), c.bg);
        advance(800);
        const std::string key = c.message;
        const auto colon = key.find(':');
        const std::string expected = colon == std::string::npos
                                         ? table->getString(key)
                                         : table->getString(key.substr(0, colon), {key.substr(colon + 1)});
        auto strip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->errorMsg);
        auto msg = strip ? strip->getChild<pf::TextField>("msg") : nullptr;
        ASSERT_TRUE(msg);
        EXPECT_EQ(msg->text(), expected);
        EXPECT_EQ(table->winnerPlayerPosition, c.winner);
        // 2 s later the animation goes and the table is cleared for the end-of-match screen.
        advance(2500);
        EXPECT_FALSE(table->cortarAnim);
        EXPECT_FALSE(table->hasGameBegan());
    }
}

/// After the message the table is cleared and the end-of-match screen opens 100 ms after the
/// animation queue reaches it (2100 ms in a stake room, where the coins fly to the winner first),
/// with the table's names, the engine's points and the winner's name; a tie counts as a loss.
TEST_F(ConquianTableBehaviourTest, TheClearedTableOpensTheEndOfMatchScreenAfterItsWait) {
    const struct {
        const char* room;
        const char* winner;
        int wait;
        const char* winnerName;
        bool won;
    } cases[] = {
        {"GALERA", "SOUTH", 100, "ana", true},
        {"GALERA", "NORTH", 100, "conquian_bot-Diego", false},
        {"GALERA", "", 100, "", false},
        {"RANKEADAPRO", "EAST", 2100, "conquian_bot-Laura", false},
    };
    Register::getInstance().setValue("extraAnimation", pf::Value(true));
    pf::MapPtr shown;
    const auto saved = ScreenHooks::hooks();
    auto hooks = saved;
    hooks.newFinalScreen = [&shown](Screen&, const pf::MapPtr& info) -> ScreenHooks::ScreenPtr {
        shown = info;
        return std::make_shared<Screen>();
    };
    ScreenHooks::set(hooks);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.winner);
        shown.reset();
        if (table && table->parentScreen()) table->close(false);
        open(c.room);
        deal(south);
        exchange();
        call("setCurrentPlayer", {"SOUTH"});
        call("setCurrentTurnOwner", {"SOUTH"});
        advance(500);
        offer("c05a05");
        ASSERT_TRUE(button("quiero"));
        call("setPlayerPoints", {pf::Value(pf::Map::make({{"SOUTH", 0}, {"EAST", 12}, {"NORTH", 30}}))});
        call("cortarPlay", {c.winner});
        // The animation and the message keep the buttons; the clean-up takes the table away.
        advance(300);
        EXPECT_TRUE(button("quiero"));
        for (int i = 0; i < 1000 && table->hasGameBegan(); ++i) advance(10);
        ASSERT_FALSE(table->hasGameBegan());
        EXPECT_FALSE(table->actionButtonMC);
        EXPECT_FALSE(table->canSave);
        for (const auto& card : table->southHandList) EXPECT_FALSE(card->visible());
        for (const char* name : {"nick_south", "nick_east", "turn_owner_south", "hand_show_east",
                                 "hand_show_north", "count_back", "sort_button", "divisor1"})
            EXPECT_FALSE(table->getObj(name)->visible()) << name;
        advance(c.wait - 50);
        EXPECT_FALSE(shown);
        advance(100);
        ASSERT_TRUE(shown);
        auto names = shown->get("PLAYERS_NAMES").map();
        EXPECT_EQ(names->get("SOUTH").toText(), "ana");
        EXPECT_EQ(names->get("NORTH").toText(), "conquian_bot-Diego");
        EXPECT_EQ(names->get("EAST").toText(), "conquian_bot-Laura");
        EXPECT_EQ(shown->get("PLAYERS_POINTS").map()->get("NORTH").toNumber(), 30);
        EXPECT_EQ(shown->get("WINNER").toText(), c.winnerName);
        EXPECT_EQ(Register::getInstance().getBoolean("i_won_last_match"), c.won);
        EXPECT_FALSE(table->scoreboard->visible());
        if (std::string(c.room) == "RANKEADAPRO") {
            ASSERT_EQ(table->stakes().destinyCoinsToAnimate.size(), 1u);
            EXPECT_EQ(table->stakes().destinyCoinsToAnimate[0], table->getObj("avatar_game_east"));
        }
        table->matchEnd().finalScreen.reset();
    }
    ScreenHooks::set(saved);
}

/// A saved game redrawn as the engine draws it: without motion, deck, pile and boards fading in a
/// second later (a move meanwhile does not stop the fade); a card on offer from an empty deck is not
/// laid, a melded card leaves the pile, and the moving seat gets its buttons.
TEST_F(ConquianTableBehaviourTest, ARestoreRedrawsTheTableAndTheMovingSeatsButtons) {
    const std::vector<std::string> east = {"e13a10", "o13a10", "p13a10", "p05a05", "o05a05", "e02a02"};
    const std::vector<std::string> north = {"c06a06", "e06a06", "e05a05", "c03a03", "c12a09"};
    const struct {
        std::vector<std::string> deck;
        const char* current;
        const char* set;
        bool exchange;
        std::vector<std::string> pile;
        std::string buttons;
    } cases[] = {
        {{"o02a02", "c02a02"}, "SOUTH", "quiero_pasar", false, {"o04a04"}, "quiero pasar"},
        {{}, "EAST", nullptr, false, {"e07a07"}, ""},
        {{"o02a02"}, "SOUTH", nullptr, true, {"o04a04"}, "cambiar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " " + (c.set ? c.set : "-"));
        if (table && table->parentScreen()) table->close(false);
        open();
        call("enterPlayer", {"SOUTH", "ana", "av01"});
        call("enterPlayer", {"EAST", "conquian_bot-Laura", "Conquian-avBot4"});
        call("enterPlayer", {"NORTH", "conquian_bot-Diego", "Conquian-avBot7"});
        call("beginDistribution");
        call("clearLists");
        std::vector<std::string> all = {"o02a02", "c02a02", "o04a04", "e07a07", "c07a07", "p07a07"};
        for (const auto* hand : {&south, &east, &north}) all.insert(all.end(), hand->begin(), hand->end());
        call("refreshCardsInGame", {pf::toValue(all)});
        call("refreshDeckList", {pf::toValue(c.deck), "o04a04", "e07a07"});
        call("refreshHand", {"SOUTH", pf::toValue(south)});
        call("refreshMelds", {"SOUTH", pf::Value(pf::List::make()), 8, pf::Value::null()});
        call("refreshHand", {"EAST", pf::toValue(east)});
        call("refreshMelds", {"EAST", pf::Value(pf::List::make()), 6, pf::Value::null()});
        call("refreshHand", {"NORTH", pf::toValue(north)});
        // The previous card on offer was forced into NORTH's meld.
        const bool melded = !c.deck.empty();
        auto meld = pf::toValue(std::vector<std::string>{"e07a07", "c07a07", "p07a07"});
        call("refreshMelds", {"NORTH", pf::Value(melded ? pf::List::make({meld}) : pf::List::make()), 5,
                              melded ? pf::Value("e07a07") : pf::Value::null()});
        call("setNeedCambiar", {c.exchange});
        call("refreshCurrentPlayer", {c.current, pf::Value::null(), pf::Value::null(), "EAST", "o04a04",
                                      c.set ? pf::Value(c.set) : pf::Value::null()});
        call("refreshEnded");
        std::vector<std::string> pile;
        for (const auto& card : table->discardList) pile.push_back(card->value());
        EXPECT_EQ(pile, c.pile);
        EXPECT_EQ(table->deckSize, static_cast<int>(c.deck.size()));
        EXPECT_EQ(table->getCard("o04a04")->highlight5(), std::string(c.set ? c.set : "") == "quiero_pasar");
        if (std::string(c.set ? c.set : "") == "quiero_pasar") {
            // The restored offer is only marked: a pile tap takes nothing.
            const size_t before = sent("onPlayMobile").size();
            ASSERT_TRUE(tap(table->getObj("trash_hit")));
            advance(100);
            EXPECT_EQ(sent("onPlayMobile").size(), before);
            EXPECT_FALSE(table->needBuyingOnClickBoard);
        }
        if (melded) {
            EXPECT_TRUE(table->getCard("e07a07")->forzado()->visible());
        }
        EXPECT_TRUE(table->getObj("turn_owner_east")->visible());
        EXPECT_EQ(table->getObj("turn_owner_south")->visible(),
                  !c.exchange && std::string(c.current) == "SOUTH");
        for (const char* name : {"quiero", "pasar", "cambiar"})
            EXPECT_EQ(button(name) != nullptr, c.buttons.find(name) != std::string::npos) << name;
        // Nothing moves: every card stands at its place at once; the hand in the sort order.
        EXPECT_EQ(handCodes().front(), "c01a01");
        EXPECT_EQ(table->southHandList.front()->alpha(), 1);
        ASSERT_FALSE(table->deckList.empty() && table->discardList.empty());
        const auto& fading =
            table->discardList.empty() ? *table->deckList.front() : *table->discardList.front();
        advance(300);
        ASSERT_TRUE(tap(table->getObj("sort_button")));
        advance(500);
        EXPECT_EQ(fading.alpha(), 0);
        advance(1700);
        EXPECT_EQ(fading.alpha(), 1);
    }
}

/// The divider's colour: the stored felt colour, else the stake level or the festive felt.
TEST(ConquianDividerColourTest, FollowsTheFeltTheLevelAndTheSeason) {
    const struct {
        const char* stored;
        const char* type;
        const char* colour;
    } cases[] = {
        {"", "", "green"},
        {"BLUE", "", "blue"},
        {"", "RANKEADAPRO_1", "green"},
        {"", "RANKEADAPRO_4", "blue"},
        {"", "RANKEADAPRO_5", "red"},
        {"", "RANKEADAPRO_7", "black"},
        {"Halloween", "", "black"},
        {"carnaval2026", "", "black"},
        {"christmas1", "", "green"},
        {"christmas2", "", "red"},
        {"red", "RANKEADAPRO_7", "red"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConquianGameScreen::dividerColor(c.stored, c.type), c.colour) << c.stored << "/" << c.type;
}

TEST_F(ConquianTableBehaviourTest, TheDeckStyleReachesCardsFansAndMarksAndTheFeltTheDivider) {
    open();
    deal(south);
    auto divider = table->getObjAs<pf::MovieClip>("divisor1");
    ASSERT_TRUE(divider);
    EXPECT_TRUE(divider->visible());
    EXPECT_EQ(divider->currentFrameLabel(), "conquian_green");
    CosmeticChoices::setTable("CONQUIAN", "", "blue");
    table->setTableType("");
    EXPECT_EQ(divider->currentFrameLabel(), "conquian_blue");
    // A style ending in b: the backs of deck b and the style's name without the letter; a style the
    // marks have no art for shows the house back.
    const struct {
        const char* key;
        const char* back;
        const char* style;
        const char* cardStyle;
    } styles[] = {{"CHRISTMAS1b", "back_b", "CHRISTMAS1", "CHRISTMAS1"},
                  {"VEXAa", "back_a", "VEXA", "VEXA"},
                  {"NOSUCHSTYLEa", "back_a", "VEXA", ""}};
    for (const auto& st : styles) {
        table->changeCardType(st.key);
        auto back = table->getObjAs<pf::MovieClip>("hand_show_east")->getChild<pf::MovieClip>("back1");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->currentFrameLabel(), st.back) << st.key;
        EXPECT_EQ(back->getChild<pf::MovieClip>("card")->currentFrameLabel(), st.style) << st.key;
        auto mark = table->getObjAs<pf::MovieClip>("turn_owner_south");
        EXPECT_EQ(mark->currentFrameLabel(), st.back) << st.key;
        if (*st.cardStyle) {
            EXPECT_EQ(table->southHandList.front()->cardTypeRegister(), st.cardStyle) << st.key;
        }
    }
}

TEST_F(ConquianTableBehaviourTest, OnlyAUserHoldingThePassShowsTheBadge) {
    test::signIn(true);
    open();
    call("enterPlayer", {"SOUTH", DIVUUser::getInstance()->alias, "av01"});
    call("enterPlayer", {"EAST", "conquian_bot-Laura", "Conquian-avBot4"});
    EXPECT_TRUE(table->seats().getUserVip("SOUTH"));
    EXPECT_FALSE(table->seats().getUserVip("EAST"));
    auto badge = [&](const std::string& seat) {
        auto avatar = table->getObjAs<pf::DisplayObjectContainer>("avatar_hide_" + seat);
        return avatar ? avatar->getChildByName("top_left") : nullptr;
    };
    ASSERT_TRUE(badge("south"));
    EXPECT_TRUE(badge("south")->visible());
    if (auto b = badge("east")) {
        EXPECT_FALSE(b->visible());
    }
}

/// The turn timers a controller may start by name (the offline engine starts none).
class ConquianTimersTest : public ConquianTableBehaviourTest {
  protected:
    pf::MovieClipPtr light(const std::string& seat) const { return table->getPlayerLight(seat); }
    double barX(const std::string& seat) const {
        auto l = light(seat);
        auto bar = l ? l->getChild<pf::MovieClip>("bar") : nullptr;
        return bar ? bar->x() : 1e9;
    }
    bool glowing(const std::string& seat) const {
        auto avatar = table->getSeatAvatar(seat);
        auto glow = avatar ? avatar->getChildByName("glow") : nullptr;
        return glow && glow->visible();
    }
};

TEST_F(ConquianTimersTest, ASeatsBarEmptiesInItsTimeAndTheOtherSeatsGoDark) {
    open();
    deal(south);
    ASSERT_TRUE(light("EAST") && light("NORTH") && light("SOUTH"));
    call("showAllPlayerTimers");
    advance(1000);
    for (const char* seat : {"SOUTH", "EAST", "NORTH"}) EXPECT_TRUE(light(seat)->visible()) << seat;
    // A seat given in lower case is the same seat; the others' bars and glows go.
    call("showNewPlayTimeConquian", {20000, "east"});
    advance(200);
    EXPECT_FALSE(light("NORTH")->visible());
    EXPECT_FALSE(light("SOUTH")->visible());
    EXPECT_FALSE(glowing("NORTH"));
    EXPECT_TRUE(glowing("EAST"));
    EXPECT_TRUE(light("EAST")->visible());
    // Linear, from the short bar's start to its end.
    advance(10000);
    EXPECT_NEAR(barX("EAST"), -146.55 / 2, 3);
    advance(10500);
    EXPECT_NEAR(barX("EAST"), -146.55, 0.5);
}

TEST_F(ConquianTimersTest, APausedBarGoesOnHalfASecondLaterInItsRun) {
    open();
    deal(south);
    call("showNewPlayTimeConquian", {20000, "NORTH"});
    advance(5100);
    table->pausePlayTime();
    advance(3000);
    const double paused = barX("NORTH");
    EXPECT_NEAR(paused, -146.55 * 5 / 20, 3);
    call("showNewPlayTimeConquian", {20000, "NORTH"});
    advance(100);
    EXPECT_NEAR(barX("NORTH"), -146.55 * 5.6 / 20, 3);
}

TEST_F(ConquianTimersTest, AllTimersSkipPlainBotsAndTheUsersOwnStartsWithAPulse) {
    open();
    deal(south);
    call("enterPlayer", {"EAST", "bot-Max", "Conquian-avBot4"});
    call("showAllPlayerTimers");
    advance(1000);
    EXPECT_FALSE(light("EAST")->visible());
    EXPECT_TRUE(light("NORTH")->visible());
    EXPECT_EQ(table->getCurrentPlayerPosition(), "NORTH");
    // With the user's bar away, the user's start is the pulse on the picture, which starts the bar.
    light("SOUTH")->setVisible(false);
    auto avatar = table->getSeatAvatar("SOUTH");
    ASSERT_TRUE(avatar);
    const double rest = avatar->scaleX();
    call("showNewPlayTimeConquian", {20000, "SOUTH"});
    double largest = 0;
    for (int i = 0; i < 10; ++i) {
        advance(50);
        largest = std::max(largest, avatar->scaleX());
    }
    EXPECT_NEAR(largest, 2, 0.2);
    advance(500);
    EXPECT_NEAR(avatar->scaleX(), rest, 0.01);
    EXPECT_TRUE(glowing("SOUTH"));
    EXPECT_LT(barX("SOUTH"), -1);
}

TEST_F(ConquianTableBehaviourTest, ABalloonOpensInTheActionsColourThenSaysItAndClosesAgain) {
    open();
    deal(south);
    auto balloon = [&](const std::string& seat) {
        return table->getObjAs<pf::MovieClip>("action_ballon_" + seat);
    };
    auto colour = [&](const std::string& seat) {
        return balloon(seat)->getChild<pf::MovieClip>("balloonColor")->currentFrameLabel();
    };
    auto words = [&](const std::string& seat) {
        return balloon(seat)->getChild<pf::TextField>("balloonTxt")->text();
    };
    ASSERT_TRUE(balloon("east") && balloon("north"));
    call("showActionBalloon", {"pasar", "EAST"});
    call("showActionBalloon", {"forzar", "NORTH"});
    EXPECT_TRUE(balloon("east")->visible());
    EXPECT_EQ(colour("east"), "red");
    EXPECT_EQ(colour("north"), "yellow");
    // The word comes once the balloon stands open.
    EXPECT_EQ(words("east"), "");
    advance(400);
    EXPECT_EQ(balloon("east")->currentFrame(), balloon("east")->frameOfLabel("first_stop"));
    EXPECT_EQ(words("east"), table->getString("conquianPasarLabel"));
    // A seat's pay closes its open balloon before the new one opens; the others go at once.
    call("moveCardFromHandToTrash", {"EAST", "e13a10", true, false});
    EXPECT_FALSE(balloon("north")->visible());
    EXPECT_EQ(colour("east"), "red");
    advance(1000);
    EXPECT_EQ(colour("east"), "blue");
    EXPECT_EQ(words("east"), table->getString("conquianPagarLabel"));
    // A balloon that opens again keeps its last word until it stands open with the new one.
    call("showActionBalloon", {"agrupar", "NORTH"});
    EXPECT_TRUE(balloon("north")->visible());
    EXPECT_EQ(colour("north"), "green");
    EXPECT_EQ(words("north"), table->getString("conquianForzarLabel"));
    advance(400);
    EXPECT_EQ(words("north"), table->getString("conquianAgruparLabel"));
    // A new turn closes them all.
    call("hideActionBalloon");
    advance(400);
    EXPECT_FALSE(balloon("east")->visible());
}

TEST_F(ConquianTableBehaviourTest, AWaitingSetPulsesItsPassEveryTenSecondsUntilThePassIsPressed) {
    offerASetOnTheUsersTurn();
    advance(500);
    ASSERT_TRUE(button("pasar"));
    auto motion = table->actionButton("pasar")->getChild<pf::MovieClip>("button");
    // The buttons grew in and stand on their "first" frame.
    EXPECT_EQ(motion->currentFrame(), motion->frameOfLabel("first"));
    auto pulsesWithin = [&](int ms) { return pulsesWithinMs(motion, ms); };
    EXPECT_FALSE(pulsesWithin(9000));
    EXPECT_TRUE(pulsesWithin(2500));
    // Twice over (under a second), then ten seconds' rest before the next.
    EXPECT_FALSE(pulsesWithin(8000));
    EXPECT_TRUE(pulsesWithin(2000));
    // The pass is sent at once; the set plays the press and then leaves; no pulse comes again.
    advance(2500);
    ASSERT_TRUE(host.tapObject(*button("pasar")));
    advance(100);
    EXPECT_EQ(sent("onPlayMobile").back(), "onPlayMobile(PASAR_PLAY,null,null)");
    EXPECT_TRUE(button("pasar"));
    advance(600);
    EXPECT_FALSE(button("pasar"));
    table->addActionButtons();
    EXPECT_FALSE(pulsesWithin(25000));
}

TEST_F(ConquianTableBehaviourTest, APulseDueOnALaterSetPlaysOnItsPassOnlyAPassOrPayCancelsIt) {
    offerASetOnTheUsersTurn();
    advance(5000);
    // Another set comes before the pulse is due; a quiero set schedules none of its own.
    call("showActionButtons", {"quiero_pasar"});
    table->addActionButtons();
    advance(500);
    ASSERT_TRUE(button("pasar"));
    auto motion = table->actionButton("pasar")->getChild<pf::MovieClip>("button");
    auto pulsesWithin = [&](int ms) { return pulsesWithinMs(motion, ms); };
    EXPECT_TRUE(pulsesWithin(6000)) << "the first set's pulse plays on the pass of the set on the table";
    ASSERT_TRUE(host.tapObject(*button("pasar")));
    advance(700);
    call("showActionButtons", {"quiero_pasar"});
    table->addActionButtons();
    advance(100);
    ASSERT_TRUE(button("pasar"));
    motion = table->actionButton("pasar")->getChild<pf::MovieClip>("button");
    EXPECT_FALSE(pulsesWithin(25000)) << "the pass cancelled it";
}

TEST_F(ConquianTableBehaviourTest, TheStackAndThePilesCardsMoveWhenTheQueueReachesThem) {
    open();
    sendDeal(south);
    auto shownInDeck = [&] {
        int n = 0;
        for (const auto& c : table->deckList) n += c->visible() && c->parent() ? 1 : 0;
        return n;
    };
    // Built and hidden until its turn in the queue; then every tenth card of the stack shows.
    EXPECT_EQ(table->deckSize, 40);
    EXPECT_EQ(shownInDeck(), 0);
    advance(1200);
    ASSERT_EQ(table->deckList.size(), 16u);
    EXPECT_EQ(shownInDeck(), 2);
    // A card turned up while the deal is still flying waits for it, then goes to the pile.
    call("moveCardFromDeckToTrash", {"o12a09"});
    auto turned = table->getCard("o12a09");
    ASSERT_TRUE(turned);
    const auto pile = table->getObj("discard_area");
    const double startX = turned->x();
    advance(1500);
    EXPECT_EQ(turned->x(), startX);
    advance(2500);
    EXPECT_NEAR(turned->x(), pile->x(), 3);
    EXPECT_FALSE(turned->fliped());
    // Of the pile only the top two show, each square on the pile's place.
    call("moveCardFromHandToTrash", {"EAST", "e13a10", true, false});
    call("moveCardFromHandToTrash", {"NORTH", "c06a06", true, false});
    advance(1500);
    EXPECT_FALSE(turned->visible());
    EXPECT_TRUE(table->getCard("e13a10")->visible());
    EXPECT_TRUE(table->getCard("c06a06")->visible());
    for (const char* code : {"o12a09", "e13a10", "c06a06"}) EXPECT_EQ(table->getCard(code)->x(), pile->x()) << code;
}

/// The portrait table on a phone taller than the design.
class ConquianTallScreenTest : public zt::test::TableTest {
  protected:
    ConquianTallScreenTest() {
        ConquianClips::registerAll();
        ResourceBundle::portraitGames = "conquian";
    }
    ~ConquianTallScreenTest() override {
        for (auto& t : made)
            if (t->parentScreen()) t->close(false);
        ResourceBundle::portraitGames.clear();
    }
    std::shared_ptr<ConquianGameScreen> open() {
        auto t = GameScreen::make<ConquianGameScreen>("CONQUIAN", "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(t);
        made.push_back(t);
        return t;
    }
    std::vector<std::shared_ptr<ConquianGameScreen>> made;
};

TEST_F(ConquianTallScreenTest, EachSeatMovesWithItsHandAndTheRestStretchesButTheScoreboard) {
    test::signIn(true);  // no adverts: the screen's whole height is the table's
    useSize(640, 1137, false);
    auto base = open();
    useSize(640, 1600, false);
    auto tall = open();
    ASSERT_FALSE(tall->isLandscape());
    const double f = static_cast<double>(Screen::getMaxH()) / Screen::getBaseH();
    ASSERT_GT(f, 1);
    auto y = [](const std::shared_ptr<ConquianGameScreen>& t, const std::string& name) {
        return t->getObj(name)->y();
    };
    for (const char* seat : {"south", "east", "north"}) {
        const std::string s = seat;
        const double d = y(base, "hand_" + s) * (f - 1);
        for (const char* part : {"hand_", "play_area_", "avatar_game_", "action_ballon_"})
            EXPECT_NEAR(y(tall, part + s) - y(base, part + s), d, 1e-6) << part << s;
        if (s == "south") {
            EXPECT_NEAR(y(tall, "sort_button") - y(base, "sort_button"), d, 1e-6);
            EXPECT_NEAR(tall->actionButtonRefY() - base->actionButtonRefY(), d, 1e-6);
        }
    }
    for (const char* name : {"deck", "discard_area", "divisor1"})
        EXPECT_NEAR(y(tall, name), y(base, name) * f, 1e-6) << name;
}

TEST_F(ConquianTallScreenTest, WithAdvertsTheTallScreenKeepsTheLayout) {
    test::signIn(false);
    useSize(640, 1137, false);
    auto base = open();
    useSize(640, 1600, false);
    auto tall = open();
    for (const char* name : {"hand_south", "deck", "play_area_east", "hand_north"})
        EXPECT_DOUBLE_EQ(tall->getObj(name)->y(), base->getObj(name)->y()) << name;
}

}  // namespace
