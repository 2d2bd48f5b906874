// The clips of the profile-photo flow: the chooser of the picture source
// "SideMenuChangeAvatar" and the photo editor "SideMenuPhotoScreen".
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "graphics/screen/Screen.h"
#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"

namespace zt {

using namespace pf;

namespace {

// Draws the picture-source chooser and the photo editor in code and registers a factory for each
// with ClipLibrary. Both are multi-frame symbols with a layout per orientation, worked out from a
// design area of 1137 by 640 or the same turned to portrait. The chooser builds both its panels at
// once, while the editor builds a frame's content when that frame is first reached. Small helpers
// draw the round buttons and tiles, and the layouts name and place them; the texts start empty.
constexpr uint32_t PHOTO_WHITE = 0xFFFFFF;

/// A round icon button with a white glyph (close, back) centred on its origin.
MovieClipPtr photoRoundButton(const std::string& name, uint32_t colour, double radius,
                              const std::function<void(Graphics&)>& glyph) {
    // The glyph callback runs after the disc's fill has ended and the white stroke is set, so it
    // only has to move and draw lines around (0, 0). With mouse events off for the children, the
    // clip itself is the click target.
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawCircle(0, 0, radius);
    s->graphics().endFill();
    s->graphics().lineStyle(4, PHOTO_WHITE, 1, false, "normal", "round", "round");
    glyph(s->graphics());
    mc->addChild(s);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr backArrow(const std::string& name, uint32_t colour, double radius) {
    return photoRoundButton(name, colour, radius, [radius](Graphics& g) {
        // For a radius of 24, r is 10.08: the stroke runs from (5.04, -10.08) to the tip at
        // (-5.04, 0) and back out to (5.04, 10.08).
        const double r = radius * 0.42;
        g.moveTo(r * 0.5, -r);
        g.lineTo(-r * 0.5, 0);
        g.lineTo(r * 0.5, r);
    });
}

/// One source of the chooser: a tile with its icon and its text `texto`.
MovieClipPtr chooserItem(const std::string& name, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->addChild(ClipArt::roundRect(w, h, 18, 0xF3F4F7, 1, 2, Palette::PANEL_EDGE));
    // Icon and text scale with the tile. In a tile of 150 by 248 the icon is asked for at 114.08
    // and put at (75, 94.24), and the text starts at y 178.56.
    auto icon = TableClips::iconClip({"avatar", "galeria", "camera", "excluir"}, h * 0.46);
    icon->setX(w / 2);
    icon->setY(h * 0.38);
    mc->addChild(icon);
    auto text = ClipArt::text("texto", "", 20, Palette::TEXT, true, "center", w - 12, 30);
    text->setX(6);
    text->setY(h * 0.72);
    text->setMouseEnabled(false);
    mc->addChild(text);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

/// The chooser's panel for one orientation: `changeAvatar` with `close`, `back`, `topo`
/// (with `icon`) and `item1` to `item4`.
MovieClipPtr chooserPanel(bool landscape) {
    const double areaW = landscape ? 1137 : 640, areaH = landscape ? 640 : 1137;
    const double pw = landscape ? 700 : 560, ph = landscape ? 380 : 600;
    auto panel = std::make_shared<MovieClip>();
    panel->setName("changeAvatar");
    // The shade is 1.4 times as tall as the design area, 1591.8 for 1137, to leave room for
    // screens taller than the design.
    auto shade = ClipArt::backdrop(areaW, areaH * 1.4, 0.6);
    shade->setName("shade");
    panel->addChild(shade);
    auto box = ClipArt::panel(pw, ph);
    // Centres the box: (218.5, 130) in landscape, (40, 268.5) in portrait. The header, the cross
    // and the tiles are all placed from this corner.
    const double px = (areaW - pw) / 2, py = (areaH - ph) / 2;
    box->setX(px);
    box->setY(py);
    panel->addChild(box);
    auto topo = std::make_shared<MovieClip>();
    topo->setName("topo");
    topo->addChild(ClipArt::roundRect(pw, 92, 26, ClipArt::HEADER));
    auto topIcon = TableClips::iconClip({"foto", "avatar"}, 56);
    topIcon->setX(58);
    topIcon->setY(46);
    topo->addChild(topIcon);
    auto title = ClipArt::text("title", "", 26, PHOTO_WHITE, true, "left", pw - 220, 40);
    title->setX(100);
    title->setY(26);
    topo->addChild(title);
    topo->setX(px);
    topo->setY(py);
    topo->setMouseChildren(false);
    panel->addChild(topo);
    // The cross belongs to the panel and not to topo, whose children get no mouse events. 46 is
    // half the header's height of 92.
    auto close = ClipArt::closeCross("close", 24);
    close->setX(px + pw - 46);
    close->setY(py + 46);
    panel->addChild(close);
    // Placed from the corner of the whole area, so it lies on the shade outside the box in both
    // orientations.
    auto back = backArrow("back", 0x000000, 24);
    back->setAlpha(0.7);
    back->setX(landscape ? 56 : 56);
    back->setY(56);
    panel->addChild(back);
    const double gap = 20;
    if (landscape) {
        // Four tiles in a row need five gaps, the outer two included: (700 - 100) / 4 gives 150
        // each, and the last one ends 20 short of the box's right edge.
        const double iw = (pw - gap * 5) / 4, ih = ph - 92 - gap * 2;
        for (int i = 0; i < 4; ++i) {
            auto item = chooserItem("item" + std::to_string(i + 1), iw, ih);
            item->setX(px + gap + i * (iw + gap));
            item->setY(py + 92 + gap);
            panel->addChild(item);
        }
    } else {
        // Two by two. The integer division i / 2 gives the row and i % 2 the column, so item3 (i =
        // 2) starts the second row. Each tile is 250 by 224.
        const double iw = (pw - gap * 3) / 2, ih = (ph - 92 - gap * 3) / 2;
        for (int i = 0; i < 4; ++i) {
            auto item = chooserItem("item" + std::to_string(i + 1), iw, ih);
            item->setX(px + gap + (i % 2) * (iw + gap));
            item->setY(py + 92 + gap + (i / 2) * (ih + gap));
            panel->addChild(item);
        }
    }
    panel->gotoAndStop(1);
    return panel;
}

DisplayObjectPtr changeAvatarChooser() {
    auto mc = std::make_shared<SymbolClip>("SideMenuChangeAvatar");
    mc->setTotalFrames(2);
    mc->addLabel("land", 1);
    mc->addLabel("port", 2);
    // Both panels bear the name changeAvatar, each on its own frame, so the same name serves
    // either orientation.
    mc->placeChild(chooserPanel(true), 1, 1);
    mc->placeChild(chooserPanel(false), 2, 2);
    mc->gotoAndStop(1);
    return mc;
}

/// A labelled round control of the editor.
MovieClipPtr editorButton(const std::string& name, uint32_t colour,
                          const std::function<void(Graphics&)>& glyph) {
    return photoRoundButton(name, colour, 36, glyph);
}

/// The editor's part `photoScreen` for a frame: the shade round the crop frame `borda`, and the
/// controls `girar`, `salvar`, `back`, `zoomIn`, `zoomOut` with the labels `labelRotate` and `labelSave`.
MovieClipPtr photoScreen(double w, double h, bool landscape) {
    auto ps = std::make_shared<MovieClip>();
    ps->setName("photoScreen");
    // The crop frame has the avatar's proportions.
    const double bw = landscape ? 300 : 420, bh = bw * 218.0 / 166.0;
    // The crop frame is placed by the design height and not by h, so on a taller portrait frame it
    // stays where it is and only the shade below it grows. In portrait it measures 420 by about
    // 551.6, with its top at about 252.7.
    const double designH = landscape ? 640 : 1137;
    const double bx = (w - bw) / 2, by = landscape ? (designH - bh) / 2 : (designH - bh) / 2 - 40;
    auto mask = std::make_shared<Sprite>();
    mask->setName("photoMask");
    auto& g = mask->graphics();
    // Four rectangles leave the crop opening unpainted. The side pieces are only bh high, so they
    // meet the top and bottom ones without overlapping.
    g.beginFill(0x000000, 0.62);
    g.drawRect(0, 0, w, by);
    g.drawRect(0, by + bh, w, h - by - bh);
    g.drawRect(0, by, bx, bh);
    g.drawRect(bx + bw, by, w - bx - bw, bh);
    g.endFill();
    ps->addChild(mask);
    auto borda = std::make_shared<Sprite>();
    borda->setName("borda");
    // The stroke lies inside the frame, so that the frame's bounds are the crop's.
    borda->graphics().lineStyle(3, PHOTO_WHITE, 0.95);
    borda->graphics().drawRect(1.5, 1.5, bw - 3, bh - 3);
    borda->graphics().lineStyle(1, PHOTO_WHITE, 0.35);
    for (int i = 1; i < 3; ++i) {
        // The faint lines cut the frame into thirds, at 140 and 280 for a width of 420.
        borda->graphics().moveTo(bw * i / 3, 0);
        borda->graphics().lineTo(bw * i / 3, bh);
        borda->graphics().moveTo(0, bh * i / 3);
        borda->graphics().lineTo(bw, bh * i / 3);
    }
    borda->setX(bx);
    borda->setY(by);
    borda->setMouseEnabled(false);
    ps->addChild(borda);
    auto girar = editorButton("girar", Palette::PRIMARY, [](Graphics& gg) {
        // A quarter-turn arrow, anticlockwise.
        const double r = 14;
        // Ten steps of 0.15 pi draw three quarters of a circle. With y pointing down, the negative
        // angles go from the right over the top and the left to the bottom, (0, 14), where the
        // head points right.
        gg.moveTo(r, 0);
        for (int i = 1; i <= 10; ++i) {
            const double a = -i * 0.15 * 3.14159;
            gg.lineTo(r * std::cos(a), r * std::sin(a));
        }
        const double ex = r * std::cos(-1.5 * 3.14159), ey = r * std::sin(-1.5 * 3.14159);
        gg.moveTo(ex - 8, ey - 6);
        gg.lineTo(ex, ey);
        gg.lineTo(ex - 8, ey + 6);
    });
    auto salvar = editorButton("salvar", Palette::SUCCESS, [](Graphics& gg) {
        gg.moveTo(-12, 1);
        gg.lineTo(-3, 10);
        gg.lineTo(13, -9);
    });
    auto zoomIn = editorButton("zoomIn", 0x4F5B6E, [](Graphics& gg) {
        gg.moveTo(-11, 0);
        gg.lineTo(11, 0);
        gg.moveTo(0, -11);
        gg.lineTo(0, 11);
    });
    auto zoomOut = editorButton("zoomOut", 0x4F5B6E, [](Graphics& gg) {
        gg.moveTo(-11, 0);
        gg.lineTo(11, 0);
    });
    auto back = backArrow("back", 0x000000, 30);
    back->setAlpha(0.75);
    back->setX(50);
    back->setY(50);
    auto labelRotate = ClipArt::text("labelRotate", "", 20, PHOTO_WHITE, true, "center", 160, 30);
    auto labelSave = ClipArt::text("labelSave", "", 20, PHOTO_WHITE, true, "center", 160, 30);
    if (landscape) {
        // In landscape the controls stand in the middle of the strips beside the crop frame: x
        // 927.75 on the right, 209.25 on the left.
        const double cx = bx + bw + (w - bx - bw) / 2;
        girar->setX(cx);
        girar->setY(designH / 2 - 90);
        salvar->setX(cx);
        salvar->setY(designH / 2 + 70);
        zoomIn->setX(bx / 2);
        zoomIn->setY(designH / 2 - 60);
        zoomOut->setX(bx / 2);
        zoomOut->setY(designH / 2 + 60);
    } else {
        // The limit keeps the buttons at least 120 above the bottom. At a height of 1137 it is
        // 1017, so the distance from the crop frame decides, with about 974.3.
        const double cy = std::min(h - 120, by + bh + 170);
        girar->setX(w / 2 - 150);
        girar->setY(cy);
        salvar->setX(w / 2 + 150);
        salvar->setY(cy);
        zoomIn->setX(w / 2 + 40);
        zoomIn->setY(by + bh + 60);
        zoomOut->setX(w / 2 - 40);
        zoomOut->setY(by + bh + 60);
    }
    // Must follow the placing above, since the labels take their position from the buttons. Half
    // of the width of 160 centres each one, and 42 puts it 6 below a disc of radius 36.
    labelRotate->setX(girar->x() - 80);
    labelRotate->setY(girar->y() + 42);
    labelSave->setX(salvar->x() - 80);
    labelSave->setY(salvar->y() + 42);
    for (const auto& c :
         std::vector<DisplayObjectPtr>{girar, salvar, back, labelRotate, labelSave, zoomIn, zoomOut})
        ps->addChild(c);
    return ps;
}

/// The editor: frames "land", "port" and "port_ultrawide", each with its `photoScreen` over a black ground.
class PhotoEditorClip : public SymbolClip {
  public:
    PhotoEditorClip() : SymbolClip("SideMenuPhotoScreen") {
        setName("photoScreen");
        setTotalFrames(3);
        const char* labels[] = {"land", "port", "port_ultrawide"};
        for (int f = 1; f <= 3; ++f) {
            addLabel(labels[f - 1], f);
            addFrameScript(f, [this, f] { build(f); });
        }
        gotoAndStop(1);
        // Gives the first frame its content before the constructor returns, whether or not
        // gotoAndStop has run the frame's script; builtFrames_ makes a second call harmless.
        build(1);
    }

  private:
    void build(int frame) {
        // Stops on every visit, also when the frame is already built, so this comes before the
        // early return.
        stop();
        if (!builtFrames_.insert(frame).second) return;
        const bool landscape = frame == 1;
        const double w = landscape ? 1137 : 640;
        // Only the third frame follows the screen, and never below the design height: a getMaxH of
        // 1300 gives 1300, one of 1000 gives 1137. The value is read once, when the frame is
        // built.
        const double h = landscape ? 640 : frame == 3 ? std::max(1137, Screen::getMaxH()) : 1137;
        auto ground = ClipArt::backdrop(w, h, 1);
        ground->setName("ground");
        // The ground goes in before the editor's part so that it lies behind it.
        placeChild(ground, frame, frame);
        placeChild(photoScreen(w, h, landscape), frame, frame);
    }
    std::set<int> builtFrames_;
};

}  // namespace

void TableClips::registerPhotoClips() {
    ClipLibrary::registerSymbol("SideMenuChangeAvatar", [] { return changeAvatarChooser(); });
    ClipLibrary::registerSymbol("SideMenuPhotoScreen", [] { return std::make_shared<PhotoEditorClip>(); });
}

}  // namespace zt
