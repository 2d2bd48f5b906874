// The scoreboard's look: its three layouts and its parts, drawn in the
// design space. The board hangs from the left edge of the table: its right
// end is at 740 of its own space, and the part left of the stage's edge
// (600 wide) shows only while it slides, so that the positions of its
// states leave the arrow (closed), the points column (half open), the
// Truco lights (half open at Truco) or the whole board (open) on the table.
// Open, the board is 480 wide in landscape (the north seat sits right of it)
// and 470 in portrait (left of the chat and menu buttons).
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/util/ClipArt.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

constexpr double RIGHT = 740;             // the board's right end
constexpr double HIDDEN = 600;            // the part that stays left of the stage's edge
constexpr double TEAMS_HEIGHT = 116;      // frames 1 and 2
constexpr double SEATS_HEIGHT = 152;      // frame 3
constexpr double POINTS_X = RIGHT - 110;  // the points column, visible when half open
constexpr double POINTS_W = 62;
constexpr double ARROW_X = RIGHT - 44;
/// The open board's width: narrow enough to leave the north seat free in landscape and the top
/// right buttons in portrait.
constexpr double OPEN_WIDTH_LANDSCAPE = 480;
constexpr double OPEN_WIDTH_PORTRAIT = 470;
/// The annulment and stake buttons in the top band (the annulment button takes the stake
/// button's place where there is none).
constexpr double ANNUL_X = 556;
constexpr double CHIP_X = 600;
/// The top band, from the open board's left end: the table's number, then the match clock, all
/// left of the annulment button.
constexpr double tableNumberX(double left) {
    return left + 158;
}
constexpr double clockX(double left) {
    return left + 194;
}
constexpr double timerX(double left) {
    return left + 214;
}

constexpr uint32_t BOARD = 0x16243A;
constexpr uint32_t SCOREBOARD_EDGE = 0x2C3E5C;
constexpr uint32_t SCOREBOARD_WHITE = 0xFFFFFF;
constexpr uint32_t MUTED = 0x9FB0C8;
constexpr uint32_t GOLD = ClipArt::GOLD;

/// A message text, or the base-language text when the bundle has none yet.
std::string scoreboardLabel(const std::string& key, const std::string& fallback) {
    const std::string t = ResourceBundle::get(key);
    return t.empty() || t == ResourceBundle::NO_HAVS ? fallback : t;
}

std::shared_ptr<TextField> textAt(const std::string& name, const std::string& content, double size,
                                  uint32_t color, bool bold, const std::string& align, double x, double y,
                                  double w, double h) {
    auto t = ClipArt::text(name, content, size, color, bold, align, w, h);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

std::shared_ptr<Shape> backing(double left, double height) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(BOARD);
    g.drawRoundRectComplex(left - HIDDEN, 0, RIGHT - (left - HIDDEN), height, 0, 18, 0, 18);
    g.endFill();
    // The arrow's tab, set off by a thin line.
    g.lineStyle(1, SCOREBOARD_EDGE, 1);
    g.moveTo(ARROW_X - 2, 10);
    g.lineTo(ARROW_X - 2, height - 10);
    return s;
}

std::shared_ptr<Shape> ringShape(double r, double thickness, uint32_t color, uint32_t fill) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(thickness, color, 1);
    s->graphics().beginFill(fill);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    return s;
}

/// A round icon button of 36 with its origin at its top left.
MovieClipPtr scoreboardRoundButton(const std::string& name, uint32_t fill, int frames = 1) {
    auto b = std::make_shared<MovieClip>();
    b->setName(name);
    b->setTotalFrames(frames);
    auto disc = ringShape(18, 2, ClipArt::shade(fill, 1.3), fill);
    disc->setX(18);
    disc->setY(18);
    b->placeChild(disc);
    b->setButtonMode(true);
    b->setMouseChildren(false);
    b->gotoAndStop(1);
    return b;
}

MovieClipPtr annulButton() {
    auto b = scoreboardRoundButton("anul", 0x2F4160);
    auto icon = std::make_shared<Shape>();
    auto& g = icon->graphics();
    g.lineStyle(3, SCOREBOARD_WHITE, 1);
    g.drawCircle(18, 18, 9);
    g.moveTo(12, 24);
    g.lineTo(24, 12);
    b->placeChild(icon);
    return b;
}

MovieClipPtr proChip() {
    auto b = scoreboardRoundButton("pro_ficha", 0x7A4E12, 2);
    auto coin = ClipArt::coin(13);
    coin->setX(18);
    coin->setY(18);
    b->placeChild(coin);
    // Frame 2: the chip lit for the user's turn.
    auto lit = std::make_shared<Shape>();
    lit->graphics().lineStyle(3, 0xFFE27A, 1);
    lit->graphics().drawCircle(18, 18, 19);
    b->placeChild(lit, 2, 2);
    return b;
}

MovieClipPtr arrowTab() {
    auto b = std::make_shared<MovieClip>();
    b->setName("closeButton");
    b->setTotalFrames(2);
    auto hit = std::make_shared<Shape>();
    hit->graphics().beginFill(BOARD, 0.01);
    hit->graphics().drawRect(0, 0, 44, 64);
    hit->graphics().endFill();
    b->placeChild(hit);
    // Frame 1 points left (the board closes), frame 2 right (it opens).
    b->placeChild(ClipArt::chevron(5, SCOREBOARD_WHITE, 26, 20, 16, 32, 26, 44), 1, 1);
    b->placeChild(ClipArt::chevron(5, SCOREBOARD_WHITE, 16, 20, 26, 32, 16, 44), 2, 2);
    b->setButtonMode(true);
    b->setMouseChildren(false);
    b->gotoAndStop(1);
    b->setX(ARROW_X);
    b->setY((TEAMS_HEIGHT - 64) / 2);
    return b;
}

std::shared_ptr<Sprite> clockIcon() {
    auto c = std::make_shared<Sprite>();
    c->setName("clock");
    auto& g = c->graphics();
    g.lineStyle(2, MUTED, 1);
    g.drawCircle(9, 9, 8);
    g.moveTo(9, 9);
    g.lineTo(9, 4);
    g.moveTo(9, 9);
    g.lineTo(13, 11);
    return c;
}

/// A trick light: 1 unlit, 2 the trick's winner, 3 its loser, 4 a tied trick.
MovieClipPtr trickLight(const std::string& name, double x, double y) {
    auto l = std::make_shared<MovieClip>();
    l->setName(name);
    l->setTotalFrames(4);
    const uint32_t fills[] = {0x24344D, 0x2ECC71, 0xE74C3C, GOLD};
    for (int f = 1; f <= 4; ++f) {
        auto disc = ringShape(7, 2, f == 1 ? 0x5A6B82 : ClipArt::shade(fills[f - 1], 1.2), fills[f - 1]);
        disc->setX(8);
        disc->setY(8);
        l->placeChild(disc, f, f);
    }
    l->gotoAndStop(1);
    l->setX(x);
    l->setY(y);
    return l;
}

/// The score area's table label and number, in the top band; they show once the table has a number.
void addTableNumber(MovieClip& bottom, double left) {
    auto table = textAt("table", scoreboardLabel("scoreboardTable", "Mesa"), 14, MUTED, false, "left",
                        left + 120, 14, 40, 22);
    table->setVisible(false);
    bottom.addChild(table);
    auto number =
        textAt("tableNumber", "", 16, SCOREBOARD_WHITE, true, "left", tableNumberX(left), 12, 34, 24);
    number->setVisible(false);
    bottom.addChild(number);
}

void addTeamRows(MovieClip& bottom, double left, double namesRight) {
    for (int team = 1; team <= 2; ++team) {
        const double y = team == 1 ? 52 : 82;
        bottom.addChild(textAt("team" + std::to_string(team), "", BuracoScoreboard::TEAM_NAME_SIZE,
                               SCOREBOARD_WHITE, true, "left", left + 120, y, namesRight - (left + 120), 28));
        bottom.addChild(textAt("team" + std::to_string(team) + "_points", "0", BuracoScoreboard::POINTS_SIZE,
                               GOLD, true, "right", POINTS_X, y - 2, POINTS_W, 30));
    }
    auto line = std::make_shared<Shape>();
    line->graphics().lineStyle(1, SCOREBOARD_EDGE, 1);
    line->graphics().moveTo(left + 120, 81);
    line->graphics().lineTo(POINTS_X + POINTS_W, 81);
    bottom.addChild(line);
}

MovieClipPtr teamsBottom(double left) {
    auto b = std::make_shared<MovieClip>();
    b->setName("bottom");
    addTableNumber(*b, left);
    addTeamRows(*b, left, POINTS_X - 8);
    return b;
}

MovieClipPtr trucoBottom(double left) {
    auto b = std::make_shared<MovieClip>();
    b->setName("bottom");
    addTableNumber(*b, left);
    // The names give way to the short labels while the board is half open.
    addTeamRows(*b, left, 560);
    auto badge = ClipArt::roundRect(44, 32, 10, GOLD);
    badge->setX(POINTS_X + 10);
    badge->setY(10);
    b->addChild(badge);
    b->addChild(textAt("truco_points", "0", 20, 0x3A2A00, true, "center", POINTS_X + 10, 13, 44, 28));
    for (int team = 1; team <= 2; ++team) {
        const double y = team == 1 ? 52 : 82;
        auto us = textAt(
            team == 1 ? "nos" : "eles",
            team == 1 ? scoreboardLabel("scoreboardUs", "Nós") : scoreboardLabel("scoreboardThem", "Eles"),
            17, SCOREBOARD_WHITE, true, "left", 508, y + 2, 48, 26);
        us->setVisible(false);
        b->addChild(us);
        // The first light's ring starts at 563: the label (its text fitted to it) ends a few units before.
        for (int turn = 1; turn <= 3; ++turn)
            b->addChild(trickLight("team" + std::to_string(team) + "_turn" + std::to_string(turn),
                                   564 + (turn - 1) * 22, y + 6));
    }
    return b;
}

MovieClipPtr seatsBottom(double left) {
    auto b = std::make_shared<MovieClip>();
    b->setName("bottom");
    addTableNumber(*b, left);
    // The per-seat games know their table by this field as well; it stands over the other one.
    auto perSeatNumber =
        textAt("tableNumberCacheta", "", 16, SCOREBOARD_WHITE, true, "left", tableNumberX(left), 12, 34, 24);
    perSeatNumber->setVisible(false);
    b->addChild(perSeatNumber);
    const char* rows[4][2] = {{"south", "a"}, {"west", "b"}, {"north", "c"}, {"east", "d"}};
    for (int r = 0; r < 4; ++r) {
        const double y = 48 + r * 25;
        for (const char* seat : rows[r]) {
            b->addChild(textAt(std::string(seat) + "_player", "", 16, SCOREBOARD_WHITE, true, "left",
                               left + 120, y, POINTS_X - 8 - (left + 120), 24));
            b->addChild(textAt(std::string(seat) + "_points", "", 17, GOLD, true, "right", POINTS_X, y,
                               POINTS_W, 24));
        }
    }
    return b;
}

std::shared_ptr<Sprite> tournamentPanel(double left) {
    auto p = std::make_shared<Sprite>();
    p->setName("torneio");
    const double w = POINTS_X + POINTS_W - (left + 8);
    p->addChild(ClipArt::roundRect(w, 56, 14, BOARD, 0.94));
    p->addChild(textAt("matchValueLabel", "", 12, MUTED, false, "left", 14, 6, 150, 18));
    p->addChild(textAt("matchValue", "", 18, SCOREBOARD_WHITE, true, "left", 14, 24, 150, 26));
    p->addChild(textAt("tournamentPosLabel", "", 12, MUTED, false, "left", 170, 6, 130, 18));
    p->addChild(textAt("tournamentPos", "", 18, SCOREBOARD_WHITE, true, "left", 170, 24, 130, 26));
    p->addChild(textAt("round", "", 13, MUTED, false, "left", 310, 6, w - 320, 18));
    p->addChild(textAt("time", "", 18, GOLD, true, "left", 310, 24, w - 320, 26));
    p->setX(left + 8);
    p->setVisible(false);
    return p;
}

MovieClipPtr tutorialBubble() {
    auto t = std::make_shared<MovieClip>();
    t->setName("tutorial");
    auto bubble = std::make_shared<Shape>();
    auto& g = bubble->graphics();
    g.beginFill(0xFFF4D6);
    g.drawRoundRect(0, 10, 140, 92, 24);
    g.endFill();
    // The point towards the stake chip above it.
    g.beginFill(0xFFF4D6);
    g.moveTo(14, 12);
    g.lineTo(22, 0);
    g.lineTo(30, 12);
    g.endFill();
    t->placeChild(bubble);
    auto text = ClipArt::text(
        "text", scoreboardLabel("scoreboardProTutorial", "Toque na ficha para aumentar a aposta"), 13,
        0x3A2A00, true, "center", 128, 84, true);
    text->setX(6);
    text->setY(14);
    text->setMouseEnabled(false);
    t->placeChild(text);
    t->setX(RIGHT - 144);
    t->setVisible(false);
    t->gotoAndStop(1);
    return t;
}

}  // namespace

void BuracoScoreboard::build() {
    const double left =
        RIGHT - (landscape_ ? OPEN_WIDTH_LANDSCAPE : OPEN_WIDTH_PORTRAIT);  // the open board's left end
    setTotalFrames(3);
    placeChild(backing(left, TEAMS_HEIGHT), TEAMS_FRAME, TRUCO_FRAME);
    placeChild(backing(left, SEATS_HEIGHT), SEATS_FRAME, SEATS_FRAME);
    placeChild(teamsBottom(left), TEAMS_FRAME, TEAMS_FRAME);
    placeChild(trucoBottom(left), TRUCO_FRAME, TRUCO_FRAME);
    placeChild(seatsBottom(left), SEATS_FRAME, SEATS_FRAME);

    // The leave button and the logo above it share the left column.
    auto leave = ClipArt::roundRect(104, 28, 14, pf::Palette::DANGER);
    auto closeGame = std::make_shared<MovieClip>();
    closeGame->setName("closeGame");
    closeGame->addChild(leave);
    closeGame->setButtonMode(true);
    closeGame->setMouseChildren(false);
    closeGame->stop();
    closeGame->setX(left + 8);
    placeChild(closeGame);
    auto closeGameTxt = textAt("closeGameTxt", scoreboardLabel("scoreboardLeave", "Sair"), 15,
                               SCOREBOARD_WHITE, true, "center", left + 8, 0, 104, 24);
    closeGameTxt->setMouseEnabled(true);
    placeChild(closeGameTxt);

    auto clock = clockIcon();
    placeChild(clock);
    clock->setX(clockX(left));
    clock->setY(17);
    const double clockW = ANNUL_X - 4 - timerX(left);
    placeChild(textAt("matchTime", scoreboardLabel("matchTime", "Tempo"), 12, MUTED, false, "left",
                      timerX(left), 8, clockW, 18));
    placeChild(textAt("timer", "00:00", 17, SCOREBOARD_WHITE, true, "left", timerX(left), 20, clockW, 26));

    auto anul = annulButton();
    anul->setX(ANNUL_X);
    anul->setY(8);
    placeChild(anul);
    auto chip = proChip();
    chip->setX(CHIP_X);
    chip->setY(8);
    placeChild(chip);
    placeChild(arrowTab());
    auto torneio = tournamentPanel(left);
    placeChild(torneio);
    auto tutorial = tutorialBubble();
    placeChild(tutorial);

    // Per layout: the leave button at the bottom of the column, the panels under the board.
    for (int f = TEAMS_FRAME; f <= SEATS_FRAME; ++f) {
        const double h = f == SEATS_FRAME ? SEATS_HEIGHT : TEAMS_HEIGHT;
        setKeyframe(closeGame.get(), f, {.y = h - 32});
        setKeyframe(closeGameTxt.get(), f, {.y = h - 30});
        setKeyframe(torneio.get(), f, {.y = h + 6});
        setKeyframe(tutorial.get(), f, {.y = h + 4});
    }
    // Its place on the standard table: the open board's left end on the table's left edge.
    setX(-left);
    setY(0);
    gotoAndStop(TEAMS_FRAME);
}

}  // namespace zt
