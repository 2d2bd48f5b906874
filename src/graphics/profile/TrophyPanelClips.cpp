/*
 * Builds the trophies panel as a tree of named clips from rectangles, a title and the filter box.
 * It keeps no state and attaches no listeners itself. Code that uses the panel reaches its parts
 * by name, so the names are part of the contract.
 */
#include "graphics/profile/TrophyPanelClips.h"

#include "graphics/profile/TopProfileHeaderClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/trophies/TrophyClips.h"
#include "utils/ResourceBundle.h"

namespace zt {

using K = ShellClipKit;

pf::MovieClipPtr TrophyPanelClips::trophyPanel(bool land) {
    const double w = land ? K::LAND_W : K::LAND_H;
    // Upright screens may stand taller than the design height; the ground reaches their foot.
    const double h = (land ? K::LAND_H : 1386) - TopProfileHeaderClips::barHeight(land);
    auto panel = std::make_shared<pf::MovieClip>();
    panel->setName("trophy");
    panel->addChild(K::rect(w, h, GROUND));
    auto top = std::make_shared<pf::MovieClip>();
    top->setName("top");
    top->addChild(K::rect(w, TOP_H, GROUND));
    auto line = K::rect(w, 2, K::GOLD, 0.6);
    line->setY(TOP_H - 2);
    top->addChild(line);
    auto title = K::text("title", ResourceBundle::get("trophyUpper"), 30, K::WHITE, true);
    title->setX(24);
    // Centres a 40 high title in the strip: (120 - 40) / 2 puts it at y 40.
    title->setY((TOP_H - 40) / 2);
    top->addChild(title);
    auto box = TrophyClips::filterBox();
    box->setX(w - TrophyClips::FILTER_W - 24);
    box->setY((TOP_H - TrophyClips::FILTER_H) / 2);
    top->addChild(box);
    panel->addChild(top);
    // The page bar's ground, shown with the bar.
    auto ground = std::make_shared<pf::MovieClip>();
    ground->setName("pagesGround");
    ground->addChild(K::rect(w, h, GROUND));
    ground->addChild(K::rect(w, 3, K::GOLD, 0.9));
    // Added after "top", so once shown it covers whatever it overlaps. It has the panel's full
    // height and starts at y 0, so it needs placing before it is shown.
    ground->setVisible(false);
    panel->addChild(ground);
    return panel;
}

}  // namespace zt
