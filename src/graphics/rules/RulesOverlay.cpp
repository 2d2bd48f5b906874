/*
 * Fills the variants overlay from a RulesComparison and answers the taps on it. The constructor
 * picks the clip's frame, then initScreenItens connects the taps and draws the first page through
 * initHeadings and initCards. A change of side or page updates solo_ or page_ first and then runs
 * those two again. Both work out their feature index from page_, so they must agree on it or the
 * marks would stand under the wrong headings. A tap on a card's button ends in goToGame, which
 * stores the lobby's selection and starts a game with bots.
 */
#include "graphics/rules/RulesOverlay.h"

#include <algorithm>
#include <cctype>

#include "game/GameType.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/rules/RulesClips.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// A null parent or a missing child is skipped, so a caller may name a part that the present frame
// lacks.
void showPart(const pf::MovieClipPtr& parent, const std::string& name, bool visible) {
    if (auto c = parent ? parent->getChildByName(name) : nullptr) c->setVisible(visible);
}

}  // namespace

RulesOverlay::RulesOverlay(Screen* roomChoiceScreen) : roomChoice_(roomChoiceScreen) {
    setName("RulesOverlay");
    const std::string current = GameType::getCurrentGame().value_or("");
    comparison_ = RulesComparison::of(current);
    solo_ = comparison_.startsSolo;
    landscape_ = Screen::isLandscape();
    clip_ = RulesClips::rulesOverlay();
    addChild(clip_);
    // Five variants or more take the frame with seven places, four or fewer the one with four. The
    // frame is set before initScreenItens because that method looks up its parts in the clip.
    const bool seven = comparison_.side(solo_).size() > 4;
    clip_->gotoAndStop(std::string(landscape_ ? "landscape" : "portrait") +
                       (seven ? "_7_gameTypes" : "_4_gameTypes"));
    initScreenItens();
}

void RulesOverlay::initScreenItens() {
    // Drops the tap handlers held by owner_ before new ones are added, so that running this again
    // does not leave two handlers on one button.
    owner_.cancelAll();
    auto option = part("gameModeOption");
    if (option) {
        option->setVisible(comparison_.hasSideSwitch);
        option->gotoAndStop(landscape_ ? 2 : 3);
        auto solo = option->getChild<pf::MovieClip>("solo");
        auto couples = option->getChild<pf::MovieClip>("couples");
        if (solo) solo->gotoAndStop(solo_ ? "saindo" : "clicou");
        if (couples) couples->gotoAndStop(solo_ ? "clicou" : "saindo");
        if (auto t = option->getChild<pf::TextField>("singleTitle"))
            t->setText(ResourceBundle::get("individual"));
        if (auto t = option->getChild<pf::TextField>("doubleTitle")) t->setText(ResourceBundle::get("duos"));
        for (auto& b : {solo, couples}) menuTap(b, owner_, [this] { changeGameMode(); });
    }
    menuTap(clip_->getChildByName("back"), owner_, [this] { onBack(); });
    if (auto box = part("rulesBox")) {
        // There are only two pages, so either arrow leads to the other one. The handler reads
        // page_ at the time of the tap.
        menuTap(box->getChildByName("next"), owner_, [this] { page_ == 1 ? nextPage() : previousPage(); });
        menuTap(box->getChildByName("previous"), owner_,
                [this] { page_ == 1 ? nextPage() : previousPage(); });
    }
    page_ = 1;
    initHeadings();
    initCards();
    Screen::addButtonFeedback(clip_.get());
}

void RulesOverlay::setHeading(const pf::MovieClipPtr& heading, const std::string& feature) {
    if (!heading) return;
    // The feature's name doubles as the heading's frame label, so a name added to featuresOf needs
    // a frame of that name.
    heading->gotoAndStop(feature);
    showPart(heading, "lightDesc", false);
}

void RulesOverlay::initHeadings() {
    const auto& f = comparison_.features;
    if (landscape_) {
        for (size_t i = 1; i <= 6; ++i) {
            auto h = part("regra" + std::to_string(i));
            if (!h) continue;
            h->setVisible(i <= f.size());
            if (i <= f.size()) setHeading(h, f[i - 1]);
        }
        return;
    }
    auto box = part("rulesBox");
    if (!box) return;
    // Portrait has three heading places for up to six features. On page 2 the first place shows
    // f[3]; with only five features the third place would be index 5 and is hidden.
    const size_t from = page_ == 1 ? 0 : 3;
    for (size_t i = 1; i <= 3; ++i) {
        auto h = box->getChild<pf::MovieClip>("regra" + std::to_string(i));
        if (!h) continue;
        const size_t at = from + i - 1;
        h->setVisible(at < f.size());
        if (at < f.size()) setHeading(h, f[at]);
    }
    for (const char* arrow : {"next", "previous"})
        if (auto a = box->getChild<pf::MovieClip>(arrow)) {
            a->setVisible(f.size() > 3);
            a->gotoAndStop(2);
        }
}

void RulesOverlay::initCards() {
    const auto& games = comparison_.side(solo_);
    const auto& f = comparison_.features;
    // Six marks per card are needed only in landscape with more than three features; portrait
    // pages through them three at a time.
    const bool wide = landscape_ && f.size() > 3;
    // All seven cards are hidden first, so going from a side with five variants to one with two
    // leaves no old cards showing.
    for (size_t i = 1; i <= 7; ++i) showPart(clip_, "gameRules" + std::to_string(i), false);
    for (size_t i = 0; i < games.size() && i < 7; ++i) {
        auto card = part("gameRules" + std::to_string(i + 1));
        if (!card) continue;
        const std::string game = games[i];
        card->setVisible(true);
        card->gotoAndStop(wide ? 2 : 1);
        // Child 0 of the box stays as the measure for the logo's width. Anything above it is a
        // logo from an earlier run and is removed, or logos would pile up with each page or side
        // change.
        if (auto box = card->getChild<pf::MovieClip>("gameLogo")) {
            while (box->numChildren() > 1) box->removeChildAt(box->numChildren() - 1);
            if (auto logo = Screen::getGameLogoMovieClip(game)) {
                const double boxW = box->getChildAt(0)->width();
                if (logo->width() > 0) {
                    const double s = boxW / logo->width();
                    logo->setScaleX(s);
                    logo->setScaleY(s);
                }
                box->addChild(logo);
            }
        }
        // Marks: the page's features (portrait shows three at a time).
        const size_t from = !landscape_ && page_ == 2 ? 3 : 0;
        for (size_t m = 1; m <= 6; ++m) {
            auto check = card->getChild<pf::MovieClip>("check" + std::to_string(m));
            if (!check) continue;
            const size_t at = from + m - 1;
            // A mark needs both a place on the card and a feature behind it: with the two domino
            // features, check3 is hidden.
            const bool shown = m <= (landscape_ ? (wide ? 6 : 3) : 3) && at < f.size();
            check->setVisible(shown);
            if (shown) check->gotoAndStop(RulesComparison::has(game, f[at]) ? 2 : 1);
        }
        // The button's height follows the frame chosen above: 520 - 58 = 462 with six marks, 320 -
        // 58 = 262 with three.
        if (auto go = card->getChild<pf::MovieClip>("goToGameButton")) {
            // The button stands at the foot of the card the frame draws.
            if (landscape_) go->setY(RulesClips::cardHeight(true, wide) - 58);
            if (auto t = go->getChild<pf::TextField>("text")) t->setText(ResourceBundle::get("play"));
            menuTap(go, owner_, [this, game] { goToGame(game); });
        }
    }
}

// page_ is set before the redraw, which reads it; button feedback and translations are then
// applied again to the refilled clip.
void RulesOverlay::nextPage() {
    page_ = 2;
    initHeadings();
    initCards();
    Screen::addButtonFeedback(clip_.get());
    Screen::translateTexts(clip_.get());
}

void RulesOverlay::previousPage() {
    page_ = 1;
    initHeadings();
    initCards();
    Screen::addButtonFeedback(clip_.get());
    Screen::translateTexts(clip_.get());
}

void RulesOverlay::changeGameMode() {
    solo_ = !solo_;
    auto option = part("gameModeOption");
    auto solo = option ? option->getChild<pf::MovieClip>("solo") : nullptr;
    auto couples = option ? option->getChild<pf::MovieClip>("couples") : nullptr;
    if (solo && couples) {
        // solo_ is already flipped here, so the side now chosen is the one coming in.
        auto leaving = solo_ ? couples : solo;
        auto coming = solo_ ? solo : couples;
        AnimationPlayer::play(leaving, std::string("saindo"), std::string("clicou"), 30);
        AnimationPlayer::play(coming, std::string("clicou"), std::string("end"), 30);
    }
    page_ = 1;
    initHeadings();
    initCards();
}

// Over FastGameConfigScreen the overlay stays and a loading display is shown; over another screen,
// or none, the overlay closes itself.
void RulesOverlay::goToGame(const std::string& game) {
    Screen* active = Screen::activeScreen();
    if (active && active->typeName() == "FastGameConfigScreen")
        Screen::showSimpleLoading();
    else
        onBack();
    // The lobby keeps its games by their lower-case keys.
    std::string key = game;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    LobbySelection::selectedGameType = key;
    // Without an active screen only the selection is stored and no game starts.
    if (active) active->playWithBots(false, false, true);
}

void RulesOverlay::onBack() {
    if (parent()) parent()->removeChild(this);
}

}  // namespace zt
