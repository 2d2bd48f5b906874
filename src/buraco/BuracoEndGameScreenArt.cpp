// The score sheet's art: its children drawn once, and their places for the
// frame init picks (orientation, seat count and the variant's rows).
#include <cctype>

#include "avatar/Avatar.h"
#include "buraco/BuracoEndGameScreen.h"
#include "buraco/BuracoScoreClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Palette.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kEndArtWhite = 0xFFFFFF;
constexpr uint32_t kDeep = 0x0E3B1C;
constexpr uint32_t kFelt = 0x145A33;
constexpr uint32_t kLine = 0x2E6B45;
constexpr uint32_t kCaption = 0xCFE8D6;
constexpr double kEndArtButtonW = 300, kEndArtButtonH = 56;

// Position decides the frame number: buildArt gives entry f the label of frame f + 1, so
// "tranca_landscape" at index 4 is frame 5. The list, the loop there and its setTotalFrames(10)
// have to keep the same length.
const char* kFrames[] = {"buraco_landscape",      "buraco_portrait",      "buraco_landscape_mano",
                         "buraco_portrait_mano",  "tranca_landscape",     "tranca_portrait",
                         "tranca_landscape_mano", "tranca_portrait_mano", "vexaburaco_landscape",
                         "vexaburaco_portrait"};

// The field is 10 higher than its text size, so size 24 gives a height of 34. It ignores the
// mouse, which leaves a press on a caption laid over a button to that button.
std::shared_ptr<TextField> field(const std::string& name, const std::string& text, double size,
                                 uint32_t colour, bool bold, const std::string& align, double w) {
    auto t = ClipArt::text(name, text, size, colour, bold, align, w, size + 10);
    t->setMouseEnabled(false);
    return t;
}

/// The Next button: its face, the countdown bar `timer` sliding in under a mask, nothing else.
MovieClipPtr nextButton() {
    auto b = std::make_shared<MovieClip>();
    b->setName("button1");
    b->addChild(
        ClipArt::roundRect(kEndArtButtonW, kEndArtButtonH, 22, ClipArt::shade(Palette::SUCCESS, 0.72)));
    b->getChildAt(0)->setY(4);
    b->addChild(ClipArt::roundRect(kEndArtButtonW, kEndArtButtonH, 22, Palette::SUCCESS));
    auto bar = ClipArt::roundRect(kEndArtButtonW, kEndArtButtonH, 22, 0xFFFFFF, 0.28);
    bar->setName("timer");
    // One full width to the left, the bar lies wholly outside the mask. At x = -150 it would tint
    // the left half of the face, at 0 all of it.
    bar->setX(-kEndArtButtonW);
    b->addChild(bar);
    auto mask = ClipArt::roundRect(kEndArtButtonW, kEndArtButtonH, 22, 0xFFFFFF);
    b->addChild(mask);
    bar->setMask(mask);
    b->setButtonMode(true);
    b->setMouseChildren(false);
    return b;
}

/// The brand's word mark, one frame per language (labels "_pt_BR" ...).
MovieClipPtr brandLogo(const std::string& name) {
    auto m = std::make_shared<MovieClip>();
    m->setName(name);
    const char* locales[] = {"_pt_BR", "_en_US", "_es_ES", "_fr_FR", "_it_IT"};
    m->setTotalFrames(5);
    for (int i = 0; i < 5; ++i) {
        m->addLabel(locales[i], i + 1);
        auto t = field("brand_txt", "", 20, ClipArt::GOLD, true, "center", 180);
        m->placeChild(t, i + 1, i + 1);
    }
    m->addChild(field("lbl_brand", "", 20, ClipArt::GOLD, true, "center", 180));
    m->setVisible(false);
    m->setMouseEnabled(false);
    return m;
}

}  // namespace

// Creates the children once, without their final places; arrange finds them by these exact names,
// so a name changed here has to change there too. The order of adding is the stacking order,
// background and panel lowest.
void BuracoEndGameScreen::buildArt() {
    setTotalFrames(10);
    for (int f = 0; f < 10; ++f) addLabel(kFrames[f], f + 1);
    gotoAndStop(1);
    auto bg = std::make_shared<Shape>();
    bg->setName("background");
    addChild(bg);
    auto panel = std::make_shared<Shape>();
    panel->setName("panel");
    addChild(panel);
    // sheetRows drives this loop and the one in arrange. A row's key names its caption and its
    // stem the two values, so the stem "c500" yields "c5001" and "c5002".
    for (const auto& row : BuracoScoreClips::sheetRows()) {
        addChild(field("lbl_" + row.key, "", 18, kCaption, false, "left", 300));
        addChild(field(row.stem + "1", "", 20, kEndArtWhite, true, "center", 120));
        addChild(field(row.stem + "2", "", 20, kEndArtWhite, true, "center", 120));
    }
    addChild(field("lastMatches", "", 18, kCaption, false, "left", 300));
    addChild(field("lastMatchs1", "", 20, kCaption, true, "center", 120));
    addChild(field("lastMatchs2", "", 20, kCaption, true, "center", 120));
    addChild(field("lbl_buracoRowGameTotal", "", 20, ClipArt::GOLD, true, "left", 300));
    addChild(field("total1", "0", 24, ClipArt::GOLD, true, "center", 120));
    addChild(field("total2", "0", 24, ClipArt::GOLD, true, "center", 120));
    addChild(field("us", "", 22, ClipArt::GOLD, true, "center", 160));
    addChild(field("them", "", 22, ClipArt::GOLD, true, "center", 160));
    addChild(BuracoScoreClips::leaderMark("winners1"));
    addChild(BuracoScoreClips::leaderMark("winners2"));
    addChild(BuracoScoreClips::trophy("trofeu1", 44));
    addChild(BuracoScoreClips::trophy("trofeu2", 44));
    for (int i = 0; i < 4; ++i) {
        auto a = std::make_shared<Avatar>();
        a->setName("player_" + std::to_string(i));
        a->disableClick();
        addChild(a);
        addChild(field("player_name_" + std::to_string(i), "", 17, kEndArtWhite, true, "center", 170));
    }
    auto footer = std::make_shared<MovieClip>();
    footer->setName("footer");
    footer->addChild(nextButton());
    footer->addChild(field("button1Label", "", 24, kEndArtWhite, true, "center", kEndArtButtonW));
    auto share = ClipArt::button("button2", 190, kEndArtButtonH, Palette::PRIMARY);
    share->setVisible(false);
    footer->addChild(share);
    footer->addChild(field("button2Label", "", 22, kEndArtWhite, true, "center", 190));
    // The game's logo between the two buttons, as large as the gap allows.
    auto logo = ClipArt::roundRect(136, 68, 12, kEndArtWhite, 0);
    logo->setName("logo");
    footer->addChild(logo);
    footer->addChild(brandLogo("brand"));
    addChild(footer);
    addChild(brandLogo("brand_portrait"));
}

// Reads orientation, seats and variant from the current frame's label, so the frame has to be
// picked first. buildArt must have run, because background, panel and footer are used without a
// null check. Both shapes are cleared before drawing, so a repeated call does not pile up
// graphics.
void BuracoEndGameScreen::arrange() {
    const std::string label = currentLabel();
    const bool land = label.find("_landscape") != std::string::npos;
    const bool mano = label.find("_mano") != std::string::npos;
    const bool tranca = label.rfind("tranca", 0) == 0, vexa = label.rfind("vexaburaco", 0) == 0;
    const double W = land ? 1137 : 640, H = land ? 640 : 1137;

    auto& g = std::static_pointer_cast<Shape>(getChildByName("background"))->graphics();
    g.clear();
    g.beginFill(kFelt);
    g.drawRect(0, 0, W, H);
    g.endFill();
    // The points table's panel: in landscape between the two teams' columns, in portrait below the players.
    const double px = land ? 250 : 24, py = land ? 20 : 360, pw = land ? 637 : 592;

    // In landscape the panel ends at 250 + 637 = 887, which puts the columns at 607 and 747; the
    // second, 120 wide, stops at 867, 20 short of the edge.
    const double captionX = px + 24, col1 = px + pw - 280, col2 = px + pw - 140;
    auto place = [this](const std::string& name, double x, double y) {
        if (auto o = getChildByName(name)) {
            o->setX(x);
            o->setY(y);
        }
    };
    auto show = [this](const std::string& name, bool on) {
        if (auto o = getChildByName(name)) o->setVisible(on);
    };
    // The team headings are 160 wide against 120 for the values; starting 20 further left gives
    // both the same centre.
    place("us", col1 - 20, py + 14);
    place("them", col2 - 20, py + 14);
    double y = py + 58;
    const double step = land ? 38 : 44;
    for (const auto& row : BuracoScoreClips::sheetRows()) {
        bool on = true;
        // Buraco frames keep both canasta rows and hide the red threes, Tranca frames do the
        // reverse, and Vexa frames hide all three.
        if (row.stem == "c500" || row.stem == "c1000") on = !tranca && !vexa;
        if (row.stem == "redThree") on = tranca;
        for (const std::string& n : {"lbl_" + row.key, row.stem + "1", row.stem + "2"}) show(n, on);
        // A hidden row takes no height: in landscape each one leaves the rows after it 38 higher.
        if (!on) continue;
        if (row.stem == "totalMatch") y += 6;
        place("lbl_" + row.key, captionX, y);
        place(row.stem + "1", col1, y);
        place(row.stem + "2", col2, y);
        y += step;
    }
    y += 6;
    place("lastMatches", captionX, y);
    place("lastMatchs1", col1, y);
    place("lastMatchs2", col2, y);
    y += step;
    place("lbl_buracoRowGameTotal", captionX, y);
    place("total1", col1, y);
    place("total2", col2, y);
    // The panel closes round the rows the variant shows.
    const double ph = y + (land ? 52 : 62) - py;
    // The panel can only be drawn now, since its height comes from the y the rows ended on. It
    // still lies under the texts because buildArt added it before them.
    auto& p = std::static_pointer_cast<Shape>(getChildByName("panel"))->graphics();
    p.clear();
    p.beginFill(kDeep, 0.95);
    p.lineStyle(3, ClipArt::GOLD);
    p.drawRoundRect(px, py, pw, ph, 28);
    p.endFill();
    p.lineStyle();
    // These three go 4 lower after the height is fixed. place has just set their y, so the shift
    // does not build up over repeated calls.
    for (const char* n : {"lbl_buracoRowGameTotal", "total1", "total2"})
        if (auto o = getChildByName(n)) o->setY(o->y() + 4);

    // Players: team 1 on the left, team 2 on the right.
    if (land) {
        // Each team is centred in the strip beside the panel: 250 / 2 = 125 on the left, (887 +
        // 1137) / 2 = 1012 on the right.
        const double cx1 = 125, cx2 = 1012;
        // On mano sheets both entries are 200, so the two avatars of a team land on one spot;
        // nothing here hides either of them.
        const double ys[] = {mano ? 200.0 : 110.0, mano ? 200.0 : 300.0};
        place("player_0", cx1, ys[0]);
        place("player_1", cx1, mano ? ys[0] : ys[1]);
        place("player_2", cx2, ys[0]);
        place("player_3", cx2, mano ? ys[0] : ys[1]);
        place("player_name_0", cx1 - 85, ys[0] + 52);
        place("player_name_1", cx1 - 85, (mano ? ys[0] : ys[1]) + 52);
        place("player_name_2", cx2 - 85, ys[0] + 52);
        place("player_name_3", cx2 - 85, (mano ? ys[0] : ys[1]) + 52);
        place("winners1", cx1, 430);
        place("winners2", cx2, 430);
        place("trofeu1", cx1, 490);
        place("trofeu2", cx2, 490);
    } else {
        // On mano sheets a team stands at a quarter or three quarters of the 640 width; otherwise
        // its pair is spread 70 to each side of the same point, as 160 - 70 = 90 and 160 + 70 =
        // 230.
        const double xs[] = {mano ? 160.0 : 90.0, mano ? 160.0 : 230.0, mano ? 480.0 : 410.0,
                             mano ? 480.0 : 550.0};
        for (int i = 0; i < 4; ++i) {
            place("player_" + std::to_string(i), xs[i], 215);
            place("player_name_" + std::to_string(i), xs[i] - 85, 266);
        }
        place("winners1", 180, 318);
        place("winners2", 460, 318);
        place("trofeu1", 70, 318);
        place("trofeu2", 570, 318);
    }

    auto footer = getChild<MovieClip>("footer");
    footer->setX(0);
    footer->setY(land ? 566 : 990);
    auto at = [&footer](const std::string& name, double x, double yy) {
        if (auto o = footer->getChildByName(name)) {
            o->setX(x);
            o->setY(yy);
        }
    };
    if (land) {
        at("button2", 250, 0);
        at("button2Label", 250, 14);
        // Share ends at 250 + 190 = 440 and Next starts at 587, a gap of 147; the 136 wide logo
        // leaves 5.5 on each side, hence 445.5. Being 68 high against 56, it starts 6 above the
        // buttons.
        at("logo", 445.5, -6);
        at("button1", 587, 0);
        at("button1Label", 587, 12);
        at("brand", 30, 14);
    } else {
        at("button2", 30, 0);
        at("button2Label", 30, 14);
        at("logo", 220, -4);
        at("button1", 310, 0);
        at("button1Label", 310, 12);
        at("brand", 230, 16);
        // Here the gap runs from 220 to 310, only 90 wide, too narrow for the 136 of the logo.
        if (auto l = footer->getChildByName("logo")) l->setVisible(false);
    }
    place("brand_portrait", 230, 1080);
    if (land) show("brand_portrait", false);
}

}  // namespace zt
