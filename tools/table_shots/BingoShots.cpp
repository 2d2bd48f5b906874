// The bingo hall's states, driven as the server drives it: the lobby with a choice pending, four
// cards in play with balls called and marks, a claim won beside one refused, the end of a round.
#include "TableShots.h"
#include "bingo/BingoCard.h"
#include "bingo/BingoClips.h"
#include "bingo/BingoGameScreen.h"
#include "graphics/chat/Chat.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/util/ExternalMovieClipsLoader.h"

namespace zt::tools {

namespace {

BingoGameScreen& hallOf(ShotContext& c) {
    return dynamic_cast<BingoGameScreen&>(c.table);
}

/// A card whose column col holds 15 col + first + r in row r, the centre free.
pf::Value card(int32_t id, int first) {
    auto card = std::make_shared<BingoCard>();
    card->bingoCardId = id;
    card->malformed = false;
    for (int r = 0; r < 5; ++r)
        for (int col = 0; col < 5; ++col)
            card->numbers[r][col] = r == 2 && col == 2 ? 0 : 15 * col + (first + 3 * r + col) % 15 + 1;
    return pf::Value(card);
}

void lobby(ShotContext& c) {
    auto& hall = hallOf(c);
    c.call("bingoGameInfo", {412, 87, 3, 5, 12500});
    // The server's answer to the price asked when the lobby showed.
    hall.lobby().setLobbyCoinsFrames(250);
    hall.lobby().setUserCoin(pf::Value(18750));
    c.advance(500);
}

/// Four cards in play after 14 balls, each called number marked on every card but the last.
void fourCards(ShotContext& c) {
    lobby(c);
    c.call("setBingoCards", {pf::Value::list({card(11, 0), card(12, 4), card(13, 8), card(14, 12)})});
    c.advance(1500);
    auto& hall = hallOf(c);
    const int balls[] = {3, 18, 34, 49, 62, 7, 22, 41, 55, 70, 11, 27, 38, 64};
    for (int n : balls) {
        c.call("numberCalled", {n});
        c.advance(450);
        for (const auto& [letter, record] : hall.cards().bingoCardsNumbers)
            if (auto cell = record->cellOf(n); cell && n != 64) hall.cards().markNumber(letter, *cell);
    }
    c.advance(2500);
}

/// The hall as the server opens it, with its extra arguments (the tutorial's flags).
std::shared_ptr<GameScreen> openHall(TableStage& stage, const pf::Value& extra = pf::Value::null()) {
    BingoClips::registerAll();
    BingoCard::registerRecord();
    return stage.open<BingoGameScreen>("BINGO", "BINGO_LEVEL_1", "p1", extra);
}

}  // namespace

TableShots bingoTableShots() {
    TableShots s;
    s.table = "bingo";
    s.open = [](TableStage& stage) { return openHall(stage); };
    s.shots = {
        {"lobby",
         "the lobby: the history, the hall's figures and the balance, four options priced 250 to 1000 with "
         "three cards chosen (the cancel button, the automatic switch), the countdown",
         [](ShotContext& c) {
             lobby(c);
             hallOf(c).lobby().cardBuyClick(3);
             hallOf(c).lobby().countdown = 24;
             c.advance(1100);
         }},
        {"four_cards",
         "four cards in play: called numbers marked in orange, the last ball big with six before it, the tip "
         "badges of the unmarked 64, the history coloured",
         fourCards},
        {"claim",
         "a claim won on card A (the winner overlay) beside a claim refused on card B (the lock with its "
         "counter, a wrong mark flagged)",
         [](ShotContext& c) {
             fourCards(c);
             auto& hall = hallOf(c);
             // B marks a number not called, then claims; A wins.
             hall.cards().markNumber("B", 25);
             hall.cards().callBingoPunitiveDelay = 5;
             hall.cards().lockCard("B");
             hall.cards().disableBingoClick("A");
             if (auto o = BingoGameScreen::partOf(hall.cards().cardClip("A"), "cardWinnerOverlay")) {
                 o->setVisible(true);
                 o->gotoAndPlay(2);
             }
             c.call("bingo", {"ana", 1, 1500});
             c.advance(1200);
         }},
        {"chat",
         "the hall's chat: lines of others with their names, the user's own on the right, an emoji, a bingo "
         "won and the winners of a round (landscape in the hall's panel, portrait in the opened chat)",
         [](ShotContext& c) {
             lobby(c);
             auto& hall = hallOf(c);
             c.call("chat", {pf::Value::list({"bia: ", "boa sorte a todos!"})});
             c.call("chat", {pf::Value::list({"ana: ", "obrigada, igualmente"})});
             c.call("chat", {pf::Value::list({"caio: ", ChatVocabulary::emojiCodes().at(3)})});
             c.call("bingo", {"bia", 1, 900});
             c.call("bingoEnded",
                    {pf::Value::list({"bia", "caio", "duda", "edu"}), pf::Value::list({900, 600, 300, 100})});
             if (auto chat = hall.chatPanel().portraitChat) {
                 chat->openChat();
                 chat->popUp();
             }
             c.advance(1500);
         }},
        {"emoji_panel",
         "landscape: the chat's emoji panel open over the lobby, the first page with the locks from 16 on "
         "and the store button below, the hall's message of a postponed round beside it in the middle "
         "column, covering no emoji; portrait keeps the app's chat panel (the lobby with the message)",
         [](ShotContext& c) {
             lobby(c);
             // The emoji art is an asset movie the app loads after its start.
             ExternalMovieClipsLoader::loadNextMovieClips();
             for (int i = 0; i < 20 && !ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::EMOJIS);
                  ++i)
                 c.advance(600);
             hallOf(c).chatPanel().openEmojiPanel();
             c.call("bingoRescheduled", {20000});
             c.advance(500);
         }},
        {"end_round",
         "the end of a round: the user's prize, five winner entries in two lines with a VIP badge, the "
         "countdown",
         [](ShotContext& c) {
             fourCards(c);
             c.call("bingoEnded", {pf::Value::list({"ana", "bia", "caio", "duda", "edu"}),
                                   pf::Value::list({1500, 900, 600, 300, 100}), pf::Value::list({"bia"})});
             c.advance(3100);
         }},
        {"long_aliases",
         "the end of a round with long aliases: each shown as it is, ending at the edge of its box",
         [](ShotContext& c) {
             fourCards(c);
             c.call("bingoEnded",
                    {pf::Value::list({"ana", "Maximiliano", "Anastácia Valentina Albuquerque de Souza",
                                      "Bartolomeu Gusmão", "WWWWWWWWWWWWWWWWWWWWWWWWWWWW"}),
                     pf::Value::list({1500, 900, 600, 300, 100}), pf::Value::list({"Bartolomeu Gusmão"})});
             c.advance(3100);
         }},
    };
    return s;
}

/// The practice round of a new player, by the taps of the user: its steps' rings round what each
/// step talks of, and the guide beside the text.
TableShots bingoTutorialShots() {
    TableShots s;
    s.table = "bingo_tutorial";
    s.open = [](TableStage& stage) { return openHall(stage, pf::Value::list({false, true})); };
    auto toChoice = [](ShotContext& c) {
        c.advance(500);
        c.tap("nextBtn");
        c.advance(700);
    };
    auto toCards = [toChoice](ShotContext& c) {
        toChoice(c);
        c.tap("card4");
        c.advance(300);
        c.tap("nextBtn");
        c.advance(3500);
    };
    s.shots = {
        {"choice", "the practice's card choice: a ring round the four options, the guide and its text",
         toChoice},
        {"cards", "the practice's four cards in play, a ring round them, the guide and its text", toCards},
        {"tray",
         "the step of the won power-up: the ring round the tray, the panel above the cards, the tray and "
         "every claim button in view",
         [toCards](ShotContext& c) {
             toCards(c);
             // The steps between are the marking of the script's balls: skipped on, the balls
             // still drawn.
             auto& tutorial = hallOf(c).tutorial();
             for (int i = 0; tutorial.step() < 20 && i < 40; ++i) {
                 tutorial.nextBingoTutorial();
                 c.advance(100);
             }
             c.advance(1000);
         }},
    };
    return s;
}

namespace {
const TableShotsRegistrar bingoPictures(TableShotsRegistrar::GAME, [] {
    return std::vector<TableShots>{bingoTableShots(), bingoTutorialShots()};
});
}  // namespace

}  // namespace zt::tools
