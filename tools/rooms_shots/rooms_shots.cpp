// Writes PNG pictures of the lobby's screens in their states, in both
// orientations: the game choice online (counts, last games) and offline,
// the room choice with its rooms and player panels, offline and with the
// saved-game dialog, the first-access carousel and the play-now screen.
//
//   zt-rooms-shots OUTPUT_FOLDER [NAME_FILTER]

#include <filesystem>

#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "TableStage.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/account/AccountClips.h"
#include "graphics/account/LoginClips.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/component/RatingOverlay.h"
#include "graphics/lobby/FastGameConfigScreen.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/GuidedTutorial.h"
#include "graphics/lobby/LobbyClips.h"
#include "graphics/lobby/LobbySeams.h"
#include "graphics/lobby/PlayNowOverlay.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/matchend/cosmetics/CustomItemsSelection.h"
#include "graphics/menu/SideMenuCredits.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/SideMenuProfile.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/ranking/RankingPanel.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/SeasonalEvent.h"
#include "graphics/shell/ShellClips.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/util/LastGamesPlayedManager.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/native/RatingKit.h"
#include "support/FakeRemoteConfig.h"
#include "utils/AppShell.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using pf::Value;
using zt::tools::TableStage;

namespace {

// One picture: `make` puts its screen on the root screen and returns it, so that main can close it
// after the picture. `name` is matched against the filter and, with the orientation added, names
// the file; `shows` is printed for comparison by eye.
struct Shot {
    std::string name;
    std::string shows;
    std::function<ScreenPtr()> make;
    /// How long the clock runs before the picture, in ms.
    int64_t settleMs = 1000;
};

// Shortens the nested lists below, which take the form of the server's replies.
pf::ListPtr list(std::initializer_list<Value> v) {
    return pf::List::make(v);
}

/// The stage of the run, for the shots that tap through time.
TableStage* runningStage = nullptr;

/// The play-now screen of a game with its looks box opened on a side (none with 0) at a page.
ScreenPtr lookedPlayNow(const std::string& game, int side, int page) {
    Entry::offlineMode = false;
    GameChoiceScreen::onlineMap = pf::Map::make({{game, 1840}});
    // The overlay's constructor takes no arguments and finds its game here, so this has to be set
    // before it is made.
    LobbySelection::selectedGameType = game;
    auto playNow = std::make_shared<PlayNowOverlay>();
    Screen::rootScreen()->addScreen(playNow);
    // The looks box may be missing, as the layout can leave it out; the plain play-now screen is
    // returned then. Side 0 leaves the box closed.
    if (auto chooser = playNow->customItemsSelection; chooser && side != 0) {
        chooser->itemSelectionShow(side);
        for (int i = 0; i < page; ++i) {
            // Gives the box time to open, or the last page turn time to end, before the next tap.
            // With page 0 no time passes here, which is what lets one shot settle for only 90 ms
            // and catch the box in the middle of its opening.
            if (runningStage) runningStage->advance(700);
            chooser->nextCustomItemPage();
        }
    }
    return playNow;
}

/// The play-now screen of a game in offline mode.
ScreenPtr offlinePlayNow(const std::string& game) {
    // Nothing here switches the flag back, so a shot that needs the online look has to set it to
    // false itself.
    Entry::offlineMode = true;
    GameChoiceScreen::onlineMap = nullptr;
    LobbySelection::selectedGameType = game;
    auto playNow = std::make_shared<PlayNowOverlay>();
    Screen::rootScreen()->addScreen(playNow);
    return playNow;
}

// Builds Truco's room choice and then feeds it by hand with what the server would send: rooms,
// players online, performance, achievements and last winners. The screen goes on the root screen
// first, and the online or offline flag is left to the caller.
std::shared_ptr<RoomChoiceScreen> filledRooms() {
    auto rooms = std::make_shared<RoomChoiceScreen>("truco");
    Screen::rootScreen()->addScreen(rooms);
    rooms->onGotAvaibleRooms(
        Value(list({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")})));
    rooms->setUsersOnline(pf::Map::make({{"treino_truco", 38},
                                         {"rankeadapro_truco", 1204},
                                         {"galera_truco", 356},
                                         {"torneio_truco_Level1", 92}}));
    // The entries are told apart only by their position, so their order must be kept. The fourth,
    // 72, is the sum of the first three (48, 21 and 3); change them together.
    rooms->onGetPerformance(Value(
        list({Value(48), Value(21), Value(3), Value(72), Value(2), Value("12h 40min"), Value(15), Value(3820),
              Value(4), Value(7), Value(0.62), Value("Mestre do Truco"), Value(18), Value("")})));
    // Builds one achievement entry. The fraction is computed in double, since an integer division
    // of 32 by 50 would give 0 rather than 0.64, and a `need` of 0 gives 0 instead of dividing by
    // it. The two counts themselves travel as text.
    auto achievement = [](const char* name, const char* desc, int now, int need, int gift) {
        return Value(
            list({Value(name), Value(""), Value(desc), Value(10), Value(need ? double(now) / need : 0),
                  Value(std::to_string(now)), Value(std::to_string(need)), Value(std::to_string(gift))}));
    };
    // The four cover the states of a bar: full (1 of 1), part of the way (32 of 50 and 72 of 100)
    // and not begun (0 of 1), with and without a gift.
    rooms->getMyAchievements(Value(list({achievement("Primeira vitória", "Vença uma partida", 1, 1, 0),
                                         achievement("Truqueiro", "Peça truco 50 vezes", 32, 50, 500),
                                         achievement("Mão de ferro", "Vença uma mão de ferro", 0, 1, 1000),
                                         achievement("Maratona", "Jogue 100 partidas", 72, 100, 0)})));
    rooms->getLastWinners(
        Value(list({Value(list({Value("marcos_rj"), Value("")})), Value(list({Value("bia.sp"), Value("")})),
                    Value(list({Value("joca"), Value("")})), Value(list({Value("lu_truco"), Value("")}))})));
    return rooms;
}

/// The room choice scrolled to its ranking panel, which shows a page of five around `first` with "ana"
/// at `mine` (its own row on top), out of 1,000 ranked players; signed out, the server has no own row.
std::shared_ptr<RoomChoiceScreen> roomsWithRanking(int first, int mine, bool signedIn = true) {
    Register::getInstance().setValue("firstTimePlayedAGame", true);
    // The current user is kept here and put back on both ways out, so that "ana", or nobody when
    // signed out, counts only while the screen and its ranking are built.
    const auto before = DIVUUser::getInstance();
    auto user = std::make_shared<DIVUUser>();
    user->alias = "ana";
    user->id = "7";
    DIVUUser::setInstance(signedIn ? user : nullptr);
    auto rooms = filledRooms();
    auto panel = rooms->rankingPanel;
    // Without a ranking panel there is nothing to fill or scroll; the user is put back and the
    // rooms are returned as they are.
    if (!panel) {
        DIVUUser::setInstance(before);
        return rooms;
    }
    panel->init(nullptr, "truco", Screen::isLandscape(), rooms->background);
    // The nicknames include two hard cases: one contains the colon that separates the fields of a
    // row, and one is far too long for its column. Both turn up on the first page, at positions 4
    // and 5, and the long one again at position 26.
    const char* nicks[] = {"marcos_rj", "bia.sp",  "joca",
                           "lu_truco",  "rafa:10", "maria_eduarda_do_truco_paulista_2026",
                           "tiago.m"};
    auto page = pf::List::make();
    // `n` runs along with `p` and picks the nickname modulo 7, so a position has the same
    // neighbour whichever page it is shown on: 26 gives index 5, 27 gives 6 and 29 gives 1.
    for (int p = first, n = first; p < first + 5; ++p, ++n) {
        const bool me = p == mine;
        // A row is one text of five fields joined by colons: position, nickname, score, a constant
        // 0 and a flag. The score falls by 730 per position, so position 26 has 98400 - 18980 =
        // 79420. The flag is true where n % 3 is 1, which is 28 on the page from 26 to 30, and 1
        // and 4 on the first page.
        page->push(Value(std::to_string(p) + ":" + (me ? "ana" : nicks[n % 7]) + ":" +
                         std::to_string(98400 - p * 730) + ":0:" + (n % 3 == 1 ? "true" : "false")));
    }
    // The last element is a number, not a row: how many players are ranked. With five to a page,
    // 1000 players make 200 pages.
    page->push(Value(1000));
    panel->setRanking(Value(page));
    // The answer for the user's own position is given only when signed out, as null; signed in,
    // the page itself carries ana's row.
    if (!signedIn) panel->setMyRanking(Value::null());
    // The user is put back only now because both ranking answers have to be handled while ana is
    // the one signed in.
    DIVUUser::setInstance(before);
    // The content scrolls up until the panel sits under the top bar.
    if (auto holder = rooms->content->parent())
        holder->setY(-(panel->y() - (Screen::isLandscape() ? 20 : 60)));
    return rooms;
}

/// The room choice with its top bar showing a balance and three notifications.
std::shared_ptr<RoomChoiceScreen> roomsWithBar() {
    // The balance is set before the rooms are built, so the bar finds it when it is made.
    UserCredit::userCoinsCache = 12500;
    auto rooms = filledRooms();
    if (rooms->topBar) {
        // The bar works out its signed-in state first and takes the notifications after that. Each
        // notification is one text with its fields separated by semicolons; of the three here one
        // is a market notice and two are messages from users.
        rooms->topBar->checkifIsLogedin();
        rooms->topBar->onGotNotifications(
            Value(list({Value("a;0;app//market;Zentaro"), Value("b;0;app//user_message;bia"),
                        Value("c;0;app//user_message;joca")})));
    }
    return rooms;
}

/// The game choice with the rate-the-app prompt over it, as it shows after won matches.
std::shared_ptr<RatingOverlay> gameChoiceWithPrompt(ScreenPtr& home) {
    // Hands back two things: the prompt as the result, so that a shot can tap its stars, and the
    // home screen through the reference, because that is what the shot has to return. The prompt
    // is a child of the home screen and goes away with it.
    Entry::offlineMode = false;
    GameChoiceScreen::onlineMap = pf::Map::make({{"truco", 1840}, {"buraco", 2310}, {"domino", 980}});
    auto choice = std::make_shared<GameChoiceScreen>();
    home = choice;
    Screen::rootScreen()->addScreen(choice);
    choice->setUsersOnline(GameChoiceScreen::onlineMap);
    auto prompt = std::make_shared<RatingOverlay>();
    prompt->init();
    home->addChild(prompt);
    return prompt;
}

/// The domino edition's game choice with the layout switches given, drawn with its three games.
ScreenPtr dominoGameChoice(std::map<std::string, std::string> switches) {
    Entry::offlineMode = false;
    // Works on a copy of the facts and replaces only the two that name the edition. They stay
    // replaced after the shot; allGamesEdition() takes them out before the next one.
    auto facts = AppShell::facts();
    facts.appId = [] { return std::string("br.com.domino.mobile"); };
    facts.appGameType = [] { return std::string("tessaly"); };
    AppShell::set(facts);
    // The unlocked games of this edition are read before the lists are refreshed, so that the
    // lists follow the edition.
    ResourceBundle::unlockedGames = ResourceBundle::getConf("unlocked_games_tessaly");
    GameType::refreshAllGamesLists();
    auto remote = std::make_shared<test::FakeRemoteConfig>();
    remote->values = std::move(switches);
    // A returning player: the first-access quick start does not stand in front.
    remote->values["FAST_GAME_CONFIG_TESSALY"] = "false";
    // The switches have to be in force before the screen is constructed below. This configuration
    // stays active after the return too, and is reset by allGamesEdition() together with the
    // edition.
    RemoteConfigFirebase::start(remote);
    GameChoiceScreen::onlineMap = pf::Map::make({{"domino", 980}, {"dominomano", 312}, {"dominodraw", 146}});
    auto home = std::make_shared<GameChoiceScreen>();
    Screen::rootScreen()->addScreen(home);
    home->setUsersOnline(GameChoiceScreen::onlineMap);
    return home;
}

/// The all-games edition of every other picture.
/// A sheet of top bars, one per look: the brand's and each seasonal event's, plain or VIP. It stands
/// as the home screen, where the bar always shows its logo at the left edge.
class BarSheet : public Screen {
  public:
    ScreenKind screenKind() const override { return ScreenKind::GameChoice; }
};

ScreenPtr barSheet(bool vip) {
    auto sheet = std::make_shared<BarSheet>();
    auto bg = std::make_shared<pf::Shape>();
    bg->graphics().beginFill(0xE9EEF5);
    bg->graphics().drawRect(0, 0, Screen::isLandscape() ? 1137 : 640, Screen::isLandscape() ? 640 : 1137);
    bg->graphics().endFill();
    sheet->addChild(bg);
    // The sheet is put up before the bars are made: TopMenu::create() is handed no screen, and the
    // sheet has to count as the home screen by then.
    Screen::rootScreen()->addScreen(sheet);
    UserCredit::userCoinsCache = 12500;
    auto user = DIVUUser::getInstance();
    if (user) user->setPassportUser(vip);
    const auto before = Entry::FORCE_EVENT;
    // One entry stands ahead of the event names, so the sheet has one bar more than there are
    // events.
    std::vector<std::string> looks = {""};
    for (const auto& e : SeasonalEvent::eventNames()) looks.push_back(e);
    // The gap between bars is 14 in landscape and 52 in portrait, where the height leaves more
    // room. Bar i stands at 14 + i * step.
    const double step = TopMenu::barHeight() + (Screen::isLandscape() ? 14 : 52);
    for (size_t i = 0; i < looks.size(); ++i) {
        // A bar takes its look when it is created, so the event is switched before each one, and
        // the bars made earlier keep theirs.
        Entry::FORCE_EVENT = looks[i];
        auto bar = TopMenu::create();
        bar->setY(14 + i * step);
        sheet->addChild(bar);
    }
    Entry::FORCE_EVENT = before;
    // The pass is set to false rather than to a remembered value, so this assumes that the user
    // held none before. Without a signed-in user nothing is changed at all.
    if (user) user->setPassportUser(false);
    return sheet;
}

/// The game choice dressed for an event, for a VIP user or not.
ScreenPtr eventHome(const std::string& event, bool vip) {
    Entry::offlineMode = false;
    UserCredit::userCoinsCache = 12500;
    auto user = DIVUUser::getInstance();
    if (user) user->setPassportUser(vip);
    // The forced event and the pass are global and matter only while the screen is built. Both are
    // undone before returning, so the clock run before the picture already happens without them
    // and later shots aren't dressed by accident.
    const auto before = Entry::FORCE_EVENT;
    Entry::FORCE_EVENT = event;
    // These last games remain stored after the shot; the shots that want a card without them
    // overwrite the store first.
    for (const char* g : {"buraco", "domino", "truco"}) LastGamesPlayedManager::registerLastGamesPlayed(g);
    GameChoiceScreen::onlineMap = pf::Map::make({{"truco", 1840}, {"buraco", 2310}, {"domino", 980}});
    auto home = std::make_shared<GameChoiceScreen>();
    Screen::rootScreen()->addScreen(home);
    home->setUsersOnline(GameChoiceScreen::onlineMap);
    Entry::FORCE_EVENT = before;
    if (user) user->setPassportUser(false);
    return home;
}

/// The room choice dressed for an event, for a VIP user or not.
ScreenPtr eventRooms(const std::string& event, bool vip) {
    Entry::offlineMode = false;
    Register::getInstance().setValue("firstTimePlayedAGame", true);
    UserCredit::userCoinsCache = 12500;
    auto user = DIVUUser::getInstance();
    if (user) user->setPassportUser(vip);
    // As in eventHome(), the event covers only the building of the screen, here with all the
    // answers filledRooms() feeds in. The balance and the pass are set earlier, so the bar sees
    // them too.
    const auto before = Entry::FORCE_EVENT;
    Entry::FORCE_EVENT = event;
    auto rooms = filledRooms();
    Entry::FORCE_EVENT = before;
    if (user) user->setPassportUser(false);
    return rooms;
}

void allGamesEdition() {
    // In the usual case the all-games edition is already active and nothing is reloaded; only a
    // shot of another edition makes the rest run. A shot that starts its own remote configuration
    // without changing the edition isn't covered by this and must reset it itself.
    if (AppShell::getAppGameType() == "zentaro") return;
    RemoteConfigFirebase::reset();
    auto facts = AppShell::facts();
    facts.appId = nullptr;
    facts.appGameType = nullptr;
    AppShell::set(facts);
    // Reading the unlocked games comes after the facts are cleared, and refreshing the lists comes
    // last, because the lists build on both.
    ResourceBundle::unlockedGames = ResourceBundle::getConf("unlocked_games");
    GameType::refreshAllGamesLists();
}

// Called anew for each orientation. The shots share global state such as the online counts, the
// offline flag and the stored last games, so a lambda sets what its picture depends on before it
// constructs the screen.
std::vector<Shot> shots() {
    return {
        {"domino_game_background",
         "the domino edition's game choice with the tiles on their own backgrounds: three domino tiles "
         "with their pip patterns and dark name bars",
         [] {
             return dominoGameChoice({{"DOMINO_SINGLE_APP_GAME_BACKGROUD_ENABLED", "true"}});
         }},
        {"domino_new_game_choice",
         "the domino edition's felt game choice: three game cards with the tile picture, the name, the "
         "players online and the play button",
         [] {
             // The first switch is the one of the shot before; the second replaces the tile grid
             // with the felt screen.
             return dominoGameChoice({{"DOMINO_SINGLE_APP_GAME_BACKGROUD_ENABLED", "true"},
                                      {"DOMINO_SINGLE_APP_NEW_GAME_CHOICE_ENABLED", "true"}});
         }},
        {"rating_stars",
         "the rate-the-app prompt over the game choice: title, description, five stars (four filled, the "
         "fifth pulsing) over their shine, the close cross",
         [] {
             ScreenPtr home;
             // The returned prompt can be dropped, since the home screen holds it as a child;
             // `home` is filled through the reference.
             gameChoiceWithPrompt(home);
             return home;
         }},
        {"rating_review_thanks",
         "after five stars with the store's review dialog: the thanks dialog over the game choice, its "
         "message and its confirm button",
         [] {
             ScreenPtr home;
             // Has to be set before the tap: the fifth star leads to the store's review only where
             // that is reported as supported.
             pf::RatingKit::instance().reviewSupported = true;
             // The thanks come only after the review step, which is why this shot lets the clock
             // run for 2500 ms.
             gameChoiceWithPrompt(home)->onStarClicked(5);
             return home;
         },
         2500},
        {"rating_feedback",
         "the prompt's feedback form after two stars: its title, the empty text box, the send button",
         [] {
             ScreenPtr home;
             // A low rating opens the feedback form, where five stars lead to the review.
             gameChoiceWithPrompt(home)->onStarClicked(2);
             return home;
         }},
        {"room_choice_menu_home",
         "the home side menu open over the room choice: header with the profile and coins tabs, rows for "
         "messages (badge 2), player search, rules, help, problem report, terms, privacy, sign-out, "
         "version",
         [] {
             Entry::offlineMode = false;
             auto rooms = roomsWithBar();
             rooms->topBar->openMenuConfigurations(false);
             // homeMenu() is used without a check, so the menu must have been opened on the line
             // before. Only the two user messages are passed, which makes the badge show 2
             // although the bar counts three notifications.
             rooms->topBar->homeMenu()->onGotNotificationsProfile(
                 Value(list({Value("b;0;app//user_message;bia"), Value("c;0;app//user_message;joca")})));
             return rooms;
         }},
        {"room_choice_menu_profile",
         "the profile side menu: nick, picture, VIP status, level 12 half done, 7 trophies and 18 "
         "achievements, new picture, edit profile, ranking, sign-out",
         [] {
             Entry::offlineMode = false;
             auto rooms = roomsWithBar();
             rooms->topBar->openMenuPerfil(false);
             if (auto menu = rooms->topBar->profileMenu()) {
                 // The menu opens first and then gets its replies, as it would from the server.
                 // The level comes twice, alone and as the first entry of the list; both say 12
                 // and have to agree. A progress of 0.5 fills the bar halfway.
                 menu->onGotMyLevel(Value(12));
                 menu->onGotMyLevelProgress(Value(0.5));
                 menu->onGotData(Value(list({Value(12), Value(7), Value(18)})));
             }
             return rooms;
         }},
        {"room_choice_menu_credits",
         "the coins side menu: the balance 12.500, the VIP line, the statement row, the video row",
         [] {
             Entry::offlineMode = false;
             auto rooms = roomsWithBar();
             // The hooks are copied, one answer is changed, and the originals return right after
             // the menu has opened. The menu asks about the video while it opens, so the row
             // remains in the picture, and the later shots are asked with the real hooks again.
             const auto before = ScreenHooks::hooks();
             auto h = before;
             h.isRewardedVideoReady = [] { return true; };
             ScreenHooks::set(h);
             rooms->topBar->openMenuCredits(false);
             ScreenHooks::set(before);
             return rooms;
         }},
        {"room_choice_menu_credits_vip",
         "the coins side menu of a VIP: the line \"VIP pass active\" and the dark plan badge with its expiry "
         "date and \"yearly plan\"",
         [] {
             Entry::offlineMode = false;
             auto rooms = roomsWithBar();
             rooms->topBar->openMenuCredits(false);
             // The pass data reaches the menu as a reply after it has opened. Its entries are read
             // by position, so they can't be reordered.
             if (auto menu = rooms->topBar->creditsMenu())
                 menu->onGotPassportData(Value(
                     list({Value("Anual"), Value(1798675200000.0), Value("true"), Value(0), Value(9)})));
             return rooms;
         }},
        {"room_choice_staff_list",
         "the staff list over the room choice: environments, frame rates, server, bots, events, site, age",
         [] {
             Entry::offlineMode = false;
             auto rooms = roomsWithBar();
             rooms->topBar->showCheat();
             return rooms;
         }},
        {"play_now_top_menu", "the play-now screen with its top menu shown by the menu icon",
         [] {
             Entry::offlineMode = false;
             UserCredit::userCoinsCache = 12500;
             GameChoiceScreen::onlineMap = pf::Map::make({{"truco", 1840}});
             LobbySelection::selectedGameType = "truco";
             auto playNow = std::make_shared<PlayNowOverlay>();
             Screen::rootScreen()->addScreen(playNow);
             // Calls the handler of the menu icon directly instead of tapping it, once the overlay
             // stands on the root screen.
             playNow->onMenu();
             return playNow;
         }},
        {"top_bar_events",
         "the top bar in the brand's look and then in each seasonal event's (carnaval, easter, anniversary, "
         "halloween, black friday, christmas, new year, world cup): its band and the logo's touch",
         [] { return barSheet(false); }},
        {"top_bar_events_vip", "the same bars in the VIP looks: the deeper bands with the gold edge",
         [] { return barSheet(true); }},
        {"game_choice_worldcup",
         "the home screen in the World Cup's look: the pitch band and the ball on the logo",
         [] { return eventHome("worldcup", false); }},
        {"game_choice_christmas_vip",
         "the home screen of a VIP user at Christmas: the deep red band, gold edge, cap",
         [] { return eventHome("christmas", true); }},
        {"room_choice_halloween_vip",
         "the room choice of a VIP user at Halloween: bats, moon and the pumpkin",
         [] { return eventRooms("halloween", true); }},
        {"game_choice",
         "the top bar with the logo at the left edge, the balance 12.500, the picture with three "
         "notifications and the menu button, no back button; the continue-playing card with three last "
         "games, the grid of game tiles with logos, colours and players online",
         [] {
             Entry::offlineMode = false;
             UserCredit::userCoinsCache = 12500;
             for (const char* g : {"buraco", "domino", "truco"})
                 LastGamesPlayedManager::registerLastGamesPlayed(g);
             GameChoiceScreen::onlineMap = pf::Map::make({{"truco", 1840},
                                                          {"buraco", 2310},
                                                          {"tranca", 640},
                                                          {"domino", 980},
                                                          {"cacheta", 410},
                                                          {"pifpaf", 220},
                                                          {"sueca", 130},
                                                          {"trucomineiro", 760},
                                                          {"buracofechado", 300}});
             auto home = std::make_shared<GameChoiceScreen>();
             Screen::rootScreen()->addScreen(home);
             home->setUsersOnline(GameChoiceScreen::onlineMap);
             // The notifications go straight to the bar, if the screen has one; the counts are
             // passed before that.
             if (home->topBar)
                 home->topBar->onGotNotifications(
                     Value(list({Value("a;0;app//market;Zentaro"), Value("b;0;app//user_message;bia")})));
             return home;
         }},
        {"game_choice_visitor",
         "a visitor's top bar: the logo at the left edge, the green enter button and the menu button, no "
         "balance, picture or back button",
         [] {
             Entry::offlineMode = false;
             // Holds on to the user while nobody is signed in, and hands it back once the screen
             // is built. The bar has taken its visitor look by then, so the picture keeps it.
             auto keep = DIVUUser::getInstance();
             DIVUUser::setInstance(nullptr);
             // Earlier shots leave last games in the store, so it is overwritten before the screen
             // is constructed and reads it.
             Register::getInstance().setValue(LastGamesPlayedManager::STORE_KEY, "");
             auto home = std::make_shared<GameChoiceScreen>();
             Screen::rootScreen()->addScreen(home);
             home->setUsersOnline(GameChoiceScreen::onlineMap);
             DIVUUser::setInstance(keep);
             return home;
         }},
        {"game_choice_adverts",
         "the grid with the wide bingo advert over two columns and the tall poker advert over two rows, "
         "each with its logo centred on it, its banner text, store badge and players online",
         [] {
             Entry::offlineMode = false;
             GameChoiceScreen::onlineMap = pf::Map::make({{"truco", 1840},
                                                          {"bingo", 5120},
                                                          {"buraco", 2310},
                                                          {"pokertexas", 870},
                                                          {"tranca", 640},
                                                          {"domino", 980},
                                                          {"cacheta", 410}});
             auto home = std::make_shared<GameChoiceScreen>();
             Screen::rootScreen()->addScreen(home);
             // The list puts the two adverts among ordinary tiles, bingo second and poker fourth.
             // It is set before applyFilter(), which lays out the grid, and once more after it, so
             // that the screen ends up with exactly these games whatever the filter did to them.
             home->gameTypes = {"truco", "bingo", "buraco", "pokertexas", "tranca", "domino", "cacheta"};
             home->applyFilter("none");
             home->gameTypes = {"truco", "bingo", "buraco", "pokertexas", "tranca", "domino", "cacheta"};
             return home;
         }},
        {"game_choice_tutorial_welcome",
         "the welcome step over the dimmed game choice: the breathing star, title, text, Next and the close "
         "button",
         [] {
             Entry::offlineMode = false;
             Register::getInstance().setValue(LastGamesPlayedManager::STORE_KEY, "");
             auto home = std::make_shared<GameChoiceScreen>();
             Screen::rootScreen()->addScreen(home);
             // The step is chosen by its name, so each of the four tutorial shots opens directly
             // on its own instead of tapping through the ones before it.
             home->showTutorial("bemVindo");
             return home;
         }},
        {"game_choice_tutorial_progress",
         "the progress step: the filling bar with stars, an arrow, title, text and Next",
         [] {
             Entry::offlineMode = false;
             Register::getInstance().setValue(LastGamesPlayedManager::STORE_KEY, "");
             auto home = std::make_shared<GameChoiceScreen>();
             Screen::rootScreen()->addScreen(home);
             home->showTutorial("progresso");
             return home;
         }},
        {"game_choice_tutorial_pairs",
         "the pairs-or-single step: the arrows, the players (portrait), text and Next",
         [] {
             Entry::offlineMode = false;
             Register::getInstance().setValue(LastGamesPlayedManager::STORE_KEY, "");
             auto home = std::make_shared<GameChoiceScreen>();
             Screen::rootScreen()->addScreen(home);
             home->showTutorial("duplasOuIndividual");
             return home;
         }},
        {"game_choice_tutorial_choose", "the choose-a-game bubble over the tiles, which stay free to tap",
         [] {
             Entry::offlineMode = false;
             Register::getInstance().setValue(LastGamesPlayedManager::STORE_KEY, "");
             auto home = std::make_shared<GameChoiceScreen>();
             Screen::rootScreen()->addScreen(home);
             home->showTutorial("escolhaJogo");
             return home;
         }},
        {"game_choice_offline",
         "the offline status bar, the card without last games and the tiles, those without "
         "offline play dimmed",
         [] {
             Entry::offlineMode = true;
             // Offline there are no counts to show, so the map is taken away before the screen is
             // built instead of leaving the last shot's numbers.
             GameChoiceScreen::onlineMap = nullptr;
             Register::getInstance().setValue(LastGamesPlayedManager::STORE_KEY, "");
             auto home = std::make_shared<GameChoiceScreen>();
             Screen::rootScreen()->addScreen(home);
             return home;
         }},
        {"room_choice",
         "Truco's colour and logo, four room buttons with titles, descriptions and players online, "
         "the performance, achievements and last winners panels",
         [] {
             Entry::offlineMode = false;
             Register::getInstance().setValue("firstTimePlayedAGame", true);
             return filledRooms();
         }},
        {"room_choice_ranking",
         "the ranking panel scrolled into view: title, the coins/week/all list buttons, ana's own row "
         "(28th) on top in gold, the page of positions 26 to 30 with ana's row in gold again, VIP crowns, "
         "the page bar in its far layout: 1, a gap, 6 (selected), 7, 8",
         [] {
             Entry::offlineMode = false;
             // The page starts at position 26, which with five rows to a page is page (26 - 1) / 5
             // + 1 = 6, and 28 falls inside it, so ana's row is both on top and in the list.
             return roomsWithRanking(26, 28);
         }},
        {"room_choice_ranking_top",
         "the ranking's first page: ana third, gold, silver and bronze medals on positions 1 to 3, the bar "
         "at pages 1 to 5 with page 1 selected and the left arrow greyed",
         [] {
             Entry::offlineMode = false;
             return roomsWithRanking(1, 3);
         }},
        {"room_choice_ranking_signed_out",
         "signed out: the ranking panel with its title, list buttons and page bar, and no rows",
         [] {
             Entry::offlineMode = false;
             // No position equals -1, so no row is given to ana, and the last argument leaves
             // nobody signed in.
             return roomsWithRanking(1, -1, false);
         }},
        {"room_choice_ranking_period_list",
         "the ranking's period list open over the room choice: five periods, the week marked",
         [] {
             Entry::offlineMode = false;
             auto rooms = roomsWithRanking(26, 28);
             // The list is opened after the ranking has been filled, so it lies over finished
             // rows. The buttons count from 0, and 1 is the middle one, the period.
             if (rooms->rankingPanel) rooms->rankingPanel->openList(1);
             return rooms;
         }},
        {"room_choice_reward_video",
         "signed in with a video ready: the violet rewarded-video button with its coins above the panels",
         [] {
             Entry::offlineMode = false;
             Register::getInstance().setValue("firstTimePlayedAGame", true);
             // The button needs both a signed-in user and a video that is ready. Both hold only
             // while filledRooms() builds the screen and are withdrawn before the picture is
             // taken.
             auto user = std::make_shared<DIVUUser>();
             user->alias = "ana";
             user->id = "7";
             DIVUUser::setInstance(user);
             const auto before = ScreenHooks::hooks();
             auto h = before;
             h.isRewardedVideoReady = [] { return true; };
             ScreenHooks::set(h);
             auto rooms = filledRooms();
             ScreenHooks::set(before);
             DIVUUser::setInstance(nullptr);
             return rooms;
         }},
        {"room_choice_tutorial",
         "the room tutorial over the room choice on its second slide: rooms picture, text, step, next, close",
         [] {
             Entry::offlineMode = false;
             Register::getInstance().setValue("firstTimePlayedAGame", true);
             // main turns the stored tutorial flag off for this shot alone, comparing by the
             // shot's name, so a new name here has to be entered there as well. With the flag off
             // the room screen brings its tutorial along.
             auto rooms = filledRooms();
             if (rooms->guidedTutorial)
                 if (auto ok = rooms->guidedTutorial->tuto()->getChildByName("ok")) {
                     // The same click is sent twice. The button is looked up again for the second
                     // tap, because the first may have put another one in its place; if none is
                     // there, the tutorial stays where it is.
                     pf::MouseEvent tap(pf::MouseEvent::CLICK);
                     ok->dispatchEvent(tap);
                     if (auto next = rooms->guidedTutorial->tuto()->getChildByName("ok"))
                         next->dispatchEvent(tap);
                 }
             return rooms;
         }},
        {"room_choice_offline", "training live, the online rooms greyed, the offline status bar",
         [] {
             Entry::offlineMode = true;
             // No rooms and no counts are fed in, so the picture shows what the screen builds by
             // itself offline.
             auto rooms = std::make_shared<RoomChoiceScreen>("truco");
             Screen::rootScreen()->addScreen(rooms);
             return rooms;
         }},
        {"room_choice_bingo", "the three bingo halls with their card prices, the panels right under the third",
         [] {
             Entry::offlineMode = false;
             // The game is set here as well as passed to the constructor, so that code asking the
             // selection gets the same answer as the screen.
             LobbySelection::selectedGameType = "bingo";
             auto rooms = std::make_shared<RoomChoiceScreen>("bingo");
             Screen::rootScreen()->addScreen(rooms);
             // Bingo's rooms are levels. Their counts are keyed with the game first and the level
             // after it, the reverse of Truco's keys such as treino_truco.
             rooms->onGotAvaibleRooms(Value(list({Value("LEVEL_1"), Value("LEVEL_2"), Value("LEVEL_3")})));
             rooms->setUsersOnline(
                 pf::Map::make({{"bingo_level_1", 210}, {"bingo_level_2", 64}, {"bingo_level_3", 12}}));
             return rooms;
         }},
        {"room_choice_saved_game", "the saved-game dialog over the room choice: continue or new game",
         [] {
             Entry::offlineMode = false;
             auto rooms = filledRooms();
             // The dialog as training shows it when a match is saved.
             rooms->showSaveGameDialog();
             return rooms;
         }},
        {"room_choice_saved_game_video",
         "the saved-game dialog with a video ready: new game, or watch and continue in the load button's "
         "place",
         [] {
             Entry::offlineMode = false;
             auto rooms = filledRooms();
             // The video becomes ready only after the rooms are built, so just the dialog takes
             // notice of it and no rewarded-video button appears behind it. The hooks go back as
             // soon as the dialog is up.
             const auto before = ScreenHooks::hooks();
             auto h = before;
             h.isRewardedVideoReady = [] { return true; };
             ScreenHooks::set(h);
             rooms->showSaveGameDialog();
             ScreenHooks::set(before);
             return rooms;
         }},
        {"play_now_mode_and_tournament",
         "the play-now screen of Buraco in the layout with the game-mode switch (pairs lit) and the "
         "special-tournament balloon at the top right",
         [] {
             Entry::offlineMode = false;
             // A game list of one game offers no switch: two games are counted.
             GameChoiceScreen::onlineMap = pf::Map::make({{"buraco", 2310}, {"buracomano", 640}});
             LobbySelection::selectedGameType = "buraco";
             // The layout with the switch and a tournament, as the remote configuration sets them.
             auto remote = std::make_shared<test::FakeRemoteConfig>(false);
             // Besides the mode switch and the tournament, the looks box is turned off, so this
             // layout has none. The tournament list names the game in capitals, while the
             // selection above uses small letters.
             remote->values = {{"SHOW_NEW_PLAYNOW_SCREEN_WITHOUT_RULES_AND_WITH_GAMEMODE", "true"},
                               {"SHOW_CUSTOM_ITEMS_SELECTION", "false"},
                               {"GAMES_WITH_SPECIAL_TOURNAMENT", "BURACO"}};
             RemoteConfigFirebase::start(remote);
             RemoteConfigFirebase::installCoreHooks();
             // The tournament list is derived from the configuration and kept, so it has to be
             // refreshed after the start for the balloon to appear.
             GameType::refreshGamesWithSpecialTournamentList();
             auto playNow = std::make_shared<PlayNowOverlay>();
             Screen::rootScreen()->addScreen(playNow);
             // Undone here because allGamesEdition() returns early when the edition hasn't
             // changed. The reset comes first; refreshing before it would read Buraco's tournament
             // again and carry it into the next shots.
             RemoteConfigFirebase::reset();
             GameType::refreshGamesWithSpecialTournamentList();
             return playNow;
         }},
        {"play_now_tutorial",
         "the play-now screen's tutorial at its training step: the card with the play disc, the arrow "
         "above, title, text and Next",
         [] {
             Entry::offlineMode = false;
             // Forgets the step stored by an earlier run, such as the landscape one, so the
             // tutorial begins at the same place in both orientations.
             Register::getInstance().deleteKey("first_access_tutorial_playnow_frame");
             GameChoiceScreen::onlineMap = pf::Map::make({{"truco", 1840}});
             LobbySelection::selectedGameType = "truco";
             auto playNow = std::make_shared<PlayNowOverlay>();
             Screen::rootScreen()->addScreen(playNow);
             playNow->showTutorial();
             return playNow;
         }},
        {"carousel", "the first-access carousel on Truco: logo, page dots, rule icons, play button",
         [] {
             Entry::offlineMode = false;
             // The carousel opens on the first game of the list, so truco has to stay in front for
             // this picture.
             std::vector<std::string> games = {"truco", "buraco", "domino", "tranca", "cacheta", "sueca"};
             auto carousel = std::make_shared<FastGameConfigScreen>(games);
             Screen::rootScreen()->addScreen(carousel);
             return carousel;
         }},
        {"play_now",
         "the play-now screen of Truco: logo, felt preview, play with bots, play online with its count, "
         "see all rooms",
         [] {
             Entry::offlineMode = false;
             GameChoiceScreen::onlineMap = pf::Map::make({{"truco", 1840}});
             LobbySelection::selectedGameType = "truco";
             auto playNow = std::make_shared<PlayNowOverlay>();
             Screen::rootScreen()->addScreen(playNow);
             return playNow;
         }},
        {"play_now_damas_offline",
         "the play-now screen of checkers offline: the orange status bar and, clear of it, see all rooms",
         [] { return offlinePlayNow("damas"); }},
        {"play_now_chess_offline",
         "the play-now screen of chess offline: the orange status bar and, clear of it, see all rooms",
         [] { return offlinePlayNow("chess"); }},
        {"room_choice_from_play_now",
         "the room choice reached by see all rooms on the play-now screen: its advert banner and AD button",
         [] {
             Entry::offlineMode = false;
             GameChoiceScreen::onlineMap = pf::Map::make({{"truco", 1840}});
             LobbySelection::selectedGameType = "truco";
             auto playNow = std::make_shared<PlayNowOverlay>();
             Screen::rootScreen()->addScreen(playNow);
             // Takes the way of "see all rooms" by calling its handler. The overlay may have left
             // the stage afterwards, and main allows for that by closing a returned screen only
             // while it has a parent.
             playNow->onCloseOverlay();
             return playNow;
         }},
        {"play_now_scopa", "the play-now screen of Scopa, whose rules are told in words on their cards",
         [] {
             Entry::offlineMode = false;
             GameChoiceScreen::onlineMap = pf::Map::make({{"scopa", 640}});
             LobbySelection::selectedGameType = "scopa";
             auto playNow = std::make_shared<PlayNowOverlay>();
             Screen::rootScreen()->addScreen(playNow);
             return playNow;
         }},
        {"play_now_looks_decks",
         "the play-now screen of Truco with the looks box opened on its decks: six deck cards, the first "
         "selected, free, priced and pass marks, the page dots and the next arrow",
         [] { return lookedPlayNow("truco", CustomItemsSelection::LEFT, 0); }, 1600},
        {"play_now_looks_opening",
         "the felt side of the looks box a moment into its opening: the panel grown from its tile with its "
         "title and close button, the item cards not in yet",
         [] { return lookedPlayNow("truco", CustomItemsSelection::RIGHT, 0); }, 90},
        {"play_now_looks_decks_page2",
         "the decks of the looks box on their second page: both arrows, the second dot lit",
         [] { return lookedPlayNow("truco", CustomItemsSelection::LEFT, 1); }, 1600},
        {"play_now_looks_felts",
         "the play-now screen of Truco with the looks box opened on its felts: green free and selected, the "
         "others priced or for pass holders",
         [] { return lookedPlayNow("truco", CustomItemsSelection::RIGHT, 0); }, 1600},
        {"play_now_looks_chosen",
         "the play-now screen of Buraco with a blue fun felt and the copas deck chosen: the felt preview in "
         "blue with the deck's cards on it, the box's tiles showing both",
         [] {
             auto& store = Register::getInstance();
             // The chosen looks are stored per kind and game, with the game in capitals. They have
             // to be in the register before the screen is made, which reads them to draw the
             // preview and the tiles.
             store.setValue(CosmeticChoices::key("tableType_", "BURACO"), "fun");
             store.setValue(CosmeticChoices::key("tableColor_", "BURACO"), "blue");
             store.setValue(CosmeticChoices::key("cardType_", "BURACO"), "VEXA_COPAS");
             // Side 0 keeps the box closed, so its two tiles show the chosen felt and deck.
             auto screen = lookedPlayNow("buraco", 0, 0);
             // Removed as soon as the screen is built, so that the other Buraco picture, drawn
             // again in the second orientation, doesn't come out in blue.
             for (const char* kind : {"tableType_", "tableColor_", "cardType_"})
                 store.deleteKey(CosmeticChoices::key(kind, "BURACO"));
             return screen;
         }},
        {"play_now_looks_deck_preview",
         "the preview of a deck not owned over the open decks: the backs of the deck, its name, the text "
         "and, on sale today, the price and the buy button",
         [] {
             auto screen = lookedPlayNow("truco", CustomItemsSelection::LEFT, 0);
             // The cast holds because lookedPlayNow() returns nothing but a PlayNowOverlay.
             // Without a looks box the shot falls back to the plain screen.
             if (auto chooser = std::static_pointer_cast<PlayNowOverlay>(screen)->customItemsSelection) {
                 // Lets the box finish opening first, so that the preview comes up over decks that
                 // are already in place.
                 if (runningStage) runningStage->advance(700);
                 chooser->openPreviewItemDialog("VEXA_COPASa", 8);
             }
             return screen;
         }},
        {"play_now_looks_felt_preview", "the preview of a felt not owned: the felt, its name and colour",
         [] {
             auto screen = lookedPlayNow("truco", CustomItemsSelection::RIGHT, 0);
             if (auto chooser = std::static_pointer_cast<PlayNowOverlay>(screen)->customItemsSelection) {
                 // The same wait as for the deck's preview, here for the box opened on the felts.
                 if (runningStage) runningStage->advance(700);
                 chooser->openPreviewItemDialog("cassino-blue", 5);
             }
             return screen;
         }},
        {"play_now_looks_domino_closed",
         "the play-now screen of Dominoes with its box closed: three tiles of the classic set on the felt, "
         "the set and felt tiles",
         [] { return lookedPlayNow("domino", 0, 0); }},
        {"play_now_looks_domino",
         "the play-now screen of Dominoes with the looks box opened on its domino sets: six sets, the "
         "classic one free and selected",
         [] { return lookedPlayNow("domino", CustomItemsSelection::LEFT, 0); }, 1600},
    };
}

}  // namespace

// Returns 2 without an output folder, 1 if at least one picture failed to save and 0 otherwise. A
// filter that matches nothing also ends with 0 and the count "0 pictures written".
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zt-rooms-shots OUTPUT_FOLDER [NAME_FILTER]\n";
        return 2;
    }
    const std::string out = argv[1];
    // Matched anywhere in the full name with its orientation: "looks_decks" takes both pages of
    // the decks in both orientations, four pictures, and "_landscape" takes the whole first pass.
    const std::string filter = argc > 2 ? argv[2] : "";
    std::filesystem::create_directories(out);
    TableStage stage;
    // Lets the shots run the clock in the middle of being built. The stage is a local of main and
    // outlives all of them, and the helpers check the pointer before using it.
    runningStage = &stage;
    // The clip sets and the lobby's connections are installed before the first screen is
    // constructed.
    ShellClips::registerAll();
    LoginClips::registerAll();
    AccountClips::registerAll();
    LobbyClips::registerAll();
    LobbySeams::install();
    // The bundles load on the loop, as in the app.
    ResourceBundle::getConfig();
    stage.settle();
    // Only after this wait are the values read from the configuration below.
    stage.advance(500);
    // Done here because allGamesEdition() does nothing while the all-games edition is active, as
    // it is at the start; without these lines the first shots would have no game lists. The
    // refresh comes after both lists of names are set.
    ResourceBundle::unlockedGames = ResourceBundle::getConf("unlocked_games");
    ResourceBundle::offlineGames = ResourceBundle::getConf("offline_games");
    GameType::refreshAllGamesLists();
    std::cout << GameType::allGamesList.size() << " games: " << ResourceBundle::unlockedGames << "\n";
    int written = 0, failed = 0;
    // All landscape pictures come first, then the portrait ones. The shots are made afresh for
    // each pass, so each picture gets a newly built screen instead of one laid out for the other
    // orientation.
    for (bool landscape : {true, false}) {
        for (const auto& shot : shots()) {
            const std::string name = shot.name + (landscape ? "_landscape" : "_portrait");
            // Skipped before anything is touched, so a filtered shot leaves neither the
            // orientation nor the stored values changed.
            if (!filter.empty() && name.find(filter) == std::string::npos) continue;
            // The stage is turned before the shot is made, because the helpers ask for the
            // orientation while they lay out their screens.
            stage.orientation(landscape);
            // The room tutorial has its own picture; the others show the screens under it.
            Register::getInstance().setValue("guided_tutorial", shot.name != "room_choice_tutorial");
            // Puts the stored slide back to the first, so the taps made in an earlier shot don't
            // decide where a tutorial starts.
            Register::getInstance().setValue(
                "guided_tutorial_current_frame_" + GameType::getGuidedTutorialGameType(), 0);
            // Runs before the shot, so a domino picture's edition and configuration are gone
            // however the shots are ordered or filtered.
            allGamesEdition();
            auto screen = shot.make();
            // Pending work is finished first and only then does the clock run for the shot's own
            // time. The order counts for short times: the opening looks box is caught after
            // exactly its 90 ms.
            stage.settle();
            stage.advance(shot.settleMs);
            const std::string path = out + "/" + name + ".png";
            // A failed save is counted without stopping the run, and the description is printed
            // only for pictures that exist.
            if (stage.host().saveScreenshot(path)) {
                std::cout << path << "  (should show: " << shot.shows << ")\n";
                ++written;
            } else {
                ++failed;
            }
            // A shot may return null or a screen that has already left the stage; neither is
            // closed.
            if (screen && screen->parentScreen()) screen->close(false);
            // Removes dialogs and other layers a shot left beside the root screen, which itself
            // stays for the next one. The loop counts down because each removal moves the later
            // children one place forward.
            for (int i = stage.host().stage().numChildren() - 1; i >= 0; --i)
                if (stage.host().stage().getChildAt(i).get() != Screen::rootScreen())
                    stage.host().stage().removeChildAt(i);
        }
    }
    std::cout << written << " pictures written, " << failed << " failed\n";
    return failed ? 1 : 0;
}
