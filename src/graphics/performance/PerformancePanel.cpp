// The compact performance's statistics panel.
#include "graphics/performance/PerformancePanel.h"

#include <algorithm>

#include "graphics/component/AsyncImage.h"
#include "graphics/performance/PerformanceRecord.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

using K = ShellClipKit;

// Width shared by the track `total` and the fill `bar` in art(), so that the horizontal scale
// populate() sets on the fill is the share of the track covered: 0.25 gives 75 of 300.
constexpr double kBarW = 300;

// A null container or a missing field is passed over here and in the two helpers below, so
// populate() can run on a clip that holds only some of the named children.
void panelSetText(pf::DisplayObjectContainer* c, const std::string& name, const std::string& text) {
    if (auto t = c ? c->getChild<pf::TextField>(name) : nullptr) t->setText(text);
}

void panelShow(pf::DisplayObjectContainer* c, const std::string& name, bool visible) {
    if (auto o = c ? c->getChildByName(name) : nullptr) o->setVisible(visible);
}

void panelMoveTo(pf::DisplayObjectContainer* c, const std::string& name, double y) {
    if (auto o = c ? c->getChildByName(name) : nullptr) o->setY(y);
}

// Joins the values into one text, one a line. An empty value that follows a filled one still takes
// its line, which keeps the later values beside their labels.
std::string panelLines(std::initializer_list<std::string> values) {
    std::string out;
    for (const auto& v : values) out += (out.empty() ? "" : "\n") + v;
    return out;
}

pf::TextFieldPtr panelLabel(const std::string& name, double x, double y, double w, double size,
                            uint32_t color, bool bold, const std::string& align = "left") {
    auto t = K::text(name, "", size, color, bold, align, w);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

/// The height of one line of the data columns' text, so that each label stands beside its value.
double panelLineHeight(double size) {
    auto probe = panelLabel("probe", 0, 0, 100, size, K::INK, false);
    probe->setMultiline(true);
    probe->setText("0\n0\n0\n0\n0");
    // The average over five lines is the spacing inside a multiline field, which is how the data
    // columns are set. Should the probe report no lines, 1.2 times the size stands in: 22.8 for
    // size 19.
    return probe->numLines() > 0 ? probe->textHeight() / probe->numLines() : size * 1.2;
}

}  // namespace

// Works on a clip that is reused from record to record, so whatever depends on the record's length
// is set in both directions: shown or hidden, moved down or back up. The names it looks up are
// those given in art(), and a rename has to be made in both.
void PerformancePanel::populate(const pf::Value& data, pf::MovieClip* mc, const std::string& header) {
    if (!mc) return;
    // One rank icon at a time: the one the panel's last record brought goes first.
    if (auto old = mc->getChildByName("rankIcon")) mc->removeChild(old.get());
    panelSetText(mc, "gameName", header);
    const PerformanceRecord r = PerformanceRecord::of(data);
    // An answer that is not a list leaves `values` empty and hides the panel just as null does.
    // The game's name has been written by then, while the other texts keep what the last record
    // gave them.
    if (data.isNullish() || r.values.empty()) {
        mc->setVisible(false);
        return;
    }
    mc->setVisible(true);
    // Positions 0 to 8 are the plain figures and the level block starts at 9, so nine values give
    // the compact layout and ten the full one. Later positions that are absent read as an empty
    // text or 0.
    const bool full = r.values.size() >= 10;
    for (const char* name : {"rankLevel", "progress", "rankName"}) panelShow(mc, name, full);
    auto right = mc->getChild<pf::DisplayObjectContainer>("rightPanel");
    panelShow(right.get(), "achievLabel", full);
    if (auto bg = mc->getChild<pf::MovieClip>("bg")) bg->gotoAndStop(full ? 1 : 2);
    // The columns start at 150 under the level block or at 60 in its place. The data texts are
    // children of the panel and not of the column boxes, so they are moved separately, to 162 or
    // 72.
    const double columns = full ? COLUMNS_FULL : COLUMNS_COMPACT;
    for (const char* name : {"leftPanel", "rightPanel"}) panelMoveTo(mc, name, columns);
    for (const char* name : {"leftData", "rightData"}) panelMoveTo(mc, name, columns + LINES_TOP);
    panelMoveTo(mc, "performancePlus", columns + COLUMN_H + 10);
    if (full) {
        panelSetText(mc, "rankLevel", ResourceBundle::get("levelOnGame") + " " + r.text(9));
        if (auto progress = mc->getChild<pf::DisplayObjectContainer>("progress")) {
            // The clamp keeps the fill within its track whatever the record says: 1.4 fills it,
            // and a negative or absent value gives 0, for which the bar is hidden.
            const double share = std::clamp(r.number(10), 0.0, 1.0);
            if (auto bar = progress->getChildByName("bar")) {
                bar->setScaleX(share);
                bar->setVisible(share > 0);
            }
        }
        panelSetText(mc, "rankName", r.text(11));
        if (!r.text(13).empty()) {
            auto icon = std::make_shared<AsyncImage>(r.text(13), 0.4);
            // This name is how the next call finds the icon and removes it; without it the icons
            // would pile up.
            icon->setName("rankIcon");
            icon->setX(mc->width() - 90);
            icon->setY(56);
            mc->addChild(icon);
        }
    }
    // The order of positions has to match `leftKeys` in art(), as the next line's has to match
    // `rightKeys`, because label and value are paired by line alone.
    panelSetText(mc, "leftData", panelLines({r.text(0), r.text(1), r.text(2), r.text(3), r.text(4)}));
    // Position 12, the achievements, stands fourth, before position 8. In a nine-value record it
    // reads as empty, leaving a blank line where `achievLabel` is hidden, so the trophies stay on
    // the fifth line.
    panelSetText(mc, "rightData", panelLines({r.text(5), r.text(6) + "º", r.text(7), r.text(12), r.text(8)}));
}

// Builds the panel in the full layout with empty figures; populate() later fills it and shifts the
// columns when the level block is absent.
pf::MovieClipPtr PerformancePanel::art(double w) {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName("bottom");
    auto bg = std::make_shared<pf::MovieClip>();
    bg->setName("bg");
    bg->setTotalFrames(2);
    // Frame 1 holds the tall background and frame 2 the short one; populate() picks between them
    // by these numbers.
    bg->placeChild(K::roundRect(w, TALL, 20, K::WHITE, 1, 1.5, K::LINE), 1, 1);
    bg->placeChild(K::roundRect(w, SHORT, 20, K::WHITE, 1, 1.5, K::LINE), 2, 2);
    bg->gotoAndStop(1);
    mc->addChild(bg);
    mc->addChild(panelLabel("gameName", 20, 16, w - 40, 26, K::BRAND, true));
    mc->addChild(panelLabel("rankLevel", 20, 62, w - 140, 20, K::INK, true));
    auto progress = std::make_shared<pf::Sprite>();
    progress->setName("progress");
    auto total = K::roundRect(kBarW, 14, 7, K::FIELD, 1, 1, K::LINE);
    total->setName("total");
    progress->addChild(total);
    auto bar = K::roundRect(kBarW, 14, 7, K::GREEN);
    bar->setName("bar");
    progress->addChild(bar);
    progress->setX(20);
    progress->setY(96);
    mc->addChild(progress);
    mc->addChild(panelLabel("rankName", 20, 116, w - 140, 18, K::MUTED, true));
    // Two columns with 20 at each side and 20 between them: w = 560 gives 250 each, the left from
    // 20 to 270 and the right from 290 to 540.
    const double half = (w - 60) / 2;
    const double lineH = panelLineHeight(19);
    for (const auto& [panel, x] :
         {std::pair<const char*, double>{"leftPanel", 20}, {"rightPanel", 40 + half}}) {
        auto p = std::make_shared<pf::Sprite>();
        p->setName(panel);
        auto box = K::roundRect(half, COLUMN_H, 14, K::FIELD);
        p->addChild(box);
        // One label a line, beside the values of the data column; the right column's fourth line is the
        // achievements label, shown in the full layout only.
        const bool right = std::string(panel) == "rightPanel";
        const char* const leftKeys[] = {"statsWins", "statsLosses", "statsDraws", "statsMatches",
                                        "statsLeaves"};
        const char* const rightKeys[] = {"statsTime", "statsPos", "pointsCase", "achievementsUpper",
                                         "trophyUpper"};
        for (int i = 0; i < 5; ++i) {
            const std::string name = right && i == 3 ? "achievLabel" : "label" + std::to_string(i + 1);
            auto label = panelLabel(name, 14, LINES_TOP + i * lineH, half * 0.6, 19, K::MUTED, false);
            label->setText(ClipArt::artText(right ? rightKeys[i] : leftKeys[i]));
            p->addChild(label);
        }
        p->setX(x);
        p->setY(COLUMNS_FULL);
        p->setMouseChildren(false);
        mc->addChild(p);
    }
    for (const auto& [name, x] : {std::pair<const char*, double>{"leftData", 20}, {"rightData", 40 + half}}) {
        // The value field starts at 55% of the column and ends 14 before its right edge, matching
        // the labels' inset on the left. For a column of 250 it runs from 137.5 to 236.
        auto t = panelLabel(name, x + half * 0.55, COLUMNS_FULL + LINES_TOP, half * 0.45 - 14, 19, K::INK,
                            false, "right");
        t->setMultiline(true);
        t->setWordWrap(true);
        t->setHeight(COLUMN_H - LINES_TOP);
        mc->addChild(t);
    }
    return mc;
}

}  // namespace zt
