#include "avatar/Avatar.h"

#include <algorithm>
#include <cctype>

#include "game/DIVUUser.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Palette.h"
#include "platform/display/Shape.h"
#include "utils/Logger.h"

namespace zt {

using namespace pf;

namespace {

constexpr double R = Avatar::RADIUS;
constexpr const char* PICTURE_BOX = "avatarImageBox";

/// The picture holder's transparent box over the disc: a loaded picture is sized to it.
std::shared_ptr<Shape> pictureBox() {
    auto box = std::make_shared<Shape>();
    box->setName(PICTURE_BOX);
    box->graphics().beginFill(0xFFFFFF, 0);
    box->graphics().drawRect(-R, -R, 2 * R, 2 * R);
    box->graphics().endFill();
    return box;
}
// Frame 1 is the idle look a new widget rests on: the picture disc, ready for a picture.
constexpr int IDLE = 1;
constexpr int IN_GAME = 2;
constexpr int USER_BLOCK = 3;
constexpr int PLACEHOLDER = 4;

std::shared_ptr<Shape> disc(double r, uint32_t fill, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(fill, alpha);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<Shape> ring(double r, double thickness, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(thickness, color, alpha);
    s->graphics().drawCircle(0, 0, r);
    return s;
}

/// A pill with a centred caption, centred on its origin.
std::shared_ptr<Sprite> pill(const std::string& textName, const std::string& caption, double w, double h,
                             uint32_t fill, uint32_t textColor, double size) {
    auto s = std::make_shared<Sprite>();
    auto bg = ClipArt::roundRect(w, h, h / 2, fill);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    s->addChild(bg);
    auto t = ClipArt::text(textName, caption, size, textColor, true, "center", w, h);
    t->setX(-w / 2);
    t->setY(-h / 2 + (h - size * 1.35) / 2);
    t->setMouseEnabled(false);
    s->addChild(t);
    s->setMouseChildren(false);
    return s;
}

MovieClipPtr stoppedClip(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->gotoAndStop(1);
    return mc;
}

bool isRobot(const std::string& nick) {
    return nick.find("bot-") != std::string::npos;
}

std::shared_ptr<TextField> bankText(const std::string& name, double size, uint32_t color, double w) {
    auto t = ClipArt::text(name, "", size, color, true, "center", w, size + 10);
    t->setX(-w / 2);
    t->setY(-(size + 10) / 2);
    t->setMouseEnabled(false);
    return t;
}

std::shared_ptr<Sprite> bankPill(double w, double h) {
    auto pill = ClipArt::roundRect(w, h, h / 2, 0x14202F, 0.9);
    pill->setX(-w / 2);
    pill->setY(-h / 2);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(pill);
    return holder;
}

/// A small hourglass centred on its origin, one frame per colour of the balance (green, orange, red).
MovieClipPtr hourglass() {
    auto h = std::make_shared<MovieClip>();
    h->setName("hourglass");
    h->setTotalFrames(3);
    const uint32_t colors[] = {0x00CC00, 0xFF871B, 0xFF0000};
    for (int f = 1; f <= 3; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(colors[f - 1]);
        g.moveTo(-7, -10);
        g.lineTo(7, -10);
        g.lineTo(0, 0);
        g.lineTo(7, 10);
        g.lineTo(-7, 10);
        g.lineTo(0, 0);
        g.lineTo(-7, -10);
        g.endFill();
        h->placeChild(s, f, f);
    }
    h->gotoAndStop(1);
    return h;
}

/// The time-bank display beside the avatar: the counter of the turn's last seconds
/// ("startTimer"), the change of the balance ("bonus") and the new balance ("timeBankResult").
/// Each part rests at the display's origin; the table slides it in and out from there.
MovieClipPtr timeBankDisplay() {
    auto timeBank = std::make_shared<MovieClip>();
    timeBank->setName("timeBank");
    timeBank->setTotalFrames(3);
    timeBank->addLabel("startTimer", 1);
    timeBank->addLabel("bonus", 2);
    timeBank->addLabel("timeBankResult", 3);

    auto counter = bankPill(64, 36);
    counter->setName("time_bank_counter");
    counter->addChild(bankText("time_bank_counter_txt", 20, 0xFFA200, 60));
    timeBank->placeChild(counter, 1, 1);

    auto calc = bankPill(84, 40);
    calc->setName("time_bank_calc");
    calc->addChild(bankText("time_bank_calc_txt", 24, 0x00CC00, 90));
    timeBank->placeChild(calc, 2, 2);

    auto result = bankPill(84, 36);
    result->setName("time_bank_result");
    auto glass = hourglass();
    glass->setX(-24);
    result->addChild(glass);
    auto resultText = bankText("time_bank_result_txt", 20, 0x00CC00, 50);
    resultText->setX(resultText->x() + 12);
    result->addChild(resultText);
    timeBank->placeChild(result, 3, 3);

    timeBank->gotoAndStop(1);
    timeBank->setX(R + 52);
    timeBank->setY(-R + 10);
    timeBank->setVisible(false);
    timeBank->setMouseEnabled(false);
    timeBank->setMouseChildren(false);
    return timeBank;
}

/// The small balloon over the seat while the player's reaction or chat message shows; hidden.
MovieClipPtr miniBalloon() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("mini_balloon");
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(pf::Palette::DANGER);
    g.drawRoundRect(-22, -16, 44, 30, 14);
    g.moveTo(-8, 13);
    g.lineTo(-14, 22);
    g.lineTo(2, 13);
    g.endFill();
    g.beginFill(0xFFFFFF);
    for (int i = -1; i <= 1; ++i) g.drawCircle(i * 10, -1, 3.5);
    g.endFill();
    mc->addChild(s);
    mc->setX(38);
    mc->setY(-42);
    mc->setVisible(false);
    mc->setMouseEnabled(false);
    return mc;
}

}  // namespace

Avatar::Avatar() {
    setName(SYMBOL);
    setTotalFrames(4);
    addLabel("placeHolder", PLACEHOLDER);
    addLabel("inGame", IN_GAME);
    addLabel("userBlock", USER_BLOCK);

    auto glow = stoppedClip("glow");
    glow->setTotalFrames(3);
    const uint32_t glowColors[3] = {0x3DDC84, 0xFFC107, 0xFF3B30};
    for (int f = 1; f <= 3; ++f) glow->placeChild(ring(R + 6, 7, glowColors[f - 1], 0.9), f, f);
    glow->gotoAndStop(1);
    glow->setVisible(false);
    glow->setMouseEnabled(false);
    placeChild(glow);

    buildPlaceholder();
    buildSeated();

    auto overlay = disc(R, 0x000000);
    overlay->setName("overlay");
    overlay->setVisible(false);
    placeChild(overlay);

    buildBadges();
    buildTimeBank();
    placeChild(miniBalloon());

    addEventListener(
        MouseEvent::CLICK, [this](Event&) { onTap(); }, owner());
    // An empty seat shows no press effect; a seat a person takes shows it again (a bot's does not).
    addFrameScript(PLACEHOLDER, [this] {
        if (!disableClickFeedback) setClickFeedback(false);
    });
    for (int frame : {IDLE, IN_GAME, USER_BLOCK})
        addFrameScript(frame, [this] {
            if (disableClickFeedback && !playerName.empty() && !isRobot(playerName)) setClickFeedback(true);
        });
    gotoAndStop(IDLE);
    TextTranslator::addButtonFeedback(this);
}

void Avatar::buildPlaceholder() {
    // The empty seat: a dim disc with a faint outline and a seated figure.
    auto empty = std::make_shared<Sprite>();
    empty->setName("seatEmpty");
    empty->addChild(disc(R, 0x000000, 0.22));
    empty->addChild(ring(R - 2, 3, 0xFFFFFF, 0.45));
    auto figure = std::make_shared<Shape>();
    auto& g = figure->graphics();
    g.beginFill(0xFFFFFF, 0.5);
    g.drawCircle(0, -12, 12);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.5);
    g.drawRoundRect(-21, 4, 42, 22, 20);
    g.endFill();
    empty->addChild(figure);
    empty->setMouseChildren(false);
    placeChild(empty, PLACEHOLDER, PLACEHOLDER);

    const struct {
        const char* name;
        double x, y;
    } corners[] = {{"plus_top_left", -R * 0.78, -R * 0.78},
                   {"plus_top_right", R * 0.78, -R * 0.78},
                   {"plus_bottom_left", -R * 0.78, R * 0.78},
                   {"plus_bottom_right", R * 0.78, R * 0.78}};
    for (const auto& c : corners) {
        auto plus = std::make_shared<AvatarPlusButton>();
        plus->setName(c.name);
        plus->addChild(disc(15, ClipArt::POSITIVE));
        plus->addChild(ring(15, 2.5, 0xFFFFFF));
        auto cross = std::make_shared<Shape>();
        cross->graphics().lineStyle(3.5, 0xFFFFFF, 1, false, "normal", "round");
        cross->graphics().moveTo(-6.5, 0);
        cross->graphics().lineTo(6.5, 0);
        cross->graphics().moveTo(0, -6.5);
        cross->graphics().lineTo(0, 6.5);
        plus->addChild(cross);
        plus->setX(c.x);
        plus->setY(c.y);
        plus->setMouseChildren(false);
        plus->setButtonMode(true);
        plus->gotoAndStop(1);
        plus->setVisible(false);
        placeChild(plus, PLACEHOLDER, PLACEHOLDER);
    }
}

void Avatar::buildSeated() {
    // The white disc behind the picture: what shows while no picture came.
    auto white = std::make_shared<Sprite>();
    white->setName("avatarWhite");
    white->addChild(disc(R, 0xFFFFFF));
    white->setMouseChildren(false);
    placeChild(white, IDLE, USER_BLOCK);

    // The picture holder spans the disc's box, so that a loaded picture fills it.
    auto image = std::make_shared<Sprite>();
    image->setName("avatarImage");
    image->addChild(pictureBox());
    image->setMouseChildren(false);
    placeChild(image, IDLE, USER_BLOCK);
    image_ = image;

    auto mask = disc(R - 3, 0x000000);
    mask->setName("avatarMask");
    placeChild(mask, IDLE, USER_BLOCK);
    image->setMask(mask);

    auto border = ring(R - 1, 5, ClipArt::GOLD);
    border->setName("border");
    placeChild(border, IDLE, USER_BLOCK);

    auto off = disc(R, 0x1B2230, 0.55);
    off->setName("avatarOff");
    off->setVisible(false);
    placeChild(off, IDLE, USER_BLOCK);

    // The withdrawn picture: a grey disc with a barred circle.
    auto block = std::make_shared<Sprite>();
    block->setName("userBlockMark");
    block->addChild(disc(R - 3, ClipArt::NEGATIVE));
    auto bar = std::make_shared<Shape>();
    bar->graphics().lineStyle(6, 0xFFFFFF, 1, false, "normal", "round");
    bar->graphics().drawCircle(0, 0, 20);
    bar->graphics().moveTo(-14, 14);
    bar->graphics().lineTo(14, -14);
    block->addChild(bar);
    block->setMouseChildren(false);
    placeChild(block, USER_BLOCK, USER_BLOCK);
}

void Avatar::buildBadges() {
    const struct {
        const char* name;
        double x, y;
    } corners[] = {{"top_left", -R * 0.82, -R * 0.86},
                   {"top_right", R * 0.82, -R * 0.86},
                   {"bottom_left", -R * 0.82, R * 0.86},
                   {"bottom_right", R * 0.82, R * 0.86},
                   {"right", R * 1.05, 0}};
    for (const auto& c : corners) {
        auto badge = stoppedClip(c.name);
        badge->addChild(pill("vip", "VIP", 44, 20, ClipArt::GOLD, 0x3A2A00, 13));
        badge->setX(c.x);
        badge->setY(c.y);
        badge->setVisible(false);
        badge->setMouseEnabled(false);
        badge->setMouseChildren(false);
        placeChild(badge);
    }
}

void Avatar::buildTimeBank() {
    placeChild(timeBankDisplay());
}

std::shared_ptr<Sprite> Avatar::pictureHolder() const {
    return image_;
}

bool Avatar::hasPicture() const {
    auto holder = pictureHolder();
    if (!holder) return false;
    for (const auto& c : holder->children())
        if (std::dynamic_pointer_cast<Bitmap>(c)) return true;
    return false;
}

void Avatar::loadAvatar(const std::string& nick, const pf::Value& bytesValue, const std::string& pos) {
    auto holder = pictureHolder();
    if (!holder) return;
    // Bytes with nothing in them are still bytes: they stand for the player and draw nothing.
    const ByteArrayPtr bytes = bytesValue.isBytes() ? bytesValue.bytes() : nullptr;
    if (!bytes) {
        // The topmost picture stays until the new one is drawn: a name with no picture keeps it.
        DIVUUser::cleanAvatars(holder.get());
        if (holder == image_ && !holder->getChildByName(PICTURE_BOX)) holder->addChildAt(pictureBox(), 0);
        // A picture by name alone: the widget does not come to act for that player.
        DIVUUser::getUserAvatar(nick, holder);
        return;
    }
    playerName = nick;
    position = pos;
    auto user = DIVUUser::getInstance();
    if (user && user->alias == nick && user->avatarImg) {
        clearPictures(*holder);
        avatarImg = user->avatarImg;
        showPicture(user->avatarImg);
        dispatchEvent(Event::COMPLETE);
        return;
    }
    auto picture = BitmapData::decode(*bytes);
    if (!picture) {
        // The picture shown stays; what was sent is kept for whoever copies this seat.
        avatarImg = undecodedPicture();
        Logger::getLogger("Avatar").warn("The picture sent for {} is no image ({} bytes)", nick,
                                         bytes->length());
        return;
    }
    clearPictures(*holder);
    avatarImg = picture;
    showPicture(picture);
    dispatchEvent(Event::COMPLETE);
}

void Avatar::loadAvatar(const std::string& nick, const std::shared_ptr<BitmapData>& picture,
                        const std::string& pos) {
    if (!picture) {
        loadAvatar(nick, Value::null(), pos);
        return;
    }
    auto holder = pictureHolder();
    if (!holder) return;
    playerName = nick;
    position = pos;
    avatarImg = picture;
    // The copied seat's bytes were no image: nothing to draw, nothing to signal.
    if (picture == undecodedPicture()) return;
    clearPictures(*holder);
    showPicture(picture);
    dispatchEvent(Event::COMPLETE);
}

const std::shared_ptr<BitmapData>& Avatar::undecodedPicture() {
    static const auto none = std::make_shared<BitmapData>(1, 1);
    return none;
}

void Avatar::clearPictures(Sprite& holder) {
    // Over a copy: removing while walking the holder's own list would skip pictures.
    const auto kids = holder.children();
    for (const auto& c : kids)
        if (std::dynamic_pointer_cast<Bitmap>(c)) holder.removeChild(c.get());
    // The loader takes the first child away with the old picture: without the box the next picture
    // would come in at its own size from the disc's middle.
    if (&holder == image_.get() && !holder.getChildByName(PICTURE_BOX)) holder.addChildAt(pictureBox(), 0);
}

void Avatar::showPicture(const std::shared_ptr<BitmapData>& picture) {
    auto holder = pictureHolder();
    if (!holder || !picture || picture->width() <= 0 || picture->height() <= 0) return;
    auto bitmap = std::make_shared<Bitmap>(picture, "auto", true);
    bitmap->setX(-R);
    bitmap->setY(-R);
    bitmap->setScaleX(2 * R / picture->width());
    bitmap->setScaleY(2 * R / picture->height());
    holder->addChild(bitmap);
}

void Avatar::disableClick() {
    // Taps still land on the widget; they do nothing.
    removeEventListeners(MouseEvent::CLICK);
    setButtonMode(false);
    setClickFeedback(false);
}

void Avatar::setClickFeedback(bool on) {
    disableClickFeedback = !on;
    TextTranslator::setDisableClickFeedback(*this, !on);
    TextTranslator::addFeedback(this);
}

void Avatar::onTap() {
    Screen* active = Screen::activeScreen();
    // The player card is up already: a second tap opens nothing over it.
    if (active && active->is(ScreenKind::UserInteraction)) return;
    if (playerName.empty()) {
        // The store's own picture of the user leads into the avatar editor.
        if (active && active->is(ScreenKind::Store)) openAvatarMaker();
        return;
    }
    if (isRobot(playerName) || playerName == "bot") return;
    // A user who is not signed in has no player cards: the tap makes an avatar instead.
    if (DIVUUser::isNotLogged()) return openAvatarMaker();
    ScreenHooks::hooks().openPlayerCard(playerName);
}

void Avatar::openAvatarMaker() {
    Screen* active = Screen::activeScreen();
    auto editor = ScreenHooks::hooks().newAvatarMakerScreen();
    if (!active || !editor) return;
    // The screen below stays in view, a game table too.
    active->addScreen(editor, true, -1, true);
}

}  // namespace zt
