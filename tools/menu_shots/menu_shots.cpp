// Renders the lobby chrome to PNG files, in both orientations: the top bar of a signed-in user and of
// a visitor, the home, profile and credits side menus, the older drop-down menu, the profile data screen with
// its two password forms, the notification screen with records and without, the profile header's panels
// (its trophies' pictures from a loopback site) and a performance pie of stacked slices.
//
//   zt-menu-shots OUTPUT_FOLDER [NAME_FILTER]

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include "graphics/achievements/AchievementScreen.h"
#include "graphics/component/ConfigsDialog.h"
#include "graphics/performance/PerformanceScreen.h"

#include "../../tests/support/ProfileHeaderHost.h"
#include "PictureSite.h"
#include "app/AppStart.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/lobby/SessionsBar.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/MenuTop.h"
#include "graphics/menu/NotificationScreen.h"
#include "graphics/menu/SideMenuCredits.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/SideMenuProfile.h"
#include "graphics/menu/TablesToCoinsConversionDialog.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/performance/DesemprenhoScreen.h"
#include "graphics/profile/PerformancePieSlice.h"
#include "graphics/profile/ProfileDataScreen.h"
#include "graphics/profile/TopProfileHeader.h"
#include "graphics/profile/TopProfileHeaderAchievements.h"
#include "graphics/profile/TopProfileHeaderData.h"
#include "graphics/profile/TopProfileHeaderHoriz.h"
#include "graphics/profile/TopProfileHeaderStats.h"
#include "graphics/profile/TopProfileHeaderTrophies.h"
#include "graphics/recap/YearRecapScreen.h"
#include "graphics/report/BugReport.h"
#include "graphics/report/BugReportScreen.h"
#include "graphics/rules/GameRulesScreen.h"
#include "graphics/rules/RulesOverlay.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Screen.h"
#include "graphics/settings/ConfigScreen.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/trophies/TrophyFilter.h"
#include "graphics/trophies/TrophyScreen.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/StageMetrics.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

// Builds lobby, profile, report, rules and recap screens without a window and saves them as PNG
// files in both orientations. main goes through groups of names, skips those the filter leaves
// out, has Shots resize the stage and make a fresh root, installs a user or none, builds the
// screen, feeds sample answers to its handlers and takes the picture. The user, cached coins,
// selected game and current game are process-wide and carry over from one picture to the next, so
// a scene sets what it depends on before building. The filter is a plain substring of the full
// name with its orientation, and an empty one lets everything through.
bool wanted(const std::string& name, const std::string& filter) {
    return filter.empty() || name.find(filter) != std::string::npos;
}

// Owns the clock, the event loop, the windowless host and the current root. A picture takes two
// calls in a fixed order: orientation() clears the stage and makes the root, the caller fills that
// root, and shot() runs the clock and saves. One object serves the whole run.
class Shots {
  public:
    explicit Shots(std::string out) : out_(std::move(out)), host_(1137, 640) {
        // Made current before clips and seams are registered, so whatever asks for the current
        // loop from then on gets the one driven by the manual clock.
        loop_.makeCurrent();
        // A fixed start time keeps dates and ages in the pictures the same from one run to the
        // next.
        clock_->setWallStart(1798520000000);
        ResourceBundle::userPreferredLocale = "_pt_BR";
        std::filesystem::create_directories(out_);
        // Clips and seams come before the stage is handed to Screen and before a scene creates its
        // first menu, so screens find them registered.
        AppStart::registerClips();
        AppStart::installSeams();
        Screen::setStage(host_.stagePtr());
        // This colour shows wherever a scene does not cover the stage, as with a lone top bar or
        // the pie.
        host_.stage().setColor(0xD9DEE6);
    }

    void orientation(bool landscape) {
        // One pair of numbers used both ways: 1137 by 640 in landscape, 640 by 1137 in portrait.
        const int w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
        host_.resize(w, h);
        // The initial size stays 640 by 1137 in both orientations; the stage size below is what
        // follows the turn. Swapping these two as well would change the base that layouts measure
        // from.
        StageMetrics::initW = 640;
        StageMetrics::initH = 1137;
        StageMetrics::stageWidth = w;
        StageMetrics::stageHeight = h;
        DesignSpace::setLandscape(landscape);
        // A fresh root for every picture: nothing of the last one stays on the stack.
        auto& stage = host_.stage();
        // Goes backwards so that removing a child does not shift those still to come. It also
        // clears what a scene put directly on the stage beside the root, such as the report
        // dialog.
        for (int i = stage.numChildren() - 1; i >= 0; --i) stage.removeChildAt(i);
        // The assignment drops this object's hold on the previous root. The new one is both
        // registered as the root screen and added to the stage, as registering alone is a separate
        // step from showing it.
        root_ = std::make_shared<Screen>();
        Screen::setRootScreen(root_);
        stage.addChild(root_);
    }

    // Lets the given time pass before the picture, so entrances and delayed updates can run;
    // scenes with more to play pass 1500 or 1600. A path is printed when its file was written, so
    // a failed save shows as a missing line.
    void shot(const std::string& name, int settleMs = 600) {
        loop_.advance(settleMs);
        const std::string path = out_ + "/" + name + ".png";
        if (host_.saveScreenshot(path)) std::cout << path << "\n";
    }

    // Empty until the first orientation() and replaced by each later one. Fetch it after turning
    // the stage; a pointer copied earlier would name the old root, which is no longer on the
    // stage.
    const std::shared_ptr<Screen>& root() { return root_; }
    // Given out for scenes that need the loop to run before the picture: the trophies wait for
    // their downloads and the achievements for the configuration.
    pf::EventLoop& loop() { return loop_; }

  private:
    std::string out_;
    std::shared_ptr<pf::ManualClock> clock_ = std::make_shared<pf::ManualClock>();
    // Declared after clock_ because members are built in the order they are declared and the loop
    // is built from the clock.
    pf::EventLoop loop_{clock_};
    pf::HeadlessHost host_;
    std::shared_ptr<Screen> root_;
};

std::shared_ptr<DIVUUser> sampleUser(bool guest) {
    // A guest differs in nick and address, has empty texts where ana has "Ana Lima" and "F", and 0
    // as the last value. Each call makes a new object, so a scene that changes its user, as the
    // VIP step does, leaves the others alone.
    auto u = std::make_shared<DIVUUser>(
        "77", guest ? "convidado7" : "ana", "segredo", guest ? "convidado7@guest.com" : "ana@mail.com",
        guest ? "" : "Ana Lima", guest ? "" : "F", guest ? 0 : 631152000000.0);
    // The same 12500 that the top bar scenes put in the coins cache and send as the coins answer,
    // so the sources agree whichever one a panel reads.
    u->coins = 12500;
    return u;
}

pf::ListPtr sampleNotifications() {
    auto list = pf::List::make();
    // Records are texts split by semicolons: message, colour, target, sender and kind. The samples
    // vary on purpose-relevant points: the colour appears as hex 0x00FF00 and as decimal 65280,
    // which are the same number, one target is a page path instead of an app action, and the last
    // record has four fields with no kind.
    for (const char* r : {"Novos itens na loja esta semana!;0x00FF00;app//buy_item;Zentaro;market",
                          "bia te mandou uma mensagem;65280;app//user_message;bia;social",
                          "emailNotConfirmed;0xFF0000;app//confirmEmail;Zentaro;system",
                          "Complete seu perfil;0xFF0000;app//profile;Zentaro;user",
                          "Leia as novas regras do torneio de Truco;0xFF0000;/regras.jsp;Zentaro"})
        list->push(pf::Value(r));
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zt-menu-shots OUTPUT_FOLDER [NAME_FILTER]\n";
        return 2;
    }
    const std::string filter = argc > 2 ? argv[2] : "";
    // Has to exist before the first menu is created, since its constructor sets the locale,
    // registers the clips and gives Screen its stage. It lives until main returns, so both
    // orientations share one loop and host.
    Shots s(argv[1]);
    for (bool landscape : {true, false}) {
        const std::string o = landscape ? "_landscape" : "_portrait";
        for (const char* menu : {"top_bar", "home_menu", "profile_menu", "credits_menu", "visitor_bar"}) {
            const std::string name = std::string(menu) + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            // A null instance is what makes a visitor. It is set before the bar is created and
            // before checkifIsLogedin asks for it. rfind with position 0 tests the beginning of
            // the name alone.
            DIVUUser::setInstance(name.rfind("visitor", 0) == 0 ? nullptr : sampleUser(false));
            auto bar = TopMenu::create();
            s.root()->addChild(bar);
            bar->checkifIsLogedin();
            // The cache and the answer handler get the same number, so the bar shows one balance
            // whichever it reads. The answers are sent to the visitor's bar too.
            UserCredit::userCoinsCache = 12500;
            bar->onGotUserCoins(pf::Value(12500));
            bar->onGotNotifications(pf::Value(sampleNotifications()));
            // The name's beginning decides which menu opens, so at most one of the three does.
            // "top_bar" and "visitor_bar" match none and show the bare bar.
            if (name.rfind("home", 0) == 0) bar->openMenuConfigurations(false);
            if (name.rfind("profile", 0) == 0) {
                bar->openMenuPerfil(false);
                // The profile menu can be absent, in which case the picture is still taken without
                // its notifications.
                if (auto p = bar->profileMenu())
                    p->onGotNotificationsProfile(pf::Value(sampleNotifications()));
            }
            if (name.rfind("credits", 0) == 0) bar->openMenuCredits(false);
            s.shot(name);
        }
        // The bottom bar is a landscape bar: portrait has none.
        for (const char* menu : {"bottom_bar", "bottom_bar_visitor"}) {
            const std::string name = std::string(menu) + o;
            if (!landscape || !wanted(name, filter)) continue;
            s.orientation(landscape);
            // Searches the whole name here, as the word stands in the middle:
            // "bottom_bar_visitor_landscape". A filter of "bottom_bar" picks both pictures.
            DIVUUser::setInstance(name.find("visitor") != std::string::npos ? nullptr : sampleUser(false));
            auto top = TopMenu::create();
            s.root()->addChild(top);
            top->checkifIsLogedin();
            s.root()->addChild(BottomBar::create());
            s.shot(name);
        }
        for (const char* menu : {"older_menu", "older_menu_visitor"}) {
            // Away from a table, the landscape menu is the settings screen.
            const std::string name = std::string(menu) + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            DIVUUser::setInstance(name.find("visitor") != std::string::npos ? nullptr : sampleUser(false));
            auto bar = TopMenu::create();
            s.root()->addChild(bar);
            bar->checkifIsLogedin();
            auto older = MenuTop::create();
            // Starts 4 units above the bar's height, so the menu overlaps the bar slightly and
            // leaves no gap. It is added after the bar and so is drawn over it.
            older->setY(TopMenu::barHeight() - 4);
            s.root()->addChild(older);
            s.shot(name);
            // The settings screen opened by the landscape menu is closed after the picture, so
            // that it is not still open for the next one.
            MenuTop::closeConfigScreen();
        }
        for (const char* form :
             {"profile_data", "profile_data_guest", "profile_password_change", "profile_password_create"}) {
            const std::string name = std::string(form) + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            // Two of the four names call for a guest: "guest" itself and "create", since setting a
            // first password is the guest's form. "change" is shown for the signed-in user, who
            // has a password to replace.
            const bool guest =
                name.find("guest") != std::string::npos || name.find("create") != std::string::npos;
            DIVUUser::setInstance(sampleUser(guest));
            auto screen = std::make_shared<ProfileDataScreen>();
            s.root()->addScreen(screen);
            // The password forms open on top of a screen that is already added. A name with
            // neither word shows the plain data form.
            if (name.find("change") != std::string::npos) screen->onChangePass();
            if (name.find("create") != std::string::npos) screen->insertPass();
            s.shot(name);
        }
        // The profile header on a layout that holds it: its user panel filled, the drop-down box open, the
        // older top menu opened from the panel's settings button, and a VIP user's bar.
        for (const char* step :
             {"profile_header", "profile_header_box", "profile_header_menu", "profile_header_vip",
              "profile_header_form", "profile_header_form_guest", "profile_header_form_saved",
              "profile_header_stats", "profile_header_stats_short", "profile_header_status"}) {
            const std::string name = std::string(step) + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            // Words in the name switch features on one by one and can combine.
            // "profile_header_form_saved" opens the form and then the result dialog, and
            // "profile_header_form_guest" opens the form for a guest. A new step name must not
            // contain one of these words by accident.
            auto user = sampleUser(name.find("guest") != std::string::npos);
            // The flag is set on the user before the user is installed and the header is built, so
            // the first check of the login already sees a VIP.
            if (name.find("vip") != std::string::npos) user->setPassportUser(true);
            DIVUUser::setInstance(user);
            auto screen = std::make_shared<test::ProfileHeaderHost>();
            s.root()->addScreen(screen);
            auto header = screen->header();
            // Without a header there is nothing to fill, so the step ends with no picture.
            if (!header) continue;
            header->checkifIsLogedin();
            header->onGotMyLevel(pf::Value(12));
            header->onGotMyLevelProgress(pf::Value(0.4));
            // The status step shows an address still waiting for its confirmation.
            header->checkEmailConfirm(name.find("status") == std::string::npos);
            header->onGotTotalAchievsAndTrophies(pf::Value::list({pf::Value(7), pf::Value(23)}));
            header->onGotNotifications(pf::Value(sampleNotifications()));
            header->onGotNotificationsProfile(pf::Value(sampleNotifications()));
            if (name.find("box") != std::string::npos) header->openNotificationBox();
            if (name.find("menu") != std::string::npos) header->openMenuTop(*screen);
            if (name.find("form") != std::string::npos) header->openProfileData();
            // The server's answer to a save: its result dialog over the form.
            if (name.find("saved") != std::string::npos)
                header->dataPanel().onProfileDataUpdate(pf::Value(true));
            // The status change exists on the horizontal header alone. With another kind the cast
            // gives null, the step is skipped and the picture is taken as it stands.
            if (auto horiz = std::dynamic_pointer_cast<TopProfileHeaderHoriz>(header);
                horiz && name.find("status") != std::string::npos)
                horiz->changeFalatrixStatus();
            if (name.find("stats") != std::string::npos) {
                // The current game is chosen before the performance panel opens, so the panel and
                // the answer that follows are for Buraco.
                GameType::setCurrentGame("buraco");
                header->openPerformance();
                // The answer is a list read by position. The short form has 9 values; the full one
                // adds 4 and has 13, so the two pictures cover both lengths the panel may get.
                std::vector<std::string> answer = {"58", "41", "3", "102", "2", "37h", "7", "1520", "9"};
                if (name.find("short") == std::string::npos)
                    for (const char* more : {"8", "0.6", "Ouro", "23"}) answer.push_back(more);
                auto list = pf::List::make();
                for (const auto& a : answer) list->push(pf::Value(a));
                header->statsPanel().onGetPerformance(pf::Value(list));
            }
            s.shot(name);
            // Both closing calls run after every step that took a picture, whether or not it
            // opened a menu, so nothing opened from this header stays for the next one.
            header->closeMenuTop();
            MenuTop::closeConfigScreen();
        }
        // The profile header of a signed-in user, for its panels' pictures.
        auto signedInHeader = [&] {
            // Turning the stage throws away the old root, so callers test the filter first and
            // call this once per picture. The result may be null when the layout has no header,
            // and callers then move on to the next name.
            s.orientation(landscape);
            DIVUUser::setInstance(sampleUser(false));
            auto screen = std::make_shared<test::ProfileHeaderHost>();
            s.root()->addScreen(screen);
            auto header = screen->header();
            if (header) header->checkifIsLogedin();
            return header;
        };
        // The header's trophies panel: 130 trophies over the site's three cups, the first page (with
        // the page bar), the second, and the kinds' drop-down open.
        for (const char* step :
             {"profile_header_trophies", "profile_header_trophies_page2", "profile_header_trophies_kinds"}) {
            const std::string name = std::string(step) + o;
            if (!wanted(name, filter)) continue;
            auto header = signedInHeader();
            if (!header) continue;
            header->openTrophy();
            // Being static, the site starts when the first trophies picture is wanted and runs
            // until the program ends. A filter that leaves these pictures out starts no server,
            // and both orientations use the same one.
            static PictureSite site;
            auto list = pf::List::make();
            // The pictures go round by i % 3: trophy 1 gets cup1, 2 gets cup2, 3 gets cup0. When i
            // is a multiple of 4 the other title is used, so 32 of the 130 are "Top 10" and the
            // rest carry their number.
            for (int i = 1; i <= 130; ++i)
                list->push(pf::Value::list(
                    {pf::Value(site.cupAddress(i % 3)),
                     pf::Value(i % 4 ? "Campeão do torneio semanal de Buraco nº " + std::to_string(i)
                                     : "Top 10 do ranking mensal")}));
            auto& panel = header->trophiesPanel();
            panel.onGotTrophies(pf::Value(list));
            // The pictures come over a real socket from another thread, so moving the clock is not
            // enough and the loop has to pump input as well. The wait ends as soon as descriptions
            // appear, or after 300 rounds, which is 3000 ms on the clock; the picture is then
            // taken with whatever has arrived.
            for (int i = 0; i < 300 && panel.descriptions().empty(); ++i) {
                s.loop().pumpIo(10);
                s.loop().advance(10);
            }
            if (name.find("page2") != std::string::npos && panel.trophyPaginator()) {
                // Two calls are made for the turn to page 2, one on the page bar's selection and
                // one on the header's session. Both are skipped when the panel has no page bar.
                panel.trophyPaginator()->changeSessionSelection(2);
                header->changeSession(2, 1);
            }
            // Each step down to the box may find nothing. The drop-down then stays closed and the
            // picture is still saved.
            if (name.find("kinds") != std::string::npos)
                if (auto p = panel.panel())
                    if (auto top = p->getChild<pf::MovieClip>("top"))
                        if (auto box = top->getChild<pf::MovieClip>("combobox")) TrophyFilter::toggle(*box);
            s.shot(name);
        }
        // The header's achievements panel: the list of achievements, then the ranking view.
        for (const char* step : {"profile_header_achiev", "profile_header_achiev_ranking"}) {
            const std::string name = std::string(step) + o;
            if (!wanted(name, filter)) continue;
            auto header = signedInHeader();
            if (!header) continue;
            // The configuration (the brand's name) loads on the loop.
            s.loop().advance(300);
            header->openAchievements();
            auto& panel = header->achievementsPanel();
            panel.getMyAchievementRanking(
                pf::Value::list({pf::Value("7"), pf::Value("12"), pf::Value("340")}));
            auto rows = pf::List::make();
            // Turns a handful of texts into one record. The texts are turned into values before it
            // returns, so the pointers need to live no longer than the call, as with the c_str()
            // ones of the ranking.
            auto row = [](std::initializer_list<const char*> fields) {
                auto r = pf::List::make();
                for (const char* f : fields) r->push(pf::Value(f));
                return pf::Value(r);
            };
            if (name.find("ranking") == std::string::npos) {
                // The fifth field is the share done and agrees with the last two: 10 of 40 is
                // 0.25, 6 of 10 is 0.6 and 1 of 1 is 1. Keep them in step when changing a row, or
                // the bar and the count would tell different stories.
                rows->push(row({"Primeira vitória", "", "Ganhe sua primeira partida", "50", "1", "1", "1"}));
                rows->push(row({"Maratona", "", "Jogue 40 partidas em um dia", "80", "0.25", "10", "40"}));
                rows->push(row({"Colecionador", "", "Conquiste 10 troféus", "120", "0.6", "6", "10"}));
                panel.getMyAchievements(pf::Value(rows));
            } else {
                // The ranking view is opened before its rows are delivered, and the user's own
                // line is updated last, once both the rows and the own ranking given earlier are
                // in.
                panel.openAchievementRanking();
                for (int i = 1; i <= 8; ++i) {
                    const std::string pos = std::to_string(i), nick = "jogador" + pos;
                    // Scores fall by 37 and counts by 3 a place, from 963 and 57 for the first to
                    // 704 and 36 for the eighth, so the order of the rows agrees with their
                    // positions.
                    const std::string score = std::to_string(1000 - 37 * i),
                                      count = std::to_string(60 - 3 * i);
                    rows->push(row({pos.c_str(), nick.c_str(), score.c_str(), count.c_str()}));
                }
                panel.getAchievementRanking(pf::Value(rows));
                panel.updateMyAchievementsRanking();
            }
            s.shot(name);
        }
        if (wanted("coins_conversion" + o, filter)) {
            s.orientation(landscape);
            DIVUUser::setInstance(sampleUser(false));
            auto lobby = TopMenu::create();
            s.root()->addChild(lobby);
            auto notice = std::make_shared<TablesToCoinsConversionDialog>();
            // Passed as finished text with its thousands dot, not as a number to be formatted.
            notice->setConvertedCoins("12.500");
            s.root()->addChild(notice);
            s.shot("coins_conversion" + o);
            s.root()->removeChild(notice.get());
        }
        for (const char* list : {"notifications", "notifications_empty"}) {
            const std::string name = std::string(list) + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            DIVUUser::setInstance(sampleUser(false));
            auto screen = std::make_shared<NotificationScreen>();
            s.root()->addScreen(screen);
            // An empty list, not a missing one, asks for the view without records. The screen is
            // added first and filled afterwards.
            screen->setNotificationPanel(name.find("empty") != std::string::npos ? pf::List::make()
                                                                                 : sampleNotifications());
            s.shot(name);
        }
        if (wanted("settings" + o, filter)) {
            s.orientation(landscape);
            DIVUUser::setInstance(sampleUser(false));
            auto lobby = TopMenu::create();
            s.root()->addChild(lobby);
            s.root()->addScreen(std::make_shared<ConfigScreen>(), true);
            s.shot("settings" + o);
        }
        for (const char* step : {"report_kinds", "report_dialog", "report_popup"}) {
            const std::string name = std::string(step) + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            DIVUUser::setInstance(sampleUser(false));
            auto lobby = TopMenu::create();
            s.root()->addChild(lobby);
            // The popup is a different class from the report screen and needs 1500 ms. It leaves
            // through continue, because no report overlay or loading sign was made that would have
            // to be closed.
            if (name.rfind("report_popup", 0) == 0) {
                auto popup = std::make_shared<BugReport>(*s.root());
                s.root()->addChild(popup->display());
                popup->openReport();
                s.shot(name, 1500);
                continue;
            }
            auto report = BugReportScreen::start();
            if (auto* stage = Screen::getStage()) {
                // The dialog goes on the stage itself, beside the root, and is scaled by hand
                // since no screen takes care of it.
                stage->addChild(report->dialog);
                Screen::scaleObj(report->dialog.get());
            }
            // Choosing a kind moves from the list of kinds to the written report; "report_kinds"
            // stops before that.
            if (name.rfind("report_dialog", 0) == 0) report->choose(BugReportKinds::Kind::Written);
            s.shot(name);
            // The overlay and the loading sign are taken away after the picture, as they are not
            // part of the root that a scene leaves behind.
            report->closeOverlay();
            Screen::removeSimpleLoading();
        }
        for (const char* game : {"buraco", "scopa", "truco", "scala40", "ginrummy"}) {
            const std::string name = std::string("rules_") + game + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            DIVUUser::setInstance(sampleUser(false));
            // The selection and the screen's argument name the same game, so whichever is read
            // leads to the same rules.
            LobbySelection::selectedGameType = game;
            auto lobby = TopMenu::create();
            s.root()->addChild(lobby);
            s.root()->addScreen(std::make_shared<GameRulesScreen>(game), true);
            s.shot(name);
        }
        for (const char* game : {"BURACO", "TRUCOMANO"}) {
            const std::string name = std::string("rules_overlay_") + game + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            // The overlay is built without a game argument, so the current game set here is what
            // tells it whose rules to show. It has to come before the constructor runs.
            GameType::setCurrentGame(game);
            s.root()->addChild(std::make_shared<RulesOverlay>());
            s.shot(name);
        }
        for (const char* step : {"performance_form", "performance_result"}) {
            const std::string name = std::string(step) + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            DIVUUser::setInstance(sampleUser(false));
            auto screen = std::make_shared<DesemprenhoScreen>("ana");
            s.root()->addScreen(screen);
            if (name.rfind("performance_result", 0) == 0) {
                // Ten values by position, numbers mixed with texts, the last one marked with
                // "creation:". The form picture leaves the whole record out and shows the screen
                // before an answer.
                auto record = pf::List::make();
                for (const pf::Value& v :
                     {pf::Value(42), pf::Value(30), pf::Value(6), pf::Value(80), pf::Value(2),
                      pf::Value("31h 12m"), pf::Value(26), pf::Value(15400), pf::Value(7),
                      pf::Value("creation:1577836800000")})
                    record->push(v);
                screen->onGetPerformance(pf::Value(record));
            }
            s.shot(name);
        }
        if (wanted("trophies_empty" + o, filter)) {
            s.orientation(landscape);
            DIVUUser::setInstance(sampleUser(false));
            auto screen = std::make_shared<TrophyScreen>();
            s.root()->addScreen(screen);
            // An empty list is an answer too: it brings up the view for a user without trophies
            // instead of leaving the screen waiting.
            screen->onGotTrophies(pf::Value(pf::List::make()));
            s.shot("trophies_empty" + o, 1600);
        }
        if (wanted("achievements_empty" + o, filter)) {
            s.orientation(landscape);
            DIVUUser::setInstance(sampleUser(false));
            auto screen = std::make_shared<AchievementScreen>();
            s.root()->addScreen(screen);
            // The loop runs before the panel is filled, as for the header's achievements, where
            // the configuration loads in this time.
            s.loop().advance(300);
            screen->populateAchievementPanel(pf::Value(pf::List::make()));
            s.shot("achievements_empty" + o, 1600);
        }
        // The year recap always shows in portrait: from landscape it turns the app first.
        for (int step : {1, 3, 4, 10}) {
            const std::string name = "recap_step" + std::to_string(step) + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            // In the landscape round the stage is turned twice, so the recap is drawn on a 640 by
            // 1137 stage there as well. The file keeps the "_landscape" ending, which names the
            // round and not the picture's shape.
            if (landscape) s.orientation(false);
            DIVUUser::setInstance(sampleUser(false));
            auto screen = std::make_shared<YearRecapScreen>();
            s.root()->addScreen(screen);
            // The answer is delivered before the steps are walked. The loop after it then calls
            // forward() until the wanted step is reached, so it depends on forward() raising
            // step(); step 1 needs no call if the recap starts there.
            screen->onRecap(pf::Value(pf::Map::make(
                {{"matches", pf::Value(321)},
                 {"minutes", pf::Value(12345)},
                 {"bestGames",
                  pf::Value(pf::List::make({pf::Value("TRUCO"), pf::Value("BURACO"), pf::Value("SUECA")}))},
                 {"victories", pf::Value(150)},
                 {"draws", pf::Value(12)},
                 {"defeats", pf::Value(90)},
                 {"achievements", pf::Value(18)},
                 {"level", pf::Value(27)},
                 {"trophies", pf::Value(4)},
                 {"bestMonth", pf::Value(11)}})));
            while (screen->step() < step) screen->forward();
            s.shot(name);
            screen->close();
        }
        // The first pair spells out its type so that the plain braces after it can be read as the
        // same type.
        for (const auto& [game, mano] : {std::pair<const char*, bool>{"BURACO", false},
                                         {"DOMINO", false},
                                         {"SCOPA", false},
                                         {"CHESS", false},
                                         {"BINGO", false},
                                         {"SCOPA", true}}) {
            // SCOPA is in the list twice, so the one with mano set gets the name "scopa_treino".
            // Without that both would write to the same file.
            const std::string name = std::string("options_") + (mano ? "scopa_treino" : game) + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            auto dialog = ConfigsDialog::make(mano, game);
            // The seconds are given before the dialog is added, and to the dialogs without mano
            // alone.
            if (!mano) dialog->showSecondsLeft(7);
            s.root()->addChild(dialog);
            s.shot(name);
        }
        for (const bool full : {true, false}) {
            const std::string name = std::string("compact_performance") + (full ? "" : "_short") + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            auto screen = std::make_shared<PerformanceScreen>("ana");
            s.root()->addScreen(screen);
            auto record =
                pf::List::make({pf::Value(41), pf::Value(23), pf::Value(4), pf::Value(70), pf::Value(2),
                                pf::Value("31h 12m"), pf::Value(128), pf::Value(15400), pf::Value(6)});
            // The nine values above are the short record. The full one adds four more to make 13,
            // the same two lengths as in the header's stats pictures.
            if (full)
                for (const pf::Value& v :
                     {pf::Value(12), pf::Value(0.62), pf::Value("Ouro II"), pf::Value(35)})
                    record->push(v);
            // A static function, so it is given the panel and the game text to fill. The panel
            // goes in as a plain pointer, which stays valid because the screen is held here until
            // after the picture.
            PerformanceScreen::populatePerformancePanel(pf::Value(record), screen->panel().get(),
                                                        screen->gameText());
            s.shot(name);
            screen->close();
        }
        if (wanted("pie" + o, filter)) {
            s.orientation(landscape);
            // Victories, defeats and draws stacked, each from where the one before ends.
            double start = 0;
            // The shares have to add up to 1 for the circle to close: 0.5, 0.3 and 0.2 give slices
            // from 0 to 180, 180 to 288 and 288 to 360 degrees.
            const std::pair<uint32_t, double> shares[] = {{0x2E86DE, 0.5}, {0xE04848, 0.3}, {0x9AA3B2, 0.2}};
            for (const auto& [color, share] : shares) {
                auto slice = std::make_shared<PerformancePieSlice>(color, 240);
                // Places a square of 240 in the middle of the stage: 448 + 120 is 568, about half
                // of 1137, and 200 + 120 is 320, half of 640. Portrait swaps the two offsets.
                slice->setX(landscape ? 448 : 200);
                slice->setY(landscape ? 200 : 448);
                slice->setStartAngle(start);
                // The end is an angle from zero, not the slice's own width. For the second slice
                // that is 180 + 0.3 * 360 = 288, which the next line makes the start of the third.
                slice->setCurPieStep(start + share * 360);
                start += share * 360;
                s.root()->addChild(slice);
            }
            s.shot("pie" + o);
        }
    }
    // Lets go of the last sample user while the loop and the host still exist, as they are
    // destroyed when main returns.
    DIVUUser::setInstance(nullptr);
    return 0;
}
