#include "graphics/matchend/GameFinalScreenArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "avatar/Avatar.h"
#include "graphics/matchend/MatchEndArt.h"
#include "graphics/matchend/WinnerAvatarClip.h"
#include "graphics/util/ClipArt.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t WIN = 0xF2C94C, LOSS = 0x8C96A8, DRAW = 0x7FB3E8;

/// A title clip with one frame per locale label, all showing the text of the result.
MovieClipPtr title(const std::string& name, const std::string& caption, uint32_t color, double w) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    const char* locales[] = {"_pt_BR", "_it_IT", "_es_ES", "_fr_FR", "_en_US"};
    mc->setTotalFrames(5);
    for (int i = 0; i < 5; ++i) mc->addLabel(locales[i], i + 1);
    auto t = MatchEndArt::text("text", 64, color, true, 0, 0, w);
    t->setText(caption);
    mc->addChild(t);
    mc->gotoAndStop(1);
    return mc;
}

/// The entrance of a result layout, one frame script a frame: the title drops in, the player
/// panels rise one after the other, then the score and the times fade in. Its last two frames
/// are the settled look.
void addEntrance(MovieClip& panel, const DisplayObjectContainer& players) {
    constexpr int FRAMES = GameFinalScreenArt::ENTRANCE_FRAMES;
    panel.setTotalFrames(FRAMES + 1);
    struct Part {
        DisplayObjectPtr object;
        double y;
        int from, length;
        double rise;
    };
    auto parts = std::make_shared<std::vector<Part>>();
    if (auto title = panel.getChildAt(0)) parts->push_back({title, title->y(), 1, 7, -24});
    for (int i = 0; i < players.numChildren(); ++i)
        if (auto p = players.getChildAt(i)) parts->push_back({p, p->y(), 3 + 2 * i, 8, 46});
    for (const char* name : {"score", "matchTime", "timer", "logo"})
        if (auto o = panel.getChildByName(name)) parts->push_back({o, o->y(), 10, 6, 16});
    for (int f = 1; f <= FRAMES + 1; ++f)
        panel.addFrameScript(f, [parts, f] {
            for (const auto& part : *parts) {
                const double k = std::clamp((f - part.from + 1.0) / part.length, 0.0, 1.0);
                const double eased = 1 - (1 - k) * (1 - k) * (1 - k);
                part.object->setAlpha(eased);
                part.object->setY(part.y + part.rise * (1 - eased));
            }
        });
}

/// A player panel: frame 1 the stake look, frame 2 the plain look, 3 and 4 the winner's.
MovieClipPtr playerPanel(int i, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("player_" + std::to_string(i));
    mc->setTotalFrames(4);
    const uint32_t fills[] = {0x2B3F5C, 0x24344D, 0x3C4E2A, 0x3C4E2A};
    for (int f = 1; f <= 4; ++f)
        mc->placeChild(ClipArt::roundRect(w, h, 22, fills[f - 1], 0.92, f >= 3 ? 3 : 0, WIN), f, f);
    auto avatar = MatchEndArt::avatarWidget("avatar", Avatar::RADIUS);
    avatar->setX(w / 2);
    avatar->setY(64);
    mc->placeChild(avatar, 1, -1);
    mc->placeChild(MatchEndArt::text("nick", 22, Palette::TEXT_ON_COLOR, true, 8, 118, w - 16), 1, -1);
    mc->placeChild(MatchEndArt::text("points", 17, 0xC9D6E6, false, 8, 148, w - 16), 1, -1);
    auto rank = std::make_shared<MovieClip>();
    rank->setName("player_rank");
    rank->setTotalFrames(2);
    rank->placeChild(ClipArt::chevron(5, Palette::SUCCESS, 0, 12, 9, 2, 18, 12), 1, 1);
    rank->placeChild(ClipArt::chevron(5, Palette::DANGER, 0, 2, 9, 12, 18, 2), 2, 2);
    rank->gotoAndStop(1);
    rank->setX(16);
    rank->setY(h - 66);
    mc->placeChild(rank, 1, -1);
    mc->placeChild(
        MatchEndArt::text("player_pos", 18, Palette::TEXT_ON_COLOR, false, 42, h - 74, w - 52, "left"), 1,
        -1);
    auto coin = ClipArt::coin(11);
    coin->setName("coin");
    coin->setX(26);
    coin->setY(h - 26);
    mc->placeChild(coin, 1, -1);
    mc->placeChild(MatchEndArt::text("player_coins", 18, WIN, true, 42, h - 40, w - 52, "left"), 1, -1);
    for (const char* mark : {"want_play_again", "no_want_play_again"}) {
        auto m = ClipArt::roundRect(18, 18, 9, mark[0] == 'w' ? Palette::SUCCESS : Palette::DANGER);
        m->setName(mark);
        m->setX(w - 28);
        m->setY(10);
        mc->placeChild(m, 1, -1);
    }
    mc->setMouseChildren(false);
    mc->gotoAndStop(2);
    return mc;
}

/// Where one player's name and points stand on the score clip of four on their own: a box's left
/// edge (in the clip's units) and width.
struct ScoreBox {
    double x, w;
};

/// The score clip: frame 1 couples, 2 two players, 4 four on their own, 9 the lost look of 1 and 2.
/// Frame 4 gives each player a box of `boxes`, one per player panel in the panels' order, so the
/// strip reads as the panels above it do; its fields keep their names: `nick1` to `nick4` and
/// `t1_points` to `t4_points` are SOUTH, WEST, NORTH and EAST, whose panels are the first, third,
/// second and fourth.
MovieClipPtr scoreClip(double w, const std::vector<ScoreBox>& boxes) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("score");
    mc->setTotalFrames(9);
    for (int f : {1, 2, 9})
        mc->placeChild(ClipArt::roundRect(w, 96, 20, f == 9 ? 0x3A3F4B : 0x1F2E45, 0.95), f, f);
    const double half = w / 2;
    mc->placeChild(MatchEndArt::text("us", 22, 0xC9D6E6, true, 0, 8, half), 1, 1);
    mc->placeChild(MatchEndArt::text("them", 22, 0xC9D6E6, true, half, 8, half), 1, 1);
    // Two players: their names where the couples read "we" and "they".
    mc->placeChild(MatchEndArt::text("nick1", 22, 0xC9D6E6, true, 0, 8, half), 2, 2);
    mc->placeChild(MatchEndArt::text("nick2", 22, 0xC9D6E6, true, half, 8, half), 2, 2);
    mc->placeChild(MatchEndArt::text("us", 22, 0xC9D6E6, true, 0, 8, half), 9, 9);
    mc->placeChild(MatchEndArt::text("them", 22, 0xC9D6E6, true, half, 8, half), 9, 9);
    mc->placeChild(MatchEndArt::text("t1_points", 40, Palette::TEXT_ON_COLOR, true, 0, 36, half), 1, 2);
    mc->placeChild(MatchEndArt::text("t2_points", 40, Palette::TEXT_ON_COLOR, true, half, 36, half), 1, 2);
    mc->placeChild(MatchEndArt::text("t1_points", 40, Palette::TEXT_ON_COLOR, true, 0, 36, half), 9, 9);
    mc->placeChild(MatchEndArt::text("t2_points", 40, Palette::TEXT_ON_COLOR, true, half, 36, half), 9, 9);
    const double left = boxes.front().x, right = boxes.back().x + boxes.back().w;
    auto strip = ClipArt::roundRect(right - left, 96, 20, 0x1F2E45, 0.95);
    strip->setX(left);
    mc->placeChild(strip, 4, 4);
    // The panels hold SOUTH, NORTH, WEST and EAST: the fields numbered 1, 3, 2 and 4.
    const int fieldOfPanel[] = {1, 3, 2, 4};
    constexpr double PAD = 6;
    for (size_t panel = 0; panel < boxes.size() && panel < 4; ++panel) {
        const std::string n = std::to_string(fieldOfPanel[panel]);
        const ScoreBox& b = boxes[panel];
        mc->placeChild(MatchEndArt::text("nick" + n, 18, 0xC9D6E6, true, b.x + PAD, 10, b.w - 2 * PAD), 4, 4);
        mc->placeChild(MatchEndArt::text("t" + n + "_points", 34, Palette::TEXT_ON_COLOR, true, b.x + PAD, 38,
                                         b.w - 2 * PAD),
                       4, 4);
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

const std::vector<std::string>& GameFinalScreenArt::labels() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> v;
        for (const char* r : {"win", "loss", "draw"}) {
            for (const char* s : {"_solo", "_solo_portrait"}) v.push_back(std::string(r) + s);
            for (const char* a : {"_singles", "_couples"})
                for (const char* s : {"", "_portrait", "_portrait_pro"}) v.push_back(std::string(r) + a + s);
            for (const char* s : {"_three", "_three_portrait"}) v.push_back(std::string(r) + s);
        }
        v.push_back("loss_kickedout");
        v.push_back("loss_kickedout_portrait");
        v.push_back("torneio");
        v.push_back("rake_bar");
        v.push_back("rake_bar_portrait");
        return v;
    }();
    return all;
}

DisplayObjectPtr GameFinalScreenArt::backdrop(bool land, const std::string& result) {
    const double W = land ? 1137 : 640, H = land ? 640 : 1137;
    auto s = std::make_shared<Sprite>();
    s->setName("backdrop");
    s->graphics().beginFill(0x0F1B2D, 1);
    s->graphics().drawRect(0, 0, W, H);
    s->graphics().endFill();
    const uint32_t glow = result == "win" ? WIN : result == "loss" ? LOSS : DRAW;
    // A soft light of the result's colour behind the title.
    for (int i = 0; i < 5; ++i) {
        const double k = 1.0 - i * 0.16;
        s->graphics().beginFill(glow, 0.035);
        s->graphics().drawEllipse(W * (0.5 - 0.42 * k), -H * 0.22 * k, W * 0.84 * k,
                                  (land ? 0.62 : 0.36) * H * k);
        s->graphics().endFill();
    }
    return s;
}

MovieClipPtr GameFinalScreenArt::resultPanel(const std::string& label, int players) {
    const bool land = label.find("portrait") == std::string::npos;
    const double W = land ? 1137 : 640;
    const std::string result = label.substr(0, label.find('_'));
    auto panel = std::make_shared<MovieClip>();
    panel->setName("panel");
    panel->setTotalFrames(2);
    if (result == "win") panel->addChild(title("you_win", "", WIN, W));
    if (result == "loss") panel->addChild(title("you_lose", "", LOSS, W));
    if (result == "draw") panel->addChild(title("you_draw", "", DRAW, W));
    if (auto t = panel->getChildAt(0)) t->setY(land ? 18 : 60);
    panel->addChild(MatchEndArt::text("endtime_txt", 20, 0xFFB4A8, true, 0, land ? 104 : 150, W));
    // The player panels: a row in landscape, two rows of two in portrait.
    auto holder = std::make_shared<Sprite>();
    holder->setName("players");
    const int n = std::max(1, players);
    const double pw = land ? 220 : 250, ph = 250, gap = land ? 24 : 30;
    for (int i = 0; i < 4; ++i) {
        auto p = playerPanel(i, pw, ph);
        if (land) {
            const double total = n * pw + (n - 1) * gap;
            p->setX((W - total) / 2 + i * (pw + gap));
            p->setY(150);
        } else {
            const int col = i % 2, row = i / 2;
            // A row of one (the third of three) stands in the middle.
            const int perRow = std::max(1, std::min(2, n - row * 2));
            const double total = perRow * pw + (perRow - 1) * gap;
            p->setX((W - total) / 2 + col * (pw + gap));
            p->setY(220 + row * (ph + gap));
        }
        p->setVisible(i < n);
        if (i == 0 && label.find("three") != std::string::npos) {
            // The winner's picture, framed, over the plain one; shown when the match has a winner.
            auto winner = std::make_shared<WinnerAvatarClip>();
            winner->setX(pw / 2);
            winner->setY(64);
            winner->setVisible(false);
            p->placeChild(winner, 1, -1);
        }
        holder->addChild(p);
    }
    panel->addChild(holder);
    for (int i = 0; i < 4; ++i) {
        auto crown = ClipArt::roundRect(40, 12, 6, WIN);
        crown->setName("player_winner_" + std::to_string(i));
        crown->setVisible(false);
        // The winner's mark: on the top edge of the player's panel.
        if (auto p = holder->getChildAt(i)) {
            crown->setX(p->x() + pw / 2 - 20);
            crown->setY(p->y() - 6);
        }
        panel->addChild(crown);
    }
    // The score of four on their own gives each player a box: lying, under the player's panel;
    // upright, in a row of four in the panels' order.
    const double scoreW = land ? 420 : 520, scoreX = (W - scoreW) / 2;
    std::vector<ScoreBox> boxes;
    for (int i = 0; i < 4; ++i) {
        if (land)
            boxes.push_back({holder->getChildAt(i)->x() - scoreX, pw});
        else
            boxes.push_back({i * scoreW / 4, scoreW / 4});
    }
    auto sc = scoreClip(scoreW, boxes);
    sc->setX(scoreX);
    // In portrait the score stands under the last row of panels.
    const double scoreY = land ? 420 : (n > 2 ? 790 : 520);
    sc->setY(scoreY);
    panel->addChild(sc);
    // The eliminated player's layout has no score: its time stands under the player's panel.
    const double timeY = n == 1 ? (land ? 150 : 220) + ph + 22 : scoreY + 104;
    panel->addChild(MatchEndArt::text("matchTime", 18, 0xC9D6E6, false, 0, timeY, W / 2, "right"));
    // The clock's face until the scoreboard copies the match's time into it.
    auto timer =
        MatchEndArt::text("timer", 18, Palette::TEXT_ON_COLOR, true, W / 2 + 8, timeY, W / 2, "left");
    timer->setText("00:00");
    panel->addChild(timer);
    // The game's logo, as large as the room under the match time allows; in portrait every layout
    // (the eliminated player's too, which has no score) keeps it the same step under the time.
    auto logo = ClipArt::roundRect(200, 80, 12, 0xFFFFFF, 0);
    logo->setName("logo");
    logo->setX((W - 200) / 2);
    logo->setY(land ? 86 : timeY + 34);
    panel->addChild(logo);
    // The emoji strip waits at the left edge, only its tab in view, and slides out when touched.
    const double stripY = land ? 432 : (n > 2 ? 918 : 690);
    auto emoji = std::make_shared<Sprite>();
    emoji->setName("emojiPanel");
    auto bg = std::make_shared<Sprite>();
    bg->setName("emojiBG");
    bg->addChild(ClipArt::roundRect(582, 64, 32, 0x24344D, 0.95, 2, 0x3E5370));
    auto face = std::make_shared<Shape>();
    auto& g = face->graphics();
    g.beginFill(0xF2C94C);
    g.drawCircle(555, 32, 17);
    g.endFill();
    g.beginFill(0x24344D);
    g.drawCircle(549, 27, 2.6);
    g.drawCircle(561, 27, 2.6);
    g.endFill();
    g.lineStyle(2.6, 0x24344D, 1, false, "normal", "round");
    g.moveTo(547, 36);
    g.curveTo(555, 43, 563, 36);
    g.lineStyle();
    bg->addChild(face);
    emoji->addChild(bg);
    emoji->setX(-529.5);
    emoji->setY(stripY);
    emoji->setButtonMode(true);
    panel->addChild(emoji);
    // The vote on the bot partner of a training match; shown by the screen where it applies.
    auto like = std::make_shared<Sprite>();
    like->setName("likePanel");
    const double lw = 330, lh = 64;
    like->addChild(ClipArt::roundRect(lw, lh, 18, 0x24344D, 0.95, 2, 0x3E5370));
    auto likeText = ClipArt::text("text", "", 15, 0xC9D6E6, true, "left", lw - 132, 48, true);
    likeText->setX(14);
    likeText->setY(8);
    likeText->setMouseEnabled(false);
    like->addChild(likeText);
    for (int i = 0; i < 2; ++i) {
        auto b = std::make_shared<MovieClip>();
        b->setName(i == 0 ? "likeButton" : "deslikeButton");
        b->setTotalFrames(30);
        const uint32_t c = i == 0 ? Palette::SUCCESS : Palette::DANGER;
        b->placeChild(ClipArt::roundRect(46, 46, 23, 0xFFFFFF, 0.12, 2, c), 1, 1);
        b->placeChild(ClipArt::roundRect(46, 46, 23, c), 2, 17);
        b->placeChild(ClipArt::roundRect(46, 46, 23, 0xFFFFFF, 0.05, 2, 0x56657D), 18, 30);
        auto thumb = i == 0 ? ClipArt::chevron(5, 0xFFFFFF, 13, 28, 23, 17, 33, 28)
                            : ClipArt::chevron(5, 0xFFFFFF, 13, 18, 23, 29, 33, 18);
        b->addChild(thumb);
        b->addFrameScript(17, [raw = b.get()] { raw->stop(); });
        b->addFrameScript(30, [raw = b.get()] { raw->stop(); });
        b->setButtonMode(true);
        b->setMouseChildren(false);
        b->gotoAndStop(1);
        b->setX(lw - 112 + i * 54);
        b->setY(9);
        like->addChild(b);
    }
    // Beside the score in landscape; in portrait under the emoji strip where a row of panels
    // leaves room, else over the panels.
    like->setX(land ? W - lw - 28 : (W - lw) / 2);
    like->setY(land ? 440 : n > 2 ? 146 : stripY + 96);
    like->setVisible(false);
    panel->addChild(like);
    // Received emojis rise over the sender's avatar: the first place is the user's panel, the
    // fourth the opponent's in a game of two, else one place per panel in order.
    for (int i = 1; i <= 4; ++i) {
        auto ref = std::make_shared<Sprite>();
        ref->setName("emojiRef" + std::to_string(i));
        const int shows = n == 2 ? (i == 1 ? 0 : i == 4 ? 1 : -1) : (i <= n ? i - 1 : -1);
        if (shows >= 0) {
            auto p = holder->getChildAt(shows);
            ref->graphics().beginFill(0xFFFFFF, 0);
            ref->graphics().drawRect(0, 0, 111, 60);
            ref->graphics().endFill();
            ref->setX(p->x() + (pw - 111) / 2);
            ref->setY(p->y() + 20);
            ref->setMouseEnabled(false);
        }
        panel->addChild(ref);
    }
    addEntrance(*panel, *holder);
    // Settled until the screen plays its entrance.
    panel->gotoAndStop(ENTRANCE_FRAMES);
    return panel;
}

MovieClipPtr GameFinalScreenArt::rakePanel(bool land) {
    const double W = land ? 1137 : 640, H = land ? 640 : 1137;
    auto panel = std::make_shared<MovieClip>();
    panel->setName("panel");
    panel->setTotalFrames(2);
    panel->addLabel("win", 1);
    panel->addLabel("lose", 2);
    const double cw = land ? 640 : 560, ch = land ? 380 : 420;
    const double cx = (W - cw) / 2, cy = land ? 70 : 200;
    auto card = ClipArt::panel(cw, ch, 0x1F2E45);
    card->setX(cx);
    card->setY(cy);
    panel->addChild(card);
    auto avatar = MatchEndArt::avatarWidget("avatar", Avatar::RADIUS);
    avatar->setX(cx + 80);
    avatar->setY(cy + 80);
    panel->addChild(avatar);
    panel->addChild(
        MatchEndArt::text("nick", 28, Palette::TEXT_ON_COLOR, true, cx + 140, cy + 46, cw - 160, "left"));
    auto rake = std::make_shared<MovieClip>();
    rake->setName("rake_coins");
    rake->setTotalFrames(3);
    rake->gotoAndStop(1);
    panel->addChild(rake);
    auto box = std::make_shared<MovieClip>();
    box->setName("coin_box");
    box->setTotalFrames(2);
    auto coin = ClipArt::coin(16);
    coin->setName("coin");
    coin->setX(18);
    coin->setY(18);
    box->addChild(coin);
    box->addChild(MatchEndArt::text("player_coins", 26, Palette::TEXT_ON_COLOR, true, 42, 0, 220, "left"));
    box->addChild(MatchEndArt::text("player_got_coins", 26, WIN, true, 230, 0, 160, "left"));
    box->setX(cx + 140);
    box->setY(cy + 90);
    box->gotoAndStop(1);
    panel->addChild(box);
    auto credits = std::make_shared<MovieClip>();
    credits->setName("credits_panel");
    credits->setTotalFrames(5);
    const char* frames[] = {"gain_coins", "gain_coins_vip", "gain_coins_novideo", "gain_coins_novideo_vip",
                            "no_coins"};
    for (int i = 0; i < 5; ++i) credits->addLabel(frames[i], i + 1);
    credits->addChild(MatchEndArt::text("congrats_text", 24, Palette::TEXT_ON_COLOR, false, 0, 0, cw - 60));
    // The bar: its track, the green fill under its mask, the travelling coin and the counter.
    const double barY = 90, barW = 444.1;
    auto track = ClipArt::roundRect(barW, 26, 13, 0x0F1B2D);
    track->setX((cw - 60 - barW) / 2);
    track->setY(barY);
    credits->addChild(track);
    auto fill = ClipArt::roundRect(barW, 26, 13, WIN);
    fill->setName("barFill");
    fill->setX(track->x());
    fill->setY(barY);
    credits->addChild(fill);
    // The bar's reach: the fill and the green of a prize without rake follow its width.
    auto mask = ClipArt::roundRect(barW, 26, 13, 0xFFFFFF, 0);
    mask->setName("maskbar");
    mask->setX(track->x());
    mask->setY(barY);
    credits->addChild(mask);
    auto green = ClipArt::roundRect(barW, 26, 13, Palette::SUCCESS);
    green->setName("green_bar");
    green->setX(track->x());
    green->setY(barY);
    credits->addChild(green);
    auto mid = ClipArt::roundRect(4, 36, 2, Palette::TEXT_ON_COLOR);
    mid->setX(track->x() + 360.1);
    mid->setY(barY - 5);
    credits->addChild(mid);
    for (const char* name : {"coin_init", "coin_mid", "coin_end"}) {
        auto c = std::make_shared<MovieClip>();
        c->setName(name);
        c->addChild(ClipArt::coin(18));
        c->setY(barY + 13);
        c->setX(track->x() + (name[5] == 'i' ? 0 : name[5] == 'm' ? 360.1 : barW));
        credits->addChild(c);
    }
    auto counter = std::make_shared<MovieClip>();
    counter->setName("coins_text_init");
    counter->addChild(MatchEndArt::text("coins_text", 26, WIN, true, -60, 0, 120));
    counter->setX(track->x());
    counter->setY(barY + 34);
    credits->addChild(counter);
    for (const char* name : {"coins_text_mid", "coins_text_end"}) {
        auto m = std::make_shared<Sprite>();
        m->setName(name);
        m->setX(track->x() + (name[11] == 'm' ? 360.1 : barW));
        credits->addChild(m);
    }
    for (const char* name : {"stars_mid", "stars_end"}) {
        auto s = std::make_shared<MovieClip>();
        s->setName(name);
        s->setTotalFrames(7);
        auto star = std::make_shared<Shape>();
        star->graphics().beginFill(WIN);
        for (int k = 0; k <= 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 == 0 ? 17 : 7;
            if (k == 0)
                star->graphics().moveTo(15 + r * std::cos(a), 15 + r * std::sin(a));
            else
                star->graphics().lineTo(15 + r * std::cos(a), 15 + r * std::sin(a));
        }
        star->graphics().endFill();
        s->addChild(star);
        s->setX(track->x() + (name[6] == 'm' ? 345 : barW - 15));
        s->setY(barY - 40);
        s->gotoAndStop(1);
        credits->addChild(s);
    }
    auto video = std::make_shared<MovieClip>();
    video->setName("rewardVideo");
    video->setTotalFrames(11);
    auto vb = ClipArt::button("", 260, 56, ClipArt::SPECIAL);
    video->addChild(vb);
    auto view = std::make_shared<Sprite>();
    view->setName("viewCoinsMc");
    for (int i = 0; i < 4; ++i) {
        auto t = MatchEndArt::text("value" + std::to_string(i), 24, Palette::TEXT_ON_COLOR, true, 0, 12, 260);
        t->setVisible(i == 0);
        view->addChild(t);
    }
    video->addChild(view);
    video->setX((cw - 60 - 260) / 2);
    video->setY(barY + 90);
    credits->addChild(video);
    credits->setX(cx + 30);
    credits->setY(cy + 150);
    credits->gotoAndStop(1);
    panel->addChild(credits);
    panel->gotoAndStop(1);
    (void)H;
    return panel;
}

MovieClipPtr GameFinalScreenArt::footer(bool land) {
    const double W = land ? 1137 : 640, H = land ? 640 : 1137;
    auto f = std::make_shared<MovieClip>();
    f->setName("footer");
    f->setTotalFrames(2);
    const double fh = land ? 90 : 120;
    f->addChild(ClipArt::roundRect(W, fh, 0, 0x0B1422, 0.9));
    const double bw = land ? 300 : 280, bh = 62;
    auto b1 = ClipArt::button("button1", bw, bh, Palette::SUCCESS);
    auto timer = std::make_shared<Sprite>();
    timer->setName("timer");
    timer->graphics().beginFill(0xFFFFFF, 0.25);
    timer->graphics().drawRoundRect(0, bh - 8, bw, 8, 4);
    timer->graphics().endFill();
    auto clipRect = ClipArt::roundRect(bw, bh, bh / 2, 0xFFFFFF);
    b1->addChild(timer);
    b1->addChild(clipRect);
    timer->setMask(clipRect);
    auto b2 = ClipArt::button("button2", bw, bh, ClipArt::INFO);
    const double y = (fh - bh) / 2;
    b1->setX(W - bw - 24);
    b1->setY(y);
    b2->setX(land ? W - 2 * bw - 48 : 24);
    b2->setY(y);
    f->addChild(b2);
    f->addChild(b1);
    auto l1 = MatchEndArt::text("button1Label", 24, Palette::TEXT_ON_COLOR, true, b1->x(), y + 14, bw);
    auto l2 = MatchEndArt::text("button2Label", 24, Palette::TEXT_ON_COLOR, true, b2->x(), y + 14, bw);
    f->addChild(l1);
    f->addChild(l2);
    auto logo = ClipArt::roundRect(180, 80, 12, 0xFFFFFF, 0);
    logo->setName("logo");
    logo->setX(40);
    logo->setY((fh - 80) / 2);
    if (!land) logo->setVisible(false);
    f->addChild(logo);
    f->setY(H - fh);
    f->gotoAndStop(1);
    return f;
}

}  // namespace zt
