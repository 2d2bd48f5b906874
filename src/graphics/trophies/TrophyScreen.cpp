/*
 * Shows the user's trophies as pages of pictures with descriptions, filtered by kind. Opening the
 * screen or choosing a filter sends a request; the answer becomes trophies_, their pictures are
 * fetched, and only then is the first page built inside a draggable panel, with a page bar if one
 * page is not enough. Three owners separate the lifetimes: owner_ for listeners and delays of one
 * opening, requestOwner_ for the current request and its pictures, slideOwner_ for page tweens.
 * Cancelling an owner is how late callbacks are kept from touching a newer state.
 */
#include "graphics/trophies/TrophyScreen.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/component/DragableObject.h"
#include "graphics/lobby/SessionsBar.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/trophies/TrophyClips.h"
#include "graphics/trophies/TrophyFilter.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The list is drawn without a colour of its own behind its rows.
constexpr int64_t kListBackground = -1;

Logger& trophyLog() {
    static Logger& log = Logger::getLogger("TrophyScreen");
    return log;
}

// No user at all counts as false, so the adverts are then handled as for a user without a
// passport.
bool vip() {
    auto u = DIVUUser::getInstance();
    return u && u->passportUser();
}

// A null parent gives a null child, so lookups can be nested, as in wireFilter, with one check at
// the end.
pf::MovieClipPtr child(const pf::MovieClipPtr& c, const char* name) {
    return c ? c->getChild<pf::MovieClip>(name) : nullptr;
}

void setLabel(const pf::MovieClipPtr& option, const std::string& text) {
    if (auto t = option ? option->getChild<pf::TextField>("text") : nullptr) t->setText(text);
}

}  // namespace

TrophyScreen::TrophyScreen() {
    setName("TrophyScreen");
}

TrophyScreen::~TrophyScreen() = default;

pf::MovieClipPtr TrophyScreen::trophy() const {
    return background ? background->getChild<pf::MovieClip>("trophy") : nullptr;
}

void TrophyScreen::init() {
    Screen::init();
    // The clip is made once and used again by later calls. Without it init stops before open,
    // which uses background unchecked; reinit has its own test for the same reason.
    if (!background) {
        background = pf::ClipLibrary::createAs<pf::MovieClip>("TrophyScreen");
        if (!background) {
            trophyLog().error("The trophy screen has no clip");
            return;
        }
        addChild(background);
    }
    open();
}

void TrophyScreen::reinit() {
    if (!background) return;
    open();
    scaleObj(this);
}

void TrophyScreen::open() {
    // Comes first because this method wires the filter and the back button anew each time;
    // listeners left from the previous opening would answer a tap twice. It also stops a pending
    // empty animation.
    owner_.cancelAll();
    // The page shown and its bar stay under the spinner until the answer replaces them.
    background->gotoAndStop(isLandscape() ? "land" : "port");
    // Adverts are switched off while the screen is open; goBack switches them on again under the
    // same condition.
    if (!vip()) {
        ExtensionManager::getAds().setGlobalBannerEnabled(false);
        ExtensionManager::getAds().destroyAd();
    }
    auto t = trophy();
    if (!t) return;
    if (auto none = t->getChild<pf::TextField>("noMsgText")) {
        none->setText(ResourceBundle::get("trophyNoTrophies"));
        // Hidden until an answer turns out to hold no trophies.
        none->setVisible(false);
    }
    if (auto empty = child(t, "emptyAnimation")) empty->setVisible(false);
    wireFilter();
    menuTap(child(t, "top") ? child(t, "top")->getChildByName("back") : nullptr, owner_,
            [this] { onBack(); });
    scaleObj(this);
    // Matches the filter box, which wireFilter has just set back to showing "all".
    request("All");
}

void TrophyScreen::request(const std::string& word) {
    showSimpleLoading();
    // Makes the previous request's answer and picture callback void. If the user picks ranking and
    // then tournament before the first answer arrives, only the tournament answer is drawn.
    requestOwner_.cancelAll();
    auto* shared = DIVUSharedController::getInstance();
    if (!shared) return;
    // Taken after the cancel, so it belongs to this request and dies with the next one.
    pf::OwnerRef alive = requestOwner_.ref();
    // Held weakly, so a pending answer neither keeps a closed screen alive nor reaches one that is
    // gone.
    std::weak_ptr<Screen> weak = self();
    shared->propagateMethodCallback("MobileLoginHandler.requestMyTrophies",
                                    [weak, alive](const pf::Value& answer) {
                                        if (!alive.alive()) return;
                                        if (auto me = std::static_pointer_cast<TrophyScreen>(weak.lock()))
                                            me->onGotTrophies(answer);
                                    },
                                    {pf::Value(word)});
}

void TrophyScreen::wireFilter() {
    TrophyFilter::wire(child(child(trophy(), "top"), "combobox"), owner_, [this](const std::string& word) {
        // The old kind's page goes at once, whereas open leaves it under the spinner; this also
        // ends any slide still running.
        clearPage();
        request(word);
    });
}

// The message appears at once, the animation 0.1 seconds later and the sound 0.1 seconds after
// that. The delays belong to owner_, so opening the screen again drops those still waiting.
void TrophyScreen::showEmpty() {
    auto t = trophy();
    if (auto none = t ? t->getChildByName("noMsgText") : nullptr) none->setVisible(true);
    std::weak_ptr<Screen> weak = self();
    owner_.delayedCall(0.1, [weak] {
        auto me = std::static_pointer_cast<TrophyScreen>(weak.lock());
        auto empty = me ? child(me->trophy(), "emptyAnimation") : nullptr;
        if (!empty) return;
        empty->setVisible(true);
        if (auto b = empty->getChild<pf::MovieClip>("tournamentButton"))
            setLabel(b, ResourceBundle::get("trophyGoToTournaments"));
        // The button gets its feedback and tap only in the player's callback, not when the
        // animation first appears. The parts are looked up again there, since the screen may have
        // gone in the meantime.
        AnimationPlayer::play(empty, 2, -1, 30, false, -1, [weak] {
            auto s = std::static_pointer_cast<TrophyScreen>(weak.lock());
            auto e = s ? child(s->trophy(), "emptyAnimation") : nullptr;
            if (!e) return;
            auto button = e->getChildByName("tournamentButton");
            addButtonFeedback(button.get());
            menuTap(button, s->owner_, [weak] {
                auto screen = std::static_pointer_cast<TrophyScreen>(weak.lock());
                if (!screen) return;
                // The tournament list opens only if a game type is selected and the hook supplies
                // a screen; in the other cases the button acts as back.
                const bool chosen =
                    LobbySelection::selectedGameType && !LobbySelection::selectedGameType->empty();
                auto tournaments = chosen ? MenuSeams::hooks().newTournamentChoiceScreen() : nullptr;
                if (tournaments)
                    screen->addScreen(tournaments);
                else
                    screen->onBack();
            });
        });
        me->owner_.delayedCall(0.1, [] {
            // Asked when the sound is due, so a setting changed during the delay is respected.
            if (SoundMananger::isEnabled())
                AudiosDownloader::getIntance().playSound(GameSoundsFiles::EMPTY_SFX);
        });
    });
}

// Turns the answer into trophies_ and starts the picture fetch. An answer that is not a list also
// ends as the empty case, but leaves the current page and its bar in place.
void TrophyScreen::onGotTrophies(const pf::Value& answer) {
    trophies_.clear();
    if (answer.isList())
        for (const auto& item : *answer.list()) {
            // One malformed entry is logged and skipped, and the rest of the list is still shown.
            // Entries need a picture and a text; further values are ignored.
            if (!item.isList() || item.list()->size() < 2) {
                trophyLog().warn("A trophy that is not a picture and a text: {}", item.toText());
                continue;
            }
            trophies_.push_back({(*item.list())[0].toText(), (*item.list())[1].toText()});
        }
    if (trophies_.empty()) {
        // There are no pictures to wait for here, so the spinner goes now; otherwise
        // onPicturesLoaded removes it.
        removeSimpleLoading();
        showEmpty();
        // An empty list replaces the page shown with none and starts again at page 1, without the page
        // bar of an earlier list.
        if (answer.isList()) {
            clearPage();
            page_ = 1;
            if (bar_ && bar_->parent()) bar_->parent()->removeChild(bar_.get());
        }
        return;
    }
    auto t = trophy();
    if (!t) return;
    const bool land = isLandscape();
    const double h = land ? 200 : (isPortraitUltraWide() ? 900 : 700);
    // Must precede the new panel: clearPage also resets drag_, so called later it would destroy
    // the panel just made.
    clearPage();
    // The two handlers switch the mouse on and off for everything inside the trophy clip, so its
    // children can be kept from reacting during a drag.
    drag_ = std::make_unique<DragableObject>(
        t, nullptr, nullptr, [t](pf::Event*) { t->setMouseChildren(true); },
        [t](pf::Event*) { t->setMouseChildren(false); }, false, true,
        pf::Rectangle(0, 0, land ? 1137 : 640, h), kListBackground, true);
    page_ = 1;
    if (bar_ && bar_->parent()) bar_->parent()->removeChild(bar_.get());
    std::vector<std::string> addresses;
    // Trophies may share a picture, so each address is listed once in order of first appearance:
    // p, q, p becomes p, q.
    for (const auto& tr : trophies_)
        if (std::find(addresses.begin(), addresses.end(), tr.picture) == addresses.end())
            addresses.push_back(tr.picture);
    std::weak_ptr<Screen> weak = self();
    pf::OwnerRef alive = requestOwner_.ref();
    // The panel and page number are set before this call, because with all pictures cached the
    // callback runs inside it. The final true asks for the first failure to be reported without
    // waiting for the rest.
    pictures_.fetch(
        addresses,
        [weak, alive](bool all) {
            if (!alive.alive()) return;
            if (auto me = std::static_pointer_cast<TrophyScreen>(weak.lock())) me->onPicturesLoaded(all);
        },
        true);
}

void TrophyScreen::onPicturesLoaded(bool allArrived) {
    removeSimpleLoading();
    // One missing picture is enough to show the error in place of the page; the panel stays empty.
    if (!allArrived) {
        showOverlay(ResourceBundle::get("trophyError"), true);
        return;
    }
    auto t = trophy();
    if (!t || !drag_) return;
    if (auto none = t->getChildByName("noMsgText")) none->setVisible(false);
    if (auto empty = t->getChildByName("emptyAnimation")) empty->setVisible(false);
    pageClip_ = buildPage(page_);
    drag_->_container->addChild(pageClip_);
    if (trophies_.size() > PER_PAGE) {
        bar_ = std::make_shared<SessionsBar>();
        bar_->gotoAndStop(isLandscape() ? 3 : 1);
        // Rounds up: exactly PER_PAGE trophies fill one page, and one more makes two.
        bar_->setMaxSessions(static_cast<int>((trophies_.size() + PER_PAGE - 1) / PER_PAGE));
        std::weak_ptr<Screen> weak = self();
        // The screen holds the bar, so a strong pointer in the listener would make a cycle that
        // keeps both alive.
        bar_->listener = [weak](int page, int previous) {
            if (auto me = std::static_pointer_cast<TrophyScreen>(weak.lock()))
                me->changeSession(page, previous);
        };
        bar_->changeSessionSelection(page_);
        bar_->setY(getMaxH() - 90);
        background->addChild(bar_);
    }
    // Adding a child that is already there moves it to the front, which puts the header and its
    // drop-down over the new page.
    if (auto top = t->getChildByName("top")) t->addChild(top);
}

// Builds the page without attaching it; the caller places it in the panel or on the sliding layer.
// Pages count from 1, so page 1 starts at index 0, and the last page may be short.
std::shared_ptr<pf::Sprite> TrophyScreen::buildPage(int page) const {
    auto clip = std::make_shared<pf::Sprite>();
    const bool land = isLandscape();
    // The page starts under the header drawn at the top of the clip here.
    clip->setY(TrophyClips::headerHeight(land));
    const int columns = land ? 3 : 2;
    const double cw = land ? 350 : 300, ch = land ? 315 : 305;
    const size_t from = PER_PAGE * static_cast<size_t>(page - 1);
    const size_t to = std::min(trophies_.size(), from + PER_PAGE);
    for (size_t i = from; i < to; ++i) {
        const size_t cell = i - from;
        // Cells fill row by row. Cell 4 lands at x 350, y 315 in landscape (column 1, row 1) and
        // at x 0, y 610 in portrait (column 0, row 2).
        const double x = cw * static_cast<double>(cell % columns),
                     y = ch * static_cast<double>(cell / columns);
        const auto& tr = trophies_[i];
        pf::DisplayObjectPtr picture;
        // Cached bytes become a bitmap, and an address without bytes gets an image that loads
        // itself. Bytes that cannot be decoded give no picture, and the text then starts at the
        // top of the cell.
        if (auto bytes = pictures_.bytes(tr.picture)) {
            if (auto data = pf::BitmapData::decode(*bytes))
                picture = std::make_shared<pf::Bitmap>(data, "auto", true);
        } else {
            picture = std::make_shared<AsyncImage>(tr.picture);
        }
        if (picture) {
            picture->setName("picture");
            picture->setX(x);
            picture->setY(y);
            clip->addChild(picture);
        }
        auto text = ClipArt::text("description", tr.description, 16, pf::Palette::TEXT, false, "left",
                                  land ? 335 : 300, 0, true);
        ClipArt::setFont(*text, "Arial");
        text->setAutoSize("left");
        text->setMouseEnabled(false);
        text->setX(x);
        text->setY(y + (picture ? picture->height() : 0));
        clip->addChild(text);
    }
    return clip;
}

std::vector<std::string> TrophyScreen::pageTexts() const {
    std::vector<std::string> out;
    // The cast passes over the pictures, so the result is the shown descriptions in drawing order,
    // empty when no page stands.
    if (!pageClip_) return out;
    for (const auto& c : pageClip_->children())
        if (auto t = std::dynamic_pointer_cast<pf::TextField>(c)) out.push_back(t->text());
    return out;
}

void TrophyScreen::changeSession(int page, int previousPage) {
    (void)previousPage;
    // A pick of the page already shown is ignored, as is any pick while no panel exists.
    if (page == page_ || !drag_) return;
    auto t = trophy();
    if (!t) return;
    const bool later = page > page_;
    auto leaving = pageClip_;
    // Stops dragging for the length of the slide, so the scroll offset read next still holds when
    // the arriving page goes back into the panel.
    drag_->enabled = false;
    // The pages slide on the screen's own clip, outside the panel's mask; the header stays on top.
    const double scrolled = drag_->_container->y();
    auto header = t->getChildByName("top");
    // Moves a page from panel to screen coordinates without a visible jump: with the panel
    // scrolled to -120, a page at y 90 goes to -30. A new page has no parent yet and is shifted
    // the same way to line up with the one leaving.
    auto slideIn = [&](const std::shared_ptr<pf::Sprite>& clip) {
        // A page still sliding from an earlier pick already stands on the screen's clip.
        if (!clip->parent() || clip->parent() == drag_->_container.get()) clip->setY(clip->y() + scrolled);
        if (header)
            t->addChildAt(clip, t->getChildIndex(header.get()));
        else
            t->addChild(clip);
    };
    if (leaving) slideIn(leaving);
    if (leaving) {
        std::erase_if(leaving_, [](const std::weak_ptr<pf::Sprite>& w) { return w.expired(); });
        // Remembered so that clearPage can take the page off in mid-slide, when the cancelled
        // tween no longer does it.
        leaving_.push_back(leaving);
        pf::Tween::to(*leaving, 1.0, {{"x", later ? -1000.0 : 1000.0}},
                      {.onComplete =
                           [leaving] {
                               if (leaving->parent()) leaving->parent()->removeChild(leaving.get());
                           },
                       .owner = slideOwner_.ref()});
    }
    // Set before the slide ends, so another pick during it is compared with the page now arriving.
    page_ = page;
    pageClip_ = buildPage(page);
    // A later page comes in from the right while the old one leaves to the left; an earlier page
    // does the reverse.
    pageClip_->setX(later ? 1000 : -1000);
    slideIn(pageClip_);
    std::weak_ptr<Screen> weak = self();
    std::weak_ptr<pf::Sprite> arriving = pageClip_;
    pf::Tween::to(*pageClip_, 1.0, {{"x", 0.0}},
                  {.onComplete =
                       [weak, arriving, scrolled] {
                           auto me = std::static_pointer_cast<TrophyScreen>(weak.lock());
                           auto clip = arriving.lock();
                           // Only the newest page returns to the panel. If page 3 is picked while
                           // page 2 is still sliding in, page 2 is no longer pageClip_, so it
                           // neither enters the panel nor turns dragging back on.
                           if (!me || !me->drag_ || !clip || clip != me->pageClip_) return;
                           // Undoes the shift made in slideIn: -30 less -120 is 90 again, now
                           // relative to the scrolled panel.
                           clip->setY(clip->y() - scrolled);
                           me->drag_->_container->addChild(clip);
                           me->drag_->enabled = true;
                       },
                   .owner = slideOwner_.ref()});
}

void TrophyScreen::clearPage() {
    // Tweens stop first, so no completion can put a page back during the clean-up. The pages that
    // were leaving then have to be removed by hand below.
    slideOwner_.cancelAll();
    for (const auto& w : leaving_)
        if (auto clip = w.lock(); clip && clip->parent()) clip->parent()->removeChild(clip.get());
    leaving_.clear();
    if (pageClip_ && pageClip_->parent()) pageClip_->parent()->removeChild(pageClip_.get());
    pageClip_.reset();
    // The drag is ended before its object is destroyed. Code that wants a panel after this must
    // make a new one, as onGotTrophies does.
    if (drag_) drag_->clearDrag();
    drag_.reset();
}

void TrophyScreen::onBack() {
    // Holds the screen until the method returns, since close may let go of the last other
    // reference and a member is read after it.
    auto keep = self();
    close();
    if (isFromTournamentButton) return;
    // Asked for after close, so the profile menu opens on whichever screen is active then, if it
    // has a top menu.
    if (Screen* a = activeScreen())
        if (auto top = a->getTopMenu()) top->openMenuPerfil(false);
}

// Turns the adverts that open switched off back on, then leaves the way the back button does.
void TrophyScreen::goBack() {
    if (!vip()) {
        ExtensionManager::getAds().setGlobalBannerEnabled(true);
        ExtensionManager::getAds().showAd();
    }
    onBack();
}

}  // namespace zt
