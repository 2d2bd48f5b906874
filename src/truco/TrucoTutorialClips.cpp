// The tutorial overlays of the Paulista and Mineiro tables, for four and for
// two players: 22 pages, drawn five times over, once per screen layout
// (page p of copy k is frame 22 × (k − 1) + p). Each page is a coach panel
// with its text, the controls the table wires (`exit` on every page, the
// card faces on page 1, yes and no on page 2, `buttonNext` with its
// `buttonNextTitle` where the lesson goes on by a tap) and, where the lesson
// needs them, the card order, the manilha animation and an arrow at what to
// touch.
#include <algorithm>
#include <cmath>

#include "graphics/table/TableTutorialClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "truco/TrucoClipArt.h"
#include "truco/TrucoClips.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using namespace detail::trucoclips;

namespace {

// Together these make 110 frames. addPage(), overlay() and tutorialMessageKeys() all count with
// them, so a new page needs its own case in pageOf() and shifts the first frame of every later
// copy.
constexpr int PAGES = 22;
constexpr int COPIES = 5;

enum class Variant { Paulista, PaulistaMano, Mineiro, MineiroMano };

bool isMineiro(Variant v) {
    return v == Variant::Mineiro || v == Variant::MineiroMano;
}
bool isMano(Variant v) {
    return v == Variant::PaulistaMano || v == Variant::MineiroMano;
}

/// The screen layout of a copy, and how far the user's hand stands below that layout's own place
/// (a tall screen without adverts stretches the table).
struct Copy {
    Layout layout;
    double handDrop;
};

// Copies 1 and 5 give the same result, and the default also catches a k outside the range. Copies
// 1 and 3 share the Portrait spots and differ only in the 130 added to targets in the hand.
Copy copyOf(int k) {
    switch (k) {
        case 1:  // portrait, tall screen, with adverts: the banner takes the extra height
            return {Layout::Portrait, 0};
        case 2:
            return {Layout::Landscape, 0};
        case 3:  // portrait, tall screen, no adverts: the hand moves down with the screen
            return {Layout::Portrait, 130};
        case 4:  // portrait with adverts on other screens
            return {Layout::PortraitAds, 0};
        default:
            return {Layout::Portrait, 0};
    }
}

// ------------------------------------------------------------------ what each page says

/// What a page is pointed at.
enum class Target { None, Hand, TrucoButton, RaiseButton, Pile, Vira };

// pageOf() fills this by position, so the order of the fields matters: {"tutorialTrucoWelcome",
// false, true} means no next button, a dimmed table and no target. Fields left out keep these
// defaults, so a bare key gives an undimmed page with a next button.
struct Page {
    std::string key;     // the text
    bool next = true;    // goes on by buttonNext
    bool modal = false;  // dims the table
    Target target = Target::None;
};

/// The text of page p for the variant. Pages that differ by variant have their own keys.
Page pageOf(Variant v, int p) {
    const bool mineiro = isMineiro(v), mano = isMano(v);
    // The deduced return type is a plain std::string, so the caller gets a copy that outlives the
    // temporaries made from the literals.
    auto pick = [&](const std::string& paulista, const std::string& paulistaMano,
                    const std::string& mineiroFour, const std::string& mineiroMano) {
        return mineiro ? (mano ? mineiroMano : mineiroFour) : (mano ? paulistaMano : paulista);
    };
    switch (p) {
        case 1:
            return {"tutorialTrucoWelcome", false, true};
        case 2:
            return {"tutorialTrucoWantLearn", false, true};
        case 3:
            return {mano ? "tutorialTrucoDuel" : "tutorialTrucoTeams"};
        case 4:
            return {mineiro ? "tutorialTrucoRoundsMineiro" : "tutorialTrucoRounds"};
        case 5:
            return {"tutorialTrucoCardOrder"};
        case 6:
            // Only the Paulista pages point at the vira. The Mineiro page shows fixed cards, so it
            // has no target and keeps the ordinary panel place.
            return {mineiro ? "tutorialTrucoFixedManilhas" : "tutorialTrucoVira", true, false,
                    mineiro ? Target::None : Target::Vira};
        case 7:
            // Pages 1, 2, 7, 12, 13 and 16 set next to false and get no buttonNext, so something
            // other than that button has to move the overlay on.
            return {"tutorialTrucoPlayCard", false, false, Target::Hand};
        case 8:
            return {mano ? "tutorialTrucoOpponentPlays" : "tutorialTrucoOthersPlay"};
        case 9:
            return {"tutorialTrucoRoundWinner"};
        case 10:
            return {"tutorialTrucoHideCard", true, false, Target::Pile};
        case 11:
            return {mineiro ? "tutorialTrucoAskTrucoMineiro" : "tutorialTrucoAskTruco"};
        case 12:
            return {"tutorialTrucoPressTruco", false, false, Target::TrucoButton};
        case 13:
            return {mineiro ? "tutorialTrucoAcceptedMineiro" : "tutorialTrucoAccepted", false, false,
                    Target::Hand};
        case 14:
            return {mano ? "tutorialTrucoMorePointsMano" : "tutorialTrucoMorePoints"};
        case 15:
            return {"tutorialTrucoOpponentAsked"};
        case 16:
            return {"tutorialTrucoRaise", false, false, Target::RaiseButton};
        case 17:
            return {pick("tutorialTrucoElevenHand", "tutorialTrucoElevenHandMano", "tutorialTrucoTenHand",
                         "tutorialTrucoTenHandMano")};
        case 18:
            return {mineiro ? "tutorialTrucoTenHandRules" : "tutorialTrucoElevenHandRules"};
        case 19:
            return {pick("tutorialTrucoYourElevenHand", "tutorialTrucoYourElevenHandMano",
                         "tutorialTrucoYourTenHand", "tutorialTrucoYourTenHandMano")};
        case 20:
            return {mineiro ? "tutorialTrucoIronHandMineiro" : "tutorialTrucoIronHand"};
        case 21:
            return {"tutorialTrucoDone", true, true};
        // Page 22 lands here, and so would any higher number: raising PAGES without adding a case
        // would repeat this text.
        default:
            return {"tutorialTrucoGoodGame", true, true};
    }
}

std::string says(const std::string& key) {
    return ResourceBundle::get(key);
}

// ------------------------------------------------------------------ where the pages stand

struct Spots {
    Point panel;  // the panel's middle
    double panelW;
    Point exit;     // the exit's corner
    Point target;   // the tip of the arrow
    int arrow = 4;  // where the arrow points: 2 up, 4 down
};

// Starts from the places of an untargeted page, then each case overrides what its target changes.
// For a target in the hand, the tip is the hand panel's origin plus the spot inside it plus the
// drop, and the arrow keeps pointing down from above it.
Spots spotsFor(const Copy& c, Target t) {
    const Layout l = c.layout;
    const bool land = isLand(l);
    Spots s;
    s.panelW = land ? 600 : 580;
    s.panel = land ? Point{600, 236} : Point{320, 470};
    s.exit = land ? Point{810, 20} : Point{262, 16};
    const HandSpots h = handSpots(l);
    const PileSpots pile = pileSpots(l);
    const double drop = c.handDrop;
    // In the portrait layout with adverts, the panel of a targeted page stands 50 higher: 420
    // becomes 370 for the hand. The landscape places don't use it.
    const double lift = l == Layout::PortraitAds ? -50.0 : 0.0;
    switch (t) {
        case Target::Hand:
            s.target = {h.panel.x + h.card[1].x, h.panel.y + h.card[1].y - 96 + drop};
            s.panel = land ? Point{600, 190} : Point{320, 420 + lift};
            break;
        case Target::TrucoButton:
            // Adding buttonInset + buttonW / 2 puts the tip over the middle of the button's width.
            s.target = {h.panel.x + h.trucoButton.x + h.buttonInset + h.buttonW / 2,
                        h.panel.y + h.trucoButton.y - 6 + drop};
            s.panel = land ? Point{600, 190} : Point{320, 470 + lift};
            break;
        case Target::RaiseButton:
            s.target = {h.panel.x + h.answerRow[1].x + h.buttonInset + h.buttonW / 2,
                        h.panel.y + h.answerRow[1].y - 46 + drop};
            s.panel = land ? Point{600, 176} : Point{320, 440 + lift};
            break;
        case Target::Pile:
        case Target::Vira: {
            // These cards lie on the table, not in the hand, so drop is not added. The tip sits 64
            // below the card's point, and the panel moves out of the arrow's way: in portrait to
            // 600 instead of 470.
            const Point card = t == Target::Pile ? pile.deck : pile.flop;
            s.target = {card.x, card.y + 64};
            s.arrow = 2;
            s.panel = land ? Point{790, 300} : Point{320, 600 + lift};
            s.panelW = land ? 560 : s.panelW;
            break;
        }
        case Target::None:
            break;
    }
    return s;
}

// ------------------------------------------------------------------ the parts of a page

/// A pill button clip with its caption as a separate, direct child of the page.
MovieClipPtr pillButton(const std::string& name, double w, double h, uint32_t color) {
    // The shape starts at the clip's own (0, 0), so the caller positions the clip, then puts the
    // caption after it so that the text lies on top.
    auto b = clip(name);
    auto s = std::make_shared<Shape>();
    pill(s->graphics(), 0, 0, w, h, h / 2, color);
    b->addChild(s);
    b->setButtonMode(true);
    b->setMouseChildren(false);
    return b;
}

/// The coach: a round badge with a fan of cards.
std::shared_ptr<Shape> coachBadge(double cx, double cy, double r) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    // The white disc is 4 larger in radius and drawn first, so it stays visible as a rim around
    // the orange one.
    g.beginFill(WHITE);
    g.drawCircle(cx, cy, r + 4);
    g.endFill();
    g.beginFill(ORANGE);
    g.drawCircle(cx, cy, r);
    g.endFill();
    // With r = 30 the middles of the cards are 10.8 apart, and the two outer cards sit 3 lower
    // than the middle one, which gives the fan its curve.
    for (int i = -1; i <= 1; ++i)
        miniCard(g, cx + i * r * 0.36, cy + std::abs(i) * 3, r * 0.62, "c", false, i != 1);
    return s;
}

/// The card order: frame 1 with French faces, 2 with Spanish ones, weakest to strongest.
MovieClipPtr cardsPowerOrder(double w) {
    // The three lists run in parallel: index 4 is "Q" in the French row and "10" in the Spanish
    // one, with suit "c" for both. A change in length must be made in all three, in step and in
    // the loop.
    static const char* french[10] = {"4", "5", "6", "7", "Q", "J", "K", "A", "2", "3"};
    static const char* spanish[10] = {"4", "5", "6", "7", "10", "11", "12", "1", "2", "3"};
    static const char* suits[10] = {"c", "p", "o", "e", "c", "p", "o", "e", "c", "p"};
    auto mc = clip("cardsPowerOrder", 2);
    // Each card takes a tenth of the width less a gap of 6. In portrait page 5 passes w = 500, so
    // step is 50, a card is 44 wide, and the middles run from 25 to 475.
    const double step = w / 10, cw = step - 6;
    for (int f = 1; f <= 2; ++f) {
        auto row = std::make_shared<Sprite>();
        for (int i = 0; i < 10; ++i)
            row->addChild(miniCardSprite(step * i + step / 2, 0, cw, f == 1 ? french[i] : spanish[i],
                                         suits[i], f == 2));
        // Each row lives on its own frame while the arrow and captions span both, so switching
        // faces takes only a change of frame.
        mc->placeChild(row, f, f);
    }
    // Weak to strong, under the cards.
    auto arrow = std::make_shared<Shape>();
    auto& g = arrow->graphics();
    const double y = cw * 0.8;
    g.beginFill(0x000000, 0.12);
    g.drawRoundRect(0, y, w, 24, 24);
    g.endFill();
    g.beginFill(GREEN);
    g.moveTo(w - 4, y + 12);
    g.lineTo(w - 22, y + 2);
    g.lineTo(w - 22, y + 22);
    g.lineTo(w - 4, y + 12);
    g.endFill();
    mc->placeChild(arrow, 1, 2);
    mc->placeChild(text("weakest", says("tutorialTrucoWeakest"), 13, INK, true, "left", 10, y + 3, w / 2, 20),
                   1, 2);
    // This box ends at w − 26, which keeps the right-aligned caption 4 clear of the arrowhead's
    // base at w − 22.
    mc->placeChild(text("strongest", says("tutorialTrucoStrongest"), 13, INK, true, "right", w / 2 - 26,
                        y + 3, w / 2, 20),
                   1, 2);
    mc->gotoAndStop(1);
    inert(*mc);
    return mc;
}

/// The vira turns up and the four cards that follow its value show as the manilhas; under them the
/// clip `manilha` with its text `manilhaText`. It loops.
MovieClipPtr manilhaAnimation(double w) {
    constexpr int FRAMES = 60;
    static const char* suits[4] = {"p", "c", "e", "o"};
    auto mc = clip("animacaoManilha", FRAMES);
    const double cw = 44;
    // The example vira is a "7"; the next value in the French order is "Q", so the manilhas below
    // are the four Q cards, one per suit. The last is centred at 44 + 112 + 3 × 54 = 318 and ends
    // at 340, inside the 480 that the landscape panel passes as w.
    auto vira = miniCardSprite(cw / 2 + 8, 0, cw, "7", "p", false);
    mc->placeChild(vira);
    auto arrow = std::make_shared<Shape>();
    stroke(arrow->graphics(), 5, ORANGE, {{cw + 24, 0}, {cw + 74, 0}});
    stroke(arrow->graphics(), 5, ORANGE, {{cw + 62, -10}, {cw + 74, 0}, {cw + 62, 10}});
    mc->placeChild(arrow);
    std::vector<SpritePtr> manilhas;
    for (int i = 0; i < 4; ++i) {
        auto m = miniCardSprite(cw + 112 + i * (cw + 10), 0, cw, "Q", suits[i], false);
        manilhas.push_back(m);
        mc->placeChild(m);
    }
    // The text goes under the cards, across the whole width.
    auto manilha = clip("manilha");
    manilha->addChild(text("manilhaText", "", 16, INK, true, "left", 0, 0, w, 48, true));
    manilha->setX(8);
    manilha->setY(cw * 0.75 + 10);
    mc->placeChild(manilha);
    animate(*mc, vira.get(), 1, FRAMES, [](double t) {
        MovieClip::KeyProps k;
        // The vira opens from a sliver to full width by t = 1/6; the floor of 0.05 keeps the scale
        // off zero.
        const double u = std::min(1.0, t * 6);
        k.scaleX = std::max(0.05, u);
        return k;
    });
    animate(*mc, arrow.get(), 1, FRAMES, [](double t) {
        MovieClip::KeyProps k;
        // Fades in from t = 0.15 to 0.275, so it appears as the vira finishes opening and just as
        // the first manilha begins.
        k.alpha = std::clamp((t - 0.15) * 8, 0.0, 1.0);
        return k;
    });
    for (int i = 0; i < 4; ++i) {
        animate(*mc, manilhas[i].get(), 1, FRAMES, [i](double t) {
            MovieClip::KeyProps k;
            // Each card starts 0.08 after the one before and takes 1/7 of t: the first runs from
            // 0.25 to about 0.39, the last from 0.49 to about 0.63. After that all four hold still
            // until the loop restarts. Before its start the clamp keeps u at 0, so the card is
            // invisible.
            const double u = std::clamp((t - 0.25 - i * 0.08) * 7, 0.0, 1.0);
            k.alpha = u;
            k.scaleX = k.scaleY = 0.6 + 0.4 * easeOutBack(u);
            return k;
        });
    }
    mc->gotoAndPlay(1);
    inert(*mc);
    return mc;
}

/// The Mineiro's four fixed manilhas with their names, strongest first.
SpritePtr fixedManilhas(double w) {
    struct M {
        const char *value, *suit, *name;
    };
    // These names are literal text, not ResourceBundle keys, so they stay the same in every
    // language and are absent from tutorialMessageKeys().
    static const M m[4] = {
        {"4", "p", "Zap"}, {"7", "c", "Copas"}, {"A", "e", "Espadilha"}, {"7", "o", "Pica-fumo"}};
    auto s = std::make_shared<Sprite>();
    s->setName("fixedManilhas");
    // A width of 520 gives four columns of 130 with cards centred at 65, 195, 325 and 455; each
    // name is centred in its card's column.
    const double step = w / 4;
    for (int i = 0; i < 4; ++i) {
        s->addChild(miniCardSprite(step * i + step / 2, 0, 48, m[i].value, m[i].suit, false));
        s->addChild(text("name", m[i].name, 14, INK, true, "center", step * i, 40, step, 22));
    }
    inert(*s);
    return s;
}

/// A card-face choice of page 1: three cards of the faces and their caption.
MovieClipPtr faceChoice(const std::string& name, bool spanish, const std::string& caption) {
    // addPage() places the two choices at centre − 250 and centre + 10, so a width of 240 leaves
    // 20 between them. The height must stay within the 200 that page 1 reserves as contentH.
    constexpr double W = 240, H = 178;
    auto b = clip(name);
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    raised(g, 0, 0, W, H, 18, 0xF6F4EF, 1, 3, spanish ? 0xC98A0B : 0x2F80ED);
    b->addChild(s);
    static const char* fr[3] = {"A", "7", "4"};
    static const char* es[3] = {"1", "7", "4"};
    static const char* suits[3] = {"e", "c", "p"};
    for (int i = 0; i < 3; ++i) {
        // The middles fall at 62, 120 and 178, and the outer cards tilt by 8 in opposite
        // directions.
        auto card = miniCardSprite(W / 2 + (i - 1) * 58, 72, 54, spanish ? es[i] : fr[i], suits[i], spanish);
        card->setRotation((i - 1) * 8);
        b->addChild(card);
    }
    b->addChild(text("caption", caption, 17, INK, true, "center", 0, H - 40, W, 28));
    b->setButtonMode(true);
    b->setMouseChildren(false);
    return b;
}

// ------------------------------------------------------------------ one page

void addPage(MovieClip& mc, Variant v, int k, int p) {
    // Copy 3, page 7 gives 22 × 2 + 7 = 51. Everything put() adds exists on that one frame only.
    // The order of the put() calls is the stacking order, so the dimming comes before the panel
    // and each caption after its button.
    const int frame = PAGES * (k - 1) + p;
    const Copy c = copyOf(k);
    const bool land = isLand(c.layout);
    const Page page = pageOf(v, p);
    const Spots at = spotsFor(c, page.target);
    auto put = [&](const DisplayObjectPtr& o) { mc.placeChild(o, frame, frame); };
    const double W = land ? LAND_W : PORT_W;
    const double H = land ? LAND_H : PORT_H + (c.handDrop > 0 ? c.handDrop : 0);
    if (page.modal) {
        auto dim = std::make_shared<Sprite>();
        dim->graphics().beginFill(0x000000, 0.6);
        // Reaches 200 past the layout's height, so the table stays dimmed below it as well.
        dim->graphics().drawRect(0, 0, W, H + 200);
        dim->graphics().endFill();
        put(dim);
    }

    // The panel's size follows its content.
    double contentH = 0;
    // This reserves room for the extras drawn further down and must grow with them: page 2's
    // buttons end at 6 + 58 = 64 within its 80. Pages not listed hold only text and, where set,
    // the next button.
    if (p == 1) contentH = 200;
    if (p == 2) contentH = 80;
    if (p == 5) contentH = 100;
    if (p == 6) contentH = isMineiro(v) ? 90 : 130;
    const double panelW = p == 1 ? (land ? 620 : 580) : at.panelW;
    // The text starts 96 in, past the badge, so taking off 120 leaves a margin of 24 on the right.
    const double textW = panelW - 120;
    const double textSize = land ? 19 : 21;
    auto body = text("pageText", says(page.key), textSize, INK, false, "left", 0, 0, textW, 0, true);
    body->setAutoSize("left");
    // The wrapped height has to be known first, because it sets panelH and that sets py; only then
    // can the body be moved into place. The minimum of 52 keeps even the shortest panel, 98 high,
    // below the badge, which reaches down to py + 82.
    const double textH = std::max(52.0, body->height());
    const double nextH = page.next ? 64 : 0;
    // Page 5 with a text height of 52 comes to 28 + 52 + (100 + 14) + 64 + 18 = 276.
    const double panelH = 28 + textH + (contentH > 0 ? contentH + 14 : 0) + nextH + 18;
    // A modal page is centred on the plain layout and ignores both its spot and handDrop.
    const Point centre = page.modal ? Point{W / 2, (land ? LAND_H : PORT_H) / 2} : at.panel;
    const double px = centre.x - panelW / 2, py = centre.y - panelH / 2;

    auto panel = std::make_shared<Sprite>();
    panel->setName("panel");
    auto& g = panel->graphics();
    raised(g, px, py, panelW, panelH, 24, WHITE, 1, 3, ORANGE, 7);
    put(panel);
    put(coachBadge(px + 48, py + 48, 30));
    body->setX(px + 96);
    body->setY(py + 24);
    put(body);
    const double contentY = py + 28 + textH + 14;

    if (p == 1) {
        auto french = faceChoice("frenchCardSelected", false, says("tutorialTrucoFrenchCards"));
        french->setX(centre.x - 250);
        french->setY(contentY);
        put(french);
        auto spanish = faceChoice("spanishCardSelected", true, says("tutorialTrucoSpanishCards"));
        spanish->setX(centre.x + 10);
        spanish->setY(contentY);
        put(spanish);
    } else if (p == 2) {
        // The buttons mirror each other about the panel's centre with 24 between them, yes on the
        // right.
        const double bw = 200, bh = 58, by = contentY + 6;
        auto yes = pillButton("buttonYes", bw, bh, GREEN);
        yes->setX(centre.x + 12);
        yes->setY(by);
        put(yes);
        put(text("labelYes", says("yes"), 22, WHITE, true, "center", centre.x + 12, by + 14, bw, 32));
        auto no = pillButton("buttonNo", bw, bh, DISABLED);
        no->setX(centre.x - 12 - bw);
        no->setY(by);
        put(no);
        put(text("labelNo", says("no"), 22, WHITE, true, "center", centre.x - 12 - bw, by + 14, bw, 32));
    } else if (p == 5) {
        auto order = cardsPowerOrder(panelW - 80);
        order->setX(px + 40);
        // The cards are drawn around y = 0 of their clip, so it is lowered by 36 to keep their
        // upper halves off the text.
        order->setY(contentY + 36);
        put(order);
    } else if (p == 6) {
        if (isMineiro(v)) {
            auto fixed = fixedManilhas(panelW - 80);
            fixed->setX(px + 40);
            fixed->setY(contentY + 34);
            put(fixed);
        } else {
            auto anim = manilhaAnimation(panelW - 80);
            anim->setX(px + 40);
            anim->setY(contentY + 40);
            put(anim);
        }
    }
    if (page.next) {
        const double bw = 200, bh = 52;
        // The 64 of nextH is this button's 52 plus 12 of space above it, and the 18 below matches
        // the last term of panelH, so these numbers have to change together.
        const double bx = px + panelW - bw - 24, by = py + panelH - bh - 18;
        auto next = pillButton("buttonNext", bw, bh, GREEN);
        next->setX(bx);
        next->setY(by);
        put(next);
        put(text("buttonNextTitle", says("tutorialTrucoNext"), 20, WHITE, true, "center", bx, by + 12, bw,
                 30));
    }
    if (page.target != Target::None) {
        auto arrow = TableTutorialClips::pointer("pointer", at.arrow == 2);
        arrow->setX(at.target.x);
        arrow->setY(at.target.y);
        put(arrow);
    }
    // Put last, so it lies above the dimming and stays bright on modal pages.
    auto exit = TableTutorialClips::exitControl(says("tutorialTrucoExit"), 196);
    exit->setX(at.exit.x);
    exit->setY(at.exit.y);
    put(exit);
}

MovieClipPtr overlay(const std::string& symbolName, Variant v) {
    // All the frames are filled here, with new objects for each page and copy. The clip then rests
    // on page 1 of copy 1 until something moves it to the frame of the wanted layout.
    auto mc = symbol(symbolName, PAGES * COPIES);
    for (int k = 1; k <= COPIES; ++k)
        for (int p = 1; p <= PAGES; ++p) addPage(*mc, v, k, p);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

const std::vector<std::string>& TrucoClips::tutorialSymbols() {
    static const std::vector<std::string> s = {"TutorialTrucoPaulista", "TutorialTrucoPaulistaMano",
                                               "TutorialTrucoMineiro", "TutorialTrucoMineiroMano"};
    return s;
}

// The comparison ignores case, and any type not matched here, "TRUCO" included, gets the Paulista
// overlay for four.
MovieClipPtr TrucoClips::tutorial(const std::string& gameType) {
    const std::string g = lower(gameType);
    if (g == "trucomano") return overlay("TutorialTrucoPaulistaMano", Variant::PaulistaMano);
    if (g == "trucomineiro") return overlay("TutorialTrucoMineiro", Variant::Mineiro);
    if (g == "trucomineiromano") return overlay("TutorialTrucoMineiroMano", Variant::MineiroMano);
    return overlay("TutorialTrucoPaulista", Variant::Paulista);
}

// Each name must match the one in tutorialSymbols() and the one tutorial() passes to overlay().
// The lambdas build a new overlay whenever they run.
void TrucoClips::registerTutorialClips() {
    ClipLibrary::registerSymbol("TutorialTrucoPaulista", [] { return tutorial("TRUCO"); });
    ClipLibrary::registerSymbol("TutorialTrucoPaulistaMano", [] { return tutorial("TRUCOMANO"); });
    ClipLibrary::registerSymbol("TutorialTrucoMineiro", [] { return tutorial("TRUCOMINEIRO"); });
    ClipLibrary::registerSymbol("TutorialTrucoMineiroMano", [] { return tutorial("TRUCOMINEIROMANO"); });
}

namespace detail::trucoclips {

// The list is built once, on the first call. The eight keys written out are those that addPage()
// and its helpers look up directly; a new direct lookup has to be added by hand, while page texts
// are gathered from pageOf().
const std::vector<std::string>& tutorialMessageKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {"tutorialTrucoExit",
                                      "tutorialTrucoNext",
                                      "tutorialTrucoFrenchCards",
                                      "tutorialTrucoSpanishCards",
                                      "tutorialTrucoWeakest",
                                      "tutorialTrucoStrongest",
                                      "yes",
                                      "no"};
        for (Variant v : {Variant::Paulista, Variant::PaulistaMano, Variant::Mineiro, Variant::MineiroMano})
            for (int p = 1; p <= PAGES; ++p) {
                const std::string key = pageOf(v, p).key;
                // Variants share many pages, such as "tutorialTrucoWelcome", so a key already
                // listed is skipped and the order of first appearance is kept.
                if (std::find(k.begin(), k.end(), key) == k.end()) k.push_back(key);
            }
        return k;
    }();
    return keys;
}

}  // namespace detail::trucoclips

}  // namespace zt
