// The layouts of the entry-fee dialog: one per frame label, drawn the first
// time the dialog goes there.
#include "graphics/matchend/PayGameDialogArt.h"

#include "graphics/matchend/StakeArt.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/DialogArt.h"

namespace zt {

using namespace pf;
using Layout = DialogArt::Layout;

namespace {

bool has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

/// The balance panel: frame 1 plain, frame "red" for a short balance.
MovieClipPtr balancePanel(const std::string& name, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    mc->addLabel("red", 2);
    // Each box belongs to one frame, while the title and coin start at frame 1 with an open end of
    // -1, so they show on both and only the background changes.
    mc->placeChild(ClipArt::roundRect(w, h, 18, 0xEEF1F5), 1, 1);
    mc->placeChild(ClipArt::roundRect(w, h, 18, 0xFDE3E1, 1, 2, Palette::DANGER), 2, 2);
    auto title = ClipArt::text("saldoTitle", "", 20, Palette::TEXT_MUTED, true, "center", w - 20, 30);
    title->setX(10);
    title->setY(8);
    mc->placeChild(title, 1, -1);
    auto coin = ClipArt::coin(15);
    // Placed beside the amount that the layouts lay over the panel: at w = 300 and h = 86 the coin
    // sits at (80, 56), and the "saldo" text starts at x = 102 with its middle also at y = 56.
    coin->setX(w / 2 - 70);
    coin->setY(h - 30);
    mc->placeChild(coin, 1, -1);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

/// The rewarded-video button of the short balance: frames "jogar_landscape" and "jogar_portrait".
MovieClipPtr videoButton(double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("rewardVideo");
    mc->setTotalFrames(2);
    mc->addLabel("jogar_landscape", 1);
    mc->addLabel("jogar_portrait", 2);
    // Both frames get the same look at the size passed in; the two labels only have to exist
    // because the dialog goes to one of them by orientation.
    for (int f = 1; f <= 2; ++f) {
        auto b = ClipArt::button("", w, h, ClipArt::SPECIAL);
        auto play = ClipArt::playTriangle(20, 24);
        play->setX(26);
        play->setY((h - 24) / 2);
        b->addChild(play);
        mc->placeChild(b, f, f);
    }
    // The four texts of the reward button; this layout shows its caption in txt1.
    for (int i = 1; i <= 4; ++i) {
        // txt2 to txt4 are invisible and of size 1, there so that a lookup by name finds them. For
        // h = 64 the visible txt1 has size 24.32 and a height of 38.4, and starts at y = 14.8.
        auto t = ClipArt::text("txt" + std::to_string(i), "", i == 1 ? h * 0.38 : 1, Palette::TEXT_ON_COLOR,
                               true, "center", w - 60, i == 1 ? h * 0.6 : 1);
        t->setX(44);
        t->setY((h - h * 0.6) / 2 + 2);
        t->setVisible(i == 1);
        mc->placeChild(t, 1, -1);
    }
    mc->setButtonMode(true);
    // The texts and the inner button take no touches of their own, so a tap lands on the whole
    // clip, where the dialog listens.
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

// name is the clip the dialog listens on; label is the name of the text field, not its caption.
// The caption starts empty and is filled in by the dialog. It is a sibling on top of the button,
// so it must take no touches or it would catch the tap.
void button(const Layout& l, const std::string& name, const std::string& label, uint32_t color, double x,
            double y, double w, double h) {
    auto b = ClipArt::button(name, w, h, color);
    b->setX(x);
    b->setY(y);
    l.add(b);
    auto t = ClipArt::text(label, "", h * 0.4, Palette::TEXT_ON_COLOR, true, "center", w - 20, h * 0.6);
    t->setX(x + 10);
    t->setY(y + h * 0.2);
    t->setMouseEnabled(false);
    l.add(t);
}

// The text starts empty and is added to the layout itself, not to a box, so the dialog can find it
// by name and fill it.
std::shared_ptr<TextField> payDialogText(const Layout& l, const std::string& name, double size,
                                         uint32_t color, bool bold, double x, double y, double w, double h,
                                         const std::string& align = "center", bool multiline = false) {
    auto t = ClipArt::text(name, "", size, color, bold, align, w, h, multiline);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    l.add(t);
    return t;
}

/// The head of every layout: the level's badge over the panel's top edge and the room's name.
void head(Layout& l) {
    // Added before the icon, so it lies behind it: 62 scaled by 1.25 is 77.5 against the icon's
    // 50, which leaves a rim showing. Both names are the ones PayGameDialog::init looks up to set
    // the level's frame.
    auto back = StakeArt::levelBadge("avatarBack", 62);
    back->setX(l.cx());
    back->setY(l.py + 4);
    back->setScaleX(1.25);
    back->setScaleY(1.25);
    l.add(back);
    auto icon = StakeArt::levelBadge("avatarIcon", 50);
    icon->setX(l.cx());
    icon->setY(l.py + 4);
    l.add(icon);
    payDialogText(l, "roomNameTxt", 30, ClipArt::HEADER, true, l.px + 60, l.py + 62, l.pw - 120, 44);
    payDialogText(l, "matchValueTitle", 22, Palette::TEXT_MUTED, true, l.px + 60, l.py + 104, l.pw - 120, 32);
}

// The play button is drawn even for a short balance; whether it reacts is decided in
// PayGameDialog::initSimple.
void simple(Layout& l) {
    head(l);
    auto coin = StakeArt::coinValue(260);
    coin->setX(l.cx() - 130);
    coin->setY(l.py + 146);
    l.add(coin);
    payDialogText(l, "desc", 22, Palette::TEXT, false, l.px + 40, l.py + 212, l.pw - 80, 62, "center", true);
    const double bw = l.land ? 300 : 320;
    auto panel = balancePanel(l.land ? "saldoInfoLand" : "saldoInfo", bw, 86);
    panel->setX(l.cx() - bw / 2);
    panel->setY(l.py + 280);
    l.add(panel);
    // Added after the panel so that it shows on top. It belongs to the dialog and not to the
    // panel, unlike "saldoTitle", which has to be looked up inside the panel.
    payDialogText(l, "saldo", 26, ClipArt::HEADER, true, panel->x() + bw / 2 - 48, panel->y() + 38,
                  bw / 2 + 40, 36, "left");
    payDialogText(l, "description", 18, Palette::TEXT_MUTED, false, l.px + 40, l.py + 376, l.pw - 80, 28);
    button(l, "ok", "pay", ClipArt::POSITIVE, l.cx() - 130, l.bottom(86), 260, 64);
}

void moreOptions(Layout& l, const std::string& label) {
    head(l);
    // Both kinds of short-balance label count here, since the warning line is needed with the
    // video as well as with the training button.
    const bool short_ = has(label, "sem_saldo") || has(label, "ver_video");
    // Fee and prize side by side.
    const double colW = (l.pw - 100) / 2;
    for (int i = 0; i < 2; ++i) {
        const double x = l.px + 40 + i * (colW + 20);
        // The lambda is called on the spot and its box handed to the layout before the texts,
        // which therefore lie on top of it.
        l.add([&] {
            auto box = ClipArt::roundRect(colW, 96, 18, i == 0 ? 0xEEF1F5 : 0xFFF4D6);
            box->setX(x);
            box->setY(l.py + 146);
            return box;
        }());
        payDialogText(l, i == 0 ? "entryFee" : "prize", 20, Palette::TEXT_MUTED, true, x + 10, l.py + 154,
                      colW - 20, 30);
        auto coin = ClipArt::coin(15);
        coin->setX(x + colW / 2 - 64);
        coin->setY(l.py + 208);
        l.add(coin);
        payDialogText(l, i == 0 ? "entryFeeValue" : "prizeValue", 28, ClipArt::HEADER, true,
                      x + colW / 2 - 44, l.py + 190, colW / 2 + 34, 40, "left");
    }
    const double bw = l.pw - 80;
    auto panel = balancePanel(l.land ? "saldoInfoLand" : "saldoInfo", bw, 86);
    panel->setX(l.px + 40);
    panel->setY(l.py + 258);
    l.add(panel);
    payDialogText(l, "saldo", 26, ClipArt::HEADER, true, panel->x() + bw / 2 - 48, panel->y() + 38,
                  bw / 2 + 40, 36, "left");
    if (short_)
        payDialogText(l, "noMoneyTxt", 20, Palette::DANGER, true, l.px + 40, l.py + 352, l.pw - 80, 30);
    const double y = l.bottom(86);
    // One button per layout, and its name must match what PayGameDialog::initMoreOptions wires for
    // the same label: "rewardVideo", "bots" or "ok". The labels ending in "_bot_btn" also contain
    // "sem_saldo", so they get the training button too.
    if (has(label, "ver_video")) {
        auto v = videoButton(320, 64);
        v->setX(l.cx() - 160);
        v->setY(y);
        l.add(v);
    } else if (has(label, "sem_saldo")) {
        button(l, "bots", "botsText", ClipArt::INFO, l.cx() - 160, y, 320, 64);
    } else {
        button(l, "ok", "pay", ClipArt::POSITIVE, l.cx() - 130, y, 260, 64);
    }
}

}  // namespace

// The order fixes the frame numbers in PayGameDialog's constructor, and the spelling steers
// build(), which reads the orientation and the kind of layout out of the label. A new label must
// therefore follow the same pattern.
const std::vector<std::string>& PayGameDialogArt::labels() {
    static const std::vector<std::string> all = {"landscape",
                                                 "portrait",
                                                 "landscape_com_saldo",
                                                 "landscape_com_saldo_ads",
                                                 "portrait_com_saldo",
                                                 "landscape_ver_video",
                                                 "landscape_ver_video_ads",
                                                 "portrait_ver_video",
                                                 "landscape_sem_saldo_bot_btn",
                                                 "portrait_sem_saldo_bot_btn",
                                                 "landscape_sem_saldo",
                                                 "landscape_sem_saldo_ads",
                                                 "portrait_sem_saldo"};
    return all;
}

void PayGameDialogArt::build(MovieClip& clip, int frame, const std::string& label) {
    // True only if the label begins with "landscape"; anything else is laid out as portrait, with
    // width and height swapped.
    const bool land = label.rfind("landscape", 0) == 0;
    Layout l{clip, frame, land, land ? 1137.0 : 640.0, land ? 640.0 : 1137.0};
    // The backdrop goes in first so that it lies behind everything. The panel must follow before
    // simple() or moreOptions(), because they place their parts by its edges and width.
    auto backdrop = ClipArt::backdrop(l.W, l.H, 0.6);
    backdrop->setName(land ? "overlayLand" : "overlayPort");
    l.add(backdrop);
    // Only the two bare labels mean the simple layout; every longer one gets the fee and prize
    // boxes.
    const bool simpleLayout = label == "landscape" || label == "portrait";
    l.panel(land ? 640 : 580, simpleLayout ? 500 : 490);
    l.close();
    if (simpleLayout)
        simple(l);
    else
        moreOptions(l, label);
}

}  // namespace zt
