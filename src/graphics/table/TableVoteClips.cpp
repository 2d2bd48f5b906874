// The clips of votes and confirmations at tables: the vote screen
// "AnulationScreen" (one app-wide screen for annulments and chat unblocks)
// and the yes/no overlay "ConfirmOverlay".
#include "avatar/Avatar.h"
#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"

namespace zt {

using namespace pf;

namespace {

constexpr double VOTE_PANEL_W = 600;
constexpr double VOTE_PANEL_H = 440;
constexpr int LIGHTS = 8;

/// A vote light: frame 1 accepted (green), 2 refused (red), 3 not voted yet (grey).
MovieClipPtr voteLight(int i) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("result" + std::to_string(i));
    mc->setTotalFrames(3);
    const uint32_t colors[] = {Palette::SUCCESS, Palette::DANGER, Palette::DISABLED};
    for (int f = 1; f <= 3; ++f) {
        auto dot = std::make_shared<Shape>();
        dot->graphics().lineStyle(3, 0xFFFFFF, 1);
        dot->graphics().beginFill(colors[f - 1]);
        dot->graphics().drawCircle(0, 0, 15);
        dot->graphics().endFill();
        mc->placeChild(dot, f, f);
    }
    mc->gotoAndStop(3);
    return mc;
}

/// The two answer buttons with their captions (which take no touches) on one frame of the panel.
void answerButtons(MovieClip& panel, int frame) {
    const double y = VOTE_PANEL_H - 96, w = 220, gap = 28;
    const double x0 = (VOTE_PANEL_W - (2 * w + gap)) / 2;
    const struct {
        const char* button;
        const char* label;
        uint32_t color;
        double x;
    } row[] = {{"refuse", "labelNo", ClipArt::NEGATIVE, x0},
               {"accept", "labelYes", ClipArt::POSITIVE, x0 + w + gap}};
    for (const auto& b : row) {
        auto button = ClipArt::button(b.button, w, 64, b.color);
        button->setX(b.x);
        button->setY(y);
        panel.placeChild(button, frame, frame);
        auto label = ClipArt::text(b.label, "", 24, Palette::TEXT_ON_COLOR, true, "center", w, 34);
        label->setX(b.x);
        label->setY(y + 15);
        label->setMouseEnabled(false);
        panel.placeChild(label, frame, frame);
    }
}

/// The panel `anula`: 1 the own confirmation, 2 waiting and result, 3 another player's proposal.
/// The wording that stands in the clip is in the base language; the screen translates it.
MovieClipPtr votePanel() {
    auto panel = std::make_shared<MovieClip>();
    panel->setName("anula");
    panel->setTotalFrames(3);
    panel->placeChild(ClipArt::panel(VOTE_PANEL_W, VOTE_PANEL_H));
    const char* titles[] = {"Anular a partida?", "Anulação da partida", ""};
    const char* descriptions[] = {"Todos os jogadores votam. Se todos aceitarem, a partida é anulada.",
                                  "Aguardando o voto dos outros jogadores.",
                                  "Se todos aceitarem, a partida é anulada."};
    for (int f = 1; f <= 3; ++f) {
        // Frame 3 makes room for the proposer's picture beside the texts.
        const double textX = f == 3 ? 170 : 40, textW = VOTE_PANEL_W - textX - 40;
        auto title =
            ClipArt::text("title", titles[f - 1], 28, ClipArt::HEADER, true, "center", textW, 80, true);
        title->setX(textX);
        title->setY(30);
        panel->placeChild(title, f, f);
        auto desc = ClipArt::text("description", descriptions[f - 1], 22, Palette::TEXT, false, "center",
                                  textW, 90, true);
        desc->setX(textX);
        desc->setY(112);
        panel->placeChild(desc, f, f);
    }
    answerButtons(*panel, 1);
    answerButtons(*panel, 3);
    auto avatar = std::make_shared<Avatar>();
    avatar->setName("avatar");
    avatar->setX(90);
    avatar->setY(110);
    panel->placeChild(avatar, 3, 3);
    auto timeLeft =
        ClipArt::text("timeLeft", "", 20, Palette::TEXT_MUTED, false, "center", VOTE_PANEL_W - 80, 30);
    timeLeft->setX(40);
    timeLeft->setY(206);
    panel->placeChild(timeLeft, 2, 3);
    auto response = ClipArt::text("response", "", 26, Palette::TEXT, true, "center", VOTE_PANEL_W - 80, 40);
    response->setX(40);
    response->setY(238);
    panel->placeChild(response, 2, 2);
    for (int i = 0; i < LIGHTS; ++i) {
        auto light = voteLight(i);
        light->setX(VOTE_PANEL_W / 2 + (i - 3.5) * 46);
        light->setY(300);
        panel->placeChild(light, 2, 3);
    }
    auto close = ClipArt::closeCross("closeBtn", 22);
    close->setX(VOTE_PANEL_W - 16);
    close->setY(16);
    panel->placeChild(close, 2, 3);
    panel->gotoAndStop(1);
    return panel;
}

/// The vote screen: frames "port" and "land", a dim backdrop and the panel in the middle.
MovieClipPtr anulationScreen() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("AnulationScreen");
    mc->setTotalFrames(2);
    mc->addLabel("port", 1);
    mc->addLabel("land", 2);
    mc->placeChild(ClipArt::backdrop(640, 1137, 0.55), 1, 1);
    mc->placeChild(ClipArt::backdrop(1137, 640, 0.55), 2, 2);
    auto panel = votePanel();
    mc->placeChild(panel);
    mc->setKeyframe(panel.get(), 1, {.x = (640 - VOTE_PANEL_W) / 2, .y = (1137 - VOTE_PANEL_H) / 2});
    mc->setKeyframe(panel.get(), 2, {.x = (1137 - VOTE_PANEL_W) / 2, .y = (640 - VOTE_PANEL_H) / 2});
    mc->gotoAndStop(2);
    return mc;
}

/// One layout of the yes/no overlay: the message `alert` (text `msg`) and the buttons `option1`
/// and `option2` (each holding its text `msg`).
void confirmLayout(MovieClip& mc, int frame, bool land) {
    const double w = land ? 1137 : 640, h = land ? 640 : 1137;
    const double pw = land ? 640 : 560, ph = land ? 340 : 420;
    const double px = (w - pw) / 2, py = (h - ph) / 2;
    mc.placeChild(ClipArt::backdrop(w, h, 0.55), frame, frame);
    auto bg = ClipArt::panel(pw, ph);
    bg->setX(px);
    bg->setY(py);
    mc.placeChild(bg, frame, frame);
    auto alert = std::make_shared<Sprite>();
    alert->setName("alert");
    auto msg = ClipArt::text("msg", "", 26, Palette::TEXT, false, "center", pw - 80, ph - 190, true);
    alert->addChild(msg);
    alert->setX(px + 40);
    alert->setY(py + (land ? 80 : 110));
    mc.placeChild(alert, frame, frame);
    const double bw = 220, gap = 28, by = py + ph - 100;
    const double bx = px + (pw - (2 * bw + gap)) / 2;
    const struct {
        const char* name;
        uint32_t color;
        double x;
    } row[] = {{"option1", ClipArt::POSITIVE, bx}, {"option2", ClipArt::NEGATIVE, bx + bw + gap}};
    for (const auto& b : row) {
        auto button = ClipArt::button(b.name, bw, 64, b.color);
        auto label = ClipArt::text("msg", "", 24, Palette::TEXT_ON_COLOR, true, "center", bw, 34);
        label->setY(15);
        button->addChild(label);
        button->setX(b.x);
        button->setY(by);
        mc.placeChild(button, frame, frame);
    }
}

/// The yes/no overlay: frame 1 the standard layout, 2 the wide-screen landscape one, 3 portrait.
MovieClipPtr confirmOverlay() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("ConfirmOverlay");
    mc->setTotalFrames(3);
    confirmLayout(*mc, 1, true);
    confirmLayout(*mc, 2, true);
    confirmLayout(*mc, 3, false);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

void TableClips::registerVoteClips() {
    ClipLibrary::registerSymbol("AnulationScreen", [] { return anulationScreen(); });
    ClipLibrary::registerSymbol("ConfirmOverlay", [] { return confirmOverlay(); });
}

}  // namespace zt
