// The Scala 40 table in the training room, as the user plays it by taps and drags against the engine's
// bots: the deal laid out and the hand taking taps, a card dragged within the hand and onto the discard
// pile, draws, melds and discards by taps, a whole match to its end screen, a match left mid-game
// that resumes where it was, and the guided first deal's steps.
#include <gtest/gtest.h>

#include "utils/ResourceBundle.h"

#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "../../graphics/table/TableFixture.h"
#include "Scala40TapPlayer.h"
#include "cacheta/system/CachetaFacts.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/shell/Entry.h"
#include "graphics/util/LobbySelection.h"
#include "platform/native/AnalyticsKit.h"
#include "savegame/SaveGame.h"
#include "scala40/Scala40Clips.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TutorialClips.h"
#include "scala40/system/Scala40MeldsUtils.h"
#include "scala40/system/Scala40System.h"
#include "support/TrainingSetup.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"
#include "utils/Register.h"

using namespace zt;

namespace {

class Scala40TrainingTest : public zt::test::TableTest {
  protected:
    Scala40TrainingTest() {
        Scala40Clips::registerAll();
        Scala40Facts::installWorker();
        CachetaFacts::installWorker();
        ResourceBundle::offlineGames = "scala40";
        zt::test::signIn();
        zt::test::markTutorialSeen("scala40");
        auto hooks = ScreenHooks::hooks();
        hooks.newFinalScreen = [this](Screen&, const pf::MapPtr& info) -> ScreenPtr {
            finalInfo = info;
            return std::make_shared<Screen>();
        };
        ScreenHooks::set(hooks);
    }
    ~Scala40TrainingTest() override {
        if (table && table->parentScreen()) table->close(false);
        ScreenHooks::set({});
        LobbySelection::selectedGameType.reset();
    }
    std::shared_ptr<Scala40GameScreen> openTraining(const std::string& level, bool load = false) {
        zt::test::showTrainingSetup("scala40");
        table = GameScreen::make<Scala40GameScreen>("SCALA40", "TREINO", "p1", pf::Value::null(), true, load);
        root->addScreen(table);
        if (load) return table;
        pf::DisplayObjectPtr dialog;
        for (int i = 0; i < 50 && !(dialog = table->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        if (dialog) zt::test::playTrainingLevel(dialog, level);
        return table;
    }
    /// Every card code the table shows, counted over the hands, the piles and the board.
    std::multiset<std::string> shownCodes(Scala40GameScreen& t) {
        std::multiset<std::string> codes;
        for (const auto* list :
             {&t.southHandList, &t.westHandList, &t.northHandList, &t.eastHandList, &t.discardList})
            for (const auto& c : *list) codes.insert(c->value());
        for (const auto& meld : t.meldsLocal)
            for (const auto& c : meld) codes.insert(c->value());
        return codes;
    }
    /// Plays the user's turns by taps until the end screen opens (or nothing happens for long).
    bool playToTheEnd(Scala40GameScreen& t, zt::test::Scala40TapPlayer& user, int maxSteps = 80000) {
        int idle = 0;
        for (int step = 0; step < maxSteps && !finalInfo && idle < 3000; ++step) {
            advance(100);
            if (user.act(t, host)) {
                idle = 0;
                advance(300);
            } else {
                ++idle;
            }
        }
        return finalInfo != nullptr;
    }
    /// Plays the user's turns by taps, drawing from the draw pile, up to a turn after the game's first on
    /// which the user must draw and the discard pile's top card shows.
    bool playToATurnThatMayTakeThePile(Scala40GameScreen& t, zt::test::Scala40TapPlayer& user) {
        for (int step = 0; step < 5000; ++step) {
            advance(100);
            if (zt::test::Scala40TapPlayer::ready(t) && t.buying && !t.isFirstBuy && !t.discardList.empty() &&
                zt::test::Scala40TapPlayer::shown(t.discardList.back().get()))
                return true;
            if (user.act(t, host)) advance(300);
        }
        return false;
    }
    /// Opens a training table and taps the discard pile's top card on the user's turns until the engine
    /// lets the user take it to open with (the user draws from the draw pile on the turns it refuses);
    /// the card taken.
    CardPtr takeACardToOpenWith() {
        auto& t = *openTraining("medium");
        drawer.opens = false;
        for (int turn = 0; turn < 30; ++turn) {
            if (!playToATurnThatMayTakeThePile(t, drawer)) return nullptr;
            auto top = t.discardList.back();
            host.tapObject(*top);
            advance(1500);
            if (t.engine->lastCardDraw) return top;
            drawer.act(t, host);
            advance(1000);
        }
        return nullptr;
    }
    /// Selects `card` alone by taps and taps the discard pile's top card.
    void tapOnThePile(Scala40GameScreen& t, const CardPtr& card) {
        zt::test::Scala40TapPlayer::discard(t.southHandList, t.discardList, t.getObj("discard_area"), host,
                                            card, zt::test::Scala40TapPlayer::STRIP);
        advance(2000);
    }
    static std::multiset<std::string> codesOf(const std::vector<CardPtr>& cards) {
        std::multiset<std::string> codes;
        for (const auto& c : cards) codes.insert(c->value());
        return codes;
    }
    static std::multiset<std::string> codesOf(const std::vector<std::string>& cards) {
        return {cards.begin(), cards.end()};
    }
    std::shared_ptr<Scala40GameScreen> table;
    pf::MapPtr finalInfo;
    /// The user of the tests that tap the discard pile: draws and discards by taps, never opens.
    zt::test::Scala40TapPlayer drawer;
};

TEST_F(Scala40TrainingTest, TheDealIsLaidOutAndTheHandTakesTaps) {
    auto t = openTraining("easy");
    ASSERT_TRUE(t->engine);
    EXPECT_EQ(t->engine->botLevel, 1);
    for (int i = 0; i < 100 && !t->isCardsSelectable; ++i) advance(100);
    ASSERT_TRUE(t->isCardsSelectable);
    advance(2000);
    EXPECT_EQ(t->westHandList.size(), 13u);
    EXPECT_EQ(t->northHandList.size(), 13u);
    EXPECT_EQ(t->eastHandList.size(), 13u);
    EXPECT_GE(t->southHandList.size(), 13u);
    // 108 cards: 52 dealt, one turned up, the rest in the draw pile (less what the turns drew).
    EXPECT_EQ(t->deckCount() + static_cast<int>(shownCodes(*t).size()), 108);
    // The user's hand lies face up in value order, the others' face down.
    for (size_t i = 0; i + 1 < t->southHandList.size(); ++i)
        EXPECT_LE(t->orderCard(t->southHandList[i], t->southHandList[i + 1]), 0);
    for (const auto& c : t->southHandList) EXPECT_FALSE(c->fliped());
    for (const auto& c : t->northHandList) EXPECT_TRUE(c->fliped());
    // The engine holds the hand in the table's order (the table reports it).
    const auto engineHand = t->engine->hand("SOUTH")->getCardsId();
    std::vector<std::string> shown;
    for (const auto& c : t->southHandList) shown.push_back(c->value());
    EXPECT_EQ(engineHand, shown);
    // A tap selects a card and a second tap lowers it again.
    auto card = t->southHandList.front();
    ASSERT_TRUE(zt::test::Scala40TapPlayer::tapHandCard(*t, host, card));
    EXPECT_TRUE(card->selected());
    advance(500);
    ASSERT_TRUE(zt::test::Scala40TapPlayer::tapHandCard(*t, host, card));
    EXPECT_FALSE(card->selected());
}

TEST_F(Scala40TrainingTest, TheSortButtonTurnsTheHandToSuitOrderAndBack) {
    auto t = openTraining("easy");
    for (int i = 0; i < 100 && !t->isCardsSelectable; ++i) advance(100);
    advance(2000);
    auto sort = t->getObj("sort_button");
    ASSERT_TRUE(sort && zt::test::Scala40TapPlayer::shown(sort.get()));
    // The press turns the hand, before any release.
    const pf::Point at = pf::HeadlessHost::centerOf(*sort);
    host.pointerDown(at.x, at.y);
    EXPECT_TRUE(t->orderBySuit);
    host.pointerUp(at.x, at.y);
    EXPECT_TRUE(t->orderBySuit);
    for (size_t i = 0; i + 1 < t->southHandList.size(); ++i)
        EXPECT_LE(t->southHandList[i]->value().substr(0, 3), t->southHandList[i + 1]->value().substr(0, 3));
    // Each press plays the button's animation, which comes to rest on its last frame.
    auto button = std::dynamic_pointer_cast<pf::MovieClip>(sort);
    ASSERT_TRUE(button);
    advance(100);
    EXPECT_TRUE(button->isPlaying());
    advance(1000);
    EXPECT_FALSE(button->isPlaying());
    EXPECT_EQ(button->currentFrame(), button->totalFrames());
    ASSERT_TRUE(host.tapObject(*sort));
    advance(100);
    EXPECT_TRUE(button->isPlaying());
    EXPECT_FALSE(t->orderBySuit);
    for (size_t i = 0; i + 1 < t->southHandList.size(); ++i)
        EXPECT_LE(t->orderCard(t->southHandList[i], t->southHandList[i + 1]), 0);
}

TEST_F(Scala40TrainingTest, WithTheTipsSettingOffHintsStartOffAndTheSwitchesFadeWhilePressed) {
    auto& store = Register::getInstance();
    store.setValue("SCALA40_TIPS", pf::Value(false));
    store.deleteKey("SCALA40_hintsOn");
    auto t = openTraining("easy");
    EXPECT_FALSE(t->helpEnabled);
    EXPECT_EQ(store.getValue("SCALA40_hintsOn"), pf::Value(false));
    for (int i = 0; i < 100 && !t->isCardsSelectable; ++i) advance(100);
    advance(2000);
    auto help = t->getObjAs<pf::MovieClip>("help_btn");
    ASSERT_TRUE(help && zt::test::Scala40TapPlayer::shown(help.get()));
    EXPECT_EQ(help->currentFrame(), 2);
    // A press on the switch dims it until it is let go; the tap turns the hints on and stores it.
    const pf::Rectangle box = help->getBounds(help->stage());
    host.pointerDown(box.x + box.width / 2, box.y + box.height / 2);
    advance(250);
    EXPECT_LT(help->alpha(), 0.9);
    host.pointerUp(box.x + box.width / 2, box.y + box.height / 2);
    advance(500);
    EXPECT_DOUBLE_EQ(help->alpha(), 1);
    EXPECT_TRUE(t->helpEnabled);
    EXPECT_EQ(help->currentFrame(), 1);
    EXPECT_EQ(store.getValue("SCALA40_hintsOn"), pf::Value(true));
    // The staff key shows nothing in production.
    zt::Entry::FORCE_ENV = "prod";
    host.pressKey(113);
    zt::Entry::FORCE_ENV.reset();
    advance(1000);
    EXPECT_FALSE(t->faceUpEnable);
    for (const auto& c : t->northHandList) EXPECT_TRUE(c->fliped());
}

TEST_F(Scala40TrainingTest, AResumeWithNothingSavedAsksForTheLevelAndAGameWithoutOfflinePlayHasNoEngine) {
    auto resumed = openTraining("easy", true);
    ASSERT_TRUE(resumed->engine);
    EXPECT_EQ(resumed->localSystem, resumed->engine);
    pf::DisplayObjectPtr dialog;
    for (int i = 0; i < 50 && !(dialog = resumed->guiLayer->getChildByName("BotDificultyDialog")); ++i)
        advance(100);
    EXPECT_TRUE(dialog) << "a new engine asks for the bots' level";
    resumed->close(false);
    ResourceBundle::offlineGames = "truco";
    table = GameScreen::make<Scala40GameScreen>("SCALA40", "TREINO", "p1", pf::Value::null(), true, false);
    root->addScreen(table);
    advance(2000);
    EXPECT_FALSE(table->engine);
    EXPECT_FALSE(table->localSystem);
    EXPECT_FALSE(table->guiLayer->getChildByName("BotDificultyDialog"));
}

TEST_F(Scala40TrainingTest, DragsReorderTheHandAndDiscardOntoThePile) {
    auto t = openTraining("easy");
    zt::test::Scala40TapPlayer user;
    // Play on by taps until the user has drawn on a turn of their own.
    for (int step = 0; step < 3000 && !(zt::test::Scala40TapPlayer::ready(*t) && !t->buying); ++step) {
        advance(100);
        if (zt::test::Scala40TapPlayer::ready(*t) && t->buying && user.act(*t, host)) advance(500);
    }
    ASSERT_TRUE(zt::test::Scala40TapPlayer::ready(*t) && !t->buying);
    auto drag = [&](const CardPtr& card, double toX, double toY) {
        const pf::Rectangle r = card->getBounds(card->stage());
        const double fromX = r.x + 8, fromY = r.y + r.height / 2;
        host.pointerDown(fromX, fromY);
        for (int i = 1; i <= 10; ++i) {
            host.pointerMove(fromX + (toX - fromX) * i / 10, fromY + (toY - fromY) * i / 10);
            advance(20);
        }
        advance(50);  // a frame at the end of the move, as the user holds the card there
        host.pointerUp(toX, toY);
        advance(1500);
    };
    // A card dropped left of the hand, on its row, becomes the first card; the engine keeps the order.
    auto moved = t->southHandList[t->southHandList.size() - 2];
    const pf::Rectangle first = t->southHandList.front()->getBounds(t->southHandList.front()->stage());
    drag(moved, first.x - 30, first.y + first.height / 2);
    ASSERT_EQ(t->southHandList.front(), moved);
    std::vector<std::string> shown;
    for (const auto& c : t->southHandList) shown.push_back(c->value());
    EXPECT_EQ(t->engine->hand("SOUTH")->getCardsId(), shown);
    // A card dragged onto the discard pile is discarded, whatever else is selected.
    auto thrown = t->southHandList.back();
    const std::string code = thrown->value();
    auto pile = t->getObj("discard");
    ASSERT_TRUE(pile);
    const pf::Rectangle target = pile->getBounds(pile->stage());
    drag(thrown, target.x + target.width / 2 - 20, target.y + target.height / 2);
    ASSERT_FALSE(t->discardList.empty());
    EXPECT_EQ(t->discardList.back()->value(), code);
    EXPECT_FALSE(t->getCardAtList(code, t->southHandList));
    EXPECT_EQ(t->engine->discard->getLenght(), static_cast<int>(t->discardList.size()));
}

TEST_F(Scala40TrainingTest, AWholeMatchIsPlayedByTapsToTheEndScreen) {
    auto t = openTraining("medium");
    ASSERT_TRUE(t->engine);
    auto engine = t->engine;
    EXPECT_EQ(engine->botLevel, 2);
    zt::test::Scala40TapPlayer user;
    ASSERT_TRUE(playToTheEnd(*t, user))
        << "draws " << user.draws << " discards " << user.discards << " opens " << user.openTaps
        << " engine turn " << engine->currentPlayer << " shown " << t->currentPlayerPosition << " buying "
        << t->buying << " hand " << t->southHandList.size() << " engine hand "
        << engine->hand("SOUTH")->getLenght();
    EXPECT_TRUE(engine->matchEnded);
    EXPECT_GE(user.draws, 3);
    EXPECT_GE(user.discards, 3);
    EXPECT_TRUE(t->southHandList.empty());
}

// A bot's turn waits for the table: it moves a second after the animations queued before its turn have
// played, however long they take.
TEST_F(Scala40TrainingTest, ABotMovesASecondAfterTheTablesQueuedAnimationsHavePlayed) {
    auto t = openTraining("medium");
    ASSERT_TRUE(t->engine);
    auto engine = t->engine;
    zt::test::Scala40TapPlayer user;
    user.opens = false;
    // Up to the user's discard: the change of turn to the bot is pending.
    for (int i = 0; i < 3000 && !(engine->currentPlayer == "SOUTH" && engine->nextPlayerCallScheduled); ++i) {
        advance(100);
        if (!engine->nextPlayerCallScheduled && user.act(*t, host)) advance(50);
    }
    ASSERT_TRUE(engine->nextPlayerCallScheduled);
    const auto west = engine->hand("WEST")->getLenght();
    const auto pile = engine->deck->getLenght() + engine->discard->getLenght();
    // An animation of 4 s queued on the table now.
    t->getAnimTimeline()->append(pf::Tween::delayedCall(4, [] {}));
    advance(3500);
    EXPECT_EQ(engine->currentPlayer, "WEST");
    EXPECT_FALSE(engine->botBought);
    EXPECT_EQ(engine->hand("WEST")->getLenght(), west);
    EXPECT_EQ(engine->deck->getLenght() + engine->discard->getLenght(), pile);
    advance(4000);
    EXPECT_TRUE(engine->botBought || engine->currentPlayer != "WEST");
}

// While the bots draw, the draw pile always shows a card under its count: a drawn card leaves the pile when
// the table's queue shows that draw, the pile's next card in its place. The next deal's piles come with
// their counts.
TEST_F(Scala40TrainingTest, TheDrawPileShowsACardUnderItsCountThroughTheBotsDrawsAndTheNextDealBringsItsCounts) {
    SysContainer2::rd() = Random(1);
    auto t = openTraining("easy");
    ASSERT_TRUE(t->engine);
    auto engine = t->engine;
    zt::test::Scala40TapPlayer user;
    auto* stage = t->gameScreen->stage();
    auto shown = [](const pf::DisplayObject& o) {
        for (const pf::DisplayObject* p = &o; p; p = p->parent())
            if (!p->visible() || p->alpha() <= 0.05) return false;
        return o.stage() != nullptr;
    };
    // Whether some card shows at the place of that pile.
    auto cardAt = [&](const char* place) {
        auto spot = t->getObj(place);
        const pf::Point c = spot->parent()->localToGlobal({spot->x(), spot->y()});
        return std::any_of(t->cards.begin(), t->cards.end(), [&](const CardPtr& card) {
            return card && shown(*card) && card->getBounds(stage).contains(c.x, c.y);
        });
    };
    int botDraws = 0;
    auto deck = engine->deck->getLenght();
    bool firstDeal = true, nextDealsCounts = false;
    int afterFirst = 0;
    std::string bare;
    for (int i = 0; i < 6000 && !finalInfo && bare.empty() && !nextDealsCounts && afterFirst < 400; ++i) {
        advance(100);
        if (user.act(*t, host)) advance(300);
        if (engine->currentPlayer != "SOUTH" && engine->deck->getLenght() < deck) ++botDraws;
        deck = engine->deck->getLenght();
        if (engine->matchEnded) firstDeal = false;
        auto count = t->getObj("count_back");
        // A count above 0 stands over a card. The last card drawn leaves the pile bare at 0, until the
        // discard pile's cards fly over to make the new one.
        auto number = std::dynamic_pointer_cast<pf::TextField>(t->getObj("deck_size_text"));
        const bool pileFlying = std::any_of(t->deckList.begin(), t->deckList.end(),
                                            [](const CardPtr& c) { return c && pf::Tween::isTweening(*c); });
        if (firstDeal && engine->currentPlayer != "SOUTH" && shown(*count) && number &&
            number->text() != "0" && !pileFlying && !cardAt("deck"))
            bare = "the draw pile shows " + number->text() + " over no card";
        // The next deal has come when the user's new hand is dealt; its piles show their counts.
        if (!firstDeal && ++afterFirst > 100)
            nextDealsCounts = shown(*count) && t->southHandList.size() >= 13;
    }
    EXPECT_EQ(bare, "");
    EXPECT_GT(botDraws, 3);
    // The bots' names, drawn from the same generator, make the deals depend on the tests run before: a
    // user put out at the first deal ends the match before a second one.
    if (!finalInfo) {
        EXPECT_TRUE(nextDealsCounts) << "the next deal's piles came with their counts";
    }
}

// A user who took the discard pile's top card to open with must meld it before discarding: no discard,
// the taken card's own included, goes through until it is laid.
TEST_F(Scala40TrainingTest, ACardTakenToOpenWithCannotBeDiscardedBeforeItIsLaid) {
    CardPtr taken = takeACardToOpenWith();
    ASSERT_TRUE(taken);
    auto t = table;
    auto engine = t->engine;
    const std::string code = taken->value();
    ASSERT_EQ(t->southHandList.size(), 14u);
    ASSERT_TRUE(t->getCardAtList(code, t->southHandList));
    const int deckBefore = engine->deck->getLenght();
    auto other = t->southHandList.front() == taken ? t->southHandList.back() : t->southHandList.front();
    for (const CardPtr& card : {other, taken}) {
        tapOnThePile(*t, card);
        EXPECT_EQ(t->toast().text(), ResourceBundle::get("needJustifyBuy")) << card->value();
        EXPECT_TRUE(t->getCardAtList(card->value(), t->southHandList)) << card->value();
        EXPECT_EQ(t->southHandList.size(), 14u);
        EXPECT_EQ(engine->deck->getLenght(), deckBefore);
        EXPECT_EQ(engine->lastCardDraw, std::optional<std::string>(code));
        EXPECT_EQ(engine->currentPlayer, "SOUTH");
        EXPECT_EQ(codesOf(t->southHandList), codesOf(engine->hand("SOUTH")->getCardsId()));
    }
}

// The card taken to open with is laid by taps: the cards of an opening that holds it selected, the table
// top tapped, then the open button; the user has opened and discards as usual.
TEST_F(Scala40TrainingTest, ACardTakenToOpenWithIsLaidInTheOpeningAndTheTurnGoesOn) {
    CardPtr taken = takeACardToOpenWith();
    ASSERT_TRUE(taken);
    auto t = table;
    auto engine = t->engine;
    const auto opening = Scala40System::getBestMelds(engine->hand("SOUTH")->getCardsId(), taken->value());
    ASSERT_FALSE(opening.empty());
    for (const auto& meld : opening)
        for (const auto& code : meld) {
            auto card = t->getCardAtList(code, t->southHandList);
            ASSERT_TRUE(card);
            ASSERT_TRUE(zt::test::Scala40TapPlayer::tapHandCard(*t, host, card));
            advance(200);
        }
    auto top = t->getObj("table");
    ASSERT_TRUE(top);
    const pf::Rectangle r = top->getBounds(top->stage());
    // The first tap on the table top puts the selected cards together, where the hints mark their melds
    // and the open button shows what they are worth; the open button lays them.
    host.tap(r.x + r.width / 2, r.y + r.height * 0.6);
    advance(3000);
    EXPECT_EQ(t->totalPoints, Scala40MeldsUtils::sumMeldsPoints(opening));
    auto open = t->getObj("scala40_open");
    ASSERT_TRUE(open && zt::test::Scala40TapPlayer::shown(open.get()));
    ASSERT_TRUE(host.tapObject(*open));
    advance(3000);
    EXPECT_TRUE(engine->playersAchieved40points["SOUTH"]);
    EXPECT_FALSE(engine->lastCardDraw.has_value());
    EXPECT_FALSE(t->getCardAtList(taken->value(), t->southHandList));
    tapOnThePile(*t, t->southHandList.back());
    advance(2000);
    EXPECT_NE(engine->currentPlayer, "SOUTH");
}

// A top card the user cannot open with stays on the pile: the tap says so, and the user draws from the
// draw pile and plays the turn on.
TEST_F(Scala40TrainingTest, ATopCardTheUserCannotOpenWithStaysOnThePileAndTheTurnGoesOn) {
    auto t = openTraining("medium");
    auto engine = t->engine;
    drawer.opens = false;
    bool refused = false;
    for (int turn = 0; turn < 30 && !refused; ++turn) {
        ASSERT_TRUE(playToATurnThatMayTakeThePile(*t, drawer));
        auto top = t->discardList.back();
        // A card the user could open with would have to be laid: that turn draws from the draw pile.
        auto cards = engine->hand("SOUTH")->getCardsId();
        cards.push_back(top->value());
        const auto opening = Scala40System::getBestMelds(cards, top->value());
        if (!opening.empty() && Scala40System::countPlayerPoints(opening) >= 40) {
            drawer.act(*t, host);
            advance(1000);
            continue;
        }
        host.tapObject(*top);
        advance(1500);
        ASSERT_FALSE(engine->lastCardDraw);
        refused = true;
        EXPECT_EQ(t->toast().text(), ResourceBundle::get("youCantBuyFromTrash"));
        ASSERT_FALSE(t->discardList.empty());
        EXPECT_EQ(t->discardList.back(), top);
        EXPECT_EQ(engine->discard->getTopCard()->getCardId(), top->value());
        EXPECT_EQ(t->southHandList.size(), 13u);
        EXPECT_TRUE(t->buying);
    }
    ASSERT_TRUE(refused);
    auto drawn = t->topDeckCard();
    ASSERT_TRUE(drawn && zt::test::Scala40TapPlayer::shown(drawn.get()));
    ASSERT_TRUE(host.tapObject(*drawn));
    advance(1500);
    EXPECT_EQ(t->southHandList.size(), 14u);
    tapOnThePile(*t, t->southHandList.back());
    EXPECT_NE(engine->currentPlayer, "SOUTH");
}

TEST_F(Scala40TrainingTest, OnTheUsersTurnTheTableShowsExactlyWhatTheEngineHolds) {
    auto t = openTraining("hard");
    auto engine = t->engine;
    zt::test::Scala40TapPlayer user;
    int checked = 0;
    for (int step = 0; step < 20000 && checked < 6 && !finalInfo; ++step) {
        advance(100);
        if (!zt::test::Scala40TapPlayer::ready(*t) || !t->buying || engine->currentPlayer != "SOUTH") {
            if (user.act(*t, host)) advance(300);
            continue;
        }
        ++checked;
        for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) {
            std::vector<std::string> shown;
            for (const auto& c : t->getHandList(seat)) shown.push_back(c->value());
            auto held = engine->hand(seat)->getCardsId();
            std::sort(shown.begin(), shown.end());
            std::sort(held.begin(), held.end());
            EXPECT_EQ(shown, held) << seat;
        }
        EXPECT_EQ(t->meldsLocal.size(), engine->submittedMelds.size());
        EXPECT_EQ(t->discardList.size(), static_cast<size_t>(engine->discard->getLenght()));
        EXPECT_EQ(t->deckCount(), engine->deck->getLenght());
        // Every card once: 108 in all.
        auto codes = shownCodes(*t);
        EXPECT_EQ(static_cast<int>(codes.size()) + t->deckCount(), 108);
        EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size());
        if (user.act(*t, host)) advance(300);
    }
    EXPECT_GE(checked, 6);
}

TEST_F(Scala40TrainingTest, AMatchLeftMidGameResumesWhereItWasAndPlaysOn) {
    auto t = openTraining("medium");
    zt::test::Scala40TapPlayer user;
    for (int step = 0; step < 5000 && user.discards < 2; ++step) {
        advance(100);
        if (user.act(*t, host)) advance(300);
    }
    ASSERT_EQ(user.discards, 2);
    advance(3000);
    // Only leaving the table saves the match: the turns played wrote nothing.
    EXPECT_FALSE(SaveGame::hasGameSaved("SCALA40"));
    const auto saved = t->engine;
    std::map<std::string, std::vector<std::string>> hands;
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) {
        hands[seat] = saved->hand(seat)->getCardsId();
        std::sort(hands[seat].begin(), hands[seat].end());
    }
    t->close(false);
    advance(200);
    openTraining("", true);
    ASSERT_TRUE(table->engine);
    EXPECT_NE(table->engine, saved);
    EXPECT_EQ(table->engine->botLevel, 2);
    for (int i = 0; i < 100 && !table->isCardsSelectable; ++i) advance(100);
    advance(2500);
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) {
        std::vector<std::string> ids;
        for (const auto& c : table->getHandList(seat)) ids.push_back(c->value());
        std::sort(ids.begin(), ids.end());
        auto now = table->engine->hand(seat)->getCardsId();
        std::sort(now.begin(), now.end());
        EXPECT_EQ(ids, now) << seat;
    }
    zt::test::Scala40TapPlayer resumed;
    for (int step = 0; step < 3000 && resumed.discards < 2; ++step) {
        advance(100);
        if (resumed.act(*table, host)) advance(300);
    }
    EXPECT_GE(resumed.discards, 2);
}

TEST_F(Scala40TrainingTest, ADamagedSaveIsKeptAsideTheUserToldAndANewMatchStarts) {
    const struct {
        const char* what;
        std::function<void(Scala40System&)> damage;
    } cases[] = {{"a turn seat that holds no hand", [](Scala40System& e) { e.currentPlayer = "NOWHERE"; }},
                 {"a negative turn index", [](Scala40System& e) { e.currentPlayerIndex = -3; }},
                 {"a card in two hands", [](Scala40System& e) {
                      const auto west = e.hand("WEST")->getCardsId();
                      e.hand("EAST")->addCard(e.hand("WEST")->getCardById(west.front()));
                  }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Register(SaveGame::DAMAGED_FILE).close();
        auto t = openTraining("easy");
        ASSERT_TRUE(t->engine);
        for (int i = 0; i < 100 && !t->isCardsSelectable; ++i) advance(100);
        ASSERT_TRUE(t->isCardsSelectable);
        c.damage(*t->engine);
        SaveGame::saveSystem(t->savableSystem(), "SCALA40");
        t->close(false);
        advance(200);
        if (DialogKit::msgOverlay && DialogKit::msgOverlay->parent())
            DialogKit::msgOverlay->parent()->removeChild(DialogKit::msgOverlay.get());

        openTraining("easy", true);
        advance(200);
        // The damaged save is gone from the saves and kept aside; a new match asks for its level.
        EXPECT_FALSE(SaveGame::hasGameSaved("SCALA40"));
        EXPECT_GE(Register(SaveGame::DAMAGED_FILE).size(), 1u);
        ASSERT_TRUE(DialogKit::msgOverlay && DialogKit::msgOverlay->stage());
        auto text = DialogKit::msgOverlay->textField("msg");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), Dialog::shownText(ResourceBundle::get("savedGameDamaged")));
        ASSERT_TRUE(table->engine);
        EXPECT_EQ(table->localSystem.get(), static_cast<pf::Invocable*>(table->engine.get()));
        DialogKit::msgOverlay->parent()->removeChild(DialogKit::msgOverlay.get());
        pf::DisplayObjectPtr dialog;
        for (int i = 0; i < 50 && !(dialog = table->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        ASSERT_TRUE(dialog);
        zt::test::playTrainingLevel(dialog, "easy");
        for (int i = 0; i < 100 && !table->isCardsSelectable; ++i) advance(100);
        EXPECT_TRUE(table->isCardsSelectable);
        EXPECT_EQ(table->westHandList.size(), 13u);
        table->close(false);
        advance(200);
    }
}

// ---------------------------------------------------------------------- the guided first deal

class Scala40TutorialTest : public Scala40TrainingTest {
  protected:
    /// The first training match of a user who never saw the tutorial: it starts by itself.
    std::shared_ptr<Scala40GameScreen> openGuided() {
        Register::getInstance().setValue("tutorialSCALA40", pf::Value(false));
        zt::test::showTrainingSetup("scala40");
        table = GameScreen::make<Scala40GameScreen>("SCALA40", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        return table;
    }
    bool waitFor(const std::function<bool()>& holds, int ms = 20000) {
        for (int i = 0; i < ms / 100 && !holds(); ++i) advance(100);
        return holds();
    }
    /// The overlay's next button, tapped where it shows.
    void tapNext(Scala40GameScreen& t) {
        auto button = t.tutorial().overlay().child("realButton");
        ASSERT_TRUE(button);
        ASSERT_TRUE(host.tapObject(*button));
        advance(200);
    }
    void draw(Scala40GameScreen& t) {
        ASSERT_TRUE(waitFor([&] { return zt::test::Scala40TapPlayer::ready(t) && t.buying; }));
        ASSERT_TRUE(host.tapObject(*t.topDeckCard()));
        ASSERT_TRUE(waitFor([&] { return !t.buying && t.tutorial().overlay().clip(); }));
        advance(1000);
    }
    /// The guided deal, its first draw made and its button tapped until the step on hand (10: hidden on it
    /// after the first turn's last explanation).
    std::shared_ptr<Scala40GameScreen> openGuidedAt(int step) {
        auto t = openGuided();
        EXPECT_TRUE(waitFor([&] { return t->tutorial().visible(); }));
        tapNext(*t);
        draw(*t);
        for (int i = 0; i < 20 && !HasFatalFailure() && t->tutorial().step() < step; ++i) tapNext(*t);
        EXPECT_EQ(t->tutorial().step(), step);
        return t;
    }
    /// The user plays the rest of the turn by taps (opening when the marks allow it) and discards.
    void playOutTheTurn(Scala40GameScreen& t, zt::test::Scala40TapPlayer& user) {
        const int before = user.discards;
        for (int i = 0; i < 600 && !(user.discards > before && !t.isMyTurn()); ++i) {
            advance(100);
            if (user.act(t, host)) advance(300);
        }
        ASSERT_GT(user.discards, before);
        ASSERT_FALSE(t.isMyTurn());
        advance(500);
    }
    bool isSeen() { return Register::getInstance().getValue("tutorialSCALA40").toBoolean(); }
};

TEST_F(Scala40TutorialTest, TheGuidedDealRunsItsStepsAtTheUsersTurnsToTheEnd) {
    const size_t completedBefore = pf::AnalyticsKit::instance().events("tutorial_complete").size();
    auto t = openGuided();
    ASSERT_TRUE(waitFor([&] { return t->tutorial().visible(); }));
    // No level to choose: easy bots, the user plays first, the overlay on its landscape layout.
    EXPECT_FALSE(t->guiLayer->getChildByName("BotDificultyDialog"));
    ASSERT_TRUE(t->engine);
    EXPECT_EQ(t->engine->botLevel, 1);
    EXPECT_TRUE(t->enableTutorial);
    EXPECT_EQ(t->tutorial().frame(), 1);
    EXPECT_EQ(t->currentPlayerPosition, "SOUTH");
    tapNext(*t);
    EXPECT_EQ(t->tutorial().step(), 2);
    ASSERT_NO_FATAL_FAILURE(draw(*t));
    EXPECT_EQ(t->tutorial().step(), 3);
    for (int step = 3; step < 8; ++step) ASSERT_NO_FATAL_FAILURE(tapNext(*t));
    EXPECT_EQ(t->tutorial().step(), 8);
    // Step 8 brings up the open button; step 9's button leaves the overlay hidden on step 10.
    ASSERT_NO_FATAL_FAILURE(tapNext(*t));
    EXPECT_EQ(t->tutorial().step(), 9);
    EXPECT_TRUE(zt::test::Scala40TapPlayer::shown(t->getObj("scala40_open").get()));
    ASSERT_NO_FATAL_FAILURE(tapNext(*t));
    EXPECT_EQ(t->tutorial().step(), 10);
    EXPECT_FALSE(t->tutorial().visible());
    zt::test::Scala40TapPlayer user;
    ASSERT_NO_FATAL_FAILURE(playOutTheTurn(*t, user));
    EXPECT_GT(user.openTaps, 0);
    EXPECT_EQ(t->tutorial().step(), 10);
    EXPECT_FALSE(t->tutorial().visible());
    // The bots play; at the user's next turn the last steps show.
    ASSERT_TRUE(waitFor([&] { return t->isMyTurn() && t->tutorial().visible(); }, 60000));
    EXPECT_EQ(t->tutorial().step(), 10);
    ASSERT_NO_FATAL_FAILURE(draw(*t));
    EXPECT_EQ(t->tutorial().step(), 11);
    EXPECT_FALSE(isSeen());
    ASSERT_NO_FATAL_FAILURE(tapNext(*t));
    EXPECT_FALSE(t->tutorial().overlay().onTable());
    EXPECT_FALSE(t->enableTutorial);
    EXPECT_TRUE(isSeen());
    // The table plays on as a normal one; the end of the guide was reported once.
    ASSERT_NO_FATAL_FAILURE(playOutTheTurn(*t, user));
    ASSERT_TRUE(waitFor([&] { return t->isMyTurn() && t->buying; }, 60000));
    ASSERT_NO_FATAL_FAILURE(draw(*t));
    EXPECT_FALSE(t->tutorial().overlay().onTable());
    EXPECT_EQ(pf::AnalyticsKit::instance().events("tutorial_complete").size() - completedBefore, 1u);
}

TEST_F(Scala40TutorialTest, TheButtonTakesItsPlaceHolderWhichHidesAnswersAPressAndTheMessageKeepsItsSize) {
    ResourceBundle::setUserPreferredLocale("deutsch");
    auto t = openGuided();
    ASSERT_TRUE(waitFor([&] { return t->tutorial().visible(); }));
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        const auto& overlay = t->tutorial().overlay();
        auto button = overlay.child("realButton");
        auto place = overlay.child("bg");
        auto msg = overlay.childAs<pf::TextField>("msg");
        ASSERT_TRUE(button && place && msg);
        EXPECT_FALSE(place->visible());
        EXPECT_TRUE(button->visible());
        EXPECT_DOUBLE_EQ(button->x(), place->x());
        EXPECT_DOUBLE_EQ(button->y(), place->y());
        // The message in the overlay's own type size, however long it runs in the language.
        EXPECT_EQ(msg->defaultTextFormat().size.value_or(0), 20);
        // A press dims the button for a moment; its release moves the guide on.
        const pf::Point at = pf::HeadlessHost::centerOf(*button);
        host.pointerDown(at.x, at.y);
        advance(150);
        EXPECT_LT(button->alpha(), 1);
        host.pointerUp(at.x, at.y);
        advance(400);
        EXPECT_DOUBLE_EQ(button->alpha(), 1);
        EXPECT_EQ(t->tutorial().step(), step + 1);
    }
    ResourceBundle::setUserPreferredLocale("português");
}

TEST_F(Scala40TutorialTest, TheStepOnTheMarkedMeldsPointsToTheOpenButtonWhereTheirPointsShow) {
    for (const char* language : {"english", "italiano", "español", "français", "deutsch", "português"}) {
        SCOPED_TRACE(language);
        ResourceBundle::setUserPreferredLocale(language);
        auto t = openGuided();
        ASSERT_TRUE(waitFor([&] { return t->tutorial().visible(); }));
        tapNext(*t);
        ASSERT_NO_FATAL_FAILURE(draw(*t));
        for (int step = 3; step < 6; ++step) ASSERT_NO_FATAL_FAILURE(tapNext(*t));
        ASSERT_EQ(t->tutorial().step(), 6);
        // The message sends the user to the button by its label; the marks themselves are colours.
        auto open = t->getObjAs<pf::DisplayObjectContainer>("scala40_open");
        ASSERT_TRUE(open);
        auto label = std::dynamic_pointer_cast<pf::TextField>(open->getChildByName("txt"));
        auto points = std::dynamic_pointer_cast<pf::TextField>(open->getChildByName("pts"));
        auto msg = t->tutorial().overlay().childAs<pf::TextField>("msg");
        ASSERT_TRUE(label && points && msg);
        EXPECT_NE(msg->text().find(label->text()), std::string::npos) << msg->text();
        // There the marked melds' points show, in view beside the overlay's panel.
        EXPECT_TRUE(zt::test::Scala40TapPlayer::shown(open.get()));
        EXPECT_TRUE(points->visible());
        EXPECT_GT(t->totalPoints, 0);
        EXPECT_EQ(points->text(), std::to_string(t->totalPoints) + " PTS");
        auto panel = t->tutorial().overlay().child("background");
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->getBounds(panel->root()).intersects(open->getBounds(open->root())));
        t->close(false);
        advance(100);
    }
}

TEST_F(Scala40TutorialTest, AtTheUsersNextTurnTheOverlayComesBackOnTopWhereDrawnLeavingTheHandInView) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        orientTables(landscape, "scala40");
        auto t = openGuidedAt(10);
        ASSERT_FALSE(HasFailure());
        zt::test::Scala40TapPlayer user;
        ASSERT_NO_FATAL_FAILURE(playOutTheTurn(*t, user));
        ASSERT_TRUE(waitFor([&] { return t->isMyTurn() && t->tutorial().visible(); }, 60000));
        ASSERT_FALSE(t->meldsLocal.empty());  // the user's opening, at least
        // The overlay on top of the interface layer, where its art draws it, whatever the board holds;
        // what its panel covers of the user's hand; whether it stands whole on the screen.
        auto covered = [&] {
            std::vector<std::string> under;
            auto clip = t->tutorial().overlay().clip();
            if (!clip || !clip->parent()) return std::vector<std::string>{"no overlay"};
            if (clip->parent() != t->guiLayer.get() ||
                t->guiLayer->getChildAt(t->guiLayer->numChildren() - 1) != clip)
                under.push_back("not on top of the interface layer");
            if (clip->x() != 0 || clip->y() != 0) under.push_back("moved off its drawn place");
            auto panel = t->tutorial().overlay().child("background");
            if (!panel) return std::vector<std::string>{"no panel"};
            auto* stage = panel->stage();
            const auto p = panel->getBounds(stage);
            if (p.y < 0 || p.bottom() > stage->stageHeight()) under.push_back("the screen's edge");
            for (const auto& card : t->southHandList)
                if (!p.intersection(card->getBounds(stage)).isEmpty())
                    under.push_back("hand " + card->value());
            return under;
        };
        EXPECT_EQ(covered(), std::vector<std::string>{});
        ASSERT_NO_FATAL_FAILURE(draw(*t));
        EXPECT_EQ(t->tutorial().step(), 11);
        EXPECT_EQ(covered(), std::vector<std::string>{});
        // Its button still answers where it shows.
        ASSERT_NO_FATAL_FAILURE(tapNext(*t));
        EXPECT_FALSE(t->tutorial().overlay().onTable());
        t->close(false);
        advance(100);
    }
}

TEST_F(Scala40TutorialTest, MeldsOpenedWhileTheStepOnTheOpenButtonShowsLieInViewBesideThePanel) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        orientTables(landscape, "scala40");
        auto t = openGuidedAt(9);
        ASSERT_FALSE(HasFailure());
        // The user opens with the marked melds at once, the panel still on its step.
        auto open = t->getObj("scala40_open");
        ASSERT_TRUE(open && zt::test::Scala40TapPlayer::shown(open.get()));
        ASSERT_TRUE(host.tapObject(*open));
        ASSERT_TRUE(
            waitFor([&] { return !t->meldsLocal.empty() && t->animTimeline->getChildren().empty(); }));
        ASSERT_TRUE(t->tutorial().visible());
        auto panel = t->tutorial().overlay().child("background");
        ASSERT_TRUE(panel);
        const auto p = panel->getBounds(panel->root());
        for (const auto& meld : t->meldsLocal)
            for (const auto& card : meld)
                EXPECT_TRUE(p.intersection(card->getBounds(card->root())).isEmpty()) << card->value();
        t->close(false);
        advance(100);
    }
}

TEST_F(Scala40TutorialTest, TheLessonMeetsTheSameCardsWhateverTheDealsBeforeItAndItsOpeningPlays) {
    // Whatever state the shared deal generator is in, the user draws the same card, the marked melds are
    // worth the opening the lesson speaks of, and pressing the open button lays them down. (Shuffled by
    // the shared generator, about one state in five draws a card that sorts into the marked run, as the
    // queen of hearts at state 8, and leaves the hand no opening to lay.)
    std::vector<uint32_t> seeds = {777u, 4000000000u};
    for (uint32_t seed = 1; seed <= 40; ++seed) seeds.push_back(seed);
    std::vector<std::string> firstHand;
    for (const uint32_t seed : seeds) {
        SCOPED_TRACE(seed);
        SysContainer2::rd() = Random(seed);
        auto t = openGuided();
        ASSERT_TRUE(waitFor([&] { return t->tutorial().visible(); }));
        tapNext(*t);
        ASSERT_NO_FATAL_FAILURE(draw(*t));
        for (int step = 3; step <= 8; ++step) ASSERT_NO_FATAL_FAILURE(tapNext(*t));
        ASSERT_EQ(t->tutorial().step(), 9);
        std::vector<std::string> hand;
        for (const auto& c : t->southHandList) hand.push_back(c->value());
        if (firstHand.empty()) firstHand = hand;
        EXPECT_EQ(hand, firstHand);
        EXPECT_GE(t->totalPoints, 40);
        auto open = t->getObj("scala40_open");
        ASSERT_TRUE(open && zt::test::Scala40TapPlayer::shown(open.get()));
        ASSERT_TRUE(host.tapObject(*open));
        ASSERT_TRUE(waitFor([&] { return !t->meldsLocal.empty(); }));
        EXPECT_LT(t->southHandList.size(), hand.size());
        t->close(false);
        advance(100);
    }
}

TEST_F(Scala40TutorialTest, ADiscardMovesTheOverlayOnAndHidesItUntilTheUsersNextTurn) {
    auto t = openGuided();
    ASSERT_TRUE(waitFor([&] { return t->tutorial().visible(); }));
    // A draw at step 1 moves it to step 2.
    ASSERT_NO_FATAL_FAILURE(draw(*t));
    EXPECT_EQ(t->tutorial().step(), 2);
    ASSERT_NO_FATAL_FAILURE(tapNext(*t));
    EXPECT_EQ(t->tutorial().step(), 3);
    zt::test::Scala40TapPlayer user;
    user.opens = false;
    ASSERT_NO_FATAL_FAILURE(playOutTheTurn(*t, user));
    EXPECT_EQ(t->tutorial().step(), 4);
    EXPECT_FALSE(t->tutorial().visible());
    ASSERT_TRUE(waitFor([&] { return t->isMyTurn() && t->tutorial().visible(); }, 60000));
    EXPECT_EQ(t->tutorial().step(), 4);
}

TEST_F(Scala40TutorialTest, InPortraitTheOverlayTakesTheLayoutOfTheScreenAndThePass) {
    const struct {
        bool pass;
        int height;
        int frame;
    } cases[] = {
        {true, 1600, 2 * Scala40TutorialClips::STEPS + 1},  // a tall screen of a pass holder
        {false, 1600, Scala40TutorialClips::STEPS + 1},     // a tall screen with adverts
        {false, 1137, 3 * Scala40TutorialClips::STEPS + 1},
    };
    ResourceBundle::portraitGames = "scala40";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height + (c.pass ? 10000 : 0));
        zt::test::signIn(c.pass);
        useSize(640, c.height, false);
        auto t = openGuided();
        ASSERT_TRUE(waitFor([&] { return t->tutorial().visible(); }));
        EXPECT_EQ(t->tutorial().frame(), c.frame);
        t->close(false);
        advance(100);
    }
    ResourceBundle::portraitGames.clear();
}

TEST_F(Scala40TutorialTest, TheGuidedDealSpeaksTheUsersLanguage) {
    const struct {
        const char* language;
        const char* welcome;
        const char* next;
    } cases[] = {
        {"english", "Welcome to Scala 40!", "Next"},
        {"italiano", "Benvenuto a Scala 40!", "Avanti"},
        {"español", "¡Bienvenido a Scala 40!", "Seguir"},
        {"français", "Bienvenue au Scala 40 !", "Continuer"},
        {"deutsch", "Willkommen bei Scala 40!", "Weiter"},
        {"português", "Bem-vindo ao Scala 40!", "Continuar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ResourceBundle::setUserPreferredLocale(c.language);
        auto t = openGuided();
        ASSERT_TRUE(waitFor([&] { return t->tutorial().visible(); }));
        auto msg = t->tutorial().overlay().childAs<pf::TextField>("msg");
        auto button = t->tutorial().overlay().childAs<pf::TextField>("btnText");
        ASSERT_TRUE(msg && button);
        EXPECT_EQ(msg->text().rfind(c.welcome, 0), 0u) << msg->text();
        EXPECT_EQ(button->text(), c.next);
        t->close(false);
        advance(100);
    }
}

TEST_F(Scala40TutorialTest, SkippingEndsItAtOnceAndTheNextMatchAsksForTheLevel) {
    auto t = openGuided();
    ASSERT_TRUE(waitFor([&] { return t->tutorial().visible(); }));
    auto exit = t->tutorial().overlay().child("exit");
    ASSERT_TRUE(exit);
    ASSERT_TRUE(host.tapObject(*exit));
    advance(200);
    EXPECT_FALSE(t->tutorial().overlay().onTable());
    EXPECT_FALSE(t->enableTutorial);
    EXPECT_TRUE(isSeen());
    // The deal goes on with the same hands and no overlay.
    ASSERT_NO_FATAL_FAILURE(draw(*t));
    EXPECT_EQ(t->southHandList.size(), 14u);
    EXPECT_FALSE(t->tutorial().overlay().onTable());
    t->close(false);
    table = GameScreen::make<Scala40GameScreen>("SCALA40", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    ASSERT_TRUE(
        waitFor([&] { return table->guiLayer->getChildByName("BotDificultyDialog") != nullptr; }, 5000));
    zt::test::playTrainingLevel(table->guiLayer->getChildByName("BotDificultyDialog"), "medium");
    ASSERT_TRUE(waitFor([&] { return table->isCardsSelectable; }));
    EXPECT_EQ(table->engine->botLevel, 2);
    EXPECT_FALSE(table->enableTutorial);
    EXPECT_FALSE(table->tutorial().created());
}

TEST_F(Scala40TutorialTest, TheGuidedDealCountsAsTheFirstMatchWithoutTheSetUpSoTheNextOneAsksForTheLevel) {
    Register::getInstance().setValue("tutorialSCALA40", pf::Value(false));
    Register::getInstance().deleteKey("skipBotSelectionscala40");
    LobbySelection::selectedGameType = "scala40";  // the game the lobby's tile chose
    table = GameScreen::make<Scala40GameScreen>("SCALA40", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    ASSERT_TRUE(waitFor([&] { return table->tutorial().visible(); }));
    EXPECT_TRUE(Register::getInstance().getBoolean("skipBotSelectionscala40"));
    ASSERT_TRUE(host.tapObject(*table->tutorial().overlay().child("exit")));
    advance(200);
    table->close(false);
    advance(200);
    table = GameScreen::make<Scala40GameScreen>("SCALA40", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    ASSERT_TRUE(
        waitFor([&] { return table->guiLayer->getChildByName("BotDificultyDialog") != nullptr; }, 5000));
    advance(3000);
    // The set-up shows and waits for the user's level.
    auto dialog = table->guiLayer->getChildByName("BotDificultyDialog");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->visible());
    EXPECT_FALSE(table->isCardsSelectable);
}

}  // namespace
