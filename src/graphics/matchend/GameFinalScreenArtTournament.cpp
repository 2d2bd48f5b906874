// The tournament layout of the end-of-match screen: the round with its
// balls, the standings of the match's sides and the closing countdown.
#include "avatar/Avatar.h"
#include "graphics/matchend/GameFinalScreenArt.h"
#include "graphics/matchend/MatchEndArt.h"
#include "graphics/util/ClipArt.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t TOURNAMENT_WIN = 0xF2C94C, TOURNAMENT_LOSS = 0x8C96A8, TOURNAMENT_DRAW = 0x7FB3E8;
constexpr uint32_t CARD = 0x1B2A40, ROW = 0x24344D, TOURNAMENT_INK = 0x14202F, SOFT = 0xC9D6E6;
constexpr int MAX_BALLS = 10;

/// A player picture of the standings: the app's avatar widget, the pass badge at its top right.
MovieClipPtr avatar(const std::string& name, double r) {
    return MatchEndArt::avatarWidget(name, r);
}

/// The round balls: frame "balls" + n shows n balls; each ball has the labels "off" and "on".
MovieClipPtr roundBalls() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("rodadaBalls");
    mc->setTotalFrames(MAX_BALLS);
    for (int n = 1; n <= MAX_BALLS; ++n) mc->addLabel("balls" + std::to_string(n), n);
    for (int i = 1; i <= MAX_BALLS; ++i) {
        auto ball = std::make_shared<MovieClip>();
        ball->setName("ball" + std::to_string(i));
        ball->setTotalFrames(2);
        ball->addLabel("off", 1);
        ball->addLabel("on", 2);
        ball->placeChild(ClipArt::roundRect(22, 22, 11, TOURNAMENT_INK, 0.25, 2, TOURNAMENT_INK), 1, 1);
        ball->placeChild(ClipArt::roundRect(22, 22, 11, TOURNAMENT_WIN, 1, 2, TOURNAMENT_INK), 2, 2);
        ball->gotoAndStop(1);
        ball->setX((i - 1) * 30);
        mc->placeChild(ball, i, MAX_BALLS);
    }
    mc->gotoAndStop(1);
    return mc;
}

/// The result word beside the user's picture: one frame per result and locale label.
MovieClipPtr resultWord(double w) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("winLose");
    const char* results[] = {"win", "lose", "draw"};
    const uint32_t colours[] = {TOURNAMENT_WIN, TOURNAMENT_LOSS, TOURNAMENT_DRAW};
    const char* locales[] = {"_pt_BR", "_it_IT", "_es_ES", "_fr_FR", "_en_US"};
    mc->setTotalFrames(15);
    for (int r = 0; r < 3; ++r)
        for (int l = 0; l < 5; ++l) {
            const int f = r * 5 + l + 1;
            mc->addLabel(std::string(results[r]) + locales[l], f);
            mc->placeChild(MatchEndArt::text("text", 48, colours[r], true, 0, 0, w, "left"), f, f);
        }
    mc->gotoAndStop(1);
    return mc;
}

/// The standings of the match: frame "4players" four sides, "single" three, "duplas" two teams of
/// two and "mano" two players. Rows show the match points, the tournament points and the place.
MovieClipPtr stats(bool land, double w) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("stats");
    const char* frames[] = {"4players", "single", "duplas", "mano"};
    const int rowsOf[] = {4, 3, 2, 2};
    mc->setTotalFrames(4);
    for (int f = 0; f < 4; ++f) mc->addLabel(frames[f], f + 1);
    // The result and the user's picture head every frame but the three-player one, where each row
    // carries its own picture.
    for (auto [from, to] : {std::pair{1, 1}, {3, 4}}) {
        auto me = avatar("avatar0", land ? 44 : 40);
        me->setX(50);
        me->setY(54);
        mc->placeChild(me, from, to);
        auto word = resultWord(w - 140);
        word->setX(112);
        word->setY(18);
        mc->placeChild(word, from, to);
    }
    auto word3 = resultWord(w - 20);
    word3->setX(10);
    word3->setY(18);
    mc->placeChild(word3, 2, 2);
    const double headY = 116, rowH = land ? 56 : 76, rowGap = 8;
    const double colScore = w * (land ? 0.52 : 0.44), colPts = w * (land ? 0.68 : 0.64),
                 colPlace = w * (land ? 0.84 : 0.84), colW = w * 0.16;
    for (const auto& [key, x] : {std::pair{"tournamentMatchPoints", colScore},
                                 {"tournamentPoints", colPts},
                                 {"tournamentPosition", colPlace}}) {
        auto head = MatchEndArt::text(std::string(key) + "Head", 16, SOFT, true, x, headY, colW);
        mc->addChild(head);
    }
    for (int f = 0; f < 4; ++f) {
        const int rows = rowsOf[f];
        for (int r = 1; r <= rows; ++r) {
            const double y = headY + 30 + (r - 1) * (rowH + rowGap);
            auto back = ClipArt::roundRect(w, rowH, 14, ROW, 0.95);
            back->setY(y);
            mc->placeChild(back, f + 1, f + 1);
            // The row's pictures: one per side, two for a team of two.
            const bool team = f == 2;
            for (int k = 0; k < (team ? 2 : 1); ++k) {
                const int index = f == 1 ? r - 1 : team ? 2 * r - 1 + k : r;
                auto a = avatar("avatar" + std::to_string(index), rowH * 0.36);
                a->setX(34 + k * (rowH * 0.8));
                a->setY(y + rowH / 2);
                mc->placeChild(a, f + 1, f + 1);
            }
            const double nickX = team ? 34 + rowH * 1.3 : 34 + rowH * 0.55;
            mc->placeChild(
                MatchEndArt::text("teamName" + std::to_string(r), land ? 20 : 19, Palette::TEXT_ON_COLOR,
                                  true, nickX, y + rowH / 2 - 14, colScore - nickX - 8, "left"),
                f + 1, f + 1);
            const std::string n = std::to_string(r);
            for (const auto& [name, x] :
                 {std::pair{"gameScore", colScore}, {"tournamentPts", colPts}, {"currentPlace", colPlace}})
                mc->placeChild(MatchEndArt::text(std::string(name) + n, 24, Palette::TEXT_ON_COLOR, true, x,
                                                 y + rowH / 2 - 17, colW),
                               f + 1, f + 1);
        }
    }
    // The match time and the time-out note: at the right of the result in landscape, under the
    // rows in portrait.
    const double timeY = land ? 30 : headY + 30 + 4 * (rowH + rowGap) + 10;
    const double timeX = land ? w - 250 : w / 2 - 150;
    mc->addChild(MatchEndArt::text("matchTimeLabel", 18, SOFT, false, timeX, timeY, 150, "right"));
    mc->addChild(
        MatchEndArt::text("matchTime", 18, Palette::TEXT_ON_COLOR, true, timeX + 158, timeY, 92, "left"));
    mc->addChild(MatchEndArt::text("endtime_txt", 17, 0xFFB4A8, true, land ? w - 330 : 0, timeY + 32,
                                   land ? 330 : w, land ? "right" : "center"));
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr labelledButton(const std::string& name, double w, double h, uint32_t color) {
    auto b = ClipArt::button(name, w, h, color);
    auto label = MatchEndArt::text("label", 24, Palette::TEXT_ON_COLOR, true, 0, (h - 35) / 2, w);
    b->addChild(label);
    return b;
}

}  // namespace

MovieClipPtr GameFinalScreenArt::tournamentPanel(bool land) {
    const double W = land ? 1137 : 640, H = land ? 640 : 1137;
    auto panel = std::make_shared<MovieClip>();
    panel->setName("panel");
    panel->setTotalFrames(2);
    panel->addLabel("landscape", 1);
    panel->addLabel("portrait", 2);
    const double cx = land ? 40 : 20, cy = land ? 20 : 40, cw = W - 2 * cx, ch = H - 2 * cy;
    auto card = ClipArt::roundRect(cw, ch, 26, CARD, 0.97, 2, 0x2E4361);
    card->setX(cx);
    card->setY(cy);
    panel->addChild(card);
    // The band takes the colour of the game.
    const double bandH = land ? 104 : 176;
    auto band = std::make_shared<Sprite>();
    band->setName("background");
    band->addChild(ClipArt::roundRect(cw, bandH, 26, 0xFFFFFF));
    band->setX(cx);
    band->setY(cy);
    panel->addChild(band);
    // A light chip keeps the game's logo readable on the band.
    auto chip = ClipArt::roundRect(land ? 162 : 182, land ? 84 : 92, 16, 0xFFFFFF, 0.92);
    chip->setX(cx + 18);
    chip->setY(cy + (land ? 10 : 14));
    panel->addChild(chip);
    auto logo = ClipArt::roundRect(land ? 150 : 170, land ? 72 : 80, 12, 0xFFFFFF, 0);
    logo->setName("logo");
    logo->setX(cx + 24);
    logo->setY(cy + (land ? 16 : 20));
    panel->addChild(logo);
    const double textX = cx + (land ? 196 : 214);
    panel->addChild(MatchEndArt::text("title", land ? 30 : 28, TOURNAMENT_INK, true, textX,
                                      cy + (land ? 14 : 22), land ? 520 : cw - 230, "left"));
    panel->addChild(
        MatchEndArt::text("round", 20, TOURNAMENT_INK, true, textX, cy + (land ? 60 : 68), 220, "left"));
    auto balls = roundBalls();
    balls->setX(land ? textX + 150 : textX + 150);
    balls->setY(cy + (land ? 64 : 72));
    panel->addChild(balls);
    panel->addChild(MatchEndArt::text("tournamentTime", 20, TOURNAMENT_INK, true,
                                      land ? cx + cw - 244 : textX, cy + (land ? 60 : 110), 220,
                                      land ? "right" : "left"));
    const double sw = land ? cw - 60 : cw - 40;
    auto table = stats(land, sw);
    table->setX(cx + (cw - sw) / 2);
    table->setY(cy + bandH + (land ? 4 : 20));
    panel->addChild(table);
    // The countdown to the next round, beside the next button.
    const double bw = land ? 280 : 260, bh = 62, by = cy + ch - bh - (land ? 18 : 28);
    auto next = labelledButton("nextBtn", bw, bh, Palette::SUCCESS);
    next->setX(cx + cw - bw - 24);
    next->setY(by);
    panel->addChild(next);
    auto share = labelledButton("fbBtn", bw, bh, ClipArt::INFO);
    share->setX(land ? next->x() - bw - 24 : cx + 24);
    share->setY(by);
    panel->addChild(share);
    auto clock = ClipArt::roundRect(62, 62, 31, 0xFFFFFF, 0.1, 3, TOURNAMENT_WIN);
    clock->setX(cx + 24);
    clock->setY(land ? by : by - 84);
    panel->addChild(clock);
    panel->addChild(
        MatchEndArt::text("closeTime", 26, TOURNAMENT_WIN, true, clock->x(), clock->y() + 12, 62));
    panel->addChild(MatchEndArt::text("closeTimeLabel", 18, SOFT, false, clock->x() + 72, clock->y() + 18,
                                      land ? 260 : 300, "left"));
    panel->gotoAndStop(land ? 1 : 2);
    return panel;
}

}  // namespace zt
