/*
 * Lets the player choose one of three bot levels and remembers the choice in the register. The
 * constructor builds the whole dialog; a tap runs choose, which stores the level, removes the
 * dialog and calls the callback given to init. The prize and name functions read the stored level
 * back through currentDificulty, so they work without an open dialog.
 */
#include "graphics/table/BotDificultyDialog.h"

#include <algorithm>

#include "game/DIVUUser.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/MouseEvent.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

struct Level {
    int level;
    const char* button;
    const char* key;
    uint32_t color;
};

// The order must match the prize tables: layOut reads prizes by position in this array, while
// prizeIndex uses level - 1.
constexpr Level LEVELS[] = {{1, "easy", "easy_bot", ClipArt::POSITIVE},
                            {2, "medium", "medium_bot", ClipArt::SPECIAL},
                            {3, "hard", "hard_bot", Palette::DANGER}};

}  // namespace

BotDificultyDialog::BotDificultyDialog() {
    setName("BotDificultyDialog");
    gotoAndStop(1);
    layOut();
}

void BotDificultyDialog::layOut() {
    const bool landscape = Screen::isLandscape();
    // A tall portrait screen gives more design height: the backdrop covers all of it.
    const double W = landscape ? 1137 : 640, H = landscape ? 640 : std::max(1137, Screen::getMaxH());
    auto backdrop = ClipArt::backdrop(W, H, 0.55);
    backdrop->setName("overlay");
    addChild(backdrop);
    // Side by side in landscape, one under the other in portrait.
    const double bw = landscape ? 170 : 380, bh = 76, gap = 24;
    // Landscape needs three buttons, two gaps and a margin of 40 on each side: 510 + 48 + 80 =
    // 638. In portrait one button and the margins give 460.
    const double pw = landscape ? 3 * bw + 2 * gap + 80 : bw + 80;
    const double ph = landscape ? 250 : 3 * bh + 2 * gap + 170;
    auto panel = ClipArt::panel(pw, ph);
    panel->setX((W - pw) / 2);
    panel->setY((H - ph) / 2);
    addChild(panel);
    auto title = ClipArt::text("title", ResourceBundle::get("chooseBotLevel"), 30, Palette::TEXT, true,
                               "center", pw - 40, 44);
    title->setX(panel->x() + 20);
    title->setY(panel->y() + 34);
    title->setMouseEnabled(false);
    addChild(title);
    const int current = currentDificulty();
    for (size_t i = 0; i < std::size(LEVELS); ++i) {
        const Level& l = LEVELS[i];
        auto button = ClipArt::button(l.button, bw, bh, l.color, ResourceBundle::get(l.key), 26);
        // What a win at the level pays, with the pass's prize beside it.
        const std::string prize = "+" + std::to_string(prizeValues[i]) + "  /  " +
                                  ResourceBundle::get("vipPrize", prizeValuesWithPassport[i]);
        auto coins = ClipArt::text("coins", prize, 18, Palette::TEXT_MUTED, true, "center", bw + 20, 28);
        coins->setMouseEnabled(false);
        const double x = landscape ? panel->x() + 40 + static_cast<double>(i) * (bw + gap) : panel->x() + 40;
        const double y =
            landscape ? panel->y() + 120 : panel->y() + 120 + static_cast<double>(i) * (bh + gap);
        button->setX(x);
        button->setY(y);
        coins->setX(x - 10);
        coins->setY(y + bh + 6);
        addChild(coins);
        if (l.level == current) {
            // The level of the last game stands out.
            auto ring = ClipArt::roundRect(bw + 10, bh + 10, 27, 0xFFFFFF, 0, 4, l.color);
            ring->setX(x - 5);
            ring->setY(y - 5);
            ring->setName("current");
            addChild(ring);
        }
        const int level = l.level;
        button->addEventListener(
            MouseEvent::CLICK, [this, level](Event&) { choose(level); }, owner());
        Screen::addFeedback(button.get());
        addChild(button);
    }
}

// Keeps one callback; a later call replaces it. Without one, choosing a level still saves it and
// closes the dialog.
void BotDificultyDialog::init(std::function<void(int level)> callback) {
    callback_ = std::move(callback);
}

// Ignores levels outside 1 to 3. The level is saved before the callback runs, so a callback that
// asks for the prize or name gets the new choice.
void BotDificultyDialog::choose(int level) {
    if (level < 1 || level > 3) return;
    auto& store = Register::getInstance();
    store.setValue(STORE_KEY, Value(level));
    store.save();
    // Removing the dialog from its parent may release the last reference to it, and callback_ is
    // still needed afterwards.
    auto keep = std::static_pointer_cast<DisplayObject>(shared_from_this());
    if (parent()) parent()->removeChild(this);
    if (callback_) {
        // Moved out and cleared before the call, so it runs once even if choose is entered again.
        auto callback = std::move(callback_);
        callback_ = nullptr;
        callback(level);
    }
}

// Returns 0 when no level is stored or the value lies outside 1 to 3. A fraction within the range
// is cut off, so 2.7 gives 2.
int BotDificultyDialog::currentDificulty() {
    const double v = Register::getInstance().getNumber(STORE_KEY, 0);
    return v >= 1 && v <= 3 ? static_cast<int>(v) : 0;
}

namespace {

/// The level as an index into the prize tables; a level not chosen yet counts as easy.
size_t prizeIndex() {
    const int level = BotDificultyDialog::currentDificulty();
    return static_cast<size_t>(level >= 1 && level <= 3 ? level - 1 : 0);
}

}  // namespace

// With no user, the prize without the pass applies.
int BotDificultyDialog::getCurrentPrize() {
    auto user = DIVUUser::getInstance();
    return user && user->passportUser() ? prizeValuesWithPassport[prizeIndex()] : prizeValues[prizeIndex()];
}

// The prize without the pass comes first, then the one with it, whichever the user has.
std::pair<int, int> BotDificultyDialog::getRakeInfo() {
    return {prizeValues[prizeIndex()], prizeValuesWithPassport[prizeIndex()]};
}

// Levels 1 to 3 give the same keys as LEVELS. With no level chosen the name is "unknown_bot",
// although the prizes then count as easy.
std::string BotDificultyDialog::currentDificultyName() {
    switch (currentDificulty()) {
        case 1:
            return "easy_bot";
        case 2:
            return "medium_bot";
        case 3:
            return "hard_bot";
        default:
            return "unknown_bot";
    }
}

}  // namespace zt
