/*
 * Builds the news card and the change-log movies from shapes and text, and registers a builder for
 * each under its symbol name. The card has one frame per layout, with the same child names in each
 * and its texts left empty for the loader to fill. A change log is nested: an orientation frame
 * holds a screen, a locale frame of that screen holds the page book, and the book has one frame
 * per page. Child names and frame labels are the link to the loader, which finds parts by them, so
 * a change here needs the same change there. registerAll must run before any of these symbols is
 * created.
 */
#include "graphics/news/NewsClips.h"

#include <map>

#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

constexpr uint32_t CARD = 0x1D3557;
constexpr uint32_t CARD_EDGE = 0x2B4A75;
constexpr uint32_t PICTURE_BOX = 0x2E4D78;
constexpr uint32_t SOFT_TEXT = 0xC8D5EA;
constexpr uint32_t BUTTON = 0xF2C94C;
constexpr uint32_t BUTTON_TEXT = 0x1D2B40;

// An empty field that the loader fills by its name. It takes no mouse events, so a tap on the text
// counts for the card beneath.
std::shared_ptr<pf::TextField> label(const std::string& name, double size, uint32_t color, bool bold,
                                     double w, double h, bool multiline, double x, double y) {
    auto t = ClipArt::text(name, "", size, color, bold, "left", w, h, multiline);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

/// The "read more" button: a gold pill with its caption in `text`.
MovieClipPtr readMoreButton(double w, double h) {
    auto b = std::make_shared<MovieClip>();
    b->setName("btn");
    b->addChild(ClipArt::roundRect(w, h, h / 2, BUTTON));
    auto t = ClipArt::text("text", "", h * 0.42, BUTTON_TEXT, true, "center", w - 16, h * 0.62);
    t->setX(8);
    t->setY(h * 0.19);
    t->setMouseEnabled(false);
    b->addChild(t);
    b->setButtonMode(true);
    // Taps on the caption or the pill then count as taps on the button itself.
    b->setMouseChildren(false);
    return b;
}

/// The card's own close button: a light cross in a dark disc.
MovieClipPtr closeButton(double r) {
    auto b = std::make_shared<MovieClip>();
    b->setName("closeBtn");
    auto disc = ClipArt::roundRect(2 * r, 2 * r, r, 0x0F1F36, 0.55);
    b->addChild(disc);
    auto cross = ClipArt::chevron(3, 0xFFFFFF, r - r * 0.35, r - r * 0.35, r, r, r + r * 0.35, r + r * 0.35);
    b->addChild(cross);
    b->addChild(ClipArt::chevron(3, 0xFFFFFF, r + r * 0.35, r - r * 0.35, r, r, r - r * 0.35, r + r * 0.35));
    b->setButtonMode(true);
    b->setMouseChildren(false);
    return b;
}

// The measures of one card frame. newsBanner fills them by position, so a field added or moved
// here shifts the values in its three rows.
struct CardLayout {
    double width;    // the clip's width
    double inset;    // the card's margin left and right
    double imageW;   // the picture's box
    double buttonW;  // the read-more button
    double buttonH;
    double titleSize;
    // How many lines the title's box has room for; the description starts below that box even if
    // the title is shorter.
    int titleLines;
    double descSize;
    /// The text leaves room for the button at its right (else it stops above the button).
    bool descBesideButton;
};

/// One frame of the card: the panel, the picture box, the texts, the button and the close.
void placeCard(MovieClip& mc, int frame, const CardLayout& l) {
    // The panel keeps a margin of 8 above and 8 below within the card's height.
    const double top = 8, h = NewsClips::CARD_H - 16;
    const double cardW = l.width - 2 * l.inset;
    auto panel = ClipArt::roundRect(cardW, h, 22, CARD, 1, 2, CARD_EDGE);
    panel->setName("bg");
    panel->setX(l.inset);
    panel->setY(top);
    mc.placeChild(panel, frame, frame);
    // A soft light band across the top of the card.
    auto shine = ClipArt::roundRect(cardW - 8, h * 0.45, 18, 0xFFFFFF, 0.05);
    shine->setX(l.inset + 4);
    shine->setY(top + 4);
    mc.placeChild(shine, frame, frame);
    const double pad = 12;
    auto holder = std::make_shared<pf::Sprite>();
    holder->setName("newsImage");
    holder->setX(l.inset + pad);
    holder->setY(top + pad);
    const double ih = h - 2 * pad;
    holder->graphics().beginFill(PICTURE_BOX);
    // The 28 is the full width and height of a corner's curve, which matches the radius of 14 that
    // the mask below is given.
    holder->graphics().drawRoundRect(0, 0, l.imageW, ih, 28, 28);
    holder->graphics().endFill();
    // Cuts off what stands out of the box, since a picture is fitted to the height only and may be
    // wider. As a child of the box the mask shares its coordinates and moves with it.
    auto mask = ClipArt::roundRect(l.imageW, ih, 14, 0);
    mask->setVisible(false);
    holder->addChild(mask);
    holder->setMask(mask);
    mc.placeChild(holder, frame, frame);
    // In frame 1 this is 32 + 12 + 250 + 18 = 312.
    const double textX = l.inset + pad + l.imageW + 18;
    // The 52 keeps the text clear of the close button, whose left edge is 42 from the card's right
    // edge. Frame 1 gets 32 + 1073 - 312 - 52 = 741.
    const double textW = l.inset + cardW - textX - 52;
    // Line height is taken as 1.36 times the type size: two lines at 20 give 58.4, one line at 26
    // gives 39.36.
    const double titleH = l.titleLines * l.titleSize * 1.36 + 4;
    mc.placeChild(label("title", l.titleSize, 0xFFFFFF, true, textW, titleH, true, textX, top + 10), frame,
                  frame);
    const double descY = top + 12 + titleH;
    const double buttonY = top + h - l.buttonH - 14;
    // Beside the button the text ends 6 before it, whatever the button's width: in frame 1 it is
    // 741 - 190 + 30 = 581 wide and ends at 893, while the button starts at 899. Above the button
    // it can run to 12 from the card's right edge.
    const double descW = l.descBesideButton ? textW - l.buttonW + 30 : textW + 40;
    // Beside the button the text may run down to 10 above the panel's bottom; otherwise it ends 4
    // above the button.
    const double descH = (l.descBesideButton ? top + h - 10 : buttonY - 4) - descY;
    mc.placeChild(label("desc", l.descSize, SOFT_TEXT, false, descW, descH, true, textX, descY), frame,
                  frame);
    auto btn = readMoreButton(l.buttonW, l.buttonH);
    btn->setX(l.inset + cardW - l.buttonW - 16);
    btn->setY(buttonY);
    mc.placeChild(btn, frame, frame);
    auto close = closeButton(16);
    close->setX(l.inset + cardW - 32 - 10);
    close->setY(top + 10);
    mc.placeChild(close, frame, frame);
}

// The frame numbers are what the loader's standardCard picks by: 1 landscape, 2 portrait, 3
// landscape on a single screen. Reordering them needs a change there too.
MovieClipPtr newsBanner() {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(3);
    placeCard(*mc, 1, {1137, 32, 250, 190, 46, 26, 1, 20, true});
    placeCard(*mc, 2, {640, 16, 150, 132, 38, 20, 2, 16, true});
    placeCard(*mc, 3, {767, 0, 200, 160, 42, 22, 1, 17, true});
    mc->gotoAndStop(1);
    return mc;
}

// ------------------------------------------------------------------ the change log

struct Page {
    std::string heading;
    std::vector<std::string> lines;
};

/// The pages of this version's change log, per locale frame.
const std::map<std::string, std::vector<Page>>& pagesByLocale() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The map sorts its keys, so the frames run _en_US, _es_ES, _fr_FR, _it_IT, _pt_BR and not in
    // the order written here; the loader goes by label, so the numbers do not matter. A key must
    // equal the locale frame name that the loader asks for.
    static const std::map<std::string, std::vector<Page>> pages = {
        {"_pt_BR",
         {{"Novidades desta versão",
           {"Notícias do jogo direto na tela inicial", "Links das notícias levam ao jogo ou à sala",
            "Avisos de torneios e eventos em tela cheia"}},
          {"Melhorias",
           {"Lista de mesas mais rápida", "Menus laterais com a versão do app",
            "Correções de estabilidade"}}}},
        {"_en_US",
         {{"What's new in this version",
           {"Game news right on the home screen", "News links take you to a game or a room",
            "Full-screen notices of tournaments and events"}},
          {"Improvements", {"A faster table list", "Side menus show the app's version", "Stability fixes"}}}},
        {"_es_ES",
         {{"Novedades de esta versión",
           {"Noticias del juego en la pantalla de inicio",
            "Los enlaces de noticias llevan al juego o a la sala",
            "Avisos de torneos y eventos a pantalla completa"}},
          {"Mejoras",
           {"Lista de mesas más rápida", "Los menús laterales muestran la versión",
            "Correcciones de estabilidad"}}}},
        {"_fr_FR",
         {{"Nouveautés de cette version",
           {"Les actualités du jeu sur l'écran d'accueil",
            "Les liens des actualités mènent au jeu ou au salon",
            "Annonces de tournois et d'événements en plein écran"}},
          {"Améliorations",
           {"Liste des tables plus rapide", "Les menus latéraux affichent la version",
            "Corrections de stabilité"}}}},
        {"_it_IT",
         {{"Novità di questa versione",
           {"Le notizie del gioco nella schermata iniziale",
            "I link delle notizie portano al gioco o alla sala",
            "Avvisi di tornei ed eventi a schermo intero"}},
          {"Miglioramenti",
           {"Elenco dei tavoli più veloce", "I menu laterali mostrano la versione",
            "Correzioni di stabilità"}}}},
    };
    return pages;
}

// Both arrows lie on a disc 64 wide, and the left one mirrors the right: x 26 becomes 64 - 26 =
// 38, and 40 becomes 24.
MovieClipPtr arrowButton(const std::string& name, bool next) {
    auto b = std::make_shared<MovieClip>();
    b->setName(name);
    b->addChild(ClipArt::roundRect(64, 64, 32, 0x2F80ED));
    b->addChild(next ? ClipArt::chevron(6, 0xFFFFFF, 26, 18, 40, 32, 26, 46)
                     : ClipArt::chevron(6, 0xFFFFFF, 38, 18, 24, 32, 38, 46));
    b->setButtonMode(true);
    b->setMouseChildren(false);
    return b;
}

/// One locale's "screen" content: the pages of "changelog", the close and the arrows.
void placeScreen(MovieClip& screen, int frame, const std::vector<Page>& pages, size_t pageCount, bool land) {
    const double pw = land ? 760 : 560, ph = land ? 500 : 640;
    const double sw = land ? 1137 : 640, sh = land ? 640 : 1137;
    // Centres the panel: landscape gives 188.5 and 70, portrait 40 and 248.5.
    const double px = (sw - pw) / 2, py = (sh - ph) / 2;
    // In portrait the backdrop is taller than the 1137 of the layout, so it also covers space
    // below it.
    screen.placeChild(ClipArt::backdrop(sw, land ? sh : 1422, 0.7), frame, frame);
    auto panel = ClipArt::panel(pw, ph);
    panel->setX(px);
    panel->setY(py);
    screen.placeChild(panel, frame, frame);
    auto book = std::make_shared<MovieClip>();
    book->setName("changelog");
    // pageCount is only an upper limit; a locale with fewer pages gets a shorter book, never an
    // index past its end.
    const size_t count = std::min(pageCount, pages.size());
    book->setTotalFrames(static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) {
        // Pages are indexed from 0, frames from 1.
        const int f = static_cast<int>(i) + 1;
        auto band = ClipArt::roundRect(pw, 96, 26, 0x1D3557);
        band->setX(px);
        band->setY(py);
        book->placeChild(band, f, f);
        auto heading =
            ClipArt::text("heading", pages[i].heading, land ? 32 : 30, 0xFFFFFF, true, "center", pw - 120);
        heading->setX(px + 60);
        heading->setY(py + 28);
        book->placeChild(heading, f, f);
        double y = py + 140;
        for (const auto& line : pages[i].lines) {
            auto dot = ClipArt::roundRect(14, 14, 7, 0xF2C94C);
            dot->setX(px + 60);
            dot->setY(y + 10);
            book->placeChild(dot, f, f);
            auto t = ClipArt::text("line", line, 24, 0x2D3142, false, "left", pw - 140, 120, true);
            // The field is made 120 high to give the text room to wrap, then cut to the measured
            // height.
            t->setHeight(t->textHeight() + 8);
            t->setX(px + 90);
            t->setY(y);
            book->placeChild(t, f, f);
            // The next line starts below however many rows this one took: a text height of 28
            // gives a field of 36 and a step of 62.
            y += t->height() + 26;
        }
        // A single page needs no page dots.
        if (count > 1) {
            auto dots = std::make_shared<pf::Shape>();
            for (size_t d = 0; d < count; ++d) {
                dots->graphics().beginFill(d == i ? 0x2F80ED : 0xC9D2E0);
                // Spreads the dots evenly around the middle, 26 apart: two sit at -13 and +13, a
                // single one would sit at 0.
                dots->graphics().drawCircle(sw / 2 + (static_cast<double>(d) - (count - 1) / 2.0) * 26,
                                            py + ph - 44, 7);
                dots->graphics().endFill();
            }
            book->placeChild(dots, f, f);
        }
    }
    book->gotoAndStop(1);
    screen.placeChild(book, frame, frame);
    auto close = ClipArt::closeCross("close", 24);
    close->setX(px + pw - 38);
    close->setY(py + 38);
    screen.placeChild(close, frame, frame);
    auto next = arrowButton("nextNews", true);
    next->setX(px + pw - 64 - 24);
    // The same height as the other arrow: 20 above the panel's bottom edge, with 24 to the side.
    next->setY(py + ph - 64 - 20);
    screen.placeChild(next, frame, frame);
    auto prev = arrowButton("prevNews", false);
    prev->setX(px + 24);
    prev->setY(py + ph - 64 - 20);
    screen.placeChild(prev, frame, frame);
}

// pageCount limits the pages of every locale. The outer movie only wraps "changelogScreens",
// because the loader looks that clip up as a child.
MovieClipPtr changelogMovie(size_t pageCount) {
    auto movie = std::make_shared<MovieClip>();
    auto screens = std::make_shared<MovieClip>();
    screens->setName("changelogScreens");
    screens->setTotalFrames(2);
    screens->addLabel("landscape", 1);
    screens->addLabel("portrait", 2);
    const auto& byLocale = pagesByLocale();
    for (int orientation = 1; orientation <= 2; ++orientation) {
        // Each orientation has its own screen under the same name, so a reference taken in one
        // frame does not serve the other.
        auto screen = std::make_shared<MovieClip>();
        screen->setName("screen");
        screen->setTotalFrames(static_cast<int>(byLocale.size()));
        int f = 1;
        for (const auto& [locale, pages] : byLocale) {
            // The label and the frame number come from the same pass, so each locale's name points
            // at its own content.
            screen->addLabel(locale, f);
            placeScreen(*screen, f, pages, pageCount, orientation == 1);
            ++f;
        }
        screen->gotoAndStop(1);
        screens->placeChild(screen, orientation, orientation);
    }
    screens->gotoAndStop(1);
    movie->addChild(screens);
    return movie;
}

}  // namespace

// The names a change-log text may ask for. Each one also needs a builder in registerAll, or the
// text is accepted but its movie cannot be created.
const std::vector<std::string>& NewsClips::changelogSymbols() {
    static const std::vector<std::string> names = {"ChangelogPages", "ChangelogSinglePage"};
    return names;
}

// The two change logs differ only in their page limit. With one page the loader hides the arrows.
void NewsClips::registerAll() {
    pf::ClipLibrary::registerSymbol("NewsBanner", [] { return newsBanner(); });
    pf::ClipLibrary::registerSymbol("ChangelogPages", [] { return changelogMovie(2); });
    pf::ClipLibrary::registerSymbol("ChangelogSinglePage", [] { return changelogMovie(1); });
}

}  // namespace zt
