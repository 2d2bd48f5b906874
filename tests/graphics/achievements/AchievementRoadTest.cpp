// The achievements screen through the app: opened by taps from the profile menu, its first list, the
// batches of twenty, the filter rules, the ranking and its switch.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "graphics/achievements/AchievementClips.h"
#include "graphics/achievements/AchievementScreen.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/component/ComboBox.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/TextTranslator.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ClipLibrary.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {

namespace {

// Opens the screen by taps against a server with canned answers. The list handlers read the fields
// below at each call, so a test sets them before the request they should shape.
class AchievementRoadTest : public MenuTest {
  protected:
    // The arguments of each list request in order, filter first and then game, such as {"notHave",
    // "APP"}.
    std::vector<std::pair<std::string, std::string>> asked;
    // 45 makes two full batches of twenty and a last one of five.
    int rows = 45;
    // Takes precedence over rows: the answer is then null, which the screen treats differently
    // from an empty list.
    bool nullList = false;
    int rankingRows = 10;

    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        // "nogame" is a name the app does not have, so the game popup must leave it out.
        server.answer(
            "MobileLoginHandler.getGamesWithAchievements",
            pf::Value(pf::List::make({pf::Value("truco"), pf::Value("buraco"), pf::Value("nogame")})));
        server.answer("MobileLoginHandler.getMyAchievementRanking",
                      pf::Value(pf::List::make({pf::Value(5), pf::Value(12), pf::Value(340)})));
        server.onCall("MobileLoginHandler.getMyAchievements", [this](const ReceivedCall& c) {
            asked.emplace_back(c.args[0].toText(), c.args[1].toText());
            if (nullList) return std::optional<pf::Value>(pf::Value::null());
            auto list = pf::List::make();
            // Row 2 gets the picture that can be made to fail. The eighth value is the gift, 1 on
            // odd rows and 0 on even ones, and the last is the rarity as a fraction.
            for (int i = 1; i <= rows; ++i)
                list->push(pf::Value(
                    pf::List::make({pf::Value("Conquista " + std::to_string(i)),
                                    pf::Value(std::string(i == 2 ? "/none.png" : "/a.png")),
                                    pf::Value("Faça algo"), pf::Value(10), pf::Value(0.5), pf::Value(1),
                                    pf::Value(2), pf::Value(i % 2), pf::Value(0.123456)})));
            return std::optional<pf::Value>(pf::Value(list));
        });
        server.onCall("MobileLoginHandler.getAchievementRanking", [this](const ReceivedCall&) {
            auto list = pf::List::make();
            // Four values a row, which the ranking shows as four text cells.
            for (int i = 1; i <= rankingRows; ++i)
                list->push(pf::Value(pf::List::make({pf::Value(i), pf::Value("p" + std::to_string(i)),
                                                     pf::Value(100 - i), pf::Value(20 - i)})));
            return std::optional<pf::Value>(pf::Value(list));
        });
    }
    // Returns null when a part of the way is missing, a tap fails or another screen ends up
    // active, so callers assert the result before using it. The pointer is borrowed from the
    // active screen.
    AchievementScreen* openAchievements() {
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName("perfil"), 500)) return nullptr;
        auto menu = top->profileMenu();
        if (!menu || !tapAt(menu->row("achievementsUpper"), 400)) return nullptr;
        return dynamic_cast<AchievementScreen*>(active());
    }
    // Null when the header has no such child or it is not a movie clip. The tabs, popup buttons
    // and switches are all reached through here.
    pf::MovieClipPtr headerPart(AchievementScreen* s, const char* name) {
        return std::dynamic_pointer_cast<pf::MovieClip>(s->header()->getChildByName(name));
    }
    /// Drags the list up by most of its height, as a finger does, to reach its end.
    void dragListUp(AchievementScreen* s) {
        auto sc = s->achiev()->getChildByName("sc");
        const auto area = sc->getBounds(&host.stage());
        // The finger starts 150 below the top edge of the list and ends 150 above it, a path of
        // 300.
        const double x = area.x + area.width / 2, from = area.y + 150, to = area.y - 150;
        host.pointerDown(x, from);
        // Nine moves of 30 each, 16 ms apart. The tenth follows the loop and is released without
        // time passing in between.
        for (int step = 1; step < 10; ++step) {
            host.pointerMove(x, from + (to - from) * step / 10);
            run(16);
        }
        // Let go while still moving, as a flick does.
        host.pointerMove(x, to);
        host.pointerUp(x, to);
        // Gives the list time to run on after the release and to add its next batch before a test
        // counts the rows.
        run(1500);
    }
    // Finds the popup that a tap on the game or filter button opened, or null if none is on the
    // stage. Call it again after each opening, since an earlier pointer may belong to a popup
    // already closed.
    std::shared_ptr<ComboBox> list(AchievementScreen* s) {
        for (const auto& c : s->children())
            if (auto box = std::dynamic_pointer_cast<ComboBox>(c); box && box->stage()) return box;
        return nullptr;
    }
};

TEST_F(AchievementRoadTest, TheFirstListIsAllGamesNotObtainedInBatchesOfTwenty) {
    signInAs("ana", "segredo", "ana@mail.com");
    // The stored game, the stored filter and the lobby's choice can each steer the first request.
    // They outlive a single screen, so all three are cleared to get the defaults.
    Register::getInstance().deleteKey(AchievementScreen::GAME_KEY);
    Register::getInstance().deleteKey(AchievementScreen::FILTER_KEY);
    LobbySelection::selectedGameType.reset();
    auto* s = openAchievements();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return s->rows().size() == 20; }, 3000));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), (std::pair<std::string, std::string>{"notHave", "APP"}));
    // The server's ranking answer is 5, 12, 340: the header shows the first value less one, and
    // the other two as they are.
    EXPECT_EQ(textOf(s->header(), "pos"), "4");
    EXPECT_EQ(textOf(s->header(), "total"), "12");
    EXPECT_EQ(textOf(s->header(), "score"), "340");
    auto first = s->rows()[0];
    // Centred in the wide design; at the left edge on a portrait screen.
    EXPECT_DOUBLE_EQ(first->x(), Screen::isLandscape() ? (1137 - AchievementClips::BOX_W) / 2 : 0);
    EXPECT_EQ(first->currentFrame(), 2) << "a gift of 1";
    EXPECT_EQ(s->rows()[1]->currentFrame(), 3) << "no gift";
    EXPECT_EQ(textOf(first, "point"), "10 pts");
    EXPECT_EQ(textOf(first, "progress"), "1/2");
    // 0.123456 is shown as a percentage. Looking for "12" alone leaves the decimals and the
    // wording open.
    EXPECT_NE(textOf(first, "rare").find("12"), std::string::npos);
    // One drag adds at most one batch: 20 rows become 40, then 45 as five remain, and a third drag
    // finds nothing more.
    dragListUp(s);
    EXPECT_EQ(s->rows().size(), 40u);
    dragListUp(s);
    EXPECT_EQ(s->rows().size(), 45u);
    dragListUp(s);
    EXPECT_EQ(s->rows().size(), 45u) << "nothing past the end";
}

TEST_F(AchievementRoadTest, AnEmptyListPlaysTheEmptyCollectionWhoseButtonAsksForTheNotObtainedAgain) {
    signInAs("ana", "segredo", "ana@mail.com");
    // Set before the opening, so that the very first request gets the empty list.
    rows = 0;
    auto* s = openAchievements();
    ASSERT_TRUE(s);
    auto empty = std::dynamic_pointer_cast<pf::MovieClip>(s->achiev()->getChildByName("emptyAnimation"));
    ASSERT_TRUE(empty);
    // Being visible is not enough: the wait also covers the accept button, which is needed below.
    ASSERT_TRUE(runUntil([&] { return empty->visible() && empty->getChildByName("acceptButton"); }, 3000));
    run(1500);
    // The animation writes its own texts on its frames.
    EXPECT_EQ(textOf(empty, "description"), ResourceBundle::get("collectAchiev"));
    EXPECT_EQ(textOf(empty->getChildByName("acceptButton"), "texto"),
              ZTStringUtils::toUpperCase(ResourceBundle::get("achievements")));
    // The accept button answers with press feedback and the click sound, like the header's buttons.
    auto accept = std::dynamic_pointer_cast<pf::MovieClip>(empty->getChildByName("acceptButton"));
    ASSERT_TRUE(accept);
    EXPECT_TRUE(TextTranslator::hasFeedback(*accept));
    // Copies the current hooks and replaces the click sound alone, so the others keep working. The
    // hook shares ownership of the counter, which therefore stays valid even if the hook outlives
    // this test.
    auto hooks = ScreenHooks::hooks();
    auto clicks = std::make_shared<int>(0);
    hooks.playClickSound = [clicks] { ++*clicks; };
    ScreenHooks::set(hooks);
    // Emptied right before the tap, so whatever is recorded afterwards was asked for by the button
    // and not by the opening.
    asked.clear();
    ASSERT_TRUE(tapAt(accept, 600));
    ASSERT_TRUE(runUntil([&] { return !asked.empty(); }, 3000));
    EXPECT_EQ(asked.back(), (std::pair<std::string, std::string>{"notHave", "APP"}));
    EXPECT_EQ(*clicks, 1);
    // Showing all names every game by the product's configured name.
    EXPECT_EQ(textOf(headerPart(s, "gameList"), "a"), ResourceBundle::getConf("brand"));
    // The no-message text shows with what it holds: the empty list left its loading text there.
    auto none = s->achiev()->getChild<pf::TextField>("noMsgText");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->visible());
    EXPECT_EQ(none->text(), ResourceBundle::get("loading3pt"));
}

// A language change while the empty collection shows opens the screen again; the animation played once
// more for a null answer still shows its description.
TEST_F(AchievementRoadTest, TheEmptyCollectionPlayedAgainAfterALanguageChangeStillShowsItsDescription) {
    signInAs("ana", "segredo", "ana@mail.com");
    // Stays set for both openings, so the second one also ends in the empty collection.
    nullList = true;
    auto* s = openAchievements();
    ASSERT_TRUE(s);
    auto empty = std::dynamic_pointer_cast<pf::MovieClip>(s->achiev()->getChildByName("emptyAnimation"));
    ASSERT_TRUE(empty);
    // True once the animation stands on its last frame with its description showing. The
    // description is looked up at each poll, and its stage is checked too because a clip taken off
    // the display can still count as visible.
    auto played = [&] {
        auto description = empty->getChildByName("description");
        return empty->visible() && empty->currentFrame() == empty->totalFrames() && description &&
               description->visible() && description->stage();
    };
    ASSERT_TRUE(runUntil(played, 3000));
    // Counted before the language change, so that the wait below recognises the new request.
    const size_t before = asked.size();
    s->languageChanged();
    // Checked before any time runs. Without this hidden state in between, the second wait for the
    // animation could be met by the first playing.
    EXPECT_FALSE(empty->visible()) << "the opening hides the animation";
    ASSERT_TRUE(runUntil([&] { return asked.size() > before; }, 3000));
    ASSERT_TRUE(runUntil(played, 3000)) << "the description is hidden";
    EXPECT_EQ(textOf(empty, "description"), ResourceBundle::get("collectAchiev"));
}

// The empty state shows the no-message text with the text it holds: the art's own after a null answer,
// the loading text an empty list put there.
TEST_F(AchievementRoadTest, TheEmptyStateShowsTheNoMessageTextWithWhatItHolds) {
    // The destructor registers the usual art again even when an assertion ends the test early, so
    // the altered symbol does not reach later tests.
    struct ArtBack {
        ~ArtBack() { AchievementClips::registerAll(); }
    } artBack;
    signInAs("ana", "segredo", "ana@mail.com");
    // After the app's start, which registers the screens' art.
    pf::ClipLibrary::registerSymbol("AchievementScreen", [] {
        auto mc = AchievementClips::screen();
        // Each frame can carry its own "achiev" clip, so the text is written on both before the
        // clip goes back to frame 1 for the screen.
        for (int f = 1; f <= 2; ++f) {
            mc->gotoAndStop(f);
            if (auto a = mc->getChild<pf::MovieClip>("achiev"))
                if (auto none = a->getChild<pf::TextField>("noMsgText")) none->setText("Nada por aqui");
        }
        mc->gotoAndStop(1);
        return mc;
    });
    for (const bool null : {true, false}) {
        SCOPED_TRACE(null ? "null answer" : "empty list");
        nullList = null;
        // Matters in the second round alone, since a null answer is given before rows is looked
        // at.
        rows = 0;
        auto* s = openAchievements();
        ASSERT_TRUE(s);
        auto empty = s->achiev()->getChildByName("emptyAnimation");
        ASSERT_TRUE(runUntil([&] { return empty->visible(); }, 3000));
        auto none = s->achiev()->getChild<pf::TextField>("noMsgText");
        ASSERT_TRUE(none);
        EXPECT_TRUE(none->visible());
        EXPECT_EQ(none->text(), null ? std::string("Nada por aqui") : ResourceBundle::get("loading3pt"));
        // Closed and given time to leave, so that the next round can open it from the profile menu
        // again.
        s->close();
        run(600);
    }
}

// The ranking tab shown again and its switch opened again: one tap still opens it, one choice still
// asks once.
TEST_F(AchievementRoadTest, TheRankingSwitchAnswersOneTapOnceHoweverOftenItWasShown) {
    rows = 3;
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openAchievements();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return !s->rows().empty(); }, 3000));
    for (const char* name : {"gameList", "combobox", "listAchievs", "back"}) {
        auto button = headerPart(s, name);
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(TextTranslator::hasFeedback(*button)) << name;
    }
    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(tapAt(headerPart(s, "ranking"), 300));
        ASSERT_TRUE(runUntil([&] { return s->rankingRows() == 10; }, 3000));
    }
    auto sw = headerPart(s, "combobox2");
    // Frame 2 is the open switch and frame 1 the closed one. If each showing of the tab added
    // another listener, a single tap would toggle twice and end on frame 1, failing the first
    // check.
    for (int opened = 0; opened < 2; ++opened) {
        ASSERT_TRUE(tapAt(sw->getChildByName("a"), 200));
        ASSERT_EQ(sw->currentFrame(), 2);
        ASSERT_TRUE(tapAt(sw->getChildByName("a"), 200));
        ASSERT_EQ(sw->currentFrame(), 1);
    }
    // Showing the tab has already made requests, so the choice is measured against the count at
    // this point.
    const size_t before = server.callsOf("MobileLoginHandler.getAchievementRanking").size();
    ASSERT_TRUE(tapAt(sw->getChildByName("a"), 200));
    ASSERT_TRUE(tapAt(sw->getChildByName("b"), 300));
    // Leaves time for an unwanted second request to arrive before the count is compared.
    run(1000);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getAchievementRanking").size(), before + 1);
}

TEST_F(AchievementRoadTest, ChoosingAGameOrAFilterFollowsTheFilterRulesAndIsKept) {
    rows = 3;
    signInAs("ana", "segredo", "ana@mail.com");
    Register::getInstance().deleteKey(AchievementScreen::GAME_KEY);
    Register::getInstance().deleteKey(AchievementScreen::FILTER_KEY);
    LobbySelection::selectedGameType.reset();
    auto* s = openAchievements();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return !s->rows().empty(); }, 3000));
    // The opening labels all games with the product's message text, the popup with its configured name.
    EXPECT_EQ(textOf(headerPart(s, "gameList"), "a"), ResourceBundle::get("brand"));
    // A game with nothing stored: the filter becomes all.
    ASSERT_TRUE(tapAt(headerPart(s, "gameList"), 200));
    auto l = list(s);
    ASSERT_TRUE(l);
    // The server names truco, buraco and "nogame". The last is dropped and the entry for all games
    // goes in front, which makes three again.
    ASSERT_EQ(l->itens.size(), 3u) << "all games, then the server's games the app has";
    EXPECT_EQ(textOf(l->itens[0], "item"), ResourceBundle::getConf("brand"));
    ASSERT_TRUE(tapAt(l->itens[1], 300));
    ASSERT_TRUE(runUntil([&] { return asked.back().second == "truco"; }, 3000));
    EXPECT_EQ(asked.back().first, "all");
    EXPECT_EQ(Register::getInstance().getString(AchievementScreen::GAME_KEY), "truco");
    // All games while the filter is all: not obtained.
    ASSERT_TRUE(tapAt(headerPart(s, "gameList"), 200));
    // The popup is fetched anew, as this is another opening. Entry 0 stands for all games and is
    // sent as "APP".
    ASSERT_TRUE(tapAt(list(s)->itens[0], 300));
    ASSERT_TRUE(runUntil([&] { return asked.back().second == "APP"; }, 3000));
    EXPECT_EQ(asked.back().first, "notHave");
    // The filter list: obtained, kept for the next opening.
    ASSERT_TRUE(tapAt(headerPart(s, "combobox"), 200));
    ASSERT_TRUE(tapAt(list(s)->itens[1], 300));
    ASSERT_TRUE(runUntil([&] { return asked.back().first == "have"; }, 3000));
    // The stored name differs from the one sent: the request says "have", the register keeps
    // "achiev_obtained".
    EXPECT_EQ(Register::getInstance().getString(AchievementScreen::FILTER_KEY), "achiev_obtained");
}

TEST_F(AchievementRoadTest, ARowPictureIsSizedToEightyAndAFailedOneLeavesThePlaceEmpty) {
    // Points the picture addresses at the test's own site. This comes before the sign-in, so the
    // rows already build their addresses from it.
    ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"imgs_url_prod", site.base()}}));
    // 40 by 30 is deliberately not square: fitting it in proportion would give 80 by 60, so the 80
    // by 80 expected below proves that both sides are set.
    pf::BitmapData picture(40, 30, false, 0xFF30A0E0);
    auto bytes = picture.encode(pf::Rectangle(0, 0, 40, 30), "png");
    site.serve("/a.png", 200, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.length()),
               "image/png");
    site.serve("/none.png", 404, "", "text/plain");
    rows = 3;
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openAchievements();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return s->rows().size() == 3; }, 3000));
    // The row's picture is the first child of its placeholder; null when the placeholder is
    // missing or empty.
    auto imageOf = [&](size_t row) {
        auto holder = s->rows()[row]->getChild<pf::Sprite>("imgPlaceHolder");
        return holder && holder->numChildren() ? std::dynamic_pointer_cast<AsyncImage>(holder->getChildAt(0))
                                               : nullptr;
    };
    std::shared_ptr<AsyncImage> shown, failed;
    // Sorts the pictures by address. Row 2 gives the failed one, and of rows 1 and 3, which share
    // "/a.png", the later one is kept.
    for (size_t i = 0; i < s->rows().size(); ++i)
        if (auto img = imageOf(i))
            (img->imageURL.find("none.png") != std::string::npos ? failed : shown) = img;
    ASSERT_TRUE(shown && failed);
    // Loading is asynchronous, so both pictures must have left the loading state before either
    // result is judged.
    ASSERT_TRUE(runUntil(
        [&] {
            return shown->state() != AsyncImage::State::Loading &&
                   failed->state() != AsyncImage::State::Loading;
        },
        5000));
    ASSERT_EQ(shown->state(), AsyncImage::State::Shown);
    // Measured in the parent's coordinates, so the picture's own scaling and position are
    // included.
    const auto box = shown->getBounds(shown->parent());
    EXPECT_NEAR(box.x, 0, 0.01);
    EXPECT_NEAR(box.y, 0, 0.01);
    EXPECT_NEAR(box.width, 80, 0.01);
    EXPECT_NEAR(box.height, 80, 0.01);
    ASSERT_TRUE(shown->picture());
    EXPECT_TRUE(shown->picture()->smoothing());
    EXPECT_EQ(failed->state(), AsyncImage::State::Failed);
    EXPECT_EQ(failed->numChildren(), 1) << "no spinner left in the place";
    // With their pictures in (or given up), the rows stand at their places in the list times their own
    // height, each clear of the one above.
    for (size_t n = 0; n < s->rows().size(); ++n) {
        const auto& row = s->rows()[n];
        EXPECT_DOUBLE_EQ(row->y(), static_cast<double>(n) * row->height()) << n;
        if (n == 0) continue;
        EXPECT_GE(row->getBounds(row->parent()).y, s->rows()[n - 1]->getBounds(row->parent()).bottom()) << n;
    }
    // The one child left in the failed picture takes up no width, so the place looks empty.
    EXPECT_EQ(failed->getBounds(failed.get()).width, 0);
}

TEST_F(AchievementRoadTest, TheRankingOfTenStandsStillAndOfElevenScrolls) {
    rows = 3;
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openAchievements();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return !s->rows().empty(); }, 3000));
    ASSERT_TRUE(tapAt(headerPart(s, "ranking"), 300));
    ASSERT_TRUE(runUntil([&] { return s->rankingRows() == 10; }, 3000));
    EXPECT_EQ(s->header()->currentFrame(), 2);
    // Walks the whole display tree and checks the font of each text field named "cell", returning
    // how many it met. It is a std::function because the lambda has to call itself.
    std::function<int(const pf::DisplayObject&)> arialCells = [&](const pf::DisplayObject& o) {
        int n = 0;
        if (auto* t = dynamic_cast<const pf::TextField*>(&o); t && t->name() == "cell") {
            EXPECT_EQ(t->getTextFormat().font, "Arial") << t->text();
            EXPECT_EQ(t->defaultTextFormat().size, 20);
            ++n;
        }
        if (auto* c = dynamic_cast<const pf::DisplayObjectContainer*>(&o))
            for (const auto& ch : c->children()) n += arialCells(*ch);
        return n;
    };
    // Ten rows of four cells make 40; the count also proves that the font checks really ran.
    EXPECT_EQ(arialCells(*s), 40) << "four texts a row";
    // The achievement rows are gone while the ranking is shown.
    EXPECT_TRUE(s->rows().empty());
    // Raised before the switch is used, so that the next ranking request is answered with eleven
    // rows.
    rankingRows = 11;
    auto sw = headerPart(s, "combobox2");
    ASSERT_TRUE(tapAt(sw->getChildByName("a"), 200));
    EXPECT_EQ(sw->currentFrame(), 2);
    ASSERT_TRUE(tapAt(sw->getChildByName("b"), 300));
    ASSERT_TRUE(runUntil([&] { return s->rankingRows() == 11; }, 3000));
    const auto calls = server.callsOf("MobileLoginHandler.getAchievementRanking");
    // One request came from opening the tab, with "top 100", and one from choosing "b" in the
    // switch, with "friends". Opening the switch itself asks for nothing.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[0].toText(), "top 100");
    EXPECT_EQ(calls[1].args[0].toText(), "friends");
    ASSERT_TRUE(tapAt(headerPart(s, "back"), 600));
    // Asks the app for its active screen instead of using the old pointer, which may no longer be
    // valid after going back.
    EXPECT_FALSE(dynamic_cast<AchievementScreen*>(active()));
}

}  // namespace

}  // namespace zt::test
