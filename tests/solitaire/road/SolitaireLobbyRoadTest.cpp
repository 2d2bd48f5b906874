// The solitaire table in the whole app around its deals: leaving a won deal for a fresh table (with
// the rating prompt it asks for), the staff's way to another server environment from the lobby's logo; a
// deck style and a felt chosen from the in-game menu on a running deal, and a deal laid in the deck
// style chosen on the device.
#include <gtest/gtest.h>

#include "SolitaireAppTest.h"
#include "graphics/cards/Card.h"
#include "graphics/component/ComboBox.h"
#include "graphics/matchend/cosmetics/CustomGameOverlay.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/screen/EnvPassDialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/TableText.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "solitaire/SolitaireGameScreen.h"
#include "utils/ResourceBundle.h"
#include "utils/WebViewer.h"

namespace {

using zt::SolitaireGameScreen;
using SolitaireLobbyRoadTest = zt::test::SolitaireAppTest;

std::string textOf(const pf::DisplayObjectPtr& parent, const std::string& name) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
    auto t = c ? std::dynamic_pointer_cast<pf::TextField>(c->getChildByName(name)) : nullptr;
    return t ? t->text() : "";
}

/// The first object under `in` (depth first) that `match` takes.
pf::DisplayObjectPtr findFirst(pf::DisplayObjectContainer& in,
                               const std::function<bool(const pf::DisplayObject&)>& match) {
    for (int i = 0; i < in.numChildren(); ++i) {
        auto c = in.getChildAt(i);
        if (match(*c)) return c;
        if (auto box = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(c))
            if (auto hit = findFirst(*box, match)) return hit;
    }
    return nullptr;
}
pf::DisplayObjectPtr findOfType(pf::DisplayObjectContainer& in, const std::string& type) {
    return findFirst(in, [&](const pf::DisplayObject& o) { return o.typeName() == type; });
}
pf::DisplayObjectPtr findOfName(pf::DisplayObjectContainer& in, const std::string& name) {
    return findFirst(in, [&](const pf::DisplayObject& o) { return o.name() == name; });
}

TEST_F(SolitaireLobbyRoadTest, LeavingAWonDealAsksForTheRatingDueAndOpensAFreshTableOnTheLobby) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openFromGameChoice();
    ASSERT_TRUE(table && table->engine());
    ASSERT_TRUE(startDrawOne(*table));
    run(3000);
    // The engine's end of a won deal, then the result panel's ok: the end-of-deal dialog.
    table->endGame(pf::Map::make({{"moves", 90}, {"timeElapsed", "04:37"}, {"points", 9500}, {"mode", 1}}));
    run(1500);
    ASSERT_TRUE(table->resultPanel());
    ASSERT_TRUE(host.tapObject(*table->resultPanel()->getChildByName("ok")));
    run(300);
    ASSERT_TRUE(table->endOfDealDialog());
    auto& store = zt::Register::getInstance();
    store.setValue("rating_playedGames", 3);
    store.setValue("i_won_last_match", true);
    store.deleteKey("ratedApp");
    // The leave asks for the rating: the prompt comes on the stage as the screens' current overlay...
    int asked = 0;
    const auto watch = host.stage().addEventListener(pf::Event::ADDED, [&](pf::Event& e) {
        auto* box = dynamic_cast<pf::DisplayObjectContainer*>(e.target());
        if (box && box->parent() == &host.stage() && findOfType(*box, "RatingOverlay")) ++asked;
    });
    ASSERT_TRUE(host.tapObject(*table->endOfDealDialog()->getChildByName("leave")));
    host.stage().removeEventListener(watch);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(runUntil([&] {
        auto* fresh = dynamic_cast<SolitaireGameScreen*>(active());
        return fresh && fresh != table && fresh->lobby().shown();
    }));
    // ...and the fresh table, which closes the current overlay, takes it away with it.
    EXPECT_FALSE(findOfType(host.stage(), "RatingOverlay"));
    EXPECT_FALSE(zt::Screen::co);
}

TEST_F(SolitaireLobbyRoadTest, SixPressesOnTheLogoAndTheStaffPasswordLeadToTheEnvironmentsAndARestartOnOne) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openFromGameChoice();
    ASSERT_TRUE(table && table->lobby().shown());
    int quits = 0;
    zt::Entry::quit = [&] { ++quits; };
    struct Forget {
        ~Forget() { zt::Entry::quit = nullptr; }
    } forget;
    auto logo = table->lobby().clip()->getChildByName("lobbylogo");
    ASSERT_TRUE(logo);
    const pf::Point at = pf::HeadlessHost::centerOf(*logo);
    auto press = [&] {
        host.pointerDown(at.x, at.y);
        advance(60);
        host.pointerUp(at.x, at.y);
        advance(300);
    };
    auto passwordDialog = [&]() -> std::shared_ptr<pf::DisplayObjectContainer> {
        for (int i = 0; i < host.stage().numChildren(); ++i)
            if (auto d = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(host.stage().getChildAt(i)))
                if (textOf(d, "title") == "Staff only") return d;
        return nullptr;
    };
    // Five presses, a pause of more than a second, and a sixth: no dialog.
    for (int i = 0; i < 5; ++i) press();
    advance(1200);
    press();
    EXPECT_FALSE(passwordDialog());
    // Six in a row: the staff password.
    for (int i = 0; i < 5; ++i) press();
    auto dialog = passwordDialog();
    ASSERT_TRUE(dialog);
    auto input = std::dynamic_pointer_cast<pf::TextField>(dialog->getChildByName("inputText"));
    ASSERT_TRUE(input);
    input->setText(zt::EnvPassDialog::staffPassword());
    ASSERT_TRUE(host.tapObject(*dialog->getChildByName("ok")));
    advance(100);
    auto list = table->lobby().environmentList();
    ASSERT_TRUE(list && list->stage());
    std::vector<std::string> labels;
    pf::MovieClipPtr dev;
    for (const auto& row : list->itens) {
        labels.push_back(textOf(row, "item"));
        if (labels.back() == "DEV") dev = row;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"PROD", "DEV", "HOMO", "LOCAL"}));
    ASSERT_TRUE(dev);
    ASSERT_TRUE(host.tapObject(*dev));
    run(300);
    // Stored (sealed) for the next start; signed out, and the app ends.
    EXPECT_EQ(zt::Register::getInstance().getString("ENV"), "dev");
    EXPECT_FALSE(zt::DIVUUser::getInstance());
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(list->stage());
}

TEST_F(SolitaireLobbyRoadTest, ADeckAndAFeltChosenFromTheMenuRestyleTheRunningDeal) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openFromGameChoice();
    ASSERT_TRUE(table && table->engine());
    ASSERT_TRUE(startDrawOne(*table));
    run(3000);
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    run(600);
    ASSERT_EQ(table->discardList.size(), 1u);
    const std::string before = table->getCardType();
    // A pass holder may take any felt and deck.
    zt::DIVUUser::getInstance()->setPassportUser(true);
    // The menu's entry for the game's looks.
    ASSERT_TRUE(table->menuIcon);
    ASSERT_TRUE(host.tapObject(*table->menuIcon));
    run(600);
    ASSERT_TRUE(table->menuModern);
    auto entry = table->menuModern->itemClip(zt::GameMenuModern::Item::GameConfig);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(host.tapObject(*entry));
    run(600);
    auto chooser =
        std::dynamic_pointer_cast<zt::CustomGameOverlay>(findOfType(host.stage(), "CustomGameOverlay"));
    ASSERT_TRUE(chooser);
    // The third tile: another face than the deal's (each face comes with back a and back b).
    ASSERT_GE(chooser->cards.size(), 3u);
    const std::string style = chooser->cards[2];
    ASSERT_NE(style, before);
    const std::string face = style.substr(0, style.size() - 1), back = style.substr(style.size() - 1);
    auto tile = findOfName(*chooser, "event3");
    ASSERT_TRUE(tile);
    ASSERT_TRUE(host.tapObject(*tile));
    run(600);
    EXPECT_EQ(table->getCardType(), style);
    // Every card on the table, wherever it lies, takes the style.
    std::vector<zt::CardPtr> all = table->deckList;
    all.insert(all.end(), table->discardList.begin(), table->discardList.end());
    for (const auto& [column, list] : table->cardsOnColumns) all.insert(all.end(), list.begin(), list.end());
    for (const auto& [suit, list] : table->foundations) all.insert(all.end(), list.begin(), list.end());
    ASSERT_EQ(all.size(), 52u);
    for (const auto& card : all) {
        EXPECT_EQ(card->cardTypeRegister(), face) << card->value();
        EXPECT_EQ(card->deckColor(), back) << card->value();
    }

    // The felts' tab: a blue felt (a pass holder's) turns the info bar blue.
    auto bar = std::dynamic_pointer_cast<pf::MovieClip>(table->part("bar"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->currentFrame(), 1);
    auto felts = findOfName(*chooser, "tables");
    ASSERT_TRUE(felts);
    ASSERT_TRUE(host.tapObject(*felts));
    run(600);
    ASSERT_GE(chooser->availableTables.size(), 2u);
    ASSERT_EQ(chooser->availableTables[1], "classico-blue");
    ASSERT_TRUE(host.tapObject(*findOfName(*chooser, "event2")));
    run(600);
    EXPECT_EQ(bar->currentFrame(), 2);
    // The deal goes on under its new looks.
    EXPECT_EQ(table->discardList.size(), 1u);
    EXPECT_EQ(table->getCardType(), style);
    // A change of connection closes the chooser the menu opened.
    table->reinit();
    run(600);
    EXPECT_FALSE(chooser->stage());
    EXPECT_FALSE(table->menuModern->customGame);
    EXPECT_EQ(table->getCardType(), style);
}

// A deck style chosen on this device before the player signed in: the deal's cards are made in it.
TEST_F(SolitaireLobbyRoadTest, ADealIsLaidInTheDeckStyleChosenOnTheDevice) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    zt::Register::getInstance().setValue("cardType_SOLITAIRE", "SOLITAIRE2b");
    auto* table = openFromGameChoice();
    ASSERT_TRUE(table && table->engine());
    ASSERT_TRUE(startDrawOne(*table));
    run(3000);
    std::vector<zt::CardPtr> all = table->deckList;
    for (const auto& [column, list] : table->cardsOnColumns) all.insert(all.end(), list.begin(), list.end());
    ASSERT_EQ(all.size(), 52u);
    for (const auto& card : all) EXPECT_EQ(card->cardTypeRegister(), "SOLITAIRE2") << card->value();
}

// A deal under way: each of the info bar's four figures stands under its caption, the points under
// their star.
TEST_F(SolitaireLobbyRoadTest, EveryFigureOfTheInfoBarHasItsCaptionAboveIt) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openFromGameChoice();
    ASSERT_TRUE(table && table->engine());
    ASSERT_TRUE(startDrawOne(*table));
    run(3000);
    auto bar = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->part("bar"));
    ASSERT_TRUE(bar && bar->alpha() > 0.99);
    const std::pair<const char*, const char*> figures[] = {
        {"mistakes", "mistakes_txt"}, {"timer", "time_txt"}, {"moves", "play_txt"}, {"pts", "pts_star"}};
    for (const auto& [value, caption] : figures) {
        SCOPED_TRACE(value);
        auto figure = bar->getChildByName(value);
        auto over = bar->getChildByName(caption);
        ASSERT_TRUE(figure && over);
        EXPECT_TRUE(over->visible());
        if (auto text = std::dynamic_pointer_cast<pf::TextField>(over)) {
            EXPECT_FALSE(text->text().empty());
        }
        const auto f = figure->getBounds(&host.stage()), c = over->getBounds(&host.stage());
        EXPECT_NEAR(c.x + c.width / 2, f.x + f.width / 2, 2) << caption;
        EXPECT_LE(c.y + c.height, f.y + 4) << caption;
    }
}

// The mode lobby: each mode card shows its own picture, with white card faces on its coloured
// panel (not a plain square), and the three pictures differ.
TEST_F(SolitaireLobbyRoadTest, EachModeCardShowsAPictureOfItsOwnWithCardsInIt) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openFromGameChoice();
    ASSERT_TRUE(table && table->lobby().shown());
    auto lobby = table->lobby().clip();
    std::vector<std::vector<uint32_t>> pictures;
    const std::pair<const char*, const char*> cards[] = {
        {"container1", "img1"}, {"container3", "img3"}, {"containerduel", "imgduel"}};
    for (const auto& [container, img] : cards) {
        SCOPED_TRACE(img);
        auto card = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(lobby->getChildByName(container));
        ASSERT_TRUE(card);
        auto picture = card->getChildByName(img);
        ASSERT_TRUE(picture && picture->visible());
        for (const char* other : {"img1", "img3", "imgduel"}) {
            if (std::string(other) != img) {
                EXPECT_FALSE(card->getChildByName(other)->visible()) << other;
            }
        }
        auto bmp = pf::BitmapData::create(180, 150);
        pf::Matrix at;
        at.translate(90, 120);
        bmp->draw(*picture, at);
        std::vector<uint32_t> pixels;
        int white = 0, samples = 0;
        for (int y = 0; y < 150; y += 3)
            for (int x = 0; x < 180; x += 3) {
                const uint32_t p = bmp->getPixel32(x, y);
                pixels.push_back(p);
                ++samples;
                white += (p & 0xFFFFFF) == 0xFFFFFF;
            }
        EXPECT_GT(white, samples / 10) << "no card faces on the picture";
        pictures.push_back(pixels);
    }
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[0], pictures[2]);
    EXPECT_NE(pictures[1], pictures[2]);
}

}  // namespace

namespace {

// The table's own page opener shows the address as it is given, in the lobby's one viewer.
TEST_F(SolitaireLobbyRoadTest, TheTablesPageOpensAtItsAddressAsGivenClosingTheOneOpen) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openFromGameChoice();
    ASSERT_TRUE(table);
    table->openWebViewer("http://example.org/first");
    auto first = zt::WebViewer::current();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->url(), "http://example.org/first");
    table->openWebViewer("http://example.org/news?id=3");
    auto second = zt::WebViewer::current();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->url(), "http://example.org/news?id=3");
    EXPECT_EQ(zt::BottomBar::getCurrentWebViewer(), second);
    zt::BottomBar::closeWebViewer();
    EXPECT_FALSE(zt::WebViewer::isOpen());
}

}  // namespace
