// Table looks and layout: the felt, the version and seed line, the advert
// strip, the fitting of the table clip, tall portrait screens, the
// orientation icon, the swipes and the extra-animations switch; the table's
// published look calls and hooks forward here.
#include "graphics/table/TableLooks.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/MatchmakingOverlay.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/StageMetrics.h"
#include "graphics/util/SwipeTracker.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

// Tells a bare colour name, in either letter case, from a stake level or other table type.
// setTableType uses it so that a call with "Green" repaints the felt but leaves the stored stake
// level alone.
bool isPlainColour(const std::string& t) {
    const std::string l = TableText::lowerKey(t);
    return l == "green" || l == "blue" || l == "red" || l == "black";
}

/// The colour class of a stake level, or "" for none.
std::string stakeColour(const std::string& level) {
    // Compared in upper case, so "RankeadaPro_3" gives "blue". The "" returned for other levels
    // equals none of the colour classes in setTableType, so such a level adds no match there.
    const std::string u = TableText::upperKey(level);
    if (u == "RANKEADAPRO_1" || u == "RANKEADAPRO_2") return "green";
    if (u == "RANKEADAPRO_3" || u == "RANKEADAPRO_4") return "blue";
    if (u == "RANKEADAPRO_5" || u == "RANKEADAPRO_6") return "red";
    if (u == "RANKEADAPRO_7") return "black";
    return "";
}

}  // namespace

void GameScreen::addLookMethods(pf::MethodTable& t) {
    t.add("setTableType", &GameScreen::setTableType, {true})
        .add("setSeedText", &GameScreen::setSeedText)
        .add("clearScoreboard", &GameScreen::clearScoreboard);
}

void GameScreen::setTableType(const std::string& tableType, bool useTypeForColor) {
    looks_.setTableType(tableType, useTypeForColor);
}

std::string GameScreen::getTableFrameName(const std::string& type, const std::string& color) const {
    return looks_.getTableFrameName(type, color);
}

void GameScreen::drawVersionAndSeed() {
    looks_.drawVersionAndSeed();
}

void GameScreen::setSeedText(const std::string& seed) {
    looks_.setSeedText(seed);
}

void GameScreen::showBannerAd() {
    looks_.showBannerAd();
}

bool GameScreen::hasAds() const {
    return looks_.hasAds();
}

void GameScreen::scaleGameScreen() {
    looks_.scaleGameScreen();
}

void GameScreen::ultraWidePortraitAdjustChildY() {
    looks_.ultraWidePortraitAdjustChildY();
}

bool GameScreen::needsUltraWideAdjust() const {
    return looks_.needsUltraWideAdjust();
}

void GameScreen::showOrientationChangeIcon() {
    looks_.showOrientationChangeIcon();
}

void GameScreen::clearScoreboard() {
    looks_.clearScoreboard();
}

pf::Rectangle GameScreen::getSwipeRect() const {
    return looks_.getSwipeRect();
}

// The catalogue's facts belong to the table as a whole; every concern reads them.
const GameTraits& GameScreen::gameTraits() const {
    // Looked up from gameType on each call rather than kept, so the answer follows gameType if it
    // changes.
    return GameTraits::of(gameType);
}

// ================================================================ felt

bool TableLooks::gameHasNewTable() const {
    return table_.gameTraits().hasNewFelt;
}

std::string TableLooks::getFeltColor() const {
    // The stored stake level goes into the choice along with the game, so tableTypeRankeada must
    // be up to date before this is called.
    return TableText::lowerKey(CosmeticChoices::getTableColor(table_.gameType, tableTypeRankeada));
}

std::string TableLooks::getFeltType() const {
    return TableText::lowerKey(CosmeticChoices::getTableType(table_.gameType));
}

// Takes either a frame number or a label. A frame of digits such as "6" is a position and is
// skipped when it is above the clip's total; other text such as "blue_landscape" is looked up as a
// label.
void TableLooks::showFeltFrame(const pf::DisplayObjectPtr& felt, const std::string& frame) {
    auto clip = std::dynamic_pointer_cast<pf::MovieClip>(felt);
    // The empty check has to come before the digit test: all_of is true for an empty string, and
    // std::stoi would then throw.
    if (!clip || frame.empty()) return;
    const bool number = std::all_of(frame.begin(), frame.end(), [](char c) { return std::isdigit(c); });
    if (number) {
        if (std::stoi(frame) <= clip->totalFrames()) clip->gotoAndStop(std::stoi(frame));
    } else if (clip->frameOfLabel(frame) > 0) {
        clip->gotoAndStop(frame);
    }
}

// Stores the new stake level first, then reads the user's felt choice, picks which felt clip is
// visible and shows the frame for the present orientation. An empty or plain-colour tableType
// skips the storing and only repaints.
void TableLooks::setTableType(const std::string& tableType, bool useTypeForColor) {
    if (!tableType.empty() && !isPlainColour(tableType)) {
        tableTypeRankeada = tableType;
        // Keeps the last level whose name contains "RANKEADA" in capitals, while tableTypeRankeada
        // also takes other types.
        if (tableType.find("RANKEADA") != std::string::npos) originalTableTypeRankeada = tableType;
        if (auto* overlay = table_.bots().matchmakingOverlay()) overlay->setTableType(tableType);
    }
    // Read after the stake level is stored above, because getFeltColor passes that level on.
    const std::string c = getFeltColor();
    const std::string y = getFeltType();
    // The switch is read again on each call, and only the exact text "true" turns it on.
    isNewTable = RemoteConfigFirebase::getString("SHOW_NEW_TABLE", "false") == "true";
    const GameTraits& traits = table_.gameTraits();
    const bool twoFelts = gameHasNewTable();
    const bool newTable = twoFelts && isNewTable;
    const bool land = Screen::isLandscape();
    pf::DisplayObjectPtr oldFelt = table_.getObj("table");
    pf::DisplayObjectPtr newFelt = table_.getObj("table_new");
    if (twoFelts) {
        // The two felts are set to opposite visibility, so they never show together after this
        // step.
        if (oldFelt) oldFelt->setVisible(!isNewTable);
        if (newFelt) newFelt->setVisible(isNewTable);
    }
    auto newFrame = [&](const std::string& colour) { return colour + (land ? "_new" : "_portrait_new"); };
    // The first look, shown before the colour classes are tried. It stands when no class matches,
    // for instance when the chosen colour is not one of the four.
    if (newTable)
        showFeltFrame(newFelt, newFrame(c));
    else if (traits.tableDrawsFelt)
        table_.changeTableType(c);
    else
        showFeltFrame(table_.table, table_.getTableFrameName(y, c));

    // The colour classes: each match shows the frame again, so the last one wins.
    const std::string k = TableText::upperKey(useTypeForColor ? c : tableType);
    // The order is part of the frame numbers: a board table shows index + 5 in landscape and index
    // + 9 in portrait. Blue, at index 1, is frame 6 or 10, which matches the label order in
    // feltFrames. Reordering either list would show the wrong colour.
    const std::vector<std::string> classes = {"green", "blue", "red", "black"};
    for (size_t i = 0; i < classes.size(); ++i) {
        const std::string& cls = classes[i];
        // A class matches through the stake level or through the user's own colour. With
        // useTypeForColor false, colour "green" and level RANKEADAPRO_5, both green and red match;
        // red comes later, so a board table in landscape shows frame 5 and then ends on frame 7.
        if (stakeColour(k) != cls && c != cls) continue;
        if (traits.boardFelt)
            showFeltFrame(table_.table, std::to_string(static_cast<int>(i) + (land ? 5 : 9)));
        else if (newTable)
            showFeltFrame(newFelt, newFrame(cls));
        else if (traits.feltFramesByColour)
            showFeltFrame(table_.table, c);
        else
            showFeltFrame(table_.table, table_.getTableFrameName(y, c));
    }
    // Comes after the classes so that a game's own green replaces the common green frame. A
    // greenFeltFrame of "solitaire_green" would give "solitaire_green_landscape" or
    // "solitaire_green_portrait".
    if (const std::string& own = traits.greenFeltFrame; !own.empty() && c == "green" && y == "classico")
        showFeltFrame(table_.table, own + (land ? "_landscape" : "_portrait"));
    if (Entry::getEnviroment() != "prod") table_.drawVersionAndSeed();
}

// Builds the label that showFeltFrame looks up, so each suffix must match the art letter for
// letter; an unmatched label changes nothing on screen. In portrait, "cassino" with "Blue" gives
// "blue_portrait_new" and "fun" with "red" gives "red_pattern_port". An unknown type falls back to
// the classic green.
std::string TableLooks::getTableFrameName(const std::string& type, const std::string& color) const {
    const std::string c = color.empty() ? "green" : TableText::lowerKey(color);
    const std::string y = type.empty() ? "classico" : TableText::lowerKey(type);
    const bool land = Screen::isLandscape();
    if (y == "classico") {
        if (const std::string& own = table_.gameTraits().greenFeltFrame; !own.empty() && c == "green")
            return own + (land ? "_landscape" : "_portrait");
        return c + (land ? "_landscape" : "_portrait");
    }
    if (y == "cassino") return c + (land ? "_new" : "_portrait_new");
    if (y == "fun") return c + (land ? "_pattern" : "_pattern_port");
    // These felts have a single look for each orientation, so the colour is ignored.
    if (y == "halloween" || y == "christmas1" || y == "christmas2" || y == "carnaval2026")
        return y + (land ? "_landscape" : "_portrait");
    return land ? "green_landscape" : "green_portrait";
}

// ================================================================ version and seed line

namespace {

// The running entry's version is preferred; the static one is used when there is no entry or its
// version is empty.
std::string versionLine(const std::string& roomType) {
    auto* entry = Entry::getInstance();
    const std::string version =
        entry && !entry->appVersion.empty() ? entry->appVersion : Entry::getAppVersion();
    return "v " + version + " - " + roomType;
}

}  // namespace

void TableLooks::drawVersionAndSeed() {
    // The old line is taken off first, since setTableType may draw it again on each repaint and
    // the lines would otherwise pile up.
    if (versionTxt && versionTxt->parent()) versionTxt->parent()->removeChild(versionTxt.get());
    versionTxt = ClipArt::text("versionTxt", versionLine(table_.roomType), 16, 0xFFFFFF);
    versionTxt->setMouseEnabled(false);
    versionTxt->setX(28);
    const bool lowerLine = !Screen::isLandscape() && table_.gameTraits().versionLineLowInPortrait;
    versionTxt->setY(lowerLine ? 150 : 20);
    if (table_.gameScreen) table_.gameScreen->addChild(versionTxt);
    // The new text holds only version and room type, so a seed set earlier is put back through the
    // table's hook.
    if (!seedText.empty()) table_.setSeedText(seedText);
}

void TableLooks::setSeedText(const std::string& seed) {
    // Kept even when no text line exists yet, so that drawVersionAndSeed can show it later. An
    // empty seed removes the seed part from the line.
    seedText = seed;
    if (versionTxt)
        versionTxt->setText(versionLine(table_.roomType) + (seed.empty() ? "" : " - Seed: " + seed));
}

// ================================================================ advert strip

bool TableLooks::hasAds() const {
    auto user = DIVUUser::getInstance();
    // A missing user counts as one with adverts. TableClips::playArea makes the same test when it
    // sizes the portrait felt, so the two must change together or the felt and the strip will
    // disagree about the space.
    return !user || !user->passportUser();
}

void TableLooks::showBannerAd() {
    if (!table_.hasAds() || Screen::isLandscape() || !table_.adsEnabled || !table_.gameScreen) return;
    // The waiting overlay shows its own adverts.
    if (table_.bots().matchmakingScreen) return;
    const int maxH = Screen::getMaxH();
    const double playArea = table_.gameTraits().bannerPlayArea;
    // The free height in table units. With a play area of 1137, a maxH of 1280 and "portrait_ads",
    // it is 90 + 1280 - 1137 = 233; at a scaleY of 0.5 the strip is then 116 pixels high.
    double h = (table_.getOrientationString() == "portrait_ads" ? 90 : 0) + maxH - playArea;
    const double scaleY = table_.gameScreen->scaleY() > 0 ? table_.gameScreen->scaleY() : 1;
    const int stageNow = Entry::getStageHeight();
    // A stage shorter than its initial height takes the lost pixels from the strip, converted to
    // table units: 50 pixels at a scale of 0.5 cost 100 units.
    if (stageNow < StageMetrics::initH) h -= std::trunc((StageMetrics::initH - stageNow) / scaleY);
    // Also catches a negative height. Leaving here, before the placeholder is hidden, keeps
    // "default_ad" as it was.
    if (h < 40) return;
    const int px = static_cast<int>(h * scaleY);
    const int longSide = Entry::getStageHeight(), shortSide = Entry::getStageWidth();
    // Full width, along the bottom edge, in stage pixels: on a stage 1280 high, a strip of 116
    // starts at y 1164.
    const AdvertsExtension::Rect strip{0, static_cast<double>(longSide - px), static_cast<double>(shortSide),
                                       static_cast<double>(px)};
    if (auto placeholder = table_.getObj("default_ad")) placeholder->setVisible(false);
    auto& ads = ExtensionManager::getAds();
    const std::string scale = pf::Value(scaleY).toText();
    // The native advert is tried first and accepts a maxH of exactly 1280. The custom size needs
    // more than 1280 and a strip above 90 pixels, so a screen of exactly 1280 without native
    // adverts gets the small banner.
    if (RemoteConfigFirebase::isConfEnabled("USE_GAME_NATIVE_AD", false) && ads.isNativeAdSupported(true) &&
        maxH >= 1280) {
        DIVUSharedController::log("showBannerAd native " + std::to_string(px) + " scale: " + scale);
        ads.showNativeAd(strip);
    } else if (px > 90 && maxH > 1280 &&
               RemoteConfigFirebase::isConfEnabled("USE_CUSTOM_GAME_AD_SIZE", true)) {
        DIVUSharedController::log("showBannerAd customSize " + std::to_string(px) + " scale: " + scale);
        ads.showAd(strip);
    } else {
        DIVUSharedController::log("show small game banner");
        ads.showAd();
    }
}

// ================================================================ fitting

void TableLooks::scaleGameScreen() {
    if (!table_.gameScreen) return;
    Screen::scaleObj(table_.gameScreen);
    // The GUI layer does not take its fit from the table clip, so scale and position are copied
    // across to keep the two aligned. This must follow scaleObj, which sets the values being
    // copied.
    table_.guiLayer->setScaleX(table_.gameScreen->scaleX());
    table_.guiLayer->setScaleY(table_.gameScreen->scaleY());
    table_.guiLayer->setX(table_.gameScreen->x());
    table_.guiLayer->setY(table_.gameScreen->y());
    GameMenu::scaleX = table_.gameScreen->scaleX();
    GameMenu::scaleY = table_.gameScreen->scaleY();
    if (table_.menuModern && table_.menuModern->gameRulesScreen) table_.menuModern->gameRulesScreen->scale();
}

bool TableLooks::needsUltraWideAdjust() const {
    return !Screen::isLandscape() && !table_.hasAds() && Screen::getMaxH() > Screen::getBaseH();
}

void TableLooks::ultraWidePortraitAdjustChildY() {
    if (!table_.gameScreen || !table_.needsUltraWideAdjust()) return;
    // 1137 is the height of the standard portrait table. With a maxH of 1516 the ratio is 4/3, so
    // a child at y 300 moves to 400. The present y is multiplied, so a second call on the same
    // children would move them again.
    const double ratio = Screen::getMaxH() / 1137.0;
    for (const auto& child : table_.gameScreen->children()) {
        if (child->y() < 0 || child->name() == "table_big" || child->name() == "table_big_new") continue;
        child->setY(child->y() * ratio);
    }
    // Recorded after the move, so that the stored position is the adjusted one.
    if (const auto& felt = table_.table) table_.tableInitPosition = {felt->x(), felt->y()};
}

// ================================================================ orientation icon

void TableLooks::showOrientationChangeIcon() {
    if (Screen::co && Screen::co->parent()) return;
    if (!table_.gameTraits().offersOrientationIcon || !Entry::isOriantationChangeEnabled(table_.gameType))
        return;
    // The icon is built and given its click listener once; later calls reuse it and only run the
    // fade again. If the library yields no movie clip, the member stays null and the next call
    // tries again.
    if (!orientationIcon) {
        orientationIcon =
            std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create("OrientationIcon"));
        if (!orientationIcon) return;
        orientationIcon->setName("orientationIcon");
        // At the top, left of the emoji button.
        const double emojiX =
            table_.chat().emojiIcon ? table_.chat().emojiIcon->x() : Screen::getBaseW() - 250;
        orientationIcon->setX(emojiX - 60);
        orientationIcon->setY(44);
        orientationIcon->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event& e) { table_.changeGameOrientation(&e); },
            table_.owner());
    }
    // Ends the fades of an earlier call, whose delayed fade-out would otherwise hide the icon in
    // the middle of its new showing.
    pf::Tween::killTweensOf(*orientationIcon);
    table_.guiLayer->addChild(orientationIcon);
    orientationIcon->setVisible(true);
    orientationIcon->setAlpha(0);
    // The callback holds its own shared pointer, so the clip stays alive until the fade ends even
    // if the member is reset.
    auto icon = orientationIcon;
    pf::Tween::to(*orientationIcon, 0.3, {{"alpha", 1}}, {.owner = table_.owner()});
    // The delay covers the 0.3 second fade-in plus 5 seconds in full view. Overwrite::None lets
    // this tween wait beside the fade-in on the same property instead of replacing it.
    pf::Tween::to(*orientationIcon, 0.3, {{"alpha", 0}},
                  {.delay = 5.3,
                   .onComplete = [icon] { icon->setVisible(false); },
                   .owner = table_.owner(),
                   .overwrite = pf::Overwrite::None});
}

// ================================================================ swipes

pf::Rectangle TableLooks::getSwipeRect() const {
    return {860, 0, 100, 500};
}

void TableLooks::attachSwipes() {
    // The flag is set only once the table clip exists, so a call made too early can be repeated,
    // while a later one adds no second set of listeners.
    if (swipesAttached_ || !table_.gameScreen) return;
    swipesAttached_ = true;
    // The trackers are shared because the press and release listeners both use them after this
    // method has returned.
    auto tableTrack = std::make_shared<SwipeTracker>();
    auto boardTrack = std::make_shared<SwipeTracker>();
    auto now = [] { return pf::EventLoop::current().now(); };
    // A swipe may end anywhere, so its release is followed on the stage; the table reaches the
    // stage after its build, and the first press on it attaches that listener.
    auto followRelease = [this, tableTrack, boardTrack, now] {
        // The flag is set only after a stage is found, so a press without one leaves the next
        // press to try again.
        if (swipeReleaseFollowed_) return;
        auto* stage = Screen::getStage();
        if (!stage) return;
        swipeReleaseFollowed_ = true;
        stage->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_UP,
            [this, tableTrack, boardTrack, now](pf::MouseEvent& e) {
                // The starting point is handed on, since onSwipeEvent judges a swipe by where it
                // began, not by where it was released.
                const double sx = tableTrack->pressX(), sy = tableTrack->pressY();
                if (int dir = tableTrack->release(e.stageX, e.stageY, now())) onSwipeEvent(dir, sx, sy);
                if (int dir = boardTrack->release(e.stageX, e.stageY, now())) onScoreBoardSwipe(dir);
            },
            table_.owner());
    };
    table_.gameScreen->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN,
        [tableTrack, now, followRelease](pf::MouseEvent& e) {
            tableTrack->press(e.stageX, e.stageY, now());
            followRelease();
        },
        table_.owner());
    // The scoreboard lies on the GUI layer; a table class may set it after its build, so the press
    // is told by where it lands.
    table_.guiLayer->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN,
        [this, boardTrack, now, followRelease](pf::MouseEvent& e) {
            auto* target = dynamic_cast<pf::DisplayObject*>(e.target());
            const auto& board = table_.scoreboard;
            // Accepts a press on the board itself or on anything nested in it. The board is read
            // at press time, so one that is set or replaced later still works.
            if (!board || !target || (target != board.get() && !board->contains(target))) return;
            boardTrack->press(e.stageX, e.stageY, now());
            followRelease();
        },
        table_.owner());
}

void TableLooks::onSwipeEvent(int offsetX, double stageX, double stageY) {
    if (!table_.gameScreen) return;
    // The point in table units, measured from the table clip's left edge.
    const double sx = table_.gameScreen->scaleX() > 0 ? table_.gameScreen->scaleX() : 1;
    const double sy = table_.gameScreen->scaleY() > 0 ? table_.gameScreen->scaleY() : 1;
    // With a scale of 0.5 and the clip at x 20, a press at stage (470, 100) becomes (900, 200),
    // which lies inside the default swipe area.
    const pf::Point p{(stageX - table_.gameScreen->x()) / sx, stageY / sy};
    if (!table_.getSwipeRect().contains(p.x, p.y)) return;
    // The chat panel of the table clip; the menu's set-up moves it to the GUI layer, and a table may
    // lift it onto one of that layer's own layers (over an end-of-hand sheet).
    auto onGui = [this] {
        if (table_.guiLayer->getChildByName("chat")) return true;
        for (const auto& layer : table_.guiLayer->children())
            if (auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(layer); c && c->getChildByName("chat"))
                return true;
        return false;
    };
    if (!table_.getObj("chat") && !onGui()) return;
    auto& chat = GameMenuSeams::hooks();
    const bool open = chat.chatOpen(table_);
    // A swipe to the right closes an open chat on any table, while opening by a swipe to the left
    // also needs the game's swipeOpensChat. A swipe that asks for the present state does nothing.
    if (offsetX == 1 && open) {
        chat.closeChat(table_);
    } else if (offsetX == -1 && !open && table_.gameTraits().swipeOpensChat) {
        table_.openChat();
    }
}

void TableLooks::onScoreBoardSwipe(int offsetX) {
    const auto& board = table_.scoreboard;
    if (!board) return;
    if (offsetX == 1)
        board->closeScoreboard();
    else if (offsetX == -1)
        board->openScoreBoard();
    // The board's own reaction comes last and decides where it ends.
    board->onSwipe(offsetX);
}

void TableLooks::clearScoreboard() {
    const auto& board = table_.scoreboard;
    if (!board) return;
    board->southPlayer.clear();
    board->northPlayer.clear();
    board->westPlayer.clear();
    board->eastPlayer.clear();
}

// ================================================================ extra animations

bool TableLooks::getExtraAnimation() {
    auto& store = Register::getInstance();
    // A stored choice wins even when it is false, so a fast device does not override a user who
    // turned the animations off. A stored null counts as no choice.
    if (store.hasKey("extraAnimation") && !store.getValue("extraAnimation").isNullish())
        return store.getBoolean("extraAnimation");
    // At 60 frames per second or more the remote switch is not consulted; at 30 it decides, and it
    // defaults to off.
    if (Entry::getFps() >= 60) return true;
    return RemoteConfigFirebase::isConfEnabled("EXTRA_ANIMATION_ENABLED", false);
}

}  // namespace zt
