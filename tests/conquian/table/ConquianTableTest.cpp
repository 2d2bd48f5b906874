// The Conquián training table with its own engine: a whole game played by taps at screen positions
// (the exchange, draws, taking the offered card, melds, pays and passes) to the end-of-match screen,
// every meld on the board reading in order all the way.
#include "../../sound/FakeMixer.h"
#include "../../sound/HeardSounds.h"
#include "ConquianTableFixture.h"
#include "extension/ExtensionManager.h"
#include "platform/host/HeadlessHost.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"

using namespace zt;
using zt::test::ConquianTableTest;
using zt::test::Taps;

namespace {

TEST_F(ConquianTableTest, AWholeTrainingGameIsPlayedByTapsToTheEndOfMatchScreen) {
    SysContainer2::rd() = Random(21);
    ASSERT_NO_FATAL_FAILURE(startGame("medium"));
    auto engine = table->engine;
    Taps taps;
    ASSERT_NO_FATAL_FAILURE(playByTaps(taps, [&] { return finalInfo != nullptr; }));
    ASSERT_TRUE(finalInfo) << "draws " << taps.draws << " takes " << taps.takes << " pays " << taps.pays
                           << " engine turn " << engine->currentPlayer << " owner " << engine->turnOwner
                           << " set " << table->actionSet;
    EXPECT_GE(taps.exchanges, 1);
    EXPECT_GE(taps.draws, 1);
    EXPECT_GE(taps.passes, 1);
    EXPECT_GE(taps.melds, 1);
    EXPECT_GE(taps.pays, 1);
    EXPECT_TRUE(engine->ended());
    // The end-of-match screen gets the engine's points by seat.
    const auto points = finalInfo->get("PLAYERS_POINTS").map();
    ASSERT_TRUE(points);
    for (const auto& [seat, p] : engine->points()) EXPECT_EQ(points->get(seat).toInt(), p) << seat;
    EXPECT_EQ(finalInfo->get("PLAYERS_NAMES").map()->get("SOUTH").toText().empty(), false);
    // The user's result is booked: a win only when the user went out or held the fewest cards.
    ASSERT_TRUE(Register::getInstance().hasKey("i_won_last_match"));
    EXPECT_EQ(Register::getInstance().getValue("i_won_last_match").toBoolean(), engine->winner == "SOUTH");
}

// The first game's level is asked by the engine's own dialog: the chosen level starts the game,
// without the sound of filling a table with bots.
TEST_F(ConquianTableTest, TheFirstGamesLevelDialogStartsTheGameWithoutTheBotsSound) {
    zt::test::HeardSounds sounds;
    sounds.download({GameSoundsFiles::COMPLETE_WITH_BOTS_SFX});
    ASSERT_NO_FATAL_FAILURE(startGame("hard"));
    advance(3000);
    EXPECT_EQ(table->engine->positions.size(), 3u) << "the choice started the game";
    EXPECT_FALSE(table->guiLayer->getChildByName("BotDificultyDialog"));
    EXPECT_EQ(sounds.count(GameSoundsFiles::COMPLETE_WITH_BOTS_SFX), 2)
        << "only the two bots' own sit-down sounds";
}

// The user takes the card on offer; the meld button that comes up where the take stood answers the
// very next tap.
TEST_F(ConquianTableTest, TheMeldButtonThatComesWhereTheTakeStoodAnswersAtOnce) {
    SysContainer2::rd() = Random(21);
    ASSERT_NO_FATAL_FAILURE(startGame("medium"));
    Taps taps;
    ASSERT_NO_FATAL_FAILURE(playByTaps(taps, [&] { return button("quiero") != nullptr; }));
    ASSERT_TRUE(button("quiero"));
    auto engine = table->engine;
    auto laid = [&] {
        size_t n = 0;
        for (const auto& meld : engine->melds("SOUTH")) n += meld.size();
        return n;
    };
    const size_t before = laid();
    const pf::Point at = pf::HeadlessHost::centerOf(*button("quiero"));
    host.tap(at.x, at.y);
    advance(150);
    ASSERT_TRUE(engine->alreadyQuiero);
    ASSERT_TRUE(button("agrupar"));
    ASSERT_FALSE(table->selectedCards.empty());
    host.tap(at.x, at.y);
    advance(300);
    EXPECT_GT(laid(), before);
}

// Seed 7 has the user lay the two of clubs off below a run 3 to 6; seed 1 has a bot lay the ace of
// spades off below its run 2 to 5.
class ConquianMeldOrderTest : public ConquianTableTest, public ::testing::WithParamInterface<int> {};

TEST_P(ConquianMeldOrderTest, EveryMeldOnTheBoardReadsInOrderAtEveryMomentOfTheGame) {
    SysContainer2::rd() = Random(GetParam());
    ASSERT_NO_FATAL_FAILURE(startGame("medium"));
    Taps taps;
    size_t longest = 0;
    std::string misread;
    auto value = [](const CardPtr& c) { return c->value().substr(1, 2); };
    ASSERT_NO_FATAL_FAILURE(playByTaps(taps, [&] {
        // While the queue runs, cards fly between the hands and the boards; at rest they lie in place.
        const bool atRest = table->animTimeline->empty();
        for (const auto& [seat, melds] : table->meldsInGame)
            for (const auto& meld : melds) {
                longest = std::max(longest, meld.size());
                for (size_t i = 1; i < meld.size() && misread.empty(); ++i) {
                    const bool inOrder =
                        value(meld[i - 1]) <= value(meld[i]) && (!atRest || meld[i - 1]->x() < meld[i]->x());
                    if (!inOrder)
                        for (const auto& c : meld)
                            misread += c->value() + (c == meld.back() ? " on the board of " + seat : " ");
                }
            }
        return finalInfo != nullptr;
    }));
    EXPECT_TRUE(finalInfo);
    EXPECT_GE(longest, 4u);
    EXPECT_EQ(misread, "");
}

INSTANTIATE_TEST_SUITE_P(LaidOffBelowARun, ConquianMeldOrderTest, ::testing::Values(7, 1));

TEST_F(ConquianTableTest, AGameLeftMidwayIsRebuiltOnANewTableAndPlayedOnToItsEnd) {
    SysContainer2::rd() = Random(8);
    ASSERT_NO_FATAL_FAILURE(startGame("easy"));
    Taps taps;
    ASSERT_NO_FATAL_FAILURE(playByTaps(taps, [&] { return taps.draws >= 3 && table->canSave; }));
    ASSERT_GE(taps.draws, 3);
    const auto before = table->engine;
    const auto hands = before->hands;
    const auto melds = before->meldsInBoard;
    const auto deck = before->deck;
    // The user leaves: the table saves its engine, and a new table opens on the save.
    table->trySave();
    table->close(false);
    table = GameScreen::make<ConquianGameScreen>("CONQUIAN", "TREINO", "p1", pf::Value::null(), true, true);
    root->addScreen(table);
    ASSERT_TRUE(table->engine);
    ASSERT_NE(table->engine, before);
    EXPECT_EQ(table->engine->hands, hands);
    EXPECT_EQ(table->engine->meldsInBoard, melds);
    EXPECT_EQ(table->engine->deck, deck);
    // The players sit at their game places at once, their names on the table.
    for (const char* seat : {"south", "east", "north"}) {
        auto picture = table->getObj(std::string("avatar_hide_") + seat);
        auto spot = table->getObj(std::string("avatar_game_") + seat);
        ASSERT_TRUE(picture && spot);
        EXPECT_EQ(picture->x(), spot->x()) << seat;
        EXPECT_EQ(picture->scaleX(), spot->scaleX()) << seat;
        EXPECT_TRUE(table->getObj(std::string("nick_") + seat)->visible()) << seat;
    }
    // The redrawn deck, pile and boards fade in a second after the redraw.
    advance(500);
    ASSERT_FALSE(table->deckList.empty());
    const auto& fading = *table->deckList.front();
    EXPECT_EQ(fading.alpha(), 0);
    advance(1000);
    EXPECT_GT(fading.alpha(), 0.2);
    EXPECT_LT(fading.alpha(), 0.8);
    advance(1000);
    EXPECT_EQ(fading.alpha(), 1);
    // The table shows what the engine holds.
    EXPECT_EQ(table->southHandList.size(), hands.at("SOUTH").size());
    EXPECT_EQ(table->deckList.size(), deck.size());
    EXPECT_EQ(table->needCambiar, false);
    ASSERT_NO_FATAL_FAILURE(playByTaps(taps, [&] { return finalInfo != nullptr; }));
    const auto& e = *table->engine;
    ASSERT_TRUE(finalInfo) << "engine turn " << e.currentPlayer << " owner " << e.turnOwner << " shown "
                           << table->currentPlayerPosition << " set " << table->actionSet << " buying "
                           << table->needBuying << " offered " << e.discardCard.value_or("-") << " payer "
                           << e.currentPlayerPlay.value_or("-") << " forced "
                           << e.positionForzarPlay.value_or("-");
    EXPECT_TRUE(table->engine->ended());
}

}  // namespace
