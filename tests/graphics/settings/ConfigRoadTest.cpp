// The settings list through the app: opened by taps from the home side menu (and a table's menu),
// every row stored at once and applied at once.
#include <gtest/gtest.h>

#include <cmath>

#include "../../cacheta/table/CachetaTapPlayer.h"
#include "../menu/MenuFixture.h"
#include "cacheta/CachetaGameScreen.h"
#include "graphics/component/ComboBox.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/settings/ConfigScreen.h"
#include "graphics/settings/VibrationIcon.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenuModern.h"
#include "platform/display/Keyboard.h"
#include "sound/SoundMananger.h"
#include "truco/TrucoGameScreen.h"
#include "utils/ResourceBundle.h"

namespace zt::test {

namespace {

class ConfigRoadTest : public MenuTest {
  protected:
    std::vector<unsigned> vibrations;

    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        ScreenHooks::hooks().vibrate = [this](unsigned ms) { vibrations.push_back(ms); };
    }
    /// The home side menu's settings row, tapped: the settings on top.
    ConfigScreen* openSettings() {
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName("menu"), 500)) return nullptr;
        auto home = top->homeMenu();
        if (!home || !tapAt(home->row("txtConfig"), 300)) return nullptr;
        return dynamic_cast<ConfigScreen*>(active());
    }
    static int switchFrame(ConfigScreen* s, ConfigRow row) {
        auto clip = s ? s->rowClip(row) : nullptr;
        auto sw = clip ? clip->getChild<pf::MovieClip>("itemSwitch") : nullptr;
        return sw ? sw->currentFrame() : 0;
    }
    /// Drags the list up, as a finger does, until the row is wholly inside the list's area, above the
    /// remove-banner button that stands over the foot of the screen.
    void bringIntoView(ConfigScreen* s, ConfigRow row) {
        auto sc = s->panel()->getChild<pf::MovieClip>("sc");
        auto clip = s->rowClip(row);
        if (!sc || !clip) return;
        const auto area = sc->getChildAt(0)->getBounds(&host.stage());
        double bottom = area.y + area.height;
        for (const auto& c : host.stage().children())
            if (c->name() == "removeBannerButton" && c->visible())
                bottom = std::min(bottom, c->getBounds(&host.stage()).y);
        for (int i = 0; i < 8; ++i) {
            const auto r = clip->getBounds(&host.stage());
            if (r.y >= area.y - 1 && r.y + r.height <= bottom + 1) return;
            const double x = area.x + area.width / 2, from = bottom - 20;
            const double to = std::max(area.y + 20, from - (r.y + r.height - bottom) - 10);
            host.pointerDown(x, from);
            for (int step = 1; step <= 6; ++step) {
                host.pointerMove(x, from + (to - from) * step / 6);
                run(16);
            }
            host.pointerUp(x, to);
            run(800);
        }
    }
    bool tapRow(ConfigScreen* s, ConfigRow row, int64_t settle = 200) {
        auto clip = s ? s->rowClip(row) : nullptr;
        if (!clip) return false;
        bringIntoView(s, row);
        return tapAt(clip->getChildByName("bg"), settle);
    }
    static pf::DisplayObjectPtr childOf(const pf::MovieClipPtr& clip, const char* name) {
        return clip ? clip->getChildByName(name) : nullptr;
    }
    std::shared_ptr<ComboBox> languageList() {
        for (const auto& c : host.stage().children())
            if (auto box = std::dynamic_pointer_cast<ComboBox>(c)) return box;
        return nullptr;
    }
};

TEST_F(ConfigRoadTest, ANewUserSeesTheDefaultsAndTwoTapsOnEverySwitchBringItBack) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openSettings();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->parentScreen() && s->parentScreen()->stage()) << "the lobby stays on view";
    const std::vector<ConfigRow> expected = {ConfigRow::Sound,
                                             ConfigRow::Music,
                                             ConfigRow::Vibration,
                                             ConfigRow::Notifications,
                                             ConfigRow::StayConnected,
                                             ConfigRow::ExtraAnimation,
                                             ConfigRow::LobbyOrientation,
                                             ConfigRow::TableOrientation,
                                             ConfigRow::TimeBank,
                                             ConfigRow::Language};
    EXPECT_EQ(s->rows(), expected);
    struct Case {
        ConfigRow row;
        const char* key;
        int frame;            // what a new user sees: 1 on, 2 off
        bool storedAfterTap;  // the stored value after one tap
    };
    const std::vector<Case> cases = {
        {ConfigRow::Sound, "soundDisabled", 1, true},
        {ConfigRow::Music, "musicEnabled", 1, false},
        {ConfigRow::Vibration, "vibrationDisabled", 1, true},
        {ConfigRow::Notifications, "notificationsDisabled", 1, true},
        {ConfigRow::StayConnected, "notKeepConnected", 1, true},
        {ConfigRow::TimeBank, "timeBankVisible", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(switchFrame(s, c.row), c.frame);
        ASSERT_TRUE(tapRow(s, c.row));
        EXPECT_EQ(switchFrame(s, c.row), c.frame == 1 ? 2 : 1);
        EXPECT_EQ(Register::getInstance().getBoolean(c.key), c.storedAfterTap);
        ASSERT_TRUE(tapRow(s, c.row));
        EXPECT_EQ(switchFrame(s, c.row), c.frame);
        EXPECT_EQ(Register::getInstance().getBoolean(c.key), !c.storedAfterTap);
    }
    // The stored values survive: a new list shows them.
    ASSERT_TRUE(tapRow(s, ConfigRow::Music));
    s->onClose();
    run(300);
    auto* again = openSettings();
    ASSERT_TRUE(again);
    EXPECT_EQ(switchFrame(again, ConfigRow::Music), 2);
}

// A finger that moves the list for a frame or more, wherever it lets go, scrolls it and flips
// nothing: the list follows the finger, so the row pressed is under the finger again when it lets go.
// A press without a move is a tap and flips the switch, and so is a move let go before the next frame
// looked at the finger.
TEST_F(ConfigRoadTest, ADragOfTheListNeverFlipsTheSwitchItStartedOnAndATapStillDoes) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openSettings();
    ASSERT_TRUE(s);
    struct Case {
        const char* what;
        std::vector<double> moves;  // the pointer's steps from the press, in stage pixels
        bool framesBetween;
        bool flips;
    };
    const std::vector<Case> cases = {
        {"a quick drag up", {-40}, true, false},
        {"up and back to where it began", {-30, -60, -30, 0}, true, false},
        {"a tap", {}, true, true},
        {"a move within one frame", {-40}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bringIntoView(s, ConfigRow::Music);
        auto bg = s->rowClip(ConfigRow::Music)->getChildByName("bg");
        const pf::Point at = pf::HeadlessHost::centerOf(*bg);
        ASSERT_EQ(host.stage().input().hitTarget(at.x, at.y), bg.get());
        const int before = switchFrame(s, ConfigRow::Music);
        const double listY = s->rowClip(ConfigRow::Music)->getBounds(&host.stage()).y;
        bool moved = false;
        host.pointerDown(at.x, at.y);
        for (double dy : c.moves) {
            host.pointerMove(at.x, at.y + dy);
            moved = moved || std::abs(s->rowClip(ConfigRow::Music)->getBounds(&host.stage()).y - listY) > 1;
            if (c.framesBetween) run(40);
        }
        const double endY = at.y + (c.moves.empty() ? 0 : c.moves.back());
        host.pointerUp(at.x, endY);
        EXPECT_EQ(moved, !c.moves.empty()) << "the list follows the finger";
        run(1500);
        EXPECT_EQ(switchFrame(s, ConfigRow::Music) != before, c.flips);
    }
}

TEST_F(ConfigRoadTest, SoundVibrationAndNotificationsTakeEffectAtOnce) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openSettings();
    ASSERT_TRUE(s);
    ASSERT_TRUE(SoundMananger::enabled);
    ASSERT_TRUE(tapRow(s, ConfigRow::Sound, 50));
    EXPECT_TRUE(SoundMananger::enabled) << "the sound changes 100 ms after the tap";
    run(100);
    EXPECT_FALSE(SoundMananger::enabled);
    ASSERT_TRUE(tapRow(s, ConfigRow::Sound));
    EXPECT_TRUE(SoundMananger::enabled);

    ASSERT_TRUE(tapRow(s, ConfigRow::Vibration));
    EXPECT_FALSE(Screen::vibrationEnabled);
    EXPECT_TRUE(vibrations.empty()) << "turning vibration off does not vibrate";
    ASSERT_TRUE(tapRow(s, ConfigRow::Vibration));
    EXPECT_TRUE(Screen::vibrationEnabled);
    EXPECT_EQ(vibrations, std::vector<unsigned>{300});

    ASSERT_TRUE(tapRow(s, ConfigRow::Notifications));
    ASSERT_TRUE(runUntil(
        [&] { return !server.callsOf("MobileLoginHandler.setPushNotificationEnabled").empty(); }, 2000));
    auto calls = server.callsOf("MobileLoginHandler.setPushNotificationEnabled");
    ASSERT_EQ(calls.back().args.size(), 1u);
    EXPECT_FALSE(calls.back().args[0].toBoolean());
}

TEST_F(ConfigRoadTest, BackReturnsToTheHomeMenuAndCloseClosesEveryMenu) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openSettings();
    ASSERT_TRUE(s);
    auto panel = s->panel();
    ASSERT_TRUE(tapAt(panel->getChildByName("back"), 600));
    EXPECT_TRUE(active() && active()->is(ScreenKind::GameChoice));
    ASSERT_TRUE(bar()->homeMenu());
    EXPECT_TRUE(bar()->homeMenu()->open) << "back leads to the menu the settings came from";

    s = openSettings();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tapAt(s->panel()->getChildByName("closeConfig"), 600));
    EXPECT_TRUE(active() && active()->is(ScreenKind::GameChoice));
    EXPECT_FALSE(bar()->menuIsOpen());
}

TEST_F(ConfigRoadTest, ChoosingALanguageClosesTheListAndTranslatesWhatIsOnView) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openSettings();
    ASSERT_TRUE(s);
    const std::string before = textOf(s->rowClip(ConfigRow::Sound), "itemText");
    ASSERT_TRUE(tapRow(s, ConfigRow::Language));
    auto list = languageList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->itens.size(), 6u);
    ASSERT_TRUE(tapAt(list->itens[4], 100));  // "english"
    EXPECT_FALSE(languageList());
    EXPECT_FALSE(dynamic_cast<ConfigScreen*>(active()));
    run(700);
    EXPECT_EQ(ResourceBundle::getUserPreferredLocale(), "_en_US");
    EXPECT_EQ(Register::getInstance().getString("userPreferredLocale"), "_en_US");
    // A list opened again speaks the new language.
    auto open = openSettings();
    ASSERT_TRUE(open);
    EXPECT_EQ(textOf(open->rowClip(ConfigRow::Sound), "itemText"),
              TableText::upperLabel(ResourceBundle::get("sound")));
    auto flag = open->rowClip(ConfigRow::Language)->getChild<pf::MovieClip>("flag");
    EXPECT_EQ(flag->currentLabel(), "_en_US");
}

// In every language the list reads alike: each row's label in capitals on its one line, the switch
// rows of the extra animations and the time bank as the others.
class ConfigLabelsTest : public ConfigRoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ConfigLabelsTest, EveryRowsLabelReadsInCapitalsInEveryLanguage) {
    if (GetParam()) {
        Register::getInstance().setValue("preferredOrientation", "portrait");
        host.resize(640, 1137);
    }
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_EQ(Screen::isLandscape(), !GetParam());
    for (size_t language = 0; language < 6; ++language) {
        auto* s = openSettings();
        ASSERT_TRUE(s);
        SCOPED_TRACE(ResourceBundle::getUserPreferredLocale());
        for (const auto row : s->rows()) {
            auto field = s->rowClip(row)->getChild<pf::TextField>("itemText");
            ASSERT_TRUE(field);
            const std::string label = field->text();
            EXPECT_FALSE(label.empty()) << static_cast<int>(row);
            EXPECT_EQ(label, TableText::upperLabel(label));
            EXPECT_EQ(field->numLines(), 1) << label;
            EXPECT_LE(field->textWidth(), field->width()) << label;
        }
        ASSERT_TRUE(tapRow(s, ConfigRow::Language));
        auto list = languageList();
        ASSERT_TRUE(list && list->itens.size() == 6u);
        ASSERT_TRUE(tapAt(list->itens[language], 100));
        run(700);
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, ConfigLabelsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "Portrait" : "Landscape";
                         });

TEST_F(ConfigRoadTest, TheLanguageListMarksOnlyAHeldChoiceAndItsMaskStandsFromTheTop) {
    // A system language the app has no texts for: the app reads English, and holds no choice, so
    // the list marks no language.
    struct Languages {
        AppShell::Facts saved = AppShell::facts();
        Languages() {
            AppShell::Facts f = saved;
            f.preferredLanguages = [] { return std::vector<std::string>{"ja_JP"}; };
            AppShell::set(f);
            ResourceBundle::userPreferredLocale.reset();
        }
        ~Languages() {
            AppShell::set(saved);
            ResourceBundle::userPreferredLocale.reset();
        }
    } japanese;
    ASSERT_EQ(ResourceBundle::getUserPreferredLocale(), "_en_US");
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openSettings();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tapRow(s, ConfigRow::Language));
    auto list = languageList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->itens.size(), 6u);
    for (size_t i = 0; i < list->itens.size(); ++i) {
        auto radio = list->itens[i]->getChild<pf::MovieClip>("radio");
        ASSERT_TRUE(radio);
        EXPECT_EQ(radio->currentFrame(), 1) << textOf(list->itens[i], "item");
    }
    // The mask stands from the top of the box (moved with the rows' centring), as tall as the usable
    // height less the 100 units of the banner for a user without VIP status.
    EXPECT_DOUBLE_EQ(list->cbm->y(), list->itens[0]->y() - list->initY);
    EXPECT_DOUBLE_EQ(list->cbm->height(), Screen::getMaxH() - 100);
    // Dragged up as far as a finger goes, the rows move.
    const double listTop = list->itens[0]->getBounds(&host.stage()).y;
    const double x = host.stage().stageWidth() / 2;
    const double from = list->itens[4]->getBounds(&host.stage()).y + 20;
    host.pointerDown(x, from);
    for (int step = 1; step <= 8; ++step) {
        host.pointerMove(x, from - step * 60);
        run(16);
    }
    EXPECT_LT(list->itens[0]->getBounds(&host.stage()).y, listTop - 100) << "the list did not move";
    host.pointerUp(x, from - 480);
    run(1500);
}

TEST_F(ConfigRoadTest, TheLobbyOrientationRowTurnsTheLobby) {
    signInAs("ana", "segredo", "ana@mail.com");
    const bool wasLand = Screen::isLandscape();
    auto* s = openSettings();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tapRow(s, ConfigRow::LobbyOrientation, 1000));
    EXPECT_NE(Screen::isLandscape(), wasLand);
    EXPECT_EQ(Register::getInstance().getString("preferredOrientation"), wasLand ? "portrait" : "landscape");
    EXPECT_FALSE(dynamic_cast<ConfigScreen*>(active())) << "the list closes with the rotation";
}

// From a table's in-game menu: no lobby orientation, the table orientation only where the game may
// turn; closing all closes the in-game menu too, and the table plays on beneath.
TEST_F(ConfigRoadTest, OpenedAtATableTheListLeavesOutTheLobbyRowsAndClosesTheTablesMenu) {
    TrucoGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("truco", "easy", table));
    ASSERT_TRUE(table->menuIcon);
    ASSERT_TRUE(tapAt(table->menuIcon, 600));
    ASSERT_TRUE(table->menuModern && table->menuModern->open);
    ASSERT_TRUE(tapAt(table->menuModern->itemClip(GameMenuModern::Item::Config), 300));
    auto* s = dynamic_cast<ConfigScreen*>(active());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->gameType(), table->getGameType());
    const auto& rows = s->rows();
    auto has = [&](ConfigRow r) { return std::find(rows.begin(), rows.end(), r) != rows.end(); };
    EXPECT_FALSE(has(ConfigRow::LobbyOrientation));
    EXPECT_EQ(has(ConfigRow::TableOrientation), Entry::isOriantationChangeEnabled(table->getGameType()));
    EXPECT_TRUE(table->stage()) << "the table stays on view";
    ASSERT_TRUE(tapAt(s->panel()->getChildByName("closeConfig"), 600));
    EXPECT_EQ(active(), table);
    EXPECT_FALSE(table->menuModern->open);
}

// At a table that may turn, the table orientation row stores the choice for the next table and says
// so over the list, which stays open.
TEST_F(ConfigRoadTest, TheTableOrientationRowAtATableKeepsTheListOpenAndSaysWhenItApplies) {
    const std::string portraitGames = ResourceBundle::portraitGames;
    ResourceBundle::portraitGames += ",truco";
    TrucoGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("truco", "easy", table));
    ASSERT_TRUE(tapAt(table->menuIcon, 600));
    ASSERT_TRUE(tapAt(table->menuModern->itemClip(GameMenuModern::Item::Config), 300));
    auto* s = dynamic_cast<ConfigScreen*>(active());
    ASSERT_TRUE(s);
    const std::string before = stored("preferredOrientationInGame");
    ASSERT_TRUE(tapRow(s, ConfigRow::TableOrientation, 500));
    EXPECT_EQ(active(), s);
    const std::string now = stored("preferredOrientationInGame");
    EXPECT_TRUE(now == "landscape" || now == "portrait") << now;
    EXPECT_NE(now, before);
    EXPECT_EQ(dialogText(),
              Dialog::shownText(ResourceBundle::get("configApplyLater", ResourceBundle::get(now))));
    EXPECT_TRUE(table->menuModern->open) << "the in-game menu stays under the list";
    ResourceBundle::portraitGames = portraitGames;
}

// The back key closes the list even with its language chooser open, and takes the chooser with it.
TEST_F(ConfigRoadTest, TheBackKeyClosesTheSettingsWithTheLanguageListOpen) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openSettings();
    ASSERT_TRUE(s);
    EXPECT_EQ(textOf(childOf(s->panel(), "topo"), "title"), ResourceBundle::get("txtConfig"));
    for (const char* name : {"closeConfig", "back"})
        EXPECT_TRUE(TextTranslator::hasFeedback(*s->panel()->getChildByName(name))) << name;
    ASSERT_TRUE(tapRow(s, ConfigRow::Language));
    ASSERT_TRUE(languageList());
    host.pressKey(pf::Keyboard::BACK);
    run(600);
    EXPECT_FALSE(languageList());
    EXPECT_FALSE(dynamic_cast<ConfigScreen*>(active()));
}

// A rummy training game turned from the in-game settings, where the edition lets the game turn: the
// list closes, the running game goes on at a fresh table in the other orientation, and the user plays
// on by taps.
TEST_F(ConfigRoadTest, TheTableOrientationRowTurnsARunningRummyGameWhichPlaysOn) {
    CachetaGameScreen* table = nullptr;
    markTutorialSeen("cacheta");
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("cacheta", "easy", table));
    const std::string portraitGames = ResourceBundle::portraitGames;
    ResourceBundle::portraitGames += ",cacheta";
    const bool wasLand = Screen::isLandscape();
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    CachetaTapPlayer user;
    for (int step = 0; step < 5000 && user.discards < 1; ++step) {
        advance(100);
        if (user.act(*table, host)) advance(300);
    }
    ASSERT_EQ(user.discards, 1);
    ASSERT_TRUE(runUntil([&] { return table->getAnimTimeline()->empty(); }, 5000));
    ASSERT_TRUE(tapAt(table->menuIcon, 600));
    ASSERT_TRUE(table->menuModern && table->menuModern->open);
    ASSERT_TRUE(tapAt(table->menuModern->itemClip(GameMenuModern::Item::Config), 300));
    auto* s = dynamic_cast<ConfigScreen*>(active());
    ASSERT_TRUE(s);
    ASSERT_TRUE(tapRow(s, ConfigRow::TableOrientation, 1000));
    CachetaGameScreen* turned = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            turned = dynamic_cast<CachetaGameScreen*>(active());
            return turned && turned != table;
        },
        5000));
    EXPECT_NE(Screen::isLandscape(), wasLand);
    EXPECT_EQ(turned->engine, engine) << "the same game goes on";
    // The user plays on by taps at the turned table: two more discards.
    CachetaTapPlayer resumed;
    for (int step = 0; step < 5000 && resumed.discards < 2 && !turned->matchEnd().finalScreen; ++step) {
        advance(100);
        if (resumed.act(*turned, host)) advance(300);
    }
    EXPECT_TRUE(resumed.discards == 2 || turned->matchEnd().finalScreen);
    ResourceBundle::portraitGames = portraitGames;
}

// The vibration switch other clips carry shares the setting: it shows it when it reaches the stage,
// and a tap on its hit box turns it on (with one 300 ms vibration) or off, stored at once.
TEST_F(ConfigRoadTest, TheVibrationSwitchSharesTheStoredSetting) {
    signInAs("ana", "segredo", "ana@mail.com");
    Register::getInstance().setValue("vibrationDisabled", true);
    auto icon = std::make_shared<VibrationIcon>();
    icon->setX(300);
    icon->setY(300);
    host.stage().addChild(icon);
    run(50);
    EXPECT_FALSE(icon->on());
    EXPECT_FALSE(Screen::vibrationEnabled);
    ASSERT_TRUE(tapAt(icon->getChildByName("hitbox")));
    EXPECT_TRUE(icon->on());
    EXPECT_TRUE(Screen::vibrationEnabled);
    EXPECT_FALSE(Register::getInstance().getBoolean("vibrationDisabled"));
    EXPECT_EQ(vibrations, std::vector<unsigned>{300});
    run(500);
    EXPECT_TRUE(icon->on()) << "the on state keeps playing within its frames";
    ASSERT_TRUE(tapAt(icon->getChildByName("hitbox")));
    EXPECT_FALSE(icon->on());
    EXPECT_TRUE(Register::getInstance().getBoolean("vibrationDisabled"));
    EXPECT_EQ(vibrations.size(), 1u);
    // The settings list shows the same.
    auto* s = openSettings();
    ASSERT_TRUE(s);
    EXPECT_EQ(switchFrame(s, ConfigRow::Vibration), 2);
}

}  // namespace

}  // namespace zt::test
