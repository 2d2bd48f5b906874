/*
 * Builds the drop-down clip that MenuTop shows: a dark back, an arrow and a column of labelled
 * buttons. Two parallel lists drive it, one giving a button's icon and label key, the other its
 * instance name. The builder fills in the rows and then has the layout step stack them. That step
 * can run again when a button's visibility changes, since it works from the clip's children alone.
 */
#include "graphics/menu/MenuTopClips.h"

#include <utility>

#include "graphics/shell/ShellClipKit.h"
#include "graphics/table/TableMenuLayout.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

using K = ShellClipKit;

namespace {

/// Each button's icon frame and label key.
const std::vector<std::pair<std::string, std::string>>& menuTopEntries() {
    // Paired by index with buttonNames(): entry 3, "extrato", becomes the button named "extract".
    // Adding, dropping or moving a row in one list needs the same change in the other.
    static const std::vector<std::pair<std::string, std::string>> e = {
        {"config", "txtConfig"},
        {"bug", "gameMenuModernBugReport"},
        {"search", "gameMenuModernSearchPlayer"},
        {"extrato", "tableExtract"},
        {"trofeu", "menuTopMatchReport"},
        {"rules", "gameMenuModernGameRules"},
        {"chat", "sideMenuChat"},
        {"falatrix", "sideMenuFalatrix"}};
    return e;
}

pf::MovieClipPtr menuTopArrow() {
    auto arrow = K::labelled({"plain", "vip", "noVip"});
    arrow->setName("arrow");
    const uint32_t colours[] = {0x24344D, K::GOLD, 0x24344D};
    for (int f = 1; f <= 3; ++f) {
        // One triangle per frame, its tip at (14, 0) and its base at y 14, where the drop-down's
        // back begins.
        auto s = std::make_shared<pf::Shape>();
        s->graphics().beginFill(colours[f - 1]);
        s->graphics().moveTo(0, 14);
        s->graphics().lineTo(14, 0);
        s->graphics().lineTo(28, 14);
        s->graphics().endFill();
        K::place(*arrow, s, 0, 0, f, f);
    }
    arrow->gotoAndStop(1);
    arrow->setMouseEnabled(false);
    return arrow;
}

}  // namespace

const std::vector<std::string>& MenuTopClips::buttonNames() {
    static const std::vector<std::string> n = {"config",      "bug",   "search", "extract",
                                               "matchReport", "rules", "chat",   "falatrix"};
    return n;
}

pf::MovieClipPtr MenuTopClips::menuTopMc(bool landscape) {
    const auto& m = TableMenuLayout::of(landscape);
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName("menuTopMc");
    mc->setTotalFrames(4);
    // The height for eight rows is provisional; layOut fits it to the visible ones.
    auto back = K::rect(m.width + 8, m.itemHeight * 8 + 8, 0x24344D, 0.96);
    back->setName("dropBack");
    back->setY(14);
    mc->addChild(back);
    auto arrow = menuTopArrow();
    arrow->setX(m.width - 60);
    mc->addChild(arrow);
    const auto& entries = menuTopEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto row = std::dynamic_pointer_cast<pf::MovieClip>(
            pf::ClipLibrary::create(landscape ? "SideMenuItensLand" : "SideMenuItensPort"));
        if (!row) continue;
        row->setName(buttonNames()[i]);
        if (auto icon = row->getChild<pf::MovieClip>("icon")) icon->gotoAndStop(entries[i].first);
        if (auto label = row->getChild<pf::TextField>("itemText"))
            label->setText(ResourceBundle::get(entries[i].second));
        row->setX(4);
        mc->addChild(row);
    }
    layOut(*mc);
    mc->gotoAndStop(1);
    return mc;
}

void MenuTopClips::layOut(pf::MovieClip& menuTopMc) {
    double y = 18;
    double rowHeight = 0;
    for (const auto& name : buttonNames()) {
        auto row = menuTopMc.getChildByName(name);
        // A hidden row takes no space, so those below it move up.
        if (!row || !row->visible()) continue;
        row->setY(y);
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(row);
        auto bg = c ? c->getChildByName("itemBg") : nullptr;
        rowHeight = bg ? bg->height() : row->height();
        y += rowHeight;
    }
    // Two rows of 50 take y from 18 to 118, so the back becomes 118 - 14 + 4 = 108 high: the rows
    // plus 4 above and 4 below. With no visible row, rowHeight stays 0 and the back is hidden.
    if (auto back = menuTopMc.getChildByName("dropBack")) {
        back->setVisible(rowHeight > 0);
        if (rowHeight > 0) back->setHeight(y - 14 + 4);
    }
}

}  // namespace zt
