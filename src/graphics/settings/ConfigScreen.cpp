/*
 * Builds the settings list and handles its taps. The constructor fixes the rows and their clip
 * symbol from the screen that is active at that moment; init creates the background once and has
 * build lay out the panel, the buttons and one clip per row, after which setRowsFromStore sets
 * each clip to the stored state. A tap goes through onRow to a switch, an orientation change or
 * the language list. Frame 1 of a switch clip means on and frame 2 off, and flipSwitch takes the
 * current state from that frame. Closing either leads back to the menu the list came from or
 * closes the menus too.
 */
#include "graphics/settings/ConfigScreen.h"

#include "extension/AnalyticsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/component/BingoVoiceTable.h"
#include "graphics/component/ComboBox.h"
#include "graphics/component/DragableObject.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/settings/ConfigClips.h"
#include "graphics/settings/ConfigEffects.h"
#include "graphics/settings/ConfigLanguage.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace {

// The list's own colour behind its rows, which also lets a mouse wheel scroll it on a desktop.
constexpr int64_t kListBackground = 0xF2F5FA;

Logger& configLog() {
    static Logger& log = Logger::getLogger("ConfigScreen");
    return log;
}

// A null parent gives null, so lookups can be chained, as with topo and its icon, and only the
// last result needs a check.
pf::MovieClipPtr childClip(const pf::MovieClipPtr& parent, const char* name) {
    return parent ? parent->getChild<pf::MovieClip>(name) : nullptr;
}

void show(const pf::MovieClipPtr& parent, const char* name, bool visible) {
    if (auto c = parent ? parent->getChildByName(name) : nullptr) c->setVisible(visible);
}

}  // namespace

ConfigScreen::ConfigScreen(std::string gameType) : gameType_(std::move(gameType)) {
    setName("ConfigScreen");
    // The rows are decided once, against the screen that opens the list.
    Screen* opener = activeScreen();
    // The opener is whatever screen is active during construction, so the settings must be created
    // before they become the active screen themselves.
    atTable_ = opener && opener->isGameTable();
    context_.gameType = gameType_;
    context_.userRecord = DIVUUser::getInstance() != nullptr;
    context_.openerIsTable = atTable_;
    Screen* parentOfOpener = opener ? opener->parentScreen() : nullptr;
    context_.openerParentIsTable = parentOfOpener && parentOfOpener->isGameTable();
    // Stays false away from a table; rowsFor reads it only when the opener is a table.
    context_.tableMayRotate = atTable_ && Entry::isOriantationChangeEnabled(gameType_);
    context_.edition = AppShell::getAppGameType();
    // Held weakly, so open settings do not keep the hall alive. In portrait it stays empty and the
    // sound switch leaves the hall's mark and music alone.
    if (opener && isLandscape() && dynamic_cast<BingoVoiceTable*>(opener))
        bingoHall_ = opener->weak_from_this();
    rows_ = ConfigRows::rowsFor(context_);
    // At a table only an upright one that may rotate takes "configItemIngamePort"; an upright
    // table that may not rotate still gets "configItemIngameLand". Elsewhere the symbol follows
    // the orientation alone.
    if (atTable_)
        rowSymbol_ =
            context_.tableMayRotate && !isLandscape() ? "configItemIngamePort" : "configItemIngameLand";
    else
        rowSymbol_ = isLandscape() ? "configItemLand" : "configItemIngamePort";
}

ConfigScreen::~ConfigScreen() = default;

pf::MovieClipPtr ConfigScreen::panel() const {
    return background ? background->getChild<pf::MovieClip>("configScreen") : nullptr;
}

// Rows and clips are matched by index. Before build has made any clips the second bound ends the
// loop at once, and callers get null.
pf::MovieClipPtr ConfigScreen::rowClip(ConfigRow row) const {
    for (size_t i = 0; i < rows_.size() && i < rowClips_.size(); ++i)
        if (rows_[i] == row) return rowClips_[i];
    return nullptr;
}

void ConfigScreen::init() {
    Screen::init();
    if (!background) {
        background = pf::ClipLibrary::createAs<pf::MovieClip>("ConfigScreen");
        // build uses background without a check, so init has to stop here when the clip cannot be
        // created.
        if (!background) {
            configLog().error("The settings screen has no clip");
            return;
        }
        addChild(background);
    }
    build();
    scaleObj(this);
}

// Can run more than once on the same background: the panel and its buttons are reused, while the
// row clips and the drag container are made anew.
void ConfigScreen::build() {
    // Lets go of what the previous build put on these two owners before new taps are added to the
    // same buttons. effectOwner_ is left out, so a delayed sound change or language check survives
    // a rebuild.
    chromeOwner_.cancelAll();
    rowOwner_.cancelAll();
    const bool land = isLandscape();
    // Upright, both cases use "configIngamePort"; only in landscape do table and lobby differ.
    const std::string frame = atTable_ ? (land ? "configIngameLand" : "configIngamePort")
                                       : (land ? "configLand" : "configIngamePort");
    // The frame is set before panel() looks for its child, because the children of a clip can
    // differ from frame to frame.
    background->gotoAndStop(frame);
    auto p = panel();
    if (!p) return;
    p->gotoAndStop(frame);
    // The handlers hang on the screen's own children and owners, so they hold it weakly; a strong
    // pointer would keep the screen alive through itself.
    std::weak_ptr<Screen> weak = self();
    auto closeFn = [weak] {
        if (auto me = std::static_pointer_cast<ConfigScreen>(weak.lock())) me->onClose();
    };
    menuTap(p->getChildByName("back"), chromeOwner_, closeFn);
    menuTap(p->getChildByName("overlay"), chromeOwner_, closeFn);
    // This button closes the menus as well, while back and overlay return to the configuration
    // menu.
    menuTap(p->getChildByName("closeConfig"), chromeOwner_, [weak] {
        if (auto me = std::static_pointer_cast<ConfigScreen>(weak.lock())) me->onCloseAll();
    });
    // The screen's own feedback ran when its clip came in, before these had their taps.
    for (const char* name : {"closeConfig", "back"}) addFeedback(p->getChildByName(name).get());
    auto topo = childClip(p, "topo");
    if (auto icon = childClip(topo, "icon")) icon->gotoAndStop("config");
    if (auto title = topo ? topo->getChild<pf::TextField>("title") : nullptr)
        title->setText(ResourceBundle::get("txtConfig"));

    auto sc = childClip(p, "sc");
    if (!sc) return;
    rowClips_.clear();
    // One callback turns mouse input for the children off and the other turns it on again; while
    // it is off, no row inside sc can receive a tap.
    drag_ = std::make_unique<DragableObject>(
        sc, nullptr, nullptr, [sc](pf::Event*) { sc->setMouseChildren(true); },
        [sc](pf::Event*) { sc->setMouseChildren(false); }, false, false, std::nullopt, kListBackground, true);
    const double rowH = ConfigClips::rowHeight(rowSymbol_);
    // Rows are stacked by a running offset: with a row height of 100 they sit at 0, 100 and 200,
    // and the spacer after three rows at 300.
    double y = 0;
    for (ConfigRow row : rows_) {
        auto clip = pf::ClipLibrary::createAs<pf::MovieClip>(rowSymbol_);
        if (!clip) continue;
        const auto& facts = ConfigRows::facts(row);
        if (auto icon = childClip(clip, "icon")) icon->gotoAndStop(facts.iconFrame);
        if (auto text = clip->getChild<pf::TextField>("itemText")) {
            const std::string label = ResourceBundle::get(facts.labelKey);
            text->setText(facts.upperLabel ? TableText::upperLabel(label) : label);
            // A long label in some languages takes a smaller size rather than a second, cut line.
            ClipArt::fitToWidth(*text);
        }
        // The three controls share one clip and exactly one is left visible, because isSwitch is
        // false for both orientation rows and for the language row.
        const bool orientationRow = row == ConfigRow::LobbyOrientation || row == ConfigRow::TableOrientation;
        show(clip, "flag", row == ConfigRow::Language);
        show(clip, "orientation", orientationRow);
        show(clip, "itemSwitch", ConfigRows::isSwitch(row));
        menuTap(clip->getChildByName("bg"), rowOwner_, [weak, row] {
            if (auto me = std::static_pointer_cast<ConfigScreen>(weak.lock())) me->onRow(row);
        });
        clip->setY(y);
        y += rowH;
        drag_->_container->addChild(clip);
        rowClips_.push_back(clip);
    }
    // The spacer row closes the list, so the last row can be scrolled clear of the panel's edge.
    if (auto spacer = pf::ClipLibrary::createAs<pf::MovieClip>(rowSymbol_)) {
        for (const char* name : {"icon", "itemText", "itemSwitch", "orientation", "flag", "bg"})
            show(spacer, name, false);
        spacer->setY(y);
        spacer->setMouseEnabled(false);
        spacer->setMouseChildren(false);
        drag_->_container->addChild(spacer);
    }
    // The visible height of the list, not of its content: 400 in landscape, 1386 on an ultra-wide
    // portrait screen, otherwise 200 less than getMaxH(), so 1080 for a value of 1280.
    const double height = land ? 400 : (isPortraitUltraWide() ? 1386 : getMaxH() - 200);
    drag_->setPanelBounds(pf::Rectangle(0, 0, ConfigClips::rowWidth(rowSymbol_), height));
    // Upright the list's foot runs on under the banner: the rows show above it and scroll clear of it.
    drag_->keepClearOfBanner();
    // Has to come last, since it works on the clips collected in rowClips_ above.
    setRowsFromStore();
}

// Only sets frames and the vibration flag; it stores nothing and triggers no effects, so it can be
// repeated at will.
void ConfigScreen::setRowsFromStore() {
    for (size_t i = 0; i < rows_.size() && i < rowClips_.size(); ++i) {
        const ConfigRow row = rows_[i];
        const auto& clip = rowClips_[i];
        if (ConfigRows::isSwitch(row)) {
            if (auto sw = childClip(clip, "itemSwitch")) sw->gotoAndStop(ConfigRows::switchOn(row) ? 1 : 2);
            // Also brings the running app's vibration flag in line with the store, so that it does
            // not depend on the switch being tapped first.
            if (row == ConfigRow::Vibration) vibrationEnabled = ConfigRows::switchOn(row);
        } else if (row == ConfigRow::LobbyOrientation) {
            // Frame 2 stands for landscape and frame 1 for portrait, here and in the table row
            // below. Any stored value other than "landscape" shows as portrait.
            const bool landStored = Register::getInstance().getString("preferredOrientation") == "landscape";
            if (auto o = childClip(clip, "orientation")) o->gotoAndStop(landStored ? 2 : 1);
        } else if (row == ConfigRow::TableOrientation) {
            if (auto o = childClip(clip, "orientation"))
                o->gotoAndStop(Entry::isPortraitGameEnabled() ? 1 : 2);
        } else if (row == ConfigRow::Language) {
            auto flag = childClip(clip, "flag");
            const std::string locale = ResourceBundle::getUserPreferredLocale();
            // A locale without a frame of its own leaves the flag on its current frame.
            if (flag && flag->frameOfLabel(locale) > 0) flag->gotoAndStop(locale);
        }
    }
}

void ConfigScreen::onRow(ConfigRow row) {
    if (ConfigRows::isSwitch(row)) {
        flipSwitch(row);
    } else if (row == ConfigRow::LobbyOrientation) {
        changeLobbyOrientation();
    } else if (row == ConfigRow::TableOrientation) {
        changeTableOrientation();
    } else if (row == ConfigRow::Language) {
        // The list sits on the stage, not inside this screen, so it is remembered here for deInit
        // to close. Its waits go on effectOwner_, which build does not cancel.
        languageList_ = ConfigLanguage::openChooser(self(), effectOwner_);
    }
}

// The new state is the opposite of what the clip shows: on frame 1 the switch is on, so a tap
// gives on = false, moves to frame 2 and, for the sound row, stores soundDisabled = true. Without
// a switch clip nothing is stored or applied.
void ConfigScreen::flipSwitch(ConfigRow row) {
    auto sw = childClip(rowClip(row), "itemSwitch");
    if (!sw) return;
    const bool on = sw->currentFrame() != 1;
    sw->gotoAndStop(on ? 1 : 2);
    // Stored before the effect runs, as ConfigEffects expects.
    ConfigRows::storeSwitch(row, on);
    ConfigEffects::apply(row, on, effectOwner_, bingoHall_);
}

void ConfigScreen::changeLobbyOrientation() {
    if (auto o = childClip(rowClip(ConfigRow::LobbyOrientation), "orientation"))
        o->gotoAndStop(o->currentFrame() == 1 ? 2 : 1);
    // Closing can release the last other reference to this screen, and the method still has work
    // to do afterwards.
    auto keep = self();
    onCloseAll();
    // The settings and the menus are closed before the orientation turns, so changeOri does not
    // run with them still open.
    DesignSpace::setLandscape(!isLandscape());
    if (Entry* entry = Entry::getInstance()) entry->changeOri();
    ExtensionManager::getAnalytics().setFirebaseUserProperty("orientation_app",
                                                             isLandscape() ? "landscape" : "portrait");
}

void ConfigScreen::changeTableOrientation() {
    if (auto o = childClip(rowClip(ConfigRow::TableOrientation), "orientation"))
        o->gotoAndStop(o->currentFrame() == 1 ? 2 : 1);
    // The list stays open. At a table the table beneath is asked, so that its notice (or its own
    // turn) is the table's; elsewhere the list itself stores the choice.
    auto keep = self();
    Screen* target =
        atTable_ && parentScreen() && parentScreen()->isGameTable() ? parentScreen() : activeScreen();
    if (target) target->changeGameOrientation();
    // Reads the setting back after the change was requested, so the reported value is the one in
    // force and not the one the icon shows.
    ExtensionManager::getAnalytics().setFirebaseUserProperty(
        "orientation_game", Entry::isPortraitGameEnabled() ? "portrait" : "landscape");
    // The solitaire table's own lobby is laid out again for the new orientation.
    auto& services = ScreenServices::hooks();
    // The restart needs all of these at once: a solitaire list, a current solitaire table and its
    // lobby on view. The two questions to the services take false as their fallback.
    if (gameType_ == "SOLITAIRE" && ScreenServices::ask(services.currentTableIsSolitaire, false) &&
        ScreenServices::ask(services.solitaireLobbyShown, false))
        if (auto table = std::dynamic_pointer_cast<Screen>(GameFactory::currentGame))
            ScreenHooks::hooks().restartSolitaireMatch(*table);
}

void ConfigScreen::goBack() {
    // An open language list goes with the screen (deInit).
    onClose();
}

void ConfigScreen::deInit() {
    // Left open on the stage, the list would stand unseen under the screen that comes back, its
    // dimmed backdrop still over the foot of the stage.
    if (auto list = std::dynamic_pointer_cast<ComboBox>(languageList_.lock()); list && list->parent())
        list->close();
    languageList_.reset();
    Screen::deInit();
}

void ConfigScreen::closeScreen() {
    // Put straight on the stage by the older top menu, it has no screen beneath to take it off.
    const bool onStageOnly = !parentScreen();
    close();
    if (onStageOnly && parent()) parent()->removeChild(this);
}

void ConfigScreen::onClose() {
    // Keeps the screen alive to the end of the method, since closeScreen may drop the reference
    // that held it.
    auto keep = self();
    closeScreen();
    // Asked after closing, so this is the screen that is active once the settings are gone, and
    // its top menu opens the configuration menu again.
    if (Screen* a = activeScreen())
        if (auto top = std::dynamic_pointer_cast<TopMenu>(a->getTopMenu()))
            top->openMenuConfigurations(false);
}

void ConfigScreen::onCloseAll() {
    auto keep = self();
    // The active screen is asked twice: here for the menus to close while the settings are still
    // open, and after closeScreen for a table with its own menu.
    if (Screen* a = activeScreen())
        if (auto top = a->getTopMenu()) top->closeAllMenus();
    closeScreen();
    if (auto* table = dynamic_cast<GameScreen*>(activeScreen()))
        if (table->menuModern && table->menuModern->open) table->menuModern->openOrCloseMenu();
}

}  // namespace zt
