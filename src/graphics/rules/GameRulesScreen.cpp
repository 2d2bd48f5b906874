/*
 * Shows one game's short rules in a panel, refilled at each init, with items that lead on to the
 * complete rules and the tutorial. Init builds the clip once, picks the frame for the orientation,
 * then the panel frame for the number of rules, and only then fills texts and wires taps. Tap
 * handlers hold the screen weakly and do nothing once it is gone. Starting the tutorial closes
 * this screen first, then acts on whatever screen is active.
 */
#include "graphics/rules/GameRulesScreen.h"

#include <algorithm>

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/GameType.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/rules/RulesClips.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableMenuLayout.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& rulesLog() {
    static Logger& log = Logger::getLogger("GameRulesScreen");
    return log;
}

// Null or detached objects are passed over, so callers need not check whether an item was ever
// made or shown.
void removeFrom(const pf::DisplayObjectPtr& o) {
    if (o && o->parent()) o->parent()->removeChild(o.get());
}

/// Line breaks that centre a rule text of one to four lines in its box.
void centreRuleText(pf::TextField& field) {
    // The count is read once, before any text changes, because the added breaks would alter it.
    // One line gets two breaks and so starts on the third row; two lines get one break and move 15
    // down. Other counts than one to four leave the field as it is.
    const int lines = field.numLines();
    if (lines == 1) {
        field.setText("\n\n" + field.text());
    } else if (lines == 2) {
        field.setText("\n" + field.text());
        field.setY(field.y() + 15);
    } else if (lines == 3) {
        field.setText("\n" + field.text());
    } else if (lines == 4) {
        field.setY(field.y() + 15);
    }
}

}  // namespace

GameRulesScreen::GameRulesScreen(const std::string& gameType, bool onGame)
    : gameType_(TableText::upperKey(gameType)), onGame_(onGame) {
    setName("GameRulesScreen");
}

GameRulesScreen::~GameRulesScreen() = default;

// Null until init has built the clip. Each orientation frame has its own configScreen, so a
// pointer taken before a frame change may belong to the other orientation.
pf::MovieClipPtr GameRulesScreen::panel() const {
    return background ? background->getChild<pf::MovieClip>("configScreen") : nullptr;
}

void GameRulesScreen::init() {
    Screen::init();
    // A second init keeps the clip already built, and with it the positions remembered in
    // lightDescY_.
    if (!background) {
        background = pf::ClipLibrary::createAs<pf::MovieClip>("GameRulesScreen");
        if (!background) {
            rulesLog().error("The rules screen has no clip");
            return;
        }
        addChild(background);
    }
    initRules();
    // Over the play-now screen the rules take that screen's scale.
    if (Screen* a = activeScreen(); !a || a->typeName() != "PlayNowOverlay") scaleObj(this);
}

void GameRulesScreen::initRules() {
    const bool land = isLandscape();
    // This comes before panel() is asked, since the frame decides which configScreen is found.
    background->gotoAndStop(land ? "rulesIngameLand" : "rulesIngamePort");
    auto p = panel();
    if (!p) return;
    auto keys = GameType::getGameRules(gameType_);
    // Extra rules are dropped from the end, so the frame name built next never goes past "rules6".
    if (keys.size() > MAX_RULES) keys.resize(MAX_RULES);
    p->gotoAndStop("rules" + std::to_string(keys.size()));
    owner_.cancelAll();
    rules_.clear();
    // The items of an earlier run sit on a panel that outlives it; without this, another init
    // would leave them beneath the new pair.
    removeFrom(completeItem_);
    removeFrom(tutorialItem_);
    std::weak_ptr<Screen> weak = self();
    auto closeFn = [weak] {
        if (auto me = std::static_pointer_cast<GameRulesScreen>(weak.lock())) me->onClose();
    };
    for (const char* name : {"overlay", "closeConfig", "back"})
        menuTap(p->getChildByName(name), owner_, closeFn);
    auto topo = p->getChild<pf::MovieClip>("topo");
    if (auto icon = topo ? topo->getChild<pf::MovieClip>("icon") : nullptr) icon->gotoAndStop("rules");
    if (auto title = topo ? topo->getChild<pf::TextField>("title") : nullptr)
        title->setText(ResourceBundle::get("gameMenuModernGameRules"));
    // A portrait screen taller than the design has a taller backdrop.
    if (auto sc = p->getChild<pf::MovieClip>("sc"); sc && !land && isPortraitUltraWide()) sc->setHeight(1386);

    const auto& noIcons = GameType::noIcons();
    // Matched against the key in upper case that the constructor stored.
    const bool textRules = std::find(noIcons.begin(), noIcons.end(), gameType_) != noIcons.end();
    const double bar = RulesClips::barHeight(land);
    for (size_t i = 0; i < keys.size(); ++i) {
        // The clips are numbered from zero: the first key fills "regra0".
        auto rule = p->getChild<pf::MovieClip>("regra" + std::to_string(i));
        if (!rule) continue;
        rule->gotoAndStop(textRules ? "no_icon" : keys[i]);
        if (auto dark = rule->getChildByName("darkDesc")) dark->setVisible(false);
        if (textRules) {
            if (auto glyph = rule->getChildByName("noIconGlyph")) glyph->setVisible(false);
            if (auto light = rule->getChild<pf::TextField>("lightDesc")) {
                // The panel's clips stay between showings: the text starts again from where it was drawn.
                const double base = lightDescY_.try_emplace(light.get(), light->y()).first->second;
                // Text, then position, then centring: centreRuleText counts the lines of the new
                // text and adds to the y set here. A field drawn at 100 goes to 80, and a text of
                // two lines then brings it to 95.
                light->setText(ResourceBundle::get(keys[i]));
                light->setY(base - 20);
                centreRuleText(*light);
            }
        }
        rules_.push_back(rule);
    }
    // The items stand below the header, lower when the rules take a second row, and higher for the
    // games whose rules are told in words.
    const double gap = keys.size() > 3 ? (land ? 390 : 450) : (land ? 200 : 250);
    // For example, four rules in portrait put the first item 450 below the bar, or 400 when they
    // are told in words.
    addItems(bar + gap - (textRules ? 50 : 0));
    translateTexts(p.get());
}

// Returns null when the clip cannot be made. The y is measured from the top of the panel's
// backdrop, not from the screen.
pf::MovieClipPtr GameRulesScreen::makeItem(const std::string& icon, const std::string& labelKey, double y) {
    const bool land = isLandscape();
    auto item = pf::ClipLibrary::createAs<pf::MovieClip>(land ? "SideMenuItensLand" : "SideMenuItensPort");
    if (!item) return nullptr;
    if (auto i = item->getChild<pf::MovieClip>("icon")) i->gotoAndStop(icon);
    if (auto promo = item->getChildByName("promo")) promo->setVisible(false);
    if (auto text = item->getChild<pf::TextField>("itemText")) {
        text->setText(TableText::upperLabel(ResourceBundle::get(labelKey)));
        // A label that does not fit one line gets the taller box.
        const auto& m = TableMenuLayout::of(land);
        if (text->textHeight() > m.labelLimit) {
            text->setHeight(m.labelBox);
            text->setY(m.labelBoxY);
        }
    }
    auto p = panel();
    auto sc = p ? p->getChild<pf::MovieClip>("sc") : nullptr;
    const double panelX = sc ? sc->x() : 0, panelY = sc ? sc->y() : 0;
    // Half the difference of the two widths centres the item across the panel.
    item->setX(panelX + (RulesClips::panelWidth(land) - TableMenuLayout::of(land).width) / 2);
    item->setY(panelY + y);
    if (p) p->addChild(item);
    return item;
}

void GameRulesScreen::addItems(double y) {
    const bool land = isLandscape();
    std::weak_ptr<Screen> weak = self();
    completeItem_ = makeItem("completeRules", "completeGameRules", y);
    menuTap(completeItem_, owner_, [weak] {
        if (auto me = std::static_pointer_cast<GameRulesScreen>(weak.lock())) me->onRules();
    });
    y += TableMenuLayout::of(land).itemHeight;
    // Cleared even when no tutorial is offered, so that tutorialItem() does not hand out the item
    // of an earlier run.
    tutorialItem_.reset();
    // With no room type selected the tutorial is still offered; only "TORNEIO" rules it out.
    if (GameType::gameHasTutorial(gameType_) && LobbySelection::selectedRoomType.value_or("") != "TORNEIO") {
        tutorialItem_ = makeItem("tutorial", "playTutorial", y);
        menuTap(tutorialItem_, owner_, [weak] {
            if (auto me = std::static_pointer_cast<GameRulesScreen>(weak.lock())) me->openTutorialDialog();
        });
    }
}

void GameRulesScreen::onRules() {
    try {
        BottomBar::openRules();
    } catch (const std::exception& e) {
        rulesLog().error("The rules page did not open: {}", e.what());
    }
}

void GameRulesScreen::openTutorialDialog() {
    // The stored key picks the message. Outside a game and without the key the tutorial starts at
    // once; in a game, or with the key, the player is asked first.
    const bool paid = Register::getInstance().hasKey("tutorial" + gameType_ + "coins");
    if (!onGame_ && !paid) return playTutorial();
    // Removes a dialog still open from an earlier tap, so two never stand on the stage together.
    closeTutorialDialog();
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(isLandscape() ? "tutorial_landscape" : "tutorial_portrait");
    dialog->setText("texto", ResourceBundle::get(paid ? "tutorialMessageNoCoins" : "tutorialMessage"));
    dialog->setText("labelNo", ResourceBundle::get("no"));
    dialog->setText("labelYes", ResourceBundle::get("yes"));
    for (const char* name : {"labelNo", "labelYes"})
        if (auto t = dialog->element<pf::InteractiveObject>(name)) t->setMouseEnabled(false);
    std::weak_ptr<Screen> weak = self();
    for (const char* name : {"back", "close", "overlay"})
        menuTap(dialog->element(name), owner_, [weak] {
            if (auto me = std::static_pointer_cast<GameRulesScreen>(weak.lock())) me->closeTutorialDialog();
        });
    menuTap(dialog->element("confirm"), owner_, [weak] {
        if (auto me = std::static_pointer_cast<GameRulesScreen>(weak.lock())) me->playTutorial();
    });
    tutorialDialog_ = dialog;
    if (auto* stage = getStage()) {
        stage->addChild(dialog);
        scaleObj(dialog.get());
    }
    AnimationPlayer::dialogAnimation(*dialog);
}

void GameRulesScreen::closeTutorialDialog() {
    removeFrom(tutorialDialog_);
    tutorialDialog_.reset();
}

void GameRulesScreen::playTutorial() {
    // onClose takes this screen off its parent, which may drop the last other reference; this one
    // keeps the members usable to the end of the method.
    auto keep = self();
    onClose();
    // Set before the match is started below, since that match is the one meant to read it.
    forceTutorial = true;
    auto& store = Register::getInstance();
    store.setValue("tutorial" + gameType_, pf::Value::null());
    store.save();
    if (Screen* active = activeScreen()) {
        if (active->isGameTable())
            active->restartGame();
        else
            active->playWithBots(false);
    }
    closeTutorialDialog();
}

// Also the path for goBack and playTutorial. The local reference keeps the object alive while it
// is removed from its parent.
void GameRulesScreen::onClose() {
    auto keep = self();
    close();
    removeFrom(keep);
    Screen* active = activeScreen();
    // The banner is asked for only in portrait, over a game table, and when none is visible
    // already.
    if (!isLandscape() && active && active->isGameTable() && !ExtensionManager::getAds().isBannerVisible())
        if (auto* table = dynamic_cast<GameScreen*>(active)) table->showBannerAd();
}

}  // namespace zt
