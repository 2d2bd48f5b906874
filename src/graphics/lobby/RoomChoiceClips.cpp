// The room choice's clips: its background, the content with the room buttons and the player panels.
#include <cmath>
#include <utility>

#include "graphics/lobby/LobbyClips.h"
#include "graphics/lobby/RewardBtn.h"
#include "graphics/ranking/RankingPanel.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Sprite.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

// The order matters: kindClip puts the sign of label i on frame i + 1, so "treino" is frame 1 and
// "level_1" frame 10. A new kind needs its place here and, where it should look different, a case
// in kindColor and kindSign.
const std::vector<std::string>& kindLabels() {
    static const std::vector<std::string> labels = {
        "treino",           "rankeadapro",     "rankeada",       "torneio", "galera",  "rankeadapro_offline",
        "rankeada_offline", "torneio_offline", "galera_offline", "level_1", "level_2", "level_3"};
    return labels;
}

// The offline test comes first because the other tests compare whole names: "rankeada_offline"
// would otherwise fall through to the default colour, which is meant for the level kinds, instead
// of grey.
uint32_t kindColor(const std::string& kind) {
    if (kind.find("_offline") != std::string::npos) return 0xA7ADBA;
    if (kind == "treino") return 0x27AE60;
    if (kind == "rankeadapro") return 0xF5B731;
    if (kind == "rankeada") return 0xE67E22;
    if (kind == "torneio") return 0x8E44AD;
    if (kind == "galera") return 0x2D9CDB;
    return 0x687CD5;
}

// Traces a five-pointed star from its top point in steps of 36 degrees, with the odd points pulled
// in to 0.45 of the radius. For r = 30 the corners lie at 30 and 13.5 from the centre. The loop
// runs to 10 so that the last line returns to the first corner and closes the outline.
void roomChoiceStar(Graphics& g, double cx, double cy, double r) {
    for (int i = 0; i <= 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        if (i == 0)
            g.moveTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            g.lineTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
}

/// The room kind's sign on a round badge of its colour.
std::shared_ptr<Shape> kindSign(const std::string& kind, double d) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    const double c = d / 2;
    g.beginFill(kindColor(kind));
    g.drawCircle(c, c, c);
    g.endFill();
    // A faint highlight that touches the badge's top edge: its centre lies 0.8 of the radius down
    // and its own radius is the same length.
    g.beginFill(0xFFFFFF, 0.18);
    g.drawCircle(c, c * 0.8, c * 0.8);
    g.endFill();
    // The sign ignores the offline suffix, so "rankeada_offline" keeps the star and only the
    // colour changes. A name without an underscore is kept whole, as find then gives npos.
    // "level_1" becomes "level", which has no case and gets the ring at the end.
    const std::string base = kind.substr(0, kind.find('_'));
    g.beginFill(0xFFFFFF);
    if (base == "treino") {
        g.drawRoundRect(c - d * 0.24, c - d * 0.18, d * 0.48, d * 0.38, d * 0.12);
        g.drawRect(c - 2, c - d * 0.3, 4, d * 0.12);
        g.drawCircle(c, c - d * 0.31, d * 0.05);
        g.endFill();
        // Painted in the badge's own colour, the eyes look like holes in the white head.
        g.beginFill(kindColor(kind));
        g.drawCircle(c - d * 0.1, c, d * 0.055);
        g.drawCircle(c + d * 0.1, c, d * 0.055);
    } else if (base == "rankeadapro" || base == "rankeada") {
        roomChoiceStar(g, c, c + 1, d * 0.3);
    } else if (base == "torneio") {
        g.moveTo(c - d * 0.22, c - d * 0.22);
        g.lineTo(c + d * 0.22, c - d * 0.22);
        g.lineTo(c + d * 0.12, c + d * 0.06);
        g.lineTo(c - d * 0.12, c + d * 0.06);
        g.endFill();
        g.beginFill(0xFFFFFF);
        g.drawRect(c - 3, c + d * 0.04, 6, d * 0.12);
        g.drawRoundRect(c - d * 0.14, c + d * 0.15, d * 0.28, d * 0.08, 4);
    } else if (base == "galera") {
        g.drawCircle(c - d * 0.12, c - d * 0.1, d * 0.09);
        g.drawCircle(c + d * 0.12, c - d * 0.1, d * 0.09);
        g.drawRoundRect(c - d * 0.27, c + d * 0.02, d * 0.24, d * 0.2, d * 0.1);
        g.drawRoundRect(c + d * 0.03, c + d * 0.02, d * 0.24, d * 0.2, d * 0.1);
    } else {
        g.drawCircle(c, c, d * 0.22);
        g.endFill();
        g.beginFill(kindColor(kind));
        g.drawCircle(c, c, d * 0.12);
    }
    // Closes whichever fill the branch above left open; each branch leaves its last one to this
    // line.
    g.endFill();
    return s;
}

MovieClipPtr kindClip(const std::string& name, double d) {
    auto mc = K::labelled(kindLabels());
    mc->setName(name);
    for (size_t i = 0; i < kindLabels().size(); ++i)
        mc->placeChild(kindSign(kindLabels()[i], d), static_cast<int>(i) + 1, static_cast<int>(i) + 1);
    mc->gotoAndStop(1);
    // The sign takes no mouse events, so it does not get between a press and the button it lies
    // on.
    mc->setMouseEnabled(false);
    return mc;
}

/// A room button: the kind labels (the look is on `icon`), `msg`, `desc` and `players_icon` with `players`.
MovieClipPtr roomButton(const std::string& name, double w, double h) {
    auto mc = K::labelled(kindLabels());
    mc->setName(name);
    // Everything below is placed on frames 1 to n, so going to another kind label leaves the face
    // and texts in place. The icon is a clip of its own and has to be sent to the label
    // separately.
    const int n = static_cast<int>(kindLabels().size());
    auto face = K::roundRect(w, h, 22, K::WHITE);
    face->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0x1B2A4A, 0.2, 10, 10, 1, 2)});
    mc->placeChild(face, 1, n);
    // The sign leaves 14 above and below it: in a button 104 high it is 76 across, from x 16 to
    // 92, and the texts start at 112.
    auto icon = kindClip("icon", h - 28);
    K::place(*mc, icon, 16, 14, 1, n);
    auto msg = K::text("msg", "", 24, K::INK, true, "left", w - h - 150);
    K::place(*mc, msg, h + 8, 16, 1, n);
    auto desc = K::text("desc", "", 16, K::MUTED, false, "left", w - h - 150);
    K::place(*mc, desc, h + 8, 50, 1, n);
    auto players = std::make_shared<Sprite>();
    players->setName("players_icon");
    players->addChild(K::roundRect(112, 34, 17, 0xEAF6EE));
    auto dot = K::roundRect(10, 10, 5, K::GREEN);
    dot->setX(12);
    dot->setY(12);
    players->addChild(dot);
    auto count = K::text("players", "0", 17, 0x1E7D45, true, "left", 80);
    count->setX(28);
    count->setY(6);
    players->addChild(count);
    // Centred on the button's height, 35 down for a height of 104. The badge ends at w - 38, which
    // leaves room for the chevron at w - 12.
    K::place(*mc, players, w - 150, (h - 34) / 2, 1, n);
    auto chevron = std::make_shared<Shape>();
    chevron->graphics().lineStyle(4, K::LINE);
    chevron->graphics().moveTo(0, 0);
    chevron->graphics().lineTo(8, 9);
    chevron->graphics().lineTo(0, 18);
    K::place(*mc, chevron, w - 12, (h - 18) / 2, 1, n);
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    return mc;
}

// The background is the first child, so whatever a caller adds later draws over it. It is not
// clipped: the caller has to keep its content inside w and h.
SpritePtr panelBox(const std::string& name, double w, double h) {
    auto p = std::make_shared<Sprite>();
    p->setName(name);
    auto bg = K::roundRect(w, h, 22, K::WHITE);
    bg->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0x1B2A4A, 0.18, 10, 10, 1, 2)});
    p->addChild(bg);
    return p;
}

void roomChoiceAdd(DisplayObjectContainer& c, const DisplayObjectPtr& child, double x, double y) {
    child->setX(x);
    child->setY(y);
    c.addChild(child);
}

// The filler finds the two pieces by name: "total" is the full track and "bar" the coloured part
// above it. The bar is built at full width, so it reads as complete until someone sets it.
SpritePtr progressBar(double w, uint32_t color) {
    auto p = std::make_shared<Sprite>();
    p->setName("progress");
    auto total = K::roundRect(w, 12, 6, 0xE3E8F0);
    total->setName("total");
    p->addChild(total);
    auto bar = K::roundRect(w, 12, 6, color);
    bar->setName("bar");
    p->addChild(bar);
    return p;
}

/// An achievement's bar: drawn the width it slides by (the filler moves it in from the left, out of
/// view at 0), clipped to its track and scaled to the box.
SpritePtr slidingBar(double slide, double shown, uint32_t color) {
    auto p = progressBar(slide, color);
    p->setName("progressBar");
    auto clip = K::roundRect(slide, 12, 6, 0x000000);
    p->addChild(clip);
    // The mask is the bar's sibling and not its child, so it stays over the track while the bar
    // slides beneath it.
    if (auto bar = p->getChildByName("bar")) bar->setMask(clip);
    // The bar keeps its own slide distance inside and only the whole is squeezed. In portrait a
    // slide of 393 shown 158 wide gives a scale of about 0.4, so the filler can go on working in 0
    // to 393.
    p->setScaleX(shown / slide);
    return p;
}

/// The performance panel: frame 1 with the level section, frame 2 without.
MovieClipPtr performancePanel(double w) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("stats");
    mc->setTotalFrames(2);
    auto bg = K::roundRect(w, 300, 22, K::WHITE);
    bg->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0x1B2A4A, 0.18, 10, 10, 1, 2)});
    mc->placeChild(bg, 1, 2);
    auto title = K::text("gameName", "", 22, K::INK, true, "left", w - 40);
    K::place(*mc, title, 20, 16, 1, 2);
    auto left = std::make_shared<Sprite>();
    left->setName("leftPanel");
    const char* labels[] = {"victory", "defeat", "draw", "rounds", "left"};
    const char* texts[] = {"Vitórias", "Derrotas", "Empates", "Partidas", "Abandonos"};
    // Each value field is named after its label, "victory" with "victoryValue", so the two are
    // found as a pair. The five rows are 30 apart and start at 56, the last at 176, which keeps
    // them above the level section at 218.
    for (int i = 0; i < 5; ++i) {
        roomChoiceAdd(*left, K::text(labels[i], texts[i], 16, K::MUTED, false, "left", 140), 0, i * 30.0);
        roomChoiceAdd(*left, K::text(std::string(labels[i]) + "Value", "", 16, K::INK, true, "right", 80),
                      130, i * 30.0);
    }
    K::place(*mc, left, 20, 56, 1, 2);
    auto right = std::make_shared<Sprite>();
    right->setName("rightPanel");
    const char* rl[] = {"timeLabel", "rankingLabel", "pointsLabel", "achievLabel", "trophyLabel"};
    const char* rt[] = {"Tempo", "Ranking", "Pontos", "Conquistas", "Troféus"};
    const char* rv[] = {"timeValue", "rankingValue", "pointsValue", "achievValue", "trophyValue"};
    for (int i = 0; i < 5; ++i) {
        roomChoiceAdd(*right, K::text(rl[i], rt[i], 16, K::MUTED, false, "left", 140), 0, i * 30.0);
        roomChoiceAdd(*right, K::text(rv[i], "", 16, K::INK, true, "right", 110), 130, i * 30.0);
    }
    K::place(*mc, right, w / 2 + 10, 56, 1, 2);
    auto level = K::text("rankLevel", "", 18, K::BRAND, true, "left", w - 200);
    // From here to the icon the pieces stand on frame 1 alone; going to frame 2 is what hides the
    // level section.
    K::place(*mc, level, 90, 224, 1, 1);
    auto bar = progressBar(w - 200, K::GOLD);
    K::place(*mc, bar, 90, 252, 1, 1);
    auto rank = K::text("rankName", "", 15, K::MUTED, false, "left", w - 200);
    K::place(*mc, rank, 90, 268, 1, 1);
    auto icon = std::make_shared<Sprite>();
    icon->setName("icon");
    K::place(*mc, icon, 24, 218, 1, 1);
    // The link to the whole performance screen.
    auto more = K::link("seePerformance", "+", 30, K::BRAND, 44);
    K::place(*mc, more, w - 60, 6, 1, 2);
    mc->gotoAndStop(1);
    return mc;
}

SpritePtr achievementsPanel(double w, bool land) {
    auto p = panelBox("achievs", w, 340);
    roomChoiceAdd(*p, K::text("achievTitle", "", 22, K::INK, true, "left", w - 260), 20, 16);
    auto see = K::link("seeAchievements", "", 17, K::BRAND, 220);
    see->setName("seeAchievements");
    auto seeText = K::text("seeAchievementsText", "", 17, K::BRAND, true, "right", 220);
    see->addChild(seeText);
    roomChoiceAdd(*p, see, w - 240, 18);
    // The 52 is two side margins of 20 and a gap of 12. A panel 608 wide gets boxes of 278, at x
    // 20 and 310, the second ending 20 short of the edge.
    const double bw = (w - 52) / 2;
    for (int i = 0; i < 4; ++i) {
        auto box = std::make_shared<MovieClip>();
        // The boxes are named from 1, while the winners' places below are named from 0.
        box->setName("achieve_box_" + std::to_string(i + 1));
        box->addChild(K::roundRect(bw, 124, 16, 0xF4F6FB));
        auto holder = std::make_shared<Sprite>();
        holder->setName("imgPlaceHolder");
        holder->addChild(K::roundRect(64, 64, 12, 0xDDE3EE));
        roomChoiceAdd(*box, holder, 12, 12);
        roomChoiceAdd(*box, K::text("title", "", 16, K::INK, true, "left", bw - 96), 86, 10);
        roomChoiceAdd(*box, K::text("desc", "", 13, K::MUTED, false, "left", bw - 96), 86, 34);
        roomChoiceAdd(*box, K::text("progress", "", 13, K::INK, true, "right", 80), bw - 92, 86);
        roomChoiceAdd(*box, slidingBar(land ? 490 : 393, bw - 120, K::GREEN), 12, 104);
        auto gift = std::make_shared<Sprite>();
        gift->setName("giftLabel");
        gift->addChild(K::roundRect(70, 26, 13, K::GOLD));
        roomChoiceAdd(*gift, K::text("giftValue", "", 14, K::INK, true, "center", 70), 0, 4);
        roomChoiceAdd(*box, gift, 12, 80);
        // Fills two columns row by row, with whole-number division giving the row. In a panel 608
        // wide the last box, i = 3, lands at x 310 and y 196, and ends at 320 of the panel's 340.
        roomChoiceAdd(*p, box, 20 + (i % 2) * (bw + 12), 60 + (i / 2) * 136.0);
    }
    return p;
}

SpritePtr winnersPanel(double w) {
    auto p = panelBox("winners", w, 210);
    roomChoiceAdd(*p, K::text("last", "", 22, K::INK, true, "left", w - 40), 20, 16);
    // Four equal columns between the side margins. At a width of 608 each is 142, so the avatar of
    // 84 starts 29 in, and the trophy at 89 covers its lower right corner.
    const double step = (w - 40) / 4;
    for (int i = 0; i < 4; ++i) {
        auto place = std::make_shared<MovieClip>();
        place->setName("player_" + std::to_string(i));
        auto avatar = K::avatarBox("avatar", 84);
        roomChoiceAdd(*place, avatar, (step - 84) / 2, 0);
        auto trophy = std::make_shared<Sprite>();
        trophy->setName("trophy");
        roomChoiceAdd(*place, trophy, (step - 84) / 2 + 60, 56);
        roomChoiceAdd(*place, K::text("nick", "", 15, K::INK, true, "center", step - 8), 4, 94);
        roomChoiceAdd(*p, place, 20 + i * step, 60);
    }
    return p;
}

// Builds the whole scrolling column as one clip with a frame per layout. Labels come first, since
// the later steps look frames up by name; then the room buttons, the reward button and the panels
// are placed, and the panels are shifted frame by frame to suit each layout.
MovieClipPtr content(bool land) {
    const double w = land ? 767 : 608;
    auto mc = std::make_shared<MovieClip>();
    // The frame numbers fix each layout's scroll height: frames 1, 3, 9 and 11 scroll least, 5, 6, 13 and
    // 14 (the layouts with a video row) most.
    const std::vector<std::string> layouts = {"offline",
                                              "online_logado_sem_video",
                                              "online_deslogado",
                                              "online_logado_sem_video_e_conquista",
                                              "online_logado_com_video",
                                              "online_logado_com_video_sem_conquista",
                                              "bingo_com_video",
                                              "bingo_sem_video"};
    // The eight names take frames 1 to 8. The six that are not bingo then get a
    // "_without_rankeada" twin on 9 to 14, so a layout added to the list shifts the twins.
    int frame = 1;
    for (const auto& l : layouts) mc->addLabel(l, frame++);
    for (const auto& l : layouts)
        if (l.rfind("bingo", 0) != 0) mc->addLabel(l + "_without_rankeada", frame++);
    // The counter stands one past the last label, at 15 for 14 frames.
    mc->setTotalFrames(frame - 1);
    const int n = frame - 1;
    const char* buttons[] = {"treinoButton", "rankeadaProButton", "torneioButton", "galeraButton",
                             "rankeadaButton"};
    const double bh = 104;
    // The bingo layouts (frames 7 and 8) have three halls: no casual or old ranked room slot, and the
    // panels come up under the third hall.
    const int bingoFirst = mc->frameOfLabel("bingo_com_video"), bingoLast = mc->frameOfLabel("bingo_sem_video");
    auto isBingo = [&](int f) { return f >= bingoFirst && f <= bingoLast; };
    // The first three names are the slots that every layout has. Slots are 118 apart, a button of
    // 104 and a gap of 14, so these stand at y 16, 134 and 252.
    for (int i = 0; i < 3; ++i) K::place(*mc, roomButton(buttons[i], w, bh), 0, 16 + i * (bh + 14), 1, n);
    // The other two skip the bingo frames in the middle, so each is built twice, for frames 1 to 6
    // and 9 to 14. The two copies share a name but no state: text set on one does not carry over
    // to the other.
    for (int i = 3; i < 5; ++i) {
        K::place(*mc, roomButton(buttons[i], w, bh), 0, 16 + i * (bh + 14), 1, bingoFirst - 1);
        K::place(*mc, roomButton(buttons[i], w, bh), 0, 16 + i * (bh + 14), bingoLast + 1, n);
    }
    // The first free y under the rooms: 616 after five slots and 380 after three.
    const double below = 16 + 5 * (bh + 14) + 10, bingoBelow = 16 + 3 * (bh + 14) + 10;
    auto belowOn = [&](int f) { return isBingo(f) ? bingoBelow : below; };
    auto reward = RewardBtn::clip();
    K::place(*mc, reward, 0, below, 1, n);
    // Placed at the same height on all frames, the button then gets its own y on each, which lifts
    // it to 380 on the bingo frames.
    for (int f = 1; f <= n; ++f) mc->setKeyframe(reward.get(), f, {.y = belowOn(f)});
    auto ranking = std::make_shared<RankingPanel>();
    ranking->gotoAndStop(land ? "land" : "port");
    // The layouts with a video leave the button its row above the panels.
    const std::pair<DisplayObjectPtr, double> panels[] = {
        {performancePanel(w), 0}, {achievementsPanel(w, land), 320}, {winnersPanel(w), 680}, {ranking, 910}};
    // The offsets are each panel's height plus a gap of 20 added up: 300 gives 320, then 340 gives
    // 680, then 210 gives 910. Changing a panel's height means changing the offsets after it.
    for (const auto& [panel, dy] : panels) {
        K::place(*mc, panel, 0, below + dy, 1, n);
        for (int f = 1; f <= n; ++f) {
            // The clip has to stand on the frame for currentLabel to name its layout. The
            // achievements panel lands at 936 on frame 1, at 1036 on frame 5 with its video row,
            // and at 800 on frame 7, a bingo hall with video.
            mc->gotoAndStop(f);
            const bool video = mc->currentLabel().find("com_video") != std::string::npos;
            mc->setKeyframe(panel.get(), f, {.y = belowOn(f) + dy + (video ? 100 : 0)});
        }
    }
    // The loops above leave the clip on its last frame.
    mc->gotoAndStop(1);
    auto alert = std::make_shared<MovieClip>();
    alert->setName("anniversaryTournamentAlert");
    auto ballon = std::make_shared<MovieClip>();
    ballon->setName("ballon");
    ballon->addChild(K::roundRect(220, 50, 25, 0x8E44AD));
    alert->addChild(ballon);
    auto title = K::labelled({"pt_BR", "en_US", "es_ES", "it_IT", "fr_FR"});
    title->setName("title");
    alert->addChild(title);
    // Hidden from the start; whoever wants the alert has to show it and choose the language frame
    // of its title.
    alert->setVisible(false);
    K::place(*mc, alert, w - 230, 0, 1, n);
    // The short layouts (offline and the bingo halls) take presses over their whole column of rooms,
    // the gaps between the buttons included: the hit area the screen gives the clip on those frames.
    auto hitbox = [&](int slots) {
        auto box = std::make_shared<Sprite>();
        box->setName("hitbox");
        box->graphics().beginFill(0x000000, 0);
        // Covers the top margin and the slots with their gaps: 606 high for five and 370 for
        // three. It is drawn with no opacity and hidden, as only its shape matters.
        box->graphics().drawRect(0, 0, w, 16 + slots * (bh + 14));
        box->graphics().endFill();
        box->setVisible(false);
        return box;
    };
    const int offline = mc->frameOfLabel("offline"), offlineWithout = mc->frameOfLabel("offline_without_rankeada");
    // Frames 1 and 9 are not neighbours, so each gets a box of its own, while the two bingo frames
    // lie side by side and share one.
    K::place(*mc, hitbox(5), 0, 0, offline, offline);
    K::place(*mc, hitbox(5), 0, 0, offlineWithout, offlineWithout);
    K::place(*mc, hitbox(3), 0, 0, bingoFirst, bingoLast);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

MovieClipPtr LobbyClips::roomChoiceContent() {
    return content(false);
}

// Landscape changes more than the width, 767 against 608: the achievement bars slide 490 instead
// of 393, and the ranking panel stands on its "land" frame.
MovieClipPtr LobbyClips::roomChoiceContentHoriz() {
    return content(true);
}

MovieClipPtr LobbyClips::roomChoiceScreenBg() {
    auto mc = K::labelled({"portrait", "landscape"});
    // Each orientation gets its own set of children under the same names, so a lookup by name has
    // to be done again after the frame changes.
    for (int frame = 1; frame <= 2; ++frame) {
        const bool land = frame == 2;
        // Portrait is the landscape size with its sides swapped.
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        mc->placeChild(K::rect(w, h, PAGE), frame, frame);
        auto bg = K::labelled({"pattern", "plain"});
        bg->setName("bg");
        // The coloured area is a column 340 wide at the left in landscape and a band 330 high at
        // the top in portrait. The "sc" holder starts at x 340 in landscape to stand beside it, so
        // the two numbers must change together.
        const double bw = land ? 340 : w, bh = land ? h : 330;
        auto color = K::rect(bw, bh, 0xFFFFFF);
        color->setName("bg_color");
        bg->placeChild(color, 1, 2);
        auto stripes = std::make_shared<Shape>();
        stripes->graphics().lineStyle(22, 0xFFFFFF, 0.08);
        // The stripes rise at 45 degrees, so they start a full height left of the area: with a
        // height of 330 the first runs from x -330 at the bottom to 0 at the top. Starting at 0
        // would leave the upper left corner bare.
        for (double x = -bh; x < bw; x += 70) {
            stripes->graphics().moveTo(x, bh);
            stripes->graphics().lineTo(x + bh, 0);
        }
        auto mask = K::rect(bw, bh, 0);
        auto stripesHolder = std::make_shared<Sprite>();
        stripesHolder->addChild(stripes);
        stripesHolder->addChild(mask);
        stripesHolder->setMask(mask);
        mask->setVisible(false);
        // The stripes stand on the "pattern" frame alone; "plain" keeps just the colour and the
        // shade.
        bg->placeChild(stripesHolder, 1, 1);
        auto shade = K::rect(bw, 90, 0x000000, 0.12);
        shade->setY(bh - 90);
        bg->placeChild(shade, 1, 2);
        bg->gotoAndStop(1);
        K::place(*mc, bg, 0, 0, frame, frame);
        auto logoBox = std::make_shared<Sprite>();
        logoBox->setName("logoBox");
        K::place(*mc, logoBox, 0, 0, frame, frame);
        auto back = K::iconButton("back", "back", 56, K::BRAND_DARK);
        K::place(*mc, back, 20, land ? 20 : 24, frame, frame);
        auto sc = std::make_shared<Sprite>();
        sc->setName("sc");
        K::place(*mc, sc, land ? 340 : 0, 0, frame, frame);
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
