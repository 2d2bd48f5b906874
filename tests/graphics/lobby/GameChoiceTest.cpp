// The game choice's own parts: advert tiles, the filter bar's search button and the back key.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/lobby/GameSearchScreen.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/InputManager.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "platform/host/HeadlessHost.h"
#include "platform/native/AnalyticsKit.h"
#include "utils/RateUtils.h"
#include "utils/ZTStringUtils.h"

namespace {

using zt::GameChoiceScreen;
using zt::GameType;
using zt::ResourceBundle;

class GameChoiceTest : public zt::test::RoomsTest {
  protected:
    /// The game choice drawn again with this game list.
    void drawGames(std::vector<std::string> games) {
        GameType::allGamesList = std::move(games);
        lobby()->updateGameOrder();
    }
    /// The tutorial switched on, as the remote configuration sends it; the filter bar too when asked.
    void tutorialOn(bool filterBar = false) {
        std::ofstream(native.file("remoteconfig.json"))
            << (filterBar ? R"({"SHOW_TUTORIAL_FIRST_ACCESS": "true", "COUPLES_OR_SOLO_GAME_FILTER_ENABLED": "true"})"
                          : R"({"SHOW_TUTORIAL_FIRST_ACCESS": "true"})");
    }
    void filterBarOn() {
        std::ofstream(native.file("remoteconfig.json")) << R"({"COUPLES_OR_SOLO_GAME_FILTER_ENABLED": "true"})";
    }
    static size_t events(const std::string& name) { return pf::AnalyticsKit::instance().events(name).size(); }
    std::string step() const { return lobby()->tutorial ? lobby()->tutorial->currentFrameLabel() : "closed"; }
    pf::DisplayObjectPtr tutorialPart(const std::string& name) const {
        return child(lobby()->tutorial, name);
    }
    /// Nine games, solo and couples among them: enough for the filter bar.
    static std::vector<std::string> nineGames() {
        return {"truco", "buraco", "tranca", "domino", "cacheta", "sueca", "pifpaf", "chess", "damas"};
    }
    pf::MovieClipPtr filterButton(const std::string& name) const {
        return child<pf::MovieClip>(child(lobby()->continuePlayingCard, "gameFilter"), name);
    }
    static double faceWidth(const pf::DisplayObjectPtr& tile) { return child(tile, "bg")->width(); }
    static double faceHeight(const pf::DisplayObjectPtr& tile) { return child(tile, "bg")->height(); }
};

TEST_F(GameChoiceTest, AdvertGamesStandInTheirOwnTilesAndATapOpensTheirStorePageNotARoom) {
    ASSERT_TRUE(startSignedIn());
    // The store's PC edition (the desktop's device) shows no adverts; a phone does.
    zt::Entry::googlePlayPC = false;
    drawGames({"truco", "bingo", "buraco", "pokertexas", "tranca", "domino", "cacheta", "sueca"});
    auto bingo = tile("bingo"), poker = tile("pokertexas"), truco = tile("truco");
    ASSERT_TRUE(bingo && poker && truco);
    EXPECT_EQ(GameChoiceScreen::isAdGame("bingo"), 2);
    EXPECT_EQ(textOf(bingo, "bannerTxt"), ResourceBundle::get("gameAdTextBINGO"));
    EXPECT_EQ(textOf(poker, "bannerTxt"), ResourceBundle::get("gameAdTextPOKERTEXAS"));
    EXPECT_FALSE(textOf(bingo, "bannerTxt").empty());
    // Bingo spans two columns of a row, poker two rows of a column.
    EXPECT_GT(faceWidth(bingo), 1.9 * faceWidth(truco));
    EXPECT_NEAR(faceHeight(bingo), faceHeight(truco), 1);
    EXPECT_GT(faceHeight(poker), 1.9 * faceHeight(truco));
    EXPECT_NEAR(faceWidth(poker), faceWidth(truco), 1);
    // Each logo is fitted into its own tile's width and centred on it, the tall poker tile's lower down;
    // on the wide bingo tile the banner text and the store badge stand clear of it, each side.
    for (const auto& [t, centreY] : {std::pair{bingo, 68.5}, std::pair{poker, 68.5 + 32}}) {
        auto logo = child(t, "logo");
        ASSERT_TRUE(logo);
        const auto b = logo->getBounds(t.get());
        EXPECT_NEAR(b.x + b.width / 2, faceWidth(t) / 2, 1);
        EXPECT_NEAR(b.y + b.height / 2, centreY, 1);
        EXPECT_LE(b.width, faceWidth(t) + 0.5);
        EXPECT_LE(b.height, 115.5);
    }
    const auto logo = child(bingo, "logo")->getBounds(bingo.get());
    auto banner = child<pf::TextField>(bingo, "bannerTxt");
    auto badge = child(bingo, "storeBadge");
    ASSERT_TRUE(banner && badge);
    EXPECT_LE(banner->getBounds(bingo.get()).right(), logo.x);
    EXPECT_LE(banner->textHeight(), banner->height());
    EXPECT_GE(badge->getBounds(bingo.get()).x, logo.right());

    tap(bingo);
    run(100);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find(zt::RateUtils::storeApplicationId("bingo")), std::string::npos) << opened[0];
    EXPECT_TRUE(lobby());
    EXPECT_FALSE(rooms());
    // A playable tile still opens its game (its play-now screen or its rooms).
    tap(truco);
    run(100);
    EXPECT_FALSE(lobby());
}

TEST_F(GameChoiceTest, APokerAdvertNearTheEndStillLeavesTheSlotBelowItAndCountsItForTheGrid) {
    ASSERT_TRUE(startSignedIn());
    zt::Entry::googlePlayPC = false;
    ASSERT_TRUE(zt::Screen::isLandscape());
    // Six entries with the poker advert on the second row: the empty slot under it is the seventh,
    // which reaches the threshold of seven, so the games stand in the grid, not the enlarged column.
    drawGames({"truco", "buraco", "tranca", "domino", "pokertexas", "cacheta"});
    auto truco = tile("truco");
    ASSERT_TRUE(truco);
    EXPECT_DOUBLE_EQ(truco->scaleX(), 1);
    EXPECT_NE(truco->x(), tile("buraco")->x());
}

TEST_F(GameChoiceTest, AShortListsEnlargedColumnKeepsTheWideBingoTileOnTheScreen) {
    ASSERT_TRUE(startSignedIn());
    zt::Entry::googlePlayPC = false;
    ASSERT_TRUE(zt::Screen::isLandscape());
    drawGames({"truco", "bingo", "buraco"});
    auto truco = tile("truco"), bingo = tile("bingo");
    ASSERT_TRUE(truco && bingo);
    EXPECT_NEAR(truco->scaleX(), 1.83, 0.01) << "the column's tiles are enlarged";
    for (const auto& t : {truco, bingo, tile("buraco")}) {
        const auto b = t->getBounds(&host.stage());
        EXPECT_GE(b.x, 0) << t->name();
        EXPECT_LE(b.right(), host.stage().stageWidth()) << t->name();
    }
}

TEST_F(GameChoiceTest, OneLastGameInLandscapeLeavesTheOtherPlacesOfTheCardEmpty) {
    ASSERT_TRUE(startSignedIn());
    zt::Register::getInstance().setValue("LastPlayedGames", "buraco");
    drawGames({"truco", "buraco", "tranca", "domino", "cacheta", "sueca", "pifpaf", "chess", "damas"});
    auto card = lobby()->continuePlayingCard;
    ASSERT_TRUE(card);
    auto place = [&](int i) { return child<pf::MovieClip>(card, "game" + std::to_string(i)); };
    ASSERT_TRUE(place(1) && place(2) && place(3));
    EXPECT_TRUE(child(place(1), "bgGrid")->visible());
    EXPECT_EQ(textOf(place(1), "gameNameTxt"), ResourceBundle::get("buraco"));
    // The empty places keep their look, without the pattern, and open nothing.
    for (int i : {2, 3}) {
        EXPECT_TRUE(place(i)->visible()) << i;
        EXPECT_FALSE(child(place(i), "bgGrid")->visible()) << i;
    }
    tap(place(2));
    run(100);
    EXPECT_TRUE(lobby());
}

TEST_F(GameChoiceTest, TheGridStartsBelowTheCardsOwnHeightAndTheCardsTilesKeepOnlyTheirBlink) {
    ASSERT_TRUE(startSignedIn());
    for (const char* last : {"", "buraco"}) {
        zt::Register::getInstance().setValue("LastPlayedGames", last);
        // Another order each time, so that the lobby draws again.
        auto games = nineGames();
        if (*last) std::reverse(games.begin() + 1, games.end());
        drawGames(games);
        auto card = lobby()->continuePlayingCard;
        ASSERT_TRUE(card && tile("truco")) << last;
        // Without last games the card alone sits 15 lower; the grid does not follow it.
        const double start = card->y() - (*last ? 0 : 15);
        EXPECT_DOUBLE_EQ(tile("truco")->y(), start + card->height() + 24) << last;
    }
    auto place = child<pf::MovieClip>(lobby()->continuePlayingCard, "game1");
    ASSERT_TRUE(place);
    // The card's tile has its logo on top of its parts and its face in the game's own colour.
    auto logo = place->getChildByName("logo");
    ASSERT_TRUE(logo);
    for (const char* part : {"bg", "bgGrid", "nameBar", "gameNameTxt", "newFlag"})
        if (auto p = place->getChildByName(part)) {
            EXPECT_LT(place->getChildIndex(p.get()), place->getChildIndex(logo.get())) << part;
        }
    EXPECT_EQ(child(place, "bg")->colorTransform().apply(0xFF000000) & 0xFFFFFF, GameType::getIntGameColor("buraco"));
    zt::TextTranslator::addButtonFeedback(lobby()->continuePlayingCard.get());
    EXPECT_FALSE(zt::TextTranslator::hasFeedback(*place));
}

TEST_F(GameChoiceTest, ADrawingShowsTheHeardCountsAndTheirIconsComeBackWithTheNextAnswer) {
    ASSERT_TRUE(startSignedIn());
    zt::Entry::googlePlayPC = false;
    auto answer = [&](int truco) {
        server.call("GameChoiceScreen.setUsersOnline",
                    {pf::Value(pf::Map::make({{"truco", truco}, {"bingo", 7}}))});
    };
    answer(120);
    ASSERT_TRUE(runUntil([&] { return textOf(tile("truco"), "online") == "120"; }, 3000));
    EXPECT_TRUE(child(tile("truco"), "onlinePerson")->visible());
    // The card's pill holds the total over the drawn games, a number beside its own words.
    EXPECT_EQ(textOf(child(lobby()->continuePlayingCard, "gameInfo"), "totalPlayers"),
              std::to_string(lobby()->totalPlayersOnline));
    drawGames({"truco", "bingo", "buraco", "tranca", "domino", "cacheta", "sueca", "pifpaf", "chess"});
    // A tile the map counts: its number shows, its icon waits for the next answer; the advert tile
    // the same. A game the map lacks keeps its tile as drawn.
    for (const char* game : {"truco", "bingo"}) {
        SCOPED_TRACE(game);
        EXPECT_EQ(textOf(tile(game), "online"), game == std::string("truco") ? "120" : "7");
        EXPECT_TRUE(child(tile(game), "online")->visible());
        EXPECT_FALSE(child(tile(game), "onlinePerson")->visible());
    }
    EXPECT_TRUE(child(tile("buraco"), "onlinePerson")->visible());
    // The logo stands on the tile's parts, the press blink and the flag among them; only the count
    // stays on top of it. The face takes the game's own colour.
    for (const char* game : {"truco", "buraco"}) {
        SCOPED_TRACE(game);
        EXPECT_EQ(child(tile(game), "bg")->colorTransform().apply(0xFF000000) & 0xFFFFFF,
                  GameType::getIntGameColor(game));
        auto t = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(tile(game));
        ASSERT_TRUE(t);
        auto logo = t->getChildByName("logo");
        auto count = t->getChildByName("online");
        ASSERT_TRUE(logo && count);
        EXPECT_EQ(t->getChildIndex(count.get()), t->numChildren() - 1);
        for (const char* part : {"bg", "bgGrid", "nameBar", "gameNameTxt", "feedback", "newFlag", "onlinePerson"})
            if (auto p = t->getChildByName(part)) {
                EXPECT_LT(t->getChildIndex(p.get()), t->getChildIndex(logo.get())) << part;
            }
    }
    answer(130);
    ASSERT_TRUE(runUntil([&] { return textOf(tile("truco"), "online") == "130"; }, 3000));
    EXPECT_TRUE(child(tile("truco"), "onlinePerson")->visible());
}

// Offline a game without offline play is dimmed: a press does not blink it and a tap tells that it needs
// the connection, while a playable tile blinks under the finger.
TEST_F(GameChoiceTest, OfflineADimmedTileDoesNotBlinkAndItsTapSaysItNeedsTheConnection) {
    ASSERT_TRUE(startOffline());
    ASSERT_FALSE(zt::Entry::hasOfflineMode("maumau"));
    drawGames({"truco", "maumau", "buraco", "tranca", "domino", "cacheta", "sueca", "pifpaf"});
    // The feedback layer's alpha 0.2 s into a press on the game's tile, and before it.
    auto press = [&](const std::string& game) {
        auto t = tile(game);
        auto feedback = child(t, "feedback");
        EXPECT_TRUE(feedback) << game;
        if (!feedback) return std::pair{0.0, 0.0};
        const double before = feedback->alpha();
        const auto at = pf::HeadlessHost::centerOf(*t);
        host.pointerDown(at.x, at.y);
        advance(200);
        const double during = feedback->alpha();
        host.pointerUp(at.x, at.y);
        run(500);
        return std::pair{before, during};
    };
    const auto dimmed = press("maumau");
    EXPECT_DOUBLE_EQ(dimmed.second, dimmed.first) << "no blink";
    EXPECT_TRUE(lobby());
    const std::string notice = ResourceBundle::get("youNeedInternetToPlayThisGame");
    EXPECT_TRUE(stageShows(notice));
    // The notice's button takes it away.
    std::shared_ptr<zt::Dialog> dialog;
    std::function<void(pf::DisplayObjectContainer&)> find = [&](pf::DisplayObjectContainer& c) {
        for (const auto& ch : c.children()) {
            if (auto d = std::dynamic_pointer_cast<zt::Dialog>(ch);
                d && d->visible() && d->textField("msg") && d->textField("msg")->text() == notice)
                dialog = d;
            if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(ch)) find(*cc);
        }
    };
    find(host.stage());
    ASSERT_TRUE(dialog && dialog->element("ok"));
    ASSERT_TRUE(host.tapObject(*dialog->element("ok")));
    run(500);
    EXPECT_FALSE(stageShows(notice));
    const auto playable = press("truco");
    EXPECT_GT(playable.second, playable.first) << "the blink";
    EXPECT_FALSE(lobby()) << "the game opened";
}

TEST_F(GameChoiceTest, WithThePassTheCardsTotalLeavesOutTheGamesTheGridDropsAndCountsArePlainNumbers) {
    ASSERT_TRUE(startSignedIn());
    zt::Entry::googlePlayPC = false;
    zt::Register::getInstance().setValue("play_pass", true);
    zt::Register::getInstance().setValue("LastPlayedGames", "buraco");
    drawGames({"truco", "bingo", "buraco", "pokertexas", "tranca", "domino", "cacheta", "sueca", "pifpaf"});
    ASSERT_FALSE(tile("bingo"));
    server.call("GameChoiceScreen.setUsersOnline",
                {pf::Value(pf::Map::make({{"truco", 1200}, {"bingo", 7}, {"pokertexas", 50}, {"buraco", 3}}))});
    // Counts and the total are the plain numbers, with no grouping of the locale.
    ASSERT_NE(zt::ZTStringUtils::formatInt(1200), "1200");
    ASSERT_TRUE(runUntil([&] { return textOf(tile("truco"), "online") == "1200"; }, 3000));
    EXPECT_EQ(lobby()->totalPlayersOnline, 1203);
    EXPECT_EQ(textOf(child(lobby()->continuePlayingCard, "gameInfo"), "totalPlayers"), "1203");
    drawGames({"buraco", "truco", "tranca", "domino", "cacheta", "sueca", "pifpaf", "chess", "damas"});
    EXPECT_EQ(textOf(tile("truco"), "online"), "1200");
    EXPECT_EQ(textOf(child(lobby()->continuePlayingCard, "gameInfo"), "totalPlayers"), "1203");
}

// The card's total shows whenever counts are not hidden: offline, before any count, it reads 0.
TEST_F(GameChoiceTest, TheCardsTotalShowsWithoutACountUnlessCountsAreHidden) {
    ASSERT_TRUE(startOffline());
    EXPECT_FALSE(GameChoiceScreen::onlineMap);
    auto card = lobby()->continuePlayingCard;
    ASSERT_TRUE(card);
    auto info = child(card, "gameInfo");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->visible());
    EXPECT_EQ(textOf(info, "totalPlayers"), "0");
}

TEST_F(GameChoiceTest, TheBoardGamesTilesEachShowAPictureOfTheirOwn) {
    ASSERT_TRUE(startSignedIn());
    drawGames({"chess", "damas", "trilha", "backgammon", "ludo", "truco", "domino", "sueca"});
    // The picture beside the name, drawn alone: the badge's colour, which differs anyway, left out.
    auto picture = [&](const std::string& game) {
        auto logo = child<pf::DisplayObjectContainer>(tile(game), "logo");
        EXPECT_TRUE(logo && logo->numChildren() > 0) << game;
        std::vector<uint32_t> pixels;
        if (!logo || logo->numChildren() == 0) return pixels;
        auto art = logo->getChildAt(0);
        auto bmp = pf::BitmapData::create(140, 140);
        pf::Matrix at;
        at.translate(70, 70);
        bmp->draw(*art, at);
        for (int y = 0; y < 140; y += 4)
            for (int x = 0; x < 140; x += 4) pixels.push_back(bmp->getPixel32(x, y));
        return pixels;
    };
    const std::vector<std::string> games = {"chess", "damas", "trilha", "backgammon", "ludo", "truco"};
    std::vector<std::vector<uint32_t>> pictures;
    for (const auto& g : games) pictures.push_back(picture(g));
    for (size_t i = 0; i < games.size(); ++i)
        for (size_t j = i + 1; j < games.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << games[i] << " and " << games[j];
}

// Each notch of the wheel flicks the games from where they are: notches far apart add up, notches in
// quick succession start from a list still gliding and go less far.
TEST_F(GameChoiceTest, EachWheelNotchFlicksTheGamesFromWhereTheyAre) {
    ASSERT_TRUE(startOffline());
    run(500);
    auto content = lobby()->panelContent();
    ASSERT_TRUE(content);
    // The wheel turned over the middle of the list, as the window hands it on: one unit a notch.
    auto wheel = [&](int notches, int64_t gapMs) {
        for (int i = 0; i < std::abs(notches); ++i) {
            host.stage().input().wheel(560, 400, notches < 0 ? -1 : 1);
            advance(gapMs);
        }
        run(2000);
        return content->y();
    };
    EXPECT_EQ(content->y(), 0);
    const double one = -wheel(-1, 0);
    EXPECT_GT(one, 40);
    EXPECT_LT(one, 120);
    EXPECT_NEAR(wheel(-2, 2000), -3 * one, 2);
    const double before = content->y();
    const double quick = before - wheel(-4, 40);
    EXPECT_GT(quick, one);
    EXPECT_LT(quick, 4 * one - one / 2);
    // At the top the wheel up goes no further.
    EXPECT_NEAR(wheel(20, 2000), 0, 1);
}

// The shell's check after a sign-in fits the upright list to the pass the user holds now; the balance
// is left to those that change it, so nothing is asked of the server, even with its cache run out.
TEST_F(GameChoiceTest, ThePassCheckFitsTheUprightListToThePassAndAsksNoBalance) {
    ASSERT_TRUE(startSignedIn());
    host.resize(640, 1137);
    zt::StageMetrics::stageWidth = 640;
    zt::StageMetrics::stageHeight = 1137;
    zt::DesignSpace::setLandscape(false);
    zt::Entry::getInstance()->changeOri();
    run(1500);
    ASSERT_TRUE(lobby() && lobby()->dragPanel());
    const double beyond = std::max(0, zt::Screen::getMaxH() - 1137);
    EXPECT_DOUBLE_EQ(lobby()->dragPanel()->panelBounds().height, 900 + beyond);
    // The balance's 60 s cache runs out while the connection stays alive.
    for (int waited = 0; waited < 62000; waited += 2000) {
        server.sendHeartBeat();
        run(2000);
    }
    const size_t balances = server.callsOf("MobileLoginHandler.getUserCoins").size();
    zt::DIVUUser::getInstance()->setPassportUser(true);
    zt::Entry::getInstance()->onLoginOk();
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_DOUBLE_EQ(lobby()->dragPanel()->panelBounds().height, 1000 + beyond);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getUserCoins").size(), balances);
    zt::DesignSpace::setLandscape(true);
}

// The bar stands on the card without the filter flag too, as the production configuration has it.
TEST_F(GameChoiceTest, TheFilterBarsSearchButtonOpensTheFindAGameScreenAndTheBackKeyReturns) {
    ASSERT_TRUE(startSignedIn());
    ASSERT_NE(lobby()->gamesToShow, 2) << "the filter flag is off";
    auto filter = child(lobby()->continuePlayingCard, "gameFilter");
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->visible());
    auto search = child(filter, "searchBtn");
    ASSERT_TRUE(search);
    ASSERT_TRUE(host.tapObject(*search));
    run(100);
    auto* found = dynamic_cast<zt::GameSearchScreen*>(active());
    ASSERT_TRUE(found);
    found->goBack();
    run(100);
    EXPECT_TRUE(lobby());
}

// In every language of the app, each game's name and each filter's title stand whole inside their
// fields, both ways up.
TEST_F(GameChoiceTest, EveryGameNameAndFilterTitleFitsItsFieldInEveryLanguage) {
    ASSERT_TRUE(startSignedIn());
    std::vector<std::string> all = GameType::allGamesList;
    auto fits = [](const pf::DisplayObjectPtr& holder, const std::string& name, const std::string& where) {
        auto field = child<pf::TextField>(holder, name);
        if (!field || field->text().empty()) return;
        EXPECT_LE(field->textWidth() + 4, field->width()) << where << ": " << field->text();
        EXPECT_EQ(field->numLines(), 1) << where << ": " << field->text();
        EXPECT_LE(field->textHeight() + 4, field->height()) << where << ": " << field->text();
    };
    for (const bool upright : {false, true}) {
        host.resize(upright ? 640 : 1137, upright ? 1137 : 640);
        zt::StageMetrics::stageWidth = upright ? 640 : 1137;
        zt::StageMetrics::stageHeight = upright ? 1137 : 640;
        zt::DesignSpace::setLandscape(!upright);
        for (const auto& label : ResourceBundle::availableLangsLabel()) {
            ResourceBundle::setUserPreferredLocale(label);
            drawGames(all);
            run(500);
            const std::string where = label + (upright ? " upright" : " landscape");
            for (const auto& game : all)
                if (auto t = tile(game)) fits(t, "gameNameTxt", where);
            for (const char* b : {"allFilter", "doubleFilter", "singleFilter"})
                if (auto button = filterButton(b)) fits(button, "title", where);
            GameType::allGamesList = {};
            lobby()->updateGameOrder();
        }
    }
    GameType::allGamesList = all;
    zt::DesignSpace::setLandscape(true);
}

TEST_F(GameChoiceTest, TheBackKeyClosesThePlayerSearchBeforeAskingToLeaveTheApp) {
    ASSERT_TRUE(startSignedIn());
    auto search = std::make_shared<zt::SearchScreen>();
    host.stage().addChild(search);
    ASSERT_EQ(zt::SearchScreen::currentInstance, search.get());
    lobby()->goBack();
    run(100);
    EXPECT_FALSE(search->parent());
    EXPECT_FALSE(lobby()->optionDialogMc && lobby()->optionDialogMc->parent());
    lobby()->goBack();
    run(100);
    EXPECT_TRUE(lobby()->optionDialogMc && lobby()->optionDialogMc->parent());
}

TEST_F(GameChoiceTest, ANewUsersFirstLobbyWalksTheTutorialAndAGameTapCompletesItWithoutStoringIt) {
    tutorialOn();
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(runUntil([&] { return lobby()->tutorial != nullptr; }, 3000));
    EXPECT_EQ(step(), "bemVindo");
    EXPECT_EQ(events("tutorial_app_begin"), 1u);
    EXPECT_EQ(textOf(lobby()->tutorial, "title"), ResourceBundle::get("firstAccessTutorialTitle1"));
    EXPECT_EQ(textOf(lobby()->tutorial, "btnText"), ResourceBundle::get("next"));
    tap(tutorialPart("bg"));
    EXPECT_EQ(step(), "progresso");
    EXPECT_EQ(textOf(lobby()->tutorial, "description"), ResourceBundle::get("firstAccessTutorialDesc2"));
    // Without the pairs-or-single filter the choose-a-game step follows.
    tap(tutorialPart("bg"));
    ASSERT_EQ(step(), "escolhaJogo");
    auto dialog = child<pf::MovieClip>(lobby()->tutorial, "selectGameDialog");
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(tutorialPart("bg"));
    // Read, it fades away but stays open until a game is chosen.
    run(5600);
    ASSERT_TRUE(lobby()->tutorial);
    EXPECT_EQ(textOf(dialog, "selectGameText"), ResourceBundle::get("firstAccessTutorialGameSelect"));
    EXPECT_FALSE(lobby()->tutorial->visible());
    tap(tile("truco"));
    run(100);
    EXPECT_EQ(events("tutorial_app_complete"), 1u);
    EXPECT_EQ(events("tutorial_app_skip"), 0u);
    EXPECT_FALSE(zt::Register::getInstance().hasKey("first_access_tutorial"));
}

TEST_F(GameChoiceTest, ASkippedTutorialIsStoredAndNotShownAgain) {
    tutorialOn();
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(runUntil([&] { return lobby()->tutorial != nullptr; }, 3000));
    tap(tutorialPart("exit"));
    EXPECT_FALSE(lobby()->tutorial);
    EXPECT_EQ(events("tutorial_app_skip"), 1u);
    EXPECT_TRUE(zt::Register::getInstance().getBoolean("first_access_tutorial"));
    lobby()->reinit();
    run(100);
    EXPECT_FALSE(lobby()->tutorial);
    EXPECT_EQ(events("tutorial_app_begin"), 1u);
}

// A dropped connection builds the game choice again: the new one opens the tutorial from its start.
TEST_F(GameChoiceTest, AGameChoiceBuiltAgainOpensTheTutorialFromItsStart) {
    tutorialOn();
    start();
    ASSERT_TRUE(runUntil([&] { return lobbyShown() && lobby()->tutorial != nullptr; }, 40000));
    tap(tutorialPart("bg"));
    ASSERT_EQ(step(), "progresso");
    // Held weakly, the first game choice keeps its storage: the one built again cannot be made at
    // its address and pass for it.
    const std::weak_ptr<zt::Screen> first = lobby()->self();
    server.dropClient();
    ASSERT_TRUE(runUntil(
        [&] { return zt::Entry::offlineMode && lobbyShown() && lobby() != first.lock().get(); }, 10000));
    run(500);
    ASSERT_TRUE(lobby()->tutorial);
    EXPECT_EQ(step(), "bemVindo");
    EXPECT_GE(events("tutorial_app_begin"), 2u);
    tap(tutorialPart("exit"));
    EXPECT_FALSE(lobby()->tutorial);
    EXPECT_EQ(events("tutorial_app_skip"), 1u);
}

TEST_F(GameChoiceTest, TurningThePhoneOpensTheHeldNextStepAsACompletionAndANewBegin) {
    tutorialOn();
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(runUntil([&] { return lobby()->tutorial != nullptr; }, 3000));
    tap(tutorialPart("bg"));
    ASSERT_EQ(step(), "progresso");
    const auto before = lobby()->tutorial;
    // The phone turns to portrait.
    host.resize(640, 1137);
    zt::StageMetrics::stageWidth = 640;
    zt::StageMetrics::stageHeight = 1137;
    zt::DesignSpace::setLandscape(false);
    zt::Entry::getInstance()->changeOri();
    run(1500);
    ASSERT_TRUE(lobby()->tutorial);
    EXPECT_NE(lobby()->tutorial, before);
    // The redraw opens the step that was to come next: without the filter, the choose-a-game step.
    EXPECT_EQ(step(), "escolhaJogo");
    // The drawing opens the choose-a-game step afresh, and the check after it opens it once more.
    EXPECT_EQ(events("tutorial_app_begin"), 3u);
    EXPECT_EQ(events("tutorial_app_complete"), 2u);
    EXPECT_EQ(events("tutorial_app_skip"), 0u);
    zt::DesignSpace::setLandscape(true);
}

TEST_F(GameChoiceTest, OnceAUserIsKnownTheTutorialIsNotShownAgain) {
    tutorialOn();
    ASSERT_TRUE(startSignedIn());
    if (lobby()->tutorial) lobby()->exitTutorial();
    lobby()->reinit();
    run(100);
    EXPECT_FALSE(lobby()->tutorial);
    EXPECT_TRUE(zt::Register::getInstance().getBoolean("first_access_tutorial"));
}

TEST_F(GameChoiceTest, TheTutorialIsOffUnlessTheRemoteConfigurationSwitchesItOn) {
    ASSERT_TRUE(startOffline());
    run(500);
    EXPECT_FALSE(GameChoiceScreen::tutorialEnabled());
    EXPECT_FALSE(lobby()->tutorial);
    EXPECT_EQ(events("tutorial_app_begin"), 0u);
}

TEST_F(GameChoiceTest, AFilterAtTheChooseAGameStepOpensItAgainWithTheBubbleAtItsEnd) {
    tutorialOn();
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(runUntil([&] { return lobby()->tutorial != nullptr; }, 3000));
    lobby()->showTutorial("escolhaJogo");
    lobby()->applyFilter("couples");
    run(400);
    ASSERT_EQ(step(), "escolhaJogo");
    EXPECT_TRUE(lobby()->filteredGamesWhileTutorial);
    EXPECT_EQ(child<pf::MovieClip>(lobby()->tutorial, "selectGameDialog")->currentFrameLabel(), "final");
    // The bubble's tap is a skip.
    tap(tutorialPart("selectGameDialog"));
    EXPECT_FALSE(lobby()->tutorial);
    EXPECT_EQ(events("tutorial_app_skip"), 1u);
}

// The pairs step dims the page: a drawing under it (a new game order) moves on to the step it leads to.
TEST_F(GameChoiceTest, ADrawingWhileThePairsStepShowsMovesOnToTheChooseAGameStepAtItsEnd) {
    tutorialOn(true);
    start();
    ASSERT_TRUE(runUntil([&] { return lobbyShown() && lobby()->tutorial != nullptr; }, 40000));
    drawGames(nineGames());
    if (step() != "bemVindo") lobby()->showTutorial("bemVindo");
    ASSERT_TRUE(tapWhereHit(tutorialPart("bg")));
    ASSERT_EQ(step(), "progresso");
    ASSERT_TRUE(tapWhereHit(tutorialPart("bg")));
    ASSERT_EQ(step(), "duplasOuIndividual");
    EXPECT_FALSE(tapWhereHit(filterButton("doubleFilter")));
    drawGames({"cacheta", "truco", "buraco", "tranca", "domino", "sueca", "pifpaf", "chess", "damas"});
    ASSERT_EQ(step(), "escolhaJogo");
    EXPECT_EQ(child<pf::MovieClip>(lobby()->tutorial, "selectGameDialog")->currentFrameLabel(), "final");
}

TEST_F(GameChoiceTest, UnderAFilterANewGameOrderDrawsTheFullListAndTheCardKeepsTheLastAnswersTotal) {
    filterBarOn();
    ASSERT_TRUE(startSignedIn());
    drawGames(nineGames());
    server.call("GameChoiceScreen.setUsersOnline",
                {pf::Value(pf::Map::make({{"truco", 120}, {"cacheta", 30}, {"sueca", 5}}))});
    ASSERT_TRUE(runUntil([&] { return textOf(tile("truco"), "online") == "120"; }, 3000));
    auto total = [&] { return textOf(child(lobby()->continuePlayingCard, "gameInfo"), "totalPlayers"); };
    EXPECT_EQ(total(), zt::ZTStringUtils::formatInt(155));
    ASSERT_TRUE(tapWhereHit(filterButton("doubleFilter")));
    ASSERT_TRUE(runUntil([&] { return !tile("cacheta") && tile("truco"); }, 1000));
    // The total is the last answer's until the next one comes.
    EXPECT_EQ(total(), zt::ZTStringUtils::formatInt(155));
    EXPECT_EQ(filterButton("doubleFilter")->currentFrame(), 2);
    // The same order again, with the couples drawn: the full list comes back, its filter in force.
    lobby()->updateGameOrder();
    EXPECT_EQ(lobby()->gameTypes, GameType::allGamesList);
    EXPECT_TRUE(tile("cacheta"));
    EXPECT_EQ(filterButton("allFilter")->currentFrame(), 2);
    EXPECT_EQ(filterButton("doubleFilter")->currentFrame(), 1);
}

TEST_F(GameChoiceTest, BehindTheSplashTheTilesComeAFewATurnAndTheRestAsTheSplashGoes) {
    storeAccount("ana", "segredo");
    acceptLogin("ana", "segredo");
    start();
    // The tiles the panel holds now, by game.
    auto tiles = [&] {
        std::vector<pf::DisplayObjectPtr> out;
        auto* l = lobby();
        if (!l || !l->panelContent()) return out;
        for (const auto& g : l->gameTypes)
            if (auto t = l->panelContent()->getChildByName(g)) out.push_back(t);
        return out;
    };
    size_t most = 0, fewestBehindSplash = SIZE_MAX, mostAtOnce = 0, before = 0;
    bool shownEarly = false;
    for (int64_t t = 0; t < 40000 && !(zt::DIVUUser::isLogged() && lobbyShown()); t += 16) {
        advance(16);
        ml.loop.pumpIo(1);
        const size_t now = tiles().size();
        if (lobby() && zt::Entry::splashOnScreen) fewestBehindSplash = std::min(fewestBehindSplash, now);
        if (lobby() && !zt::Entry::splashOnScreen && now < lobby()->gameTypes.size()) shownEarly = true;
        if (now > before && zt::Entry::splashOnScreen) mostAtOnce = std::max(mostAtOnce, now - before);
        before = now;
        most = std::max(most, now);
    }
    ASSERT_TRUE(zt::DIVUUser::isLogged() && lobbyShown());
    // The game choice stood behind the splash without its tiles, then got them a few a turn, and the
    // rest at once when the splash went: the user never saw it with tiles missing.
    EXPECT_EQ(fewestBehindSplash, 0u);
    EXPECT_GT(most, 6u);
    EXPECT_LE(mostAtOnce, 6u);
    EXPECT_FALSE(shownEarly);
    // The same tiles, parts and places as a drawing made all at once.
    auto describe = [&] {
        std::vector<std::string> out;
        for (const auto& t : tiles()) {
            auto* c = dynamic_cast<pf::DisplayObjectContainer*>(t.get());
            std::string line = t->name() + " " + std::to_string(t->x()) + "," + std::to_string(t->y()) +
                               " x" + std::to_string(t->scaleX());
            for (int i = 0; c && i < c->numChildren(); ++i) {
                auto part = c->getChildAt(i);
                line += " " + part->name() + (part->visible() ? "" : "(hidden)");
            }
            out.push_back(line);
        }
        return out;
    };
    const auto inTurns = describe();
    EXPECT_EQ(inTurns.size(), lobby()->gameTypes.size());
    lobby()->reinit();
    EXPECT_EQ(describe(), inTurns);
}

// A count answer that comes while the tiles behind the splash are still being made reaches every tile
// of the finished grid: each shows its number and its person icon, as after a drawing made at once.
TEST_F(GameChoiceTest, ACountAnswerWhileTheTilesAreStillBeingMadeReachesEveryTile) {
    storeAccount("ana", "segredo");
    acceptLogin("ana", "segredo");
    start();
    // The tiles of the games the grid draws, made so far.
    size_t made = 0, planned = 0;
    auto count = [&] {
        made = planned = 0;
        auto* l = lobby();
        if (!l || !l->panelContent()) return false;
        for (const auto& g : l->gameTypes) {
            ++planned;
            if (l->panelContent()->getChildByName(g)) ++made;
        }
        return true;
    };
    // The game choice stands behind the splash, its tiles waiting for their turns.
    ASSERT_TRUE(runUntil([&] { return count() && zt::Entry::splashOnScreen && made < planned; }, 40000));
    const auto games = lobby()->gameTypes;
    auto map = pf::Map::make();
    for (size_t i = 0; i < games.size(); ++i) map->put(games[i], pf::Value(static_cast<int>(10 + i)));
    server.call("GameChoiceScreen.setUsersOnline", {pf::Value(map)});
    ASSERT_TRUE(server.roundTrip(ml));
    ASSERT_TRUE(GameChoiceScreen::onlineMap);
    ASSERT_TRUE(count() && zt::Entry::splashOnScreen && made < planned) << made << " of " << planned;
    ASSERT_TRUE(runUntil([&] { return zt::DIVUUser::isLogged() && lobbyShown(); }, 40000));
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(games[i]);
        auto t = tile(games[i]);
        ASSERT_TRUE(t);
        EXPECT_EQ(textOf(t, "online"), std::to_string(10 + i));
        EXPECT_TRUE(child(t, "online")->visible());
        EXPECT_TRUE(child(t, "onlinePerson")->visible());
    }
}

// A picture of a display object: its pixels on opaque white, or on nothing when asked for transparency.
TEST(GameChoicePicture, AnObjectIsDrawnOnWhiteUnlessTransparencyIsAsked) {
    pf::Shape square;
    square.graphics().beginFill(0xFF0000);
    square.graphics().drawRect(0, 0, 10, 10);
    square.graphics().endFill();
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        auto picture = std::dynamic_pointer_cast<pf::Bitmap>(GameChoiceScreen::getBitmapFromMC(square, 20, 20, transparent));
        ASSERT_TRUE(picture && picture->bitmapData());
        EXPECT_EQ(picture->bitmapData()->width(), 20);
        EXPECT_EQ(picture->bitmapData()->getPixel32(5, 5), 0xFFFF0000u);
        EXPECT_EQ(picture->bitmapData()->getPixel32(15, 15), transparent ? 0x00000000u : 0xFFFFFFFFu);
    }
}

}  // namespace
