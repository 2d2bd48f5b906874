// Renders the layouts of the screen framework to PNG files, in both
// orientations: every dialog kind of the shared dialog clip, the loading
// screen and spinner, the staff password dialog, the abuse report dialog,
// the combo box, the game loading banner, toasts, buttons with fitted
// labels, the shared clips and the asset movies' symbols.
//
//   zt-render-screens OUTPUT_FOLDER [LABEL_FILTER]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "game/GameType.h"
#include "graphics/component/ComboBox.h"
#include "graphics/component/button/ZTButton.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/EnvPassDialog.h"
#include "graphics/screen/FlagraDialog.h"
#include "graphics/screen/LoadingScreen.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenClips.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

// Matches the field's exact, case-sensitive name and returns a fixed Portuguese text. An unknown
// name gives an empty string, so fillSamples leaves that field blank instead of failing.
std::string sampleFor(const std::string& name) {
    if (name == "title") return "Título do diálogo";
    if (name == "desc" || name == "msg" || name == "texto" || name == "description" || name == "message")
        return "Um texto de exemplo, com duas linhas, para conferir como a mensagem fica neste diálogo.";
    if (name == "label" || name == "labelok" || name == "okLabel") return "OK";
    if (name == "labelYes") return "Sim";
    if (name == "labelNo") return "Não";
    if (name == "labelleave") return "Sair";
    // The saved-game dialog's video button carries its caption in four fields, one shown.
    if (name == "txt1" || name == "txt2" || name == "txt3" || name == "txt4") return "Assistir e continuar";
    if (name == "buttonLabel" || name == "btnText") return "Continuar";
    if (name == "rememberButtonText") return "Lembrar";
    if (name == "congrats") return "Parabéns!";
    if (name == "you_win_text") return "Você ganhou 350 moedas!";
    if (name == "price") return "1.500";
    if (name == "subText") return "Disponível por 3 dias";
    if (name == "checkText" || name == "dontShowText") return "Não perguntar de novo";
    if (name == "welcomeTxt") return "Torneio de Truco";
    if (name == "subscriptionTxt") return "Inscrição aberta";
    if (name == "proTournamentTxt") return "Torneio PRO";
    if (name == "notEnough") return "Moedas insuficientes";
    if (name == "currentCoinsTxt") return "Suas moedas";
    if (name == "currentCoins") return "820";
    if (name == "continueTxt") return "Toque para continuar";
    if (name == "bonusText") return "Bônus de audiência";
    if (name == "audienceBonus") return "+25%";
    if (name == "info") return "Quanto mais gente assistindo, maior o prêmio.";
    if (name == "msgFaking") return "Foto falsa";
    if (name == "msgInadequate") return "Foto inadequada";
    if (name == "grats") return "Conquista!";
    if (name == "achievTitle") return "Mestre do Truco";
    if (name == "achievDesc") return "Venceu 100 partidas de Truco.";
    // Looked up rather than written out, so it depends on the locale that the Renderer constructor
    // sets before fields are filled.
    if (name == "messageRequired") return ResourceBundle::get("flagraNoUsers");
    return "";
}

/// Fills every empty text field under the container with a sample by its name.
void fillSamples(pf::DisplayObjectContainer& c) {
    // Depth-first walk. The text field test comes first, and a container found instead is entered
    // by recursion, so fields at each depth are reached.
    for (const auto& child : c.children()) {
        if (auto tf = std::dynamic_pointer_cast<pf::TextField>(child)) {
            // Text that the layout or the code already set is kept, and input fields stay as they
            // are. Because of this test, a clip must be on its final frame before it is filled.
            if (tf->text().empty() && !tf->isInput()) {
                tf->setText(sampleFor(tf->name()));
                // The screen fits the video button's caption to the button; so does the picture.
                if (tf->name().rfind("txt", 0) == 0 && !tf->multiline()) ClipArt::fitToWidth(*tf);
            }
        } else if (auto sub = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child)) {
            fillSamples(*sub);
        }
    }
}

// Owns the clock, event loop, headless stage and root screen for the whole run. The stage, root,
// locale and metrics it sets are shared static state, so one instance is made at the start of main
// and the pictures are taken one after another through it.
class Renderer {
  public:
    // The static Screen calls in main take no stage or root argument, so both are handed over here
    // before such a call can run. The clips are registered before the first Screen is made. The
    // starting size is landscape, and main calls orientation() before building what it draws.
    explicit Renderer(std::string out) : out_(std::move(out)), host_(1137, 640) {
        loop_.makeCurrent();
        ResourceBundle::userPreferredLocale = "_pt_BR";
        // Creates missing parent folders too and accepts a folder that exists. Any other failure
        // throws, and main does not catch it, so the run ends there.
        std::filesystem::create_directories(out_);
        ScreenClips::registerAll();
        Screen::setStage(host_.stagePtr());
        root_ = std::make_shared<Screen>();
        Screen::setRootScreen(root_);
        host_.stage().addChild(root_);
        host_.stage().setColor(0xD9DEE6);
    }

    // Changes the host size, StageMetrics and DesignSpace together, because layout code may read
    // any of them. The setting lasts until the next call, so call it before building an object,
    // not just before shot().
    void orientation(bool landscape) {
        const int w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
        host_.resize(w, h);
        // The initial size stays 640 by 1137 in both orientations; only stageWidth and stageHeight
        // swap. In landscape they are 1137 and 640.
        StageMetrics::initW = 640;
        StageMetrics::initH = 1137;
        StageMetrics::stageWidth = w;
        StageMetrics::stageHeight = h;
        DesignSpace::setLandscape(landscape);
    }

    /// Shows the object alone on the stage, lets clips and tweens settle, and writes the PNG.
    void shot(const std::string& name, const pf::DisplayObjectPtr& object, int settleMs = 600) {
        // A null object means that a Screen call has already put its own overlay up, so there is
        // nothing to add. An object that already has a parent stays where it is.
        if (object && !object->parent()) host_.stage().addChild(object);
        // Must come before the screenshot, so that animations started by the caller have moved on
        // by settleMs. Passing 0 captures the state the caller has already advanced to.
        loop_.advance(settleMs);
        const std::string path = out_ + "/" + name + ".png";
        if (host_.saveScreenshot(path)) std::cout << path << "\n";
        clear();
        ++count_;
    }

    void clear() {
        auto& stage = host_.stage();
        // Runs from the top down because removing a child shifts the indices above it. Only direct
        // children of the stage go: root_ is kept for the next picture, and whatever was added
        // beneath it has to be closed by main.
        for (int i = stage.numChildren() - 1; i >= 0; --i)
            if (stage.getChildAt(i) != root_) stage.removeChildAt(i);
    }

    pf::HeadlessHost& host() { return host_; }
    const std::shared_ptr<Screen>& root() { return root_; }
    pf::EventLoop& loop() { return loop_; }
    int count() const { return count_; }

  private:
    std::string out_;
    // Must stay declared above loop_, which is built from it, since members are initialised in
    // order of declaration.
    std::shared_ptr<pf::ManualClock> clock_ = std::make_shared<pf::ManualClock>();
    pf::EventLoop loop_{clock_};
    pf::HeadlessHost host_;
    std::shared_ptr<Screen> root_;
    // Shots taken; contact sheets are not counted.
    int count_ = 0;
};

/// Thumbnails of the pictures, a page of them per sheet, to look them over quickly.
void contactSheets(const std::string& out, bool landscape) {
    std::vector<std::string> files;
    // Takes the PNG files found in the folder, so pictures left from an earlier run with other
    // names appear on the sheets as well.
    for (const auto& e : std::filesystem::directory_iterator(out)) {
        const std::string name = e.path().filename().string();
        // Sheets are PNG files in the same folder; without this test a second run would put old
        // sheets on the new ones.
        if (name.rfind("sheet_", 0) == 0 || e.path().extension() != ".png") continue;
        auto bmp = pf::BitmapData::loadFile(e.path().string());
        // Orientation is read from the pixel size, not the file name, and a square picture counts
        // as portrait. A file that does not load is left out. Only the path is kept, so the
        // pictures are not all held in memory at once.
        if (bmp && (bmp->width() > bmp->height()) == landscape) files.push_back(e.path().string());
    }
    // The directory iterator promises no order, so sorting keeps the pages the same from run to
    // run.
    std::sort(files.begin(), files.end());
    // Landscape pages hold 9 thumbnails, portrait pages 12. A 1137 by 640 picture at one third is
    // about 379 by 213, which is the cell size; a 640 by 1137 picture at 0.26 is about 166 by 296,
    // inside a 180 by 300 cell.
    const int cols = landscape ? 3 : 6, rows = landscape ? 3 : 2;
    const double cellW = landscape ? 379 : 180, cellH = landscape ? 213 : 300,
                 scale = landscape ? 1.0 / 3 : 0.26;
    // With 10 landscape files, page 1 starts at 0 and takes 9, and page 2 starts at 9 and takes
    // the last one. An empty list writes no sheet.
    for (size_t start = 0, page = 1; start < files.size(); start += cols * rows, ++page) {
        pf::BitmapData sheet(static_cast<int>(cols * cellW), static_cast<int>(rows * cellH), false,
                             0xFFFFFFFF);
        for (size_t i = start; i < std::min(files.size(), start + cols * rows); ++i) {
            auto bmp = pf::BitmapData::loadFile(files[i]);
            // Position within the page, filled row by row. On a landscape sheet k = 4 gives column
            // 1, row 1, so the thumbnail lands at (379, 213).
            const size_t k = i - start;
            pf::Matrix m(scale, 0, 0, scale, (k % cols) * cellW, (k / cols) * cellH);
            sheet.draw(*bmp, m, nullptr, "", nullptr, true);
        }
        sheet.savePNG(out + "/sheet_" + (landscape ? "landscape_" : "portrait_") + std::to_string(page) +
                      ".png");
    }
}

// Case-sensitive substring test; an empty filter accepts everything. Picture names end in their
// orientation in most of main, so "portrait" selects by orientation and "toast" selects both
// toasts.
bool wanted(const std::string& name, const std::string& filter) {
    return filter.empty() || name.find(filter) != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when it exists. Any first argument that
    // starts with a dash gets the usage text and exit code 2.
    if (argc < 2 || argv[1][0] == '-') {  // "--help" is no folder to write into
        std::cerr << "usage: zt-render-screens OUTPUT_FOLDER [NAME_FILTER]\n";
        return 2;
    }
    const std::string filter = argc > 2 ? argv[2] : "";
    Renderer r(argv[1]);

    // Every dialog kind, at the orientation of its label.
    for (const auto& label : Dialog::labels()) {
        if (!wanted("dialog_" + label, filter)) continue;
        // A label is landscape if it contains "landscape" anywhere or ends in "_land"; all others
        // are drawn in portrait. The ending test is strict, so "_land" in the middle of a label
        // does not count.
        const bool landscape = label.find("landscape") != std::string::npos || label.ends_with("_land");
        r.orientation(landscape);
        // A new dialog for each label, because fillSamples skips fields that already hold text and
        // would keep what the previous label left.
        auto d = std::make_shared<Dialog>();
        d->gotoAndStop(label);
        fillSamples(*d);
        r.shot("dialog_" + label, d);
    }

    for (bool landscape : {true, false}) {
        const std::string o = landscape ? "_landscape" : "_portrait";
        r.orientation(landscape);
        if (wanted("message_dialog" + o, filter)) {
            Screen::showOverlay(
                "Sua conexão caiu, mas a partida de treino continua. Vamos tentar reconectar em instantes.",
                false, true);
            r.shot("message_dialog" + o, nullptr);
        }
        if (wanted("message_dialog_long" + o, filter)) {
            // 2000 letters without a space give the layout no word break to wrap at, which tests
            // the dialog with extreme text.
            Screen::showOverlay(std::string(2000, 'x'), false, true);
            r.shot("message_dialog_long" + o, nullptr);
        }
        if (wanted("choice_dialog" + o, filter)) {
            Screen::showChoiceOverlay("Deseja mesmo sair da partida? Você perde os pontos desta rodada.",
                                      std::string("no"), "yes", {}, {});
            r.shot("choice_dialog" + o, nullptr);
            // Closed explicitly so that the overlay does not carry over into the next picture.
            Screen::closeChoiceOverlay();
        }
        if (wanted("got_coins" + o, filter)) {
            r.root()->onGotCoins(350);
            r.shot("got_coins" + o, nullptr);
        }
        if (wanted("spinner" + o, filter)) {
            Screen::showSimpleLoading();
            r.shot("spinner" + o, nullptr, 300);
            Screen::removeSimpleLoading();
        }
        if (wanted("loading_screen" + o, filter)) {
            auto loading = std::make_shared<LoadingScreen>();
            r.root()->addScreen(loading, true);
            r.shot("loading_screen" + o, nullptr, 300);
            // The loading screen was added through the root, which clear() keeps, so it is closed
            // here.
            loading->close(false);
        }
        if (wanted("staff_dialog" + o, filter)) {
            EnvPassDialog::showPassDialog([] {});
            r.shot("staff_dialog" + o, nullptr);
        }
        // Step 1 is the form as opened, steps 2 and 3 are the two forms of the confirmation, and
        // step 4 is the dialog opened with no users and no messages.
        for (int step = 1; step <= 4; ++step) {
            const std::string name = "abuse_report_" + std::to_string(step) + o;
            if (!wanted(name, filter)) continue;
            if (step == 4) {
                r.root()->openFlagra({}, {});
            } else {
                r.root()->openFlagra({"ana_lima", "bruno", "carla99", "dudu", "elisa"}, {"ana_lima: oi"},
                                     true);
                auto* flagra = r.root()->flagra();
                if (step > 1) {
                    // Visits boxes 0, 2 and 4 but toggles only 2 and 4; box 0 is still passed on
                    // in the list below.
                    for (size_t i = 0; i < flagra->usersComboBox().size(); i += 2)
                        if (i > 0) flagra->toggleCheckbox(*flagra->usersComboBox()[i]);
                    // Reads index 4 directly, so the dialog must hold at least five boxes. Keep
                    // five names in the openFlagra call above.
                    std::vector<pf::MovieClipPtr> ticked = {
                        flagra->usersComboBox()[0], flagra->usersComboBox()[2], flagra->usersComboBox()[4]};
                    flagra->showConfirmation(step == 2, ticked);
                }
            }
            r.shot(name, nullptr);
        }
        if (wanted("combo_box" + o, filter)) {
            auto box = std::make_shared<ComboBox>();
            // The item is turned into a std::string for the test because comparing two char
            // pointers would compare addresses. Only "English" is added with the flag set.
            for (const char* item : {"Português", "English", "Español", "Français"})
                box->addItem(
                    item, [](pf::Event&) {}, std::string(item) == "English");
            r.shot("combo_box" + o, box);
        }
        if (wanted("game_banner" + o, filter)) {
            LobbySelection::selectedGameType = "truco";
            // Works on a copy of the current hooks, so only the one answer changes. The lambda
            // captures landscape by value because it is stored and called later. The reset after
            // the picture keeps this answer from reaching later ones.
            auto h = ScreenHooks::hooks();
            h.isPortraitGameEnabled = [landscape](const std::string&) { return !landscape; };
            ScreenHooks::set(h);
            r.root()->showGameOrientationBanner();
            r.shot("game_banner" + o, nullptr, 100);
            Screen::removeLoadingBanner();
            ScreenHooks::reset();
        }
        if (wanted("toast" + o, filter)) {
            auto toast = pf::ClipLibrary::createAs<pf::MovieClip>("ToastMessage");
            auto screen = std::make_shared<Screen>();
            r.root()->addScreen(screen);
            // Centres a width of 620: x is 258.5 on the 1137 wide stage and 10 on the 640 wide
            // one. The y below is 500 or 997.
            toast->setX((r.host().stage().stageWidth() - 620) / 2.0);
            toast->setY(r.host().stage().stageHeight() - 140);
            screen->addChild(toast);
            screen->setToastClip(toast);
            screen->showMessage("Sua vez de jogar! Escolha uma carta.");
            // The picture is taken 400 ms after the message appears, so shot() is told to add no
            // time of its own.
            r.loop().advance(400);
            r.shot("toast" + o, nullptr, 0);
            screen->close();
        }
    }

    // Buttons with fitted labels, the shared clips, the logos and the asset movies.
    r.orientation(true);
    if (wanted("buttons", filter)) {
        auto sheet = std::make_shared<pf::Sprite>();
        double y = 80;
        // Captions run from empty to far too long, to show the label fitting at both ends. Five
        // rows, 110 apart from y = 80, put the last at 520, within the 640 high stage.
        for (const char* caption : {"", "OK", "Jogar agora", "Entrar na mesa de treino",
                                    "Um rótulo comprido demais para caber em qualquer tamanho de letra"}) {
            auto b = std::make_shared<ZTButton>();
            b->setX(300);
            b->setY(y);
            sheet->addChild(b);
            b->text->setText(caption);
            y += 110;
        }
        r.shot("buttons", sheet);
    }
    if (wanted("shared_clips", filter)) {
        auto sheet = std::make_shared<pf::Sprite>();
        double x = 30, y = 30, rowH = 0;
        for (const auto& name : ScreenClips::symbols()) {
            // Symbols left off this sheet; TopTest_1483, for one, gets its own picture below as
            // top_bar. The rfind calls with position 0 test for a prefix.
            if (name.rfind("logo_", 0) == 0 || name == "Dialog" || name == "LoadingScreenBase" ||
                name == "InputDialog" || name == "FlagraScreen" || name == "LightBox" ||
                name.rfind("Padrao", 0) == 0 || name.rfind("GameLoading", 0) == 0 ||
                name == "Choice2Overlay" || name == "TopTest_1483")
                continue;
            auto clip = pf::ClipLibrary::create(name);
            // Done before measuring, so that the bounds belong to the frame that will be drawn.
            if (auto mc = std::dynamic_pointer_cast<pf::MovieClip>(clip)) mc->gotoAndStop(mc->totalFrames());
            auto b = clip->getBounds(clip.get());
            // Starts a new row when the clip would pass x = 1100. At x = 900 a clip 250 wide would
            // reach 1150, so it moves to x = 30, below the tallest clip of the row just finished.
            if (x + b.width > 1100) {
                x = 30;
                y += rowH + 30;
                rowH = 0;
            }
            // The bounds are in the clip's own coordinates, and its drawing need not start at its
            // origin. With b.x = -50 and x = 30 the clip goes to 80, which puts its left edge at
            // 30.
            clip->setX(x - b.x);
            clip->setY(y - b.y);
            sheet->addChild(clip);
            x += b.width + 30;
            rowH = std::max(rowH, b.height);
        }
        const double h = y + rowH + 30;
        // Only ever shrinks, to fit the stage height: a content height of 1280 gives a scale of
        // 0.5.
        if (h > 640) sheet->setScale(640 / h);
        r.shot("shared_clips", sheet);
    }
    if (wanted("top_bar", filter)) r.shot("top_bar", pf::ClipLibrary::create("TopTest_1483"));
    if (wanted("logos", filter)) {
        auto sheet = std::make_shared<pf::Sprite>();
        int i = 0;
        // The key is taken by value, so lowering its case for the logo lookup changes only this
        // copy.
        for (auto key : GameType::ALL()) {
            // Fifteen logos fill the grid of five columns and three rows. Logo 7 goes to column 2,
            // row 1, at x = 470 and y = 170.
            if (i >= 15) break;
            // The cast matters because tolower is undefined for negative values other than EOF,
            // which a plain char can hold.
            for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            auto logo = Screen::getGameLogoMovieClip(key);
            logo->setScale(0.5);
            logo->setX(30 + (i % 5) * 220);
            logo->setY(40 + (i / 5) * 130);
            sheet->addChild(logo);
            ++i;
        }
        r.shot("logos", sheet);
    }
    if (wanted("movie_", filter)) {
        ExternalMovieClipsLoader::loadNextMovieClips();
        // Lets the event loop run so that loading can finish before the getters are called; a
        // movie still absent afterwards is reported and skipped.
        r.loop().advance(3000);
        using L = ExternalMovieClipsLoader;
        // Holds the getters themselves, not their clips, so each is called only after loading and
        // only for a wanted name.
        const std::pair<const char*, std::function<pf::MovieClipPtr()>> movies[] = {
            {"movie_avatar_maker", L::getAvatarMakerMovieClip},
            {"movie_avatar_preview", L::getAvatarMakerPreviewMovieClip},
            {"movie_store_item", L::getStoreItemAvatarMovieClip},
            {"movie_item_dialog", L::getDialogAvatarItemMovieClip},
            {"movie_reactions_panel", L::getChatReactionsInterfaceMovieClip},
            {"movie_reaction_dialog", L::getDialogReactionMovieClip},
            {"movie_emojis_panel", L::getChatEmojisInterfaceMovieClip},
            {"movie_quick_chats_panel", L::getQuickChatInterfaceMovieClip},
            {"movie_emoji_dialog", L::getDialogEmojiMovieClip},
            {"movie_emoji_final", L::getEmojiFinalScreenMovieClip},
        };
        for (const auto& [name, get] : movies) {
            if (!wanted(name, filter)) continue;
            auto clip = get();
            if (!clip) {
                std::cerr << name << ": not loaded\n";
                continue;
            }
            // The frame is chosen before fillSamples, as with the dialogs above, so the samples go
            // into the fields of the layout shown.
            if (std::string(name).find("dialog") != std::string::npos)
                clip->gotoAndStop("item_preview_landscape_no_vip_store");
            if (std::string(name).find("panel") != std::string::npos ||
                std::string(name).find("final") != std::string::npos) {
                clip->setX(60);
                clip->setY(60);
            }
            fillSamples(*clip);
            r.shot(name, clip);
        }
    }
    // Read only as the third argument, so a filter has to come before it; an empty one keeps every
    // picture. The sheets are made last because they are built from the files already saved.
    if (argc > 3 && std::string(argv[3]) == "--sheets") {
        contactSheets(argv[1], true);
        contactSheets(argv[1], false);
    }
    std::cout << r.count() << " pictures\n";
    return 0;
}
