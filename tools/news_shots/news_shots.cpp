// Writes PNG pictures of the news in both orientations: the game choice with a standard news card and
// with a full picture banner, the room choice of a single-game edition with its banner, the full-screen
// overlay, the news dialog and the change log. The pictures of the items are drawn here.
//
//   zt-news-shots OUTPUT_FOLDER [NAME_FILTER]

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "TableStage.h"
#include "game/GameType.h"
#include "graphics/account/AccountClips.h"
#include "graphics/account/LoginClips.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/LobbyClips.h"
#include "graphics/lobby/LobbySeams.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/news/NewsClips.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellClips.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LastGamesPlayedManager.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/value/List.h"
#include "utils/AppShell.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using pf::Value;
using zt::tools::TableStage;

namespace {

// `make` has to build its screen and add it to the root screen itself; what it returns is the
// screen the main loop closes afterwards. `name` gets the orientation appended and becomes the
// file name, and `shows` is printed beside the path so that a person can compare it with the
// picture.
struct Shot {
    std::string name;
    std::string shows;
    std::function<ScreenPtr()> make;
    // Milliseconds the stage clock runs between building the screen and taking the picture; the
    // overlay raises it to 1600.
    int64_t settleMs = 1000;
};

// Assigned in main from the first argument before a shot is made, because picture() writes below
// it while the shots are being built.
std::string folder;

/// Draws the clip into a PNG of the given size and gives its address as a file of the app.
std::string picture(const std::string& name, int w, int h, const std::function<void(pf::Sprite&)>& paint) {
    pf::Sprite art;
    paint(art);
    // The bitmap starts filled with one opaque colour, which shows wherever `paint` leaves a part
    // uncovered.
    pf::BitmapData b(w, h, false, 0xFF1D3557);
    b.draw(art, pf::Matrix(), nullptr, "", nullptr, true);
    auto bytes = b.encode(pf::Rectangle(0, 0, w, h), "png");
    // The file depends on `name` alone, so a second call with the same name overwrites the first.
    // The banner relies on this: it is drawn again at another width when the orientation changes.
    const std::string path = folder + "/pictures/" + name + ".png";
    std::filesystem::create_directories(folder + "/pictures");
    // The stream is a temporary and closes at the end of this statement, so the whole PNG is on
    // disk before its address is handed out. Binary mode keeps the bytes free of newline
    // translation.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.length()));
    return "file://" + path;
}

/// A sky of two colours in bands, with soft discs of light.
void backdrop(pf::Sprite& art, int w, int h, uint32_t top, uint32_t bottom) {
    const int bands = 24;
    for (int i = 0; i < bands; ++i) {
        // Dividing by bands - 1 makes the first band exactly `top` (t = 0) and the last exactly
        // `bottom` (t = 1).
        const double t = static_cast<double>(i) / (bands - 1);
        // Blends one 8-bit channel and shifts it back to its place, so that the three results can
        // be joined with |. From 0x2F80ED to 0x123A6B the red goes from 47 to 18; band 1 gives 47
        // - 29/23 = 45.7, cut to 45.
        auto mix = [&](int shift) {
            const double a = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
            return static_cast<uint32_t>(a + (b - a) * t) << shift;
        };
        auto band = std::make_shared<pf::Shape>();
        band->graphics().beginFill(mix(16) | mix(8) | mix(0));
        // Each band is one unit taller than its share and the next one is painted over the
        // surplus, which hides seams where the edges fall on fractions: at height 260 a band's
        // share is 10.83.
        band->graphics().drawRect(0, h * i / static_cast<double>(bands), w,
                                  h / static_cast<double>(bands) + 1);
        band->graphics().endFill();
        art.addChild(band);
    }
    for (int i = 0; i < 5; ++i) {
        auto disc = std::make_shared<pf::Shape>();
        disc->graphics().beginFill(0xFFFFFF, 0.06);
        // The centres stand at 12, 32, 52, 72 and 92 percent of the width, in turn low (80 percent
        // of the height) and high (25 percent), while the radius grows from 18 to 38 percent of
        // the height. The faint fill adds up where discs overlap.
        disc->graphics().drawCircle(w * (0.12 + 0.2 * i), h * (i % 2 ? 0.25 : 0.8), h * (0.18 + 0.05 * i));
        disc->graphics().endFill();
        art.addChild(disc);
    }
}

void logo(pf::Sprite& art, const std::string& game, double w, double h, double cx, double cy) {
    // A game without a logo clip adds nothing, and the rest of the picture is still drawn.
    if (auto l = Screen::getGameLogoMovieClip(game)) {
        Screen::adjustLogo(*l, w, h, nullptr, cx, cy);
        art.addChild(l);
    }
}

// Lays `n` coins from x to the right, 22 apart, with the odd ones raised by 10. Later coins lie
// over earlier ones: eight coins from x = 150 put the last at 304.
void coins(pf::Sprite& art, double x, double y, int n) {
    for (int i = 0; i < n; ++i) {
        auto c = ClipArt::coin(18);
        c->setX(x + i * 22);
        c->setY(y - (i % 2) * 10);
        art.addChild(c);
    }
}

std::string cardPicture() {
    return picture("card", 460, 260, [](pf::Sprite& art) {
        backdrop(art, 460, 260, 0x2F80ED, 0x123A6B);
        logo(art, "truco", 300, 150, 230, 115);
        coins(art, 150, 225, 8);
    });
}

// All positions across the banner derive from `w`, since the shot asks for 1137 in landscape and
// 640 in portrait; only the height is fixed.
std::string bannerPicture(double w) {
    return picture("banner", static_cast<int>(w), 165, [w](pf::Sprite& art) {
        backdrop(art, static_cast<int>(w), 165, 0x6C3FB5, 0x2B1A5E);
        const char* games[] = {"truco", "buraco", "domino", "sueca"};
        // The logos stand at 20, 40, 60 and 80 percent of the width in boxes 20 narrower than
        // their spacing, so neighbours don't touch: at 640 the boxes are 108 wide around 128, 256,
        // 384 and 512.
        for (int i = 0; i < 4; ++i) logo(art, games[i], w / 5 - 20, 120, w * (0.2 + 0.2 * i), 82);
        coins(art, 20, 140, 4);
        // Four coins span 66 from first to last, so starting 110 before the right edge leaves the
        // last one 44 to stand in.
        coins(art, w - 110, 140, 4);
    });
}

std::string overlayPicture(bool land) {
    const int w = land ? 1000 : 600, h = land ? 560 : 960;
    // The two orientations differ in size and layout and get a file each, so neither overwrites
    // the other.
    return picture(land ? "overlay_land" : "overlay_port", w, h, [w, h, land](pf::Sprite& art) {
        backdrop(art, w, h, 0xF2994A, 0xB03A2E);
        // The panel is 80 smaller than the picture both ways and sits at (40, 40), which leaves an
        // even margin of 40.
        auto panel = ClipArt::roundRect(w - 80, h - 80, 40, 0xFFFFFF, 0.12, 3, 0xFFFFFF);
        panel->setX(40);
        panel->setY(40);
        art.addChild(panel);
        auto title =
            ClipArt::text("t", "Torneio de Verão", land ? 64 : 56, 0xFFFFFF, true, "center", w - 120);
        // Half of the 120 taken off the text width, so the centred title sits in the middle of the
        // picture; the subtitle does the same with 160 and 80.
        title->setX(60);
        title->setY(land ? 80 : 120);
        art.addChild(title);
        auto sub = ClipArt::text("s", "Sábado e domingo, prêmios em dobro em todas as mesas", land ? 30 : 28,
                                 0xFFF4E0, false, "center", w - 160, land ? 50 : 90, true);
        sub->setX(80);
        sub->setY(land ? 170 : 220);
        art.addChild(sub);
        logo(art, "truco", land ? 420 : 420, land ? 200 : 260, w / 2.0, land ? 345 : 520);
        coins(art, w / 2.0 - 90, h - (land ? 90 : 150), 9);
    });
}

// Fills the fields the items here have in common. The id also serves as the order, and the card,
// banner and overlay use 1, 2 and 3 so that they stay distinct.
NewsItem baseItem(int64_t id) {
    NewsItem n;
    n.id = id;
    n.order = id;
    n.visible = true;
    // Drops the first character of the preferred locale. The string must not be empty, because
    // substr(1) would then throw.
    n.locale = ResourceBundle::getUserPreferredLocale().substr(1);
    return n;
}

// Draws the card picture again on each call and returns a fresh copy, which the other shots alter
// freely by changing the text or clearing the link.
NewsItem cardItem() {
    NewsItem n = baseItem(1);
    n.title = "Truco em dobro neste fim de semana";
    n.content = "Jogue sábado e domingo e ganhe o dobro de fichas em todas as mesas de Truco.";
    n.url = "https://www.example.com/noticias/truco-em-dobro";
    n.imageURL = cardPicture();
    return n;
}

void useNews(std::vector<NewsItem> items) {
    // The loader is thrown away and started anew so that nothing of the previous picture's news
    // remains; init has to come before get() is used. An empty list gives a screen without news.
    NewsLoader::reset();
    NewsLoader::init();
    NewsLoader::get()->news = std::move(items);
}

// Undoes the single-game edition that the room choice shot installs. It runs before each shot, so
// the result doesn't depend on the shots' order or on the filter. The game lists are refreshed
// last, after the unlocked games have been read again.
void allGamesEdition() {
    auto facts = AppShell::facts();
    facts.appId = nullptr;
    facts.appGameType = nullptr;
    AppShell::set(facts);
    ResourceBundle::unlockedGames = ResourceBundle::getConf("unlocked_games");
    GameType::refreshAllGamesLists();
}

// Builds the home screen from values set here, so a shot only has to call useNews first. The
// counts are in place before the screen is constructed and are handed to it again once it stands
// on the root screen.
std::shared_ptr<GameChoiceScreen> gameChoice() {
    Entry::offlineMode = false;
    UserCredit::userCoinsCache = 12500;
    GameChoiceScreen::onlineMap =
        pf::Map::make({{"truco", 1840}, {"buraco", 2310}, {"domino", 980}, {"sueca", 412}, {"cacheta", 655}});
    auto home = std::make_shared<GameChoiceScreen>();
    Screen::rootScreen()->addScreen(home);
    home->setUsersOnline(GameChoiceScreen::onlineMap);
    return home;
}

// Called once per orientation. The lambdas ask for the orientation when they run, after the stage
// has been turned.
std::vector<Shot> shots() {
    return {
        {"game_choice_one_last_game",
         "the game choice with one game in the continue card: Truco's tile, then an empty placeholder "
         "slot with the brand logo and nothing else on it",
         [] {
             useNews({});
             LastGamesPlayedManager::registerLastGamesPlayed("truco");
             auto home = gameChoice();
             // The stored last game is needed only while the screen is built; deleting it at once
             // keeps the continue card of the following shots free of it.
             Register::getInstance().deleteKey(LastGamesPlayedManager::STORE_KEY);
             return home;
         }},
        {"game_choice_news_card",
         "the game choice with the news card under the top bar: its picture at the left, the title, the "
         "text, the gold \"Read more\" button and the close cross; the continue card and the tiles below",
         [] {
             useNews({cardItem()});
             return gameChoice();
         }},
        {"game_choice_news_banner",
         "the game choice with a full picture banner in its purple colour, the game logos on it, the close "
         "button at its top right; the games below it",
         [] {
             NewsItem n = baseItem(2);
             n.full = true;
             n.backgroundColor = "#2B1A5E";
             // The picture is drawn as wide as the screen of the present orientation, so that it
             // fills the banner without being stretched.
             n.imageURL = bannerPicture(Screen::isLandscape() ? 1137 : 640);
             n.url = "premium/games/truco";
             useNews({n});
             return gameChoice();
         }},
        {"room_choice_single_news",
         "the room choice of the Truco edition with the news card above the rooms (right of the logo in "
         "landscape, over the rooms in portrait), the rooms moved below it",
         [] {
             auto facts = AppShell::facts();
             // These hooks stay installed after the shot returns; allGamesEdition() clears them
             // before the next one.
             facts.appId = [] { return std::string("br.com.truco.mobile"); };
             facts.appGameType = [] { return std::string("truco"); };
             AppShell::set(facts);
             NewsItem n = cardItem();
             n.premiumVersion = "truco";
             n.title = "Novo modo: Truco Mineiro";
             n.content = "As regras de Minas chegaram. Monte sua dupla e jogue agora.";
             useNews({n});
             // Marks the guided tutorial as seen before the screen is constructed, otherwise it
             // could cover the rooms.
             Register::getInstance().setValue("guided_tutorial", true);
             auto rooms = std::make_shared<RoomChoiceScreen>("truco");
             Screen::rootScreen()->addScreen(rooms);
             // Stands in for the server's answers: first the rooms on offer, then the players
             // online, keyed by room and game in lower case, with a level suffix for the
             // tournament.
             rooms->onGotAvaibleRooms(Value(
                 pf::List::make({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")})));
             rooms->setUsersOnline(pf::Map::make({{"treino_truco", 38},
                                                  {"rankeadapro_truco", 1204},
                                                  {"galera_truco", 356},
                                                  {"torneio_truco_Level1", 92}}));
             return rooms;
         }},
        {"news_overlay",
         "the full-screen news overlay over the game choice: the orange tournament picture centred on the "
         "dimmed screen, its close cross at the top right",
         [] {
             // The id 3 is repeated in the register key deleted below, so the two have to change
             // together.
             NewsItem o = baseItem(3);
             // The banner shot sets `full` alone; `showOverlay` is what turns the picture into an
             // overlay.
             o.full = o.showOverlay = true;
             o.imageURL = overlayPicture(Screen::isLandscape());
             // Shown once, an overlay is seen; each picture shows it afresh.
             Register::getInstance().deleteKey("newsIdremoved3");
             useNews({o, cardItem()});
             auto home = gameChoice();
             return std::static_pointer_cast<Screen>(home);
         },
         1600},
        {"news_dialog",
         "the news dialog of an item without a link over the game choice: title, the picture, the text, "
         "the close cross",
         [] {
             NewsItem n = cardItem();
             // Without a link the item is read in the dialog, which is what this shot is about.
             n.url.clear();
             n.title = "Manutenção programada";
             n.content =
                 "Na terça-feira, das 3h às 4h, os servidores passam por manutenção. As partidas "
                 "offline contra os robôs seguem disponíveis.";
             useNews({n});
             auto home = gameChoice();
             NewsLoader::openNewsDialog(n);
             return std::static_pointer_cast<Screen>(home);
         }},
        {"news_changelog",
         "the change log of this version over the game choice: the heading band, three lines with gold "
         "dots, the page dots, the arrows and the close cross",
         [] {
             // The empty list keeps a news card from standing under the change log.
             useNews({});
             auto home = gameChoice();
             NewsLoader::showChangelogMovie("zmovie 1\nChangelogPages\n", "1");
             return std::static_pointer_cast<Screen>(home);
         }},
    };
}

}  // namespace

// Returns 2 without an output folder, 1 if a picture could not be saved and 0 otherwise, also when
// the filter matches no name.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zt-news-shots OUTPUT_FOLDER [NAME_FILTER]\n";
        return 2;
    }
    folder = argv[1];
    // Searched for anywhere in the name including its orientation, so "_portrait" takes one
    // orientation and "news_card_landscape" a single picture.
    const std::string filter = argc > 2 ? argv[2] : "";
    std::filesystem::create_directories(folder);
    TableStage stage;
    ShellClips::registerAll();
    LoginClips::registerAll();
    AccountClips::registerAll();
    LobbyClips::registerAll();
    NewsClips::registerAll();
    LobbySeams::install();
    // The first call starts loading the configuration; settling and running the clock lets it
    // arrive before values are merged into it and read from it below.
    ResourceBundle::getConfig();
    stage.settle();
    stage.advance(500);
    // No site answers here: the feed's request is refused at once and the items are set by each picture.
    ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"site_url_prod", "http://127.0.0.1:9/"}}));
    ResourceBundle::offlineGames = ResourceBundle::getConf("offline_games");
    // The splash of a start has long gone.
    Entry::splashOnScreen = false;
    int written = 0, failed = 0;
    for (bool landscape : {true, false}) {
        for (const auto& shot : shots()) {
            const std::string name = shot.name + (landscape ? "_landscape" : "_portrait");
            if (!filter.empty() && name.find(filter) == std::string::npos) continue;
            stage.orientation(landscape);
            // Restoring the edition before the shot rather than after it also covers the first
            // shot of the second orientation.
            allGamesEdition();
            auto screen = shot.make();
            stage.settle();
            stage.advance(shot.settleMs);
            // The overlay shows at the first layout after its picture is ready.
            if (auto* news = NewsLoader::get()) news->showFullOverlay();
            stage.settle();
            const std::string path = folder + "/" + name + ".png";
            // A picture that can't be saved is counted and the run goes on with the next one; the
            // count decides the exit code.
            if (stage.host().saveScreenshot(path)) {
                std::cout << path << "  (should show: " << shot.shows << ")\n";
                ++written;
            } else {
                ++failed;
            }
            // The loader goes first, so no news of this shot is left when its screen is closed and
            // the next one is set up.
            NewsLoader::reset();
            // A screen that has already left its parent is not closed a second time.
            if (screen && screen->parentScreen()) screen->close(false);
            // Clears what the shot put beside the root screen. Counting down matters, because each
            // removal shifts the children above it.
            for (int i = stage.host().stage().numChildren() - 1; i >= 0; --i)
                if (stage.host().stage().getChildAt(i).get() != Screen::rootScreen())
                    stage.host().stage().removeChildAt(i);
        }
    }
    std::cout << written << " pictures written, " << failed << " failed\n";
    return failed ? 1 : 0;
}
