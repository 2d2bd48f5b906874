#include "cacheta/CachetaTutorialClips.h"

#include <array>
#include <memory>
#include <vector>

#include "graphics/table/TableTutorialClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kInk = 0x1B2233;
constexpr uint32_t kGold = 0xF2C94C;
constexpr uint32_t kGreen = 0x27AE60;
constexpr uint32_t kRed = 0xD0343A;
constexpr double kButtonW = 150;
constexpr double kButtonH = 46;

/// What a frame of the overlay shows.
enum class Picture { None, Character, Trio, Sequence, PileClick, Drag, Trash };
struct FrameArt {
    std::string step;  // the label's step part: "6", "6_ginrummy", "11_chinchon"
    bool large;        // a large panel over a dimmed table (the explaining steps before and after play)
    bool next;         // the step has a next button
    Picture picture;
};

const std::vector<FrameArt>& landscapeFrames() {
    static const std::vector<FrameArt> frames = {
        {"1", true, true, Picture::Character},
        {"2", true, true, Picture::Character},
        {"3", true, true, Picture::Trio},
        {"4", true, true, Picture::Sequence},
        {"5", false, true, Picture::None},
        {"6", false, false, Picture::PileClick},
        {"7", false, false, Picture::Drag},
        {"8", false, false, Picture::Trash},
        {"9", false, false, Picture::None},
        {"10", false, true, Picture::None},
        {"11", false, true, Picture::None},
        {"12", false, true, Picture::None},
        {"13", false, false, Picture::Trash},
        {"14", false, true, Picture::None},
        {"6_ginrummy", false, false, Picture::PileClick},
        {"11_chinchon", false, true, Picture::None},
        {"12_chinchon", false, true, Picture::None},
        {"15", true, true, Picture::Character},
    };
    return frames;
}

const std::vector<FrameArt>& portraitFrames() {
    static const std::vector<FrameArt> frames = [] {
        std::vector<FrameArt> f(landscapeFrames().begin(), landscapeFrames().begin() + 15);
        f.push_back({"10_chinchon", false, true, Picture::None});
        f.push_back({"11_chinchon", false, true, Picture::None});
        f.push_back({"12_chinchon", false, true, Picture::None});
        f.push_back({"15", true, true, Picture::Character});
        return f;
    }();
    return frames;
}

/// Where the panel stands: the large one in the middle of the dimmed table; the small one in the free
/// felt between the top seat's hand and the piles, clear of the user's hand and buttons.
struct Place {
    double x, y, w, h;
};
Place placeOf(bool landscape, bool large) {
    if (landscape) return large ? Place{238, 112, 660, 330} : Place{245, 124, 570, 112};
    return large ? Place{50, 300, 540, 430} : Place{108, 330, 424, 150};
}

/// The message key a frame was drawn with (the Chinchón and Gin Rummy frames keep their own).
std::string messageKey(const std::string& step) {
    return "cachetaTutorial" + step;
}

std::string baseText(const std::string& key) {
    return ResourceBundle::getMessages(true)->getString(key);
}

std::shared_ptr<Sprite> miniCard(const std::string& rank, const std::string& suit, bool red) {
    auto card = std::make_shared<Sprite>();
    card->addChild(ClipArt::roundRect(44, 62, 7, 0xFFFFFF, 1, 2, 0x9AA0AC));
    auto t = ClipArt::text("t", rank + "\n" + suit, 17, red ? kRed : kInk, true, "center", 44, 56, true);
    t->setY(4);
    card->addChild(t);
    card->setMouseEnabled(false);
    card->setMouseChildren(false);
    return card;
}

/// The picture plays once: it stops on its last frame.
MovieClipPtr pictureClip(const std::string& name, int frames) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(frames);
    mc->addFrameScript(frames, [m = mc.get()] { m->stop(); });
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// Cards that come in one after the other, each 8 frames after the last.
MovieClipPtr cardsComingIn(const std::string& name, const std::vector<std::array<const char*, 2>>& cards,
                           bool red) {
    const int n = static_cast<int>(cards.size());
    auto mc = pictureClip(name, 8 * n + 4);
    for (int i = 0; i < n; ++i) {
        auto c = miniCard(cards[static_cast<size_t>(i)][0], cards[static_cast<size_t>(i)][1], red);
        mc->placeChild(c, 1 + 8 * i);
        mc->setKeyframe(c.get(), 1 + 8 * i, {.x = i * 50.0, .y = -12, .alpha = 0});
        mc->setKeyframe(c.get(), 5 + 8 * i, {.x = i * 50.0, .y = 0, .alpha = 1});
    }
    return mc;
}

MovieClipPtr character() {
    auto mc = pictureClip("character", 12);
    auto body = std::make_shared<Sprite>();
    auto& g = body->graphics();
    g.beginFill(0xF2994A);
    g.drawCircle(45, 45, 42);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(22, 58, 46, 14, 14);
    g.endFill();
    body->setMouseEnabled(false);
    mc->placeChild(body);
    mc->setKeyframe(body.get(), 1, {.scaleX = 0.6, .scaleY = 0.6, .alpha = 0});
    mc->setKeyframe(body.get(), 8, {.scaleX = 1, .scaleY = 1, .alpha = 1});
    // The eyes blink now and then and the sparkle turns, without end.
    auto eyes = std::make_shared<MovieClip>();
    eyes->setName("eyes");
    eyes->setTotalFrames(48);
    auto open = std::make_shared<Shape>();
    open->graphics().beginFill(kInk);
    open->graphics().drawCircle(31, 38, 6);
    open->graphics().drawCircle(59, 38, 6);
    open->graphics().endFill();
    auto shut = std::make_shared<Shape>();
    shut->graphics().lineStyle(3, kInk);
    shut->graphics().moveTo(25, 38);
    shut->graphics().lineTo(37, 38);
    shut->graphics().moveTo(53, 38);
    shut->graphics().lineTo(65, 38);
    eyes->placeChild(open, 1, 44);
    eyes->placeChild(shut, 45, 48);
    mc->placeChild(eyes, 8);
    auto detail = std::make_shared<MovieClip>();
    detail->setName("detail");
    detail->setTotalFrames(24);
    auto star = std::make_shared<Shape>();
    star->graphics().beginFill(kGold);
    star->graphics().drawRect(-7, -7, 14, 14);
    star->graphics().endFill();
    detail->placeChild(star);
    for (int f = 1; f <= 24; ++f) detail->setKeyframe(star.get(), f, {.rotation = f * 15.0});
    detail->setX(86);
    detail->setY(6);
    mc->placeChild(detail, 8);
    return mc;
}

MovieClipPtr pileClick() {
    auto mc = pictureClip("pileClick", 20);
    mc->placeChild(miniCard("", "", false));
    auto back = ClipArt::roundRect(40, 58, 6, 0x3F6FD8);
    back->setX(2);
    back->setY(2);
    mc->placeChild(back);
    auto tap = std::make_shared<Shape>();
    tap->graphics().lineStyle(4, kGold);
    tap->graphics().drawCircle(0, 0, 16);
    mc->placeChild(tap, 6);
    mc->setKeyframe(tap.get(), 6, {.x = 22, .y = 31, .scaleX = 0.3, .scaleY = 0.3, .alpha = 1});
    mc->setKeyframe(tap.get(), 18, {.x = 22, .y = 31, .scaleX = 1.4, .scaleY = 1.4, .alpha = 0.2});
    return mc;
}

MovieClipPtr dragPicture() {
    auto mc = pictureClip("drag", 24);
    for (int i = 0; i < 3; ++i) mc->placeChild(miniCard(i == 1 ? "8" : i == 0 ? "7" : "10", "\u2665", true));
    auto moving = miniCard("9", "\u2665", true);
    mc->placeChild(moving);
    // The three cards stand in a row; the moving one goes from the end of it into its gap.
    int i = 0;
    for (const auto& child : mc->children()) {
        if (child == moving) break;
        mc->setKeyframe(child.get(), 1, {.x = i * 34.0, .y = 10});
        ++i;
    }
    mc->setKeyframe(moving.get(), 1, {.x = 112, .y = 10});
    mc->setKeyframe(moving.get(), 6, {.x = 112, .y = -6});
    mc->setKeyframe(moving.get(), 20, {.x = 50, .y = 4});
    return mc;
}

MovieClipPtr trashPicture() {
    auto mc = pictureClip("trash", 20);
    // The discard pile's place, drawn so that it shows on the white panel.
    auto pile = ClipArt::roundRect(48, 66, 8, 0xE6E9EF, 1, 2, 0x9AA0AC);
    pile->setX(60);
    pile->setY(24);
    mc->placeChild(pile);
    // The table writes the card it marks for the discard on this one (`showTrashCard`).
    auto card = miniCard("K", "\u2660", false);
    card->setName("card");
    mc->placeChild(card);
    mc->setKeyframe(card.get(), 1, {.x = 0, .y = 0});
    mc->setKeyframe(card.get(), 16, {.x = 62, .y = 26});
    return mc;
}

/// How wide a small panel's picture is over all its frames, so that the message starts right of it.
double pictureWidth(Picture p) {
    switch (p) {
        case Picture::PileClick:
            return 44;
        case Picture::Drag:
            return 156;  // three cards 34 apart and the moving one at 112
        case Picture::Trash:
            return 108;  // the pile at 60, 48 wide
        default:
            return 64;
    }
}

DisplayObjectPtr picture(Picture p) {
    switch (p) {
        case Picture::Character:
            return character();
        case Picture::Trio: {
            auto trio = cardsComingIn("trio", {{{"7", "\u2665"}, {"7", "\u2666"}, {"7", "\u2660"}}}, false);
            // Once the three have come in, a glow under them tells that they go together.
            trio->placeChild(CachetaTutorialClips::trincaCopas(), trio->totalFrames());
            return trio;
        }
        case Picture::Sequence:
            return cardsComingIn("sequence", {{{"8", "\u2666"}, {"9", "\u2666"}, {"10", "\u2666"}}}, true);
        case Picture::PileClick:
            return pileClick();
        case Picture::Drag:
            return dragPicture();
        case Picture::Trash:
            return trashPicture();
        case Picture::None:
            break;
    }
    return nullptr;
}

std::shared_ptr<Sprite> panelBackground(const Place& p, bool large, bool landscape) {
    auto s = std::make_shared<Sprite>();
    s->setName("background");
    auto& g = s->graphics();
    if (large) {
        // The explaining steps dim the whole table.
        g.beginFill(0x000000, 0.55);
        g.drawRect(0, 0, landscape ? 1137 : 640, landscape ? 640 : 1137);
        g.endFill();
    }
    TableTutorialClips::drawCoachPanel(g, p.x, p.y, p.w, p.h);
    return s;
}

std::shared_ptr<Sprite> border(bool landscape) {
    auto s = std::make_shared<Sprite>();
    s->setName("borda");
    s->graphics().lineStyle(6, kGold, 0.9);
    s->graphics().drawRoundRect(3, 3, (landscape ? 1137 : 640) - 6, (landscape ? 640 : 1137) - 6, 30);
    s->setMouseEnabled(false);
    return s;
}

MovieClipPtr nextButton() {
    auto b = std::make_shared<MovieClip>();
    b->setName("realButton");
    b->addChild(ClipArt::roundRect(kButtonW, kButtonH, kButtonH, kGreen));
    b->setButtonMode(true);
    b->setMouseChildren(false);
    return b;
}

/// Some steps point at a part of the table with an arrow of their own ("arrow" + the step number),
/// drawn under the panel; the table puts it on the part where the step says.
MovieClipPtr ownArrow(const std::string& step, const Place& p) {
    const std::string number = step.substr(0, step.find('_'));
    if (step != "5" && number != "10" && step != "11_chinchon") return nullptr;
    auto mc = TableTutorialClips::pointer("arrow" + number, false, CachetaTutorialClips::ARROW_REACH,
                                          CachetaTutorialClips::ARROW_REACH / 62);
    mc->setX(p.x + p.w / 2);
    mc->setY(p.y + p.h + 8);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->gotoAndPlay(1);
    return mc;
}

void addFrame(MovieClip& mc, int frame, const FrameArt& art, bool landscape) {
    const Place p = placeOf(landscape, art.large);
    const auto pic = picture(art.picture);
    const double picW = art.picture == Picture::None ? 0 : art.large ? 0 : pictureWidth(art.picture) + 16;
    const double top = art.large && pic ? p.y + 130 : p.y + 14;
    if (pic) {
        if (art.large) {
            pic->setX(p.x + p.w / 2 - (art.picture == Picture::Character ? 45 : 72));
            pic->setY(p.y + 22);
        } else {
            pic->setX(p.x + 18);
            pic->setY(p.y + (p.h - 66) / 2 - 4);
        }
        mc.placeChild(pic, frame, frame);
        if (art.picture == Picture::Trio) {
            // Gin Rummy's three of a kind has no second deck's duplicates to show: the same picture in
            // clubs; the table shows one of the two.
            auto gin =
                cardsComingIn("trioGinRummy", {{{"5", "\u2663"}, {"5", "\u2665"}, {"5", "\u2660"}}}, false);
            gin->setX(pic->x());
            gin->setY(pic->y());
            mc.placeChild(gin, frame, frame);
        }
    }
    // The large panel's button stands below the text; the small one's at the text's right.
    const double textH = p.y + p.h - top - (art.large && art.next ? kButtonH + 20 : 12);
    const double textW = p.w - picW - 36 - (!art.large && art.next ? kButtonW + 12 : 0);
    auto msg = ClipArt::text("msg", baseText(messageKey(art.step)), art.large ? 22 : 17, kInk, false,
                             art.large ? "center" : "left", textW, textH, true);
    msg->setX(p.x + 18 + picW);
    msg->setY(top);
    msg->setMouseEnabled(false);
    mc.placeChild(msg, frame, frame);
    if (auto own = ownArrow(art.step, p)) mc.placeChild(own, frame, frame);
    if (!art.next) return;
    auto bg = ClipArt::roundRect(kButtonW, kButtonH, kButtonH, kGreen, 0.6);
    bg->setName("bg");
    bg->setX(art.large ? p.x + (p.w - kButtonW) / 2 : p.x + p.w - kButtonW - 16);
    bg->setY(p.y + p.h - kButtonH - 12);
    mc.placeChild(bg, frame, frame);
}

void addCaption(MovieClip& mc, int frame, const FrameArt& art, bool landscape) {
    if (!art.next) return;
    const Place p = placeOf(landscape, art.large);
    auto caption = ClipArt::text("btnText", baseText("next"), 20, 0xFFFFFF, true, "center", kButtonW, 28);
    caption->setX(art.large ? p.x + (p.w - kButtonW) / 2 : p.x + p.w - kButtonW - 16);
    caption->setY(p.y + p.h - kButtonH - 12 + 10);
    caption->setMouseEnabled(false);
    mc.placeChild(caption, frame, frame);
}

}  // namespace

void CachetaTutorialClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("TutorialCacheta", [] { return tutorial(); });
        return true;
    }();
    (void)done;
}

void CachetaTutorialClips::showTrashCard(DisplayObjectContainer& trash, const std::string& code) {
    auto card = std::dynamic_pointer_cast<DisplayObjectContainer>(trash.getChildByName("card"));
    auto text = card ? std::dynamic_pointer_cast<TextField>(card->getChildByName("t")) : nullptr;
    if (!text || code.size() < 3) return;
    const std::string suitLetter = code.substr(0, 1), value = code.substr(1, 2);
    const std::string rank = value == "01"     ? "A"
                             : value == "11"   ? "J"
                             : value == "12"   ? "Q"
                             : value == "13"   ? "K"
                             : value[0] == '0' ? value.substr(1)
                                               : value;
    const bool red = suitLetter == "c" || suitLetter == "o";
    const char* suit = suitLetter == "c"   ? "\u2665"
                       : suitLetter == "o" ? "\u2666"
                       : suitLetter == "p" ? "\u2663"
                                           : "\u2660";
    text->setText(rank + "\n" + suit);
    text->setTextColor(red ? kRed : kInk);
}

MovieClipPtr CachetaTutorialClips::arrow() {
    // Drawn down from its origin: placed at a part's edge it reaches ARROW_REACH beyond it.
    auto mc = TableTutorialClips::pointer("TutorialArrow", false, ARROW_REACH, ARROW_REACH / 62);
    // An arrow left on the table stops bobbing after a while; the clip runs a copy of its script, so
    // the count lives outside it.
    mc->addFrameScript(mc->totalFrames(), [m = mc.get(), passes = std::make_shared<int>(0)] {
        if (++*passes >= ARROW_PASSES) m->stop();
    });
    return mc;
}

MovieClipPtr CachetaTutorialClips::trincaCopas() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("cacheta_tutorial_trinca_copas");
    mc->setTotalFrames(TRINCA_FRAMES);
    auto glow = std::make_shared<Shape>();
    glow->graphics().beginFill(kGold);
    glow->graphics().drawRoundRect(-70, -4, 140, 8, 8);
    glow->graphics().endFill();
    mc->placeChild(glow);
    mc->setKeyframe(glow.get(), 1, {.scaleX = 0.85, .alpha = 0.25});
    mc->setKeyframe(glow.get(), TRINCA_FRAMES / 2, {.scaleX = 1, .alpha = 1});
    mc->setKeyframe(glow.get(), TRINCA_FRAMES, {.scaleX = 0.85, .alpha = 0.25});
    // Each instance counts its own passes.
    mc->addFrameScript(TRINCA_FRAMES, [m = mc.get(), passes = std::make_shared<int>(0)] {
        if (++*passes >= TRINCA_PASSES) m->stop();
    });
    mc->setX(70);
    mc->setY(64);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->gotoAndPlay(1);
    return mc;
}

MovieClipPtr CachetaTutorialClips::tutorial() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TutorialCacheta");
    mc->setTotalFrames(TOTAL_FRAMES);
    struct Block {
        bool landscape;
        int first;
        const std::vector<FrameArt>* frames;
    };
    const Block blocks[] = {{true, 1, &landscapeFrames()}, {false, PORTRAIT_FIRST_FRAME, &portraitFrames()}};
    // Depths: the panels, the one next button, then each frame's picture, texts and labels above it.
    for (const auto& b : blocks) {
        const int last = b.first + static_cast<int>(b.frames->size()) - 1;
        for (size_t i = 0; i < b.frames->size(); ++i) {
            const auto& art = (*b.frames)[i];
            const int frame = b.first + static_cast<int>(i);
            mc->placeChild(panelBackground(placeOf(b.landscape, art.large), art.large, b.landscape), frame,
                           frame);
            mc->addLabel((b.landscape ? "land" : "port") + art.step, frame);
        }
        mc->placeChild(border(b.landscape), b.first, last);
    }
    mc->placeChild(nextButton(), 1, TOTAL_FRAMES);
    for (const auto& b : blocks) {
        const int last = b.first + static_cast<int>(b.frames->size()) - 1;
        for (size_t i = 0; i < b.frames->size(); ++i) {
            addFrame(*mc, b.first + static_cast<int>(i), (*b.frames)[i], b.landscape);
            addCaption(*mc, b.first + static_cast<int>(i), (*b.frames)[i], b.landscape);
        }
        auto exit = TableTutorialClips::exitControl(baseText("cachetaTutorialExit"), 170);
        exit->setX(110);
        exit->setY(32.5);
        mc->placeChild(exit, b.first, last);
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
