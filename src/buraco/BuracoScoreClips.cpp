// The score art of the Buraco family table: a points dialog over the table
// and the parts of the end-of-hand score sheet, in flat colours.
#include "buraco/BuracoScoreClips.h"

#include "graphics/util/ClipArt.h"
#include "platform/display/Palette.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kScoreWhite = 0xFFFFFF;
constexpr uint32_t kScoreDeep = 0x0E3B1C;
constexpr uint32_t kRowLine = 0x2E6B45;
constexpr uint32_t kScoreCaption = 0xCFE8D6;

// The "lbl_" prefix is what translate() looks for; the field stays empty until translate() has run
// over the clip that holds it.
std::shared_ptr<TextField> caption(const std::string& key, double size, uint32_t color,
                                   const std::string& align, double w, double x, double y,
                                   bool bold = false) {
    auto t = ClipArt::text("lbl_" + key, "", size, color, bold, align, w, size + 10);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

// Number fields carry no "lbl_" prefix, so translate() leaves them alone and they show "0" until
// they are written.
std::shared_ptr<TextField> value(const std::string& name, double size, double w, double x, double y) {
    auto t = ClipArt::text(name, "0", size, kScoreWhite, true, "center", w, size + 10);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

}  // namespace

const std::vector<BuracoScoreClips::Row>& BuracoScoreClips::sheetRows() {
    // Built once and returned by reference, so callers may keep the reference. pointsDialog() does
    // not read this list: it has its own rows, with stems such as "red3" where this one has
    // "redThree".
    static const std::vector<Row> rows = {{"mesa", "buracoRowMeld"},    {"limpas", "buracoRowClean"},
                                          {"sujas", "buracoRowDirty"},  {"c500", "buracoRow500"},
                                          {"c1000", "buracoRow1000"},   {"redThree", "buracoRowRedThree"},
                                          {"batida", "buracoRowGoOut"}, {"morto", "buracoRowFoot"},
                                          {"maos", "buracoRowHand"},    {"totalMatch", "buracoRowHandTotal"}};
    return rows;
}

MovieClipPtr BuracoScoreClips::trophy(const std::string& name, double size) {
    auto t = std::make_shared<MovieClip>();
    t->setName(name);
    auto& g = t->graphics();
    // The cup is drawn on a 40-unit design and scaled by s. A size of 30 gives s = 0.75, so the
    // bowl of 24 by 20 comes out 18 by 15.
    const double s = size / 40;
    g.beginFill(ClipArt::GOLD);
    g.drawRoundRect(-12 * s, -18 * s, 24 * s, 20 * s, 8 * s);
    g.drawRect(-3 * s, 2 * s, 6 * s, 8 * s);
    g.drawRoundRect(-10 * s, 10 * s, 20 * s, 6 * s, 3 * s);
    g.endFill();
    // The handles are stroked circles, drawn after endFill so that they stay open rings; their
    // inner halves run into the bowl.
    g.lineStyle(3 * s, ClipArt::GOLD);
    g.drawCircle(-13 * s, -10 * s, 6 * s);
    g.drawCircle(13 * s, -10 * s, 6 * s);
    t->setMouseEnabled(false);
    return t;
}

MovieClipPtr BuracoScoreClips::leaderMark(const std::string& name) {
    auto m = std::make_shared<MovieClip>();
    m->setName(name);
    m->setTotalFrames(3);
    // Gold for a leader, silver for a tie.
    const uint32_t colours[] = {ClipArt::GOLD, ClipArt::GOLD, 0xC8CED6};
    for (int f = 1; f <= 3; ++f) {
        auto badge = ClipArt::roundRect(150, 30, 15, colours[f - 1]);
        badge->setX(-75);
        badge->setY(-15);
        // Each background is placed for its own frame alone, so moving the clip to frame f changes
        // the colour while the `winners` text added below stays on top in all three.
        m->placeChild(badge, f, f);
    }
    auto winners = ClipArt::text("winners", "", 16, kScoreDeep, true, "center", 150, 26);
    winners->setX(-75);
    winners->setY(-12);
    m->addChild(winners);
    m->setMouseEnabled(false);
    m->setMouseChildren(false);
    m->gotoAndStop(1);
    return m;
}

// Builds the parts once and lets a script on each frame choose the visible rows, stack them and
// redraw the panel. A new row or variant therefore has to be dealt with in that script too.
MovieClipPtr BuracoScoreClips::pointsDialog(bool landscape) {
    const double W = landscape ? 1137 : 640, H = landscape ? 640 : 1137;
    auto d = std::make_shared<MovieClip>();
    d->setName("dialog_pts");
    d->setTotalFrames(6);
    const char* labels[] = {"buracos1", "buracos2", "tranca1", "tranca2", "vexaburaco1", "vexaburaco2"};
    // Labels sit on frames 1 to 6 in array order; the scripts below work out variant and
    // earlier-hands row from the frame number, so this order must not change alone.
    for (int f = 0; f < 6; ++f) d->addLabel(labels[f], f + 1);
    auto overlay = ClipArt::backdrop(W, H, 0.55);
    overlay->setName("overlay");
    d->addChild(overlay);
    const double pw = 500, rowH = 40;
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"mesa", "buracoRowMeld"},     {"limpas", "buracoRowClean"},      {"sujas", "buracoRowDirty"},
        {"red3", "buracoRowRedThree"}, {"c500", "buracoRow500"},          {"c1000", "buracoRow1000"},
        {"partida", "buracoRowMatch"}, {"anteriores", "buracoRowEarlier"}};
    // The height counts all eight rows, 110 + 40 * 8 = 430, though no frame shows them all. It
    // fixes only the top edge: in landscape py = (640 - 430) / 2 = 105, the same for each frame.
    const double ph = 110 + rowH * rows.size();
    const double px = (W - pw) / 2, py = (H - ph) / 2;
    auto panel = std::make_shared<Shape>();
    panel->setName("panel");
    // The panel is added empty and ahead of the headings and rows, so that its fill, drawn later
    // by the scripts, lies behind them.
    d->addChild(panel);
    const double col1 = px + 250, col2 = px + 370, colW = 110;
    auto us = ClipArt::text("us", "", 22, ClipArt::GOLD, true, "center", colW, 32);
    us->setX(col1);
    us->setY(py + 22);
    auto them = ClipArt::text("them", "", 22, ClipArt::GOLD, true, "center", colW, 32);
    them->setX(col2);
    them->setY(py + 22);
    d->addChild(us);
    d->addChild(them);
    auto t1 = trophy("trofeu1", 30);
    t1->setX(col1 + 8);
    t1->setY(py + 38);
    auto t2 = trophy("trofeu2", 30);
    t2->setX(col2 + 8);
    t2->setY(py + 38);
    d->addChild(t1);
    d->addChild(t2);
    // Each frame shows the rows of its variant; the rows close up so no gap remains.
    std::vector<std::vector<DisplayObjectPtr>> rowParts;
    // The y of 0 given to the parts is a placeholder that the frame script replaces. The line must
    // stay the first part, since the script treats index 0 differently.
    for (const auto& [stem, key] : rows) {
        std::vector<DisplayObjectPtr> parts;
        auto line = ClipArt::roundRect(pw - 40, 1.5, 0, kRowLine);
        line->setX(px + 20);
        parts.push_back(line);
        parts.push_back(caption(key, 18, kScoreCaption, "left", 220, px + 26, 0));
        parts.push_back(value(stem + "1", 20, colW, col1, 0));
        parts.push_back(value(stem + "2", 20, colW, col2, 0));
        for (auto& p : parts) d->addChild(p);
        rowParts.push_back(parts);
    }
    for (int f = 1; f <= 6; ++f) {
        // Frames come in pairs per variant, the odd one with the earlier hands' row: frame 3 is
        // "tranca1" with the row, frame 4 "tranca2" without it.
        const bool tranca = f == 3 || f == 4, vexa = f == 5 || f == 6, earlier = f % 2 == 1;
        // The script runs after this method has returned, so it captures its values and the shared
        // pointers by copy; references to these locals would dangle.
        d->addFrameScript(f, [rowParts, tranca, vexa, earlier, px, py, pw, rowH, panel] {
            double y = py + 70;
            for (size_t r = 0; r < rowParts.size(); ++r) {
                bool show = true;
                // The tests go by position in `rows`: 3 is "red3", 4 and 5 are "c500" and "c1000",
                // 7 is "anteriores". Reordering the rows means changing these numbers.
                if (r == 3) show = tranca;
                if (r == 4 || r == 5) show = !tranca && !vexa;
                if (r == 7) show = earlier;
                for (size_t i = 0; i < rowParts[r].size(); ++i) {
                    rowParts[r][i]->setVisible(show);
                    rowParts[r][i]->setY(i == 0 ? y : y + 6);
                }
                // A hidden row takes no height. Frame 5 shows five rows, so y ends at py + 70 +
                // 200 and the panel is 284 high; frame 1 shows seven and gets 364.
                if (show) y += rowH;
            }
            // The panel closes round the rows of the frame.
            auto& g = panel->graphics();
            g.clear();
            g.beginFill(kScoreDeep, 0.97);
            g.lineStyle(3, ClipArt::GOLD);
            g.drawRoundRect(px, py, pw, y - py + 14, 24);
            g.endFill();
        });
    }
    // The stop comes after the scripts are added, because nothing else draws the panel or spreads
    // the rows.
    d->gotoAndStop(2);
    return d;
}

void BuracoScoreClips::translate(DisplayObjectContainer& clip,
                                 const std::function<std::string(const std::string&)>& text) {
    // Walks the whole tree below the clip. Text fields are tested first, and one without the
    // prefix is left as it is.
    for (int i = 0; i < clip.numChildren(); ++i) {
        auto child = clip.getChildAt(i);
        if (auto tf = std::dynamic_pointer_cast<TextField>(child)) {
            // rfind with position 0 matches at the start only; substr(4) then drops "lbl_", so
            // "lbl_buracoRowMeld" asks for "buracoRowMeld".
            if (tf->name().rfind("lbl_", 0) == 0) tf->setText(text(tf->name().substr(4)));
        } else if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(child)) {
            translate(*c, text);
        }
    }
}

}  // namespace zt
