// The looks chooser over a running table: its panel with two tabs, applying a choice to the table.
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/matchend/cosmetics/CustomItemsSelection.h"
#include "graphics/matchend/cosmetics/CustomItemsSelectionArt.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

constexpr double PANEL_FADE_IN = 8.0 / 30;
constexpr double PANEL_FADE_OUT = 4.0 / 30;

}  // namespace

void CustomItemsSelection::initInGame(const DisplayObjectPtr& /*ref*/, GameScreen& table) {
    inGame = true;
    // No closed box at a table: the cards answer as soon as they show.
    isClosed = false;
    table_ = std::static_pointer_cast<GameScreen>(table.shared_from_this());
    auto root = customItemsSelection;
    const bool land = Screen::isLandscape();
    root->gotoAndStop(land ? "landscape-game" : "portrait-game");
    // The panel in the middle of the design space.
    const Rectangle open = CustomItemsSelectionArt::openPanel(land);
    const double w = land ? 1137 : 640, h = Screen::getMaxH();
    root->setX((w - open.width) / 2 - open.x);
    root->setY((h - open.height) / 2 - open.y);
    auto user = DIVUUser::getInstance();
    hasPassport = user && user->passportUser();
    owned.read();
    setPreConfig();
    for (int i = 0; i < ITEMS; ++i)
        if (auto r = part("item_ref_" + std::to_string(i))) r->setVisible(false);
    if (auto tabs = std::dynamic_pointer_cast<MovieClip>(part("customItem"))) {
        tabs->gotoAndStop("close_start");
        std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
        for (int side : {LEFT, RIGHT})
            if (auto box = childOf(tabs, "item" + std::to_string(side) + "Box")) {
                box->removeEventListeners(MouseEvent::CLICK);
                box->addEventListener(
                    MouseEvent::CLICK,
                    [weak, side](Event&) {
                        if (auto self = weak.lock()) self->changeBoxSelectionInGame(side);
                    },
                    owner_);
            }
    }
    if (auto layer = contents("")) {
        layer->setVisible(true);
        layer->setAlpha(1);
    }
    if (auto close = contents("close_btn")) {
        std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
        close->removeEventListeners(MouseEvent::CLICK);
        close->addEventListener(
            MouseEvent::CLICK,
            [weak](Event&) {
                if (auto self = weak.lock()) self->itemSelectionHideInGame();
            },
            owner_);
        Screen::addFeedback(close.get());
    }
    wireStoreButton();
    // Nobody else keeps the chooser at a table: it goes when its root leaves the stage.
    keepAlive_ = shared_from_this();
    std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
    root->addEventListener(
        Event::REMOVED_FROM_STAGE,
        [weak, raw = root.get()](Event& e) {
            if (e.target() == raw)
                if (auto self = weak.lock()) self->releaseWhenGone();
        },
        owner_);
    root->setAlpha(0);
    Tween::to(*root, PANEL_FADE_IN, {{"alpha", 1}}, {.owner = owner_});
    changeBoxSelectionInGame(LEFT);
    Screen::translateTexts(root.get());
}

void CustomItemsSelection::releaseWhenGone() {
    if (!keepAlive_) return;
    std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
    // Let go after the removal's dispatch has ended, once neither the panel nor a preview it opened
    // (a card tapped while the panel faded) is on the stage: the preview's buttons act through it.
    EventLoop::current().post([weak] {
        auto self = weak.lock();
        if (!self || (self->customItemsSelection && self->customItemsSelection->stage())) return;
        if (self->previewItemDialog && self->previewItemDialog->stage()) return;
        self->keepAlive_.reset();
    });
}

void CustomItemsSelection::showTabs() {
    auto tabs = part("customItem");
    if (!tabs) return;
    const bool cards = !isDomino;
    if (auto t = childOf<TextField>(tabs, "item1Text"))
        t->setText(TableText::upperLabel(ResourceBundle::get(cards ? "cards" : "pieceUpper")));
    if (auto i = childOf<MovieClip>(tabs, "item1Icon")) i->gotoAndStop(cards ? "cards" : "domino");
    if (auto t = childOf<TextField>(tabs, "item2Text"))
        t->setText(TableText::upperLabel(ResourceBundle::get("tables")));
    if (auto i = childOf<MovieClip>(tabs, "item2Icon")) i->gotoAndStop("table");
    for (int side : {LEFT, RIGHT})
        if (auto box = childOf<MovieClip>(tabs, "item" + std::to_string(side) + "Box"))
            box->gotoAndStop(side == openSide ? "selected" : "not");
}

void CustomItemsSelection::changeBoxSelectionInGame(int side) {
    if (!inGame || (side != LEFT && side != RIGHT)) return;
    openSide = side;
    showTabs();
    // The cards on screen go at once; the side is built afresh.
    for (auto& card : itemCards)
        if (card && card->parent()) card->parent()->removeChild(card.get());
    itemCards.clear();
    setCustomItemsPages();
    showCards();
    setArrows();
}

void CustomItemsSelection::itemSelectionHideInGame() {
    auto root = customItemsSelection;
    if (!root || !inGame || closingInGame_) return;
    // The cards keep their taps while the panel fades.
    closingInGame_ = true;
    for (const char* name : {"close_btn", "store_btn"})
        if (auto c = contents(name)) c->removeEventListeners(MouseEvent::CLICK);
    std::weak_ptr<MovieClip> weakRoot = root;
    Tween::to(*root, PANEL_FADE_OUT, {{"alpha", 0}}, {.onComplete = [weakRoot] {
        if (auto r = weakRoot.lock())
            if (r->parent()) r->parent()->removeChild(r.get());
    }});
}

void CustomItemsSelection::onChangeStuffInGame() {
    if (!selectedCard.empty() && !isDomino) CosmeticChoices::setCardType(gameType, selectedCard);
    if (!selectedDomino.empty() && isDomino) CosmeticChoices::setDominoType(gameType, selectedDomino);
    Register::getInstance().save();
    if (auto t = table_.lock()) t->changeCardType(isDomino ? selectedDomino : selectedCard);
}

void CustomItemsSelection::onChangeTableInGame() {
    const std::string felt = selectedTable.empty() ? std::string(tableDefault) : selectedTable;
    const auto dash = felt.find('-');
    const std::string colour = dash == std::string::npos ? std::string("green") : felt.substr(dash + 1);
    auto& store = Register::getInstance();
    store.setValue(CosmeticChoices::key("tableType_", gameType), felt.substr(0, dash));
    store.setValue(CosmeticChoices::key("tableColor_", gameType), colour);
    store.save();
    // The table draws its felt from the stored keys and keeps the felt's name as its type; the stake
    // level stays in its original type, from which a reset felt is worked out.
    if (auto t = table_.lock()) t->setTableType(felt);
}

std::string CustomItemsSelection::defaultTable() const {
    auto t = table_.lock();
    if (!inGame || !t) return tableDefault;
    const std::string level = TableText::upperKey(t->looks().originalTableTypeRankeada);
    if (level == "RANKEADAPRO_3" || level == "RANKEADAPRO_4") return "classico-blue";
    if (level == "RANKEADAPRO_5" || level == "RANKEADAPRO_6") return "classico-red";
    if (level == "RANKEADAPRO_7") return "classico-black";
    return tableDefault;
}

DisplayObjectContainer* CustomItemsSelection::dialogHost() const {
    if (inGame)
        if (auto t = table_.lock()) return t->guiLayer.get();
    return Screen::activeScreen();
}

}  // namespace zt
