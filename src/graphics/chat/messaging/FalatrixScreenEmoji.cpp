// The conversation's emoji panel: every emoji on pages of 25, the bought ones
// first; a tap on one the user may use sends it at once.
#include <algorithm>
#include <cmath>

#include "connection/DIVUSharedController.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
#include "graphics/chat/messaging/FalatrixScreenInternal.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "utils/Logger.h"

namespace zt {

namespace fxscreen = detail::falatrixScreen;

namespace {

// One frame per emoji, so ids run from 1 to this count; it is 0 while the movie is not loaded.
int emojiCount() {
    auto library = ExternalMovieClipsLoader::getEmojiMovieClip();
    return library ? library->totalFrames() : 0;
}

// Used both for drawing the lock and for refusing to send, so the two agree. With unlockedEmojis
// at 10, id 10 passes for everyone and id 11 needs the VIP state or a purchase.
bool usable(int id) {
    return id <= ChatInteractions::unlockedEmojis || ChatInteractions::isVip() ||
           ChatInteractions::hasBoughtEmoji(id);
}

pf::MovieClipPtr clipIn(const pf::MovieClipPtr& panel, const std::string& name) {
    if (!panel) return nullptr;
    if (auto c = std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName(name))) return c;
    // The page marks sit in their strip.
    auto pages = std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("pages"));
    return pages ? std::dynamic_pointer_cast<pf::MovieClip>(pages->getChildByName(name)) : nullptr;
}

}  // namespace

bool FalatrixScreen::emojiPanelShown() const {
    return emojiPanel_ && emojiPanel_->parent() && emojiPanel_->visible();
}

// Works as a switch: a call while the panel shows closes it. Otherwise the clip is fetched anew,
// placed, wired and filled; updateEmojiPanel must come last because it needs the order list built
// here.
void FalatrixScreen::openEmojiPanel() {
    if (emojiPanelShown()) {
        hideEmojiPanel();
        return;
    }
    resetChat();
    closeMenu();
    emojiPage = 0;
    if (emojiPanel_ && emojiPanel_->parent()) emojiPanel_->parent()->removeChild(emojiPanel_.get());
    emojiPanel_ = ExternalMovieClipsLoader::getChatEmojisInterfaceMovieClip();
    if (!emojiPanel_) {
        fxscreen::logger().info("the emoji movie is not loaded yet: no emoji panel");
        return;
    }
    emojiPanel_->setName("emojiPanel");
    emojiWires_.cancelAll();
    // An opaque face, so that the conversation under it does not show through.
    emojiPanel_->addChildAt(ClipArt::roundRect(emojiPanel_->width(), emojiPanel_->height(), 24, 0xFFFFFF), 0);
    // Over the message bar, inside the conversation area (shrunk to fit it), at the right in landscape.
    auto bar = part("messageBar");
    auto area = part("chatArea");
    const double barY = bar ? bar->y() : 1000, top = area ? area->y() : 0;
    // With the bar at 1000, the area at 0 and a panel 1230 high, 984 / 1230 gives 0.8; a panel
    // that fits keeps scale 1.
    const double scale = std::min(1.0, (barY - top - 16) / emojiPanel_->height());
    emojiPanel_->setScaleX(scale);
    emojiPanel_->setScaleY(scale);
    const double w = emojiPanel_->width(), h = emojiPanel_->height();
    const double areaW = area ? area->width() : 640;
    emojiPanel_->setX(layout_ == Layout::Landscape ? areaW - w - 20 : (areaW - w) / 2);
    emojiPanel_->setY(barY - h - 8);
    clip_->addChild(emojiPanel_);
    // These taps close the panel from outside it. They are wired a moment later, since the release
    // of the tap that opened it could otherwise close it at once.
    owner().delayedCall(0.01, [this] {
        for (const char* p : {"chatArea", "chatPanel", "messageBar"})
            fxscreen::onTap(
                part(p), emojiWires_, [this] { hideEmojiPanel(); }, pf::MouseEvent::MOUSE_UP);
    });
    if (auto l = clipIn(emojiPanel_, "btn_left")) l->setVisible(false);
    if (auto r = clipIn(emojiPanel_, "btn_right")) r->setVisible(true);
    fxscreen::onTap(clipIn(emojiPanel_, "btn_left"), emojiWires_, [this] {
        --emojiPage;
        updateEmojiPanel();
    });
    fxscreen::onTap(clipIn(emojiPanel_, "btn_right"), emojiWires_, [this] {
        ++emojiPage;
        updateEmojiPanel();
    });
    const int n = emojiCount();
    // Rounded up, and at least 1: 25 emojis give 1 page, 26 give 2, none gives 1. The strip stops
    // at 7, so further pages are reached by the arrows.
    const int pages = std::max(1, (n + EMOJIS_PER_PAGE - 1) / EMOJIS_PER_PAGE);
    if (auto strip = std::dynamic_pointer_cast<pf::MovieClip>(emojiPanel_->getChildByName("pages")))
        strip->gotoAndStop("pages_" + std::to_string(std::min(pages, 7)));
    for (int k = 0; k < 7; ++k)
        fxscreen::onTap(clipIn(emojiPanel_, "page" + std::to_string(k)), emojiWires_, [this, k] {
            emojiPage = k;
            updateEmojiPanel();
        });
    ExternalMovieClipsLoader::stopAllMovieClips(emojiPanel_.get());
    if (navigationEmojis.empty()) {
        for (int id = 1; id <= n; ++id) navigationEmojis.push_back(id);
        // Each bought emoji moves to the front, so the last one in the answer leads: 7 then 9
        // bought gives 9, 7, 1, 2 and so on. An id the library lacks is skipped.
        for (int id : ChatInteractions::boughtItems("emojiMobile")) {
            auto it = std::find(navigationEmojis.begin(), navigationEmojis.end(), id);
            if (it == navigationEmojis.end()) continue;
            navigationEmojis.erase(it);
            navigationEmojis.insert(navigationEmojis.begin(), id);
        }
    }
    for (int i = 1; i <= EMOJIS_PER_PAGE; ++i) {
        auto slot = clipIn(emojiPanel_, "emoji" + std::to_string(i));
        if (!slot) continue;
        slot->setMouseChildren(false);
        fxscreen::onTap(slot, emojiWires_, [this, i] {
            // Worked out at tap time, so one wiring serves all pages: slot 3 on page 2 is index 3
            // - 1 + 50 = 52. The bound matters on a last page that is not full.
            const size_t at = static_cast<size_t>(i - 1 + EMOJIS_PER_PAGE * emojiPage);
            if (at < navigationEmojis.size()) sendEmoji(navigationEmojis[at]);
        });
    }
    updateEmojiPanel();
    emojiPanel_->setVisible(true);
}

void FalatrixScreen::updateEmojiPanel() {
    const int n = static_cast<int>(navigationEmojis.size());
    // 60 emojis give 59 / 25 = 2 as the last page; an empty list gives -1 / 25, which C++
    // truncates to 0.
    const int last = std::max(0, (n - 1) / EMOJIS_PER_PAGE);
    if (emojiPage < 0) emojiPage = 0;
    if (emojiPage > last) emojiPage = last;
    const int pages = (n + EMOJIS_PER_PAGE - 1) / EMOJIS_PER_PAGE;
    for (int k = 0; k < pages && k < 7; ++k)
        if (auto mark = clipIn(emojiPanel_, "page" + std::to_string(k)))
            mark->gotoAndStop(k == emojiPage ? 2 : 1);
    // A shown arrow wears its lit frame.
    if (auto r = clipIn(emojiPanel_, "btn_right")) {
        r->setVisible(emojiPage < last);
        r->gotoAndStop(2);
    }
    if (auto l = clipIn(emojiPanel_, "btn_left")) {
        l->setVisible(emojiPage > 0);
        l->gotoAndStop(2);
    }
    updateEmojis();
}

void FalatrixScreen::updateEmojis() {
    const int n = static_cast<int>(navigationEmojis.size());
    for (int i = 1; i <= EMOJIS_PER_PAGE; ++i) {
        auto slot = clipIn(emojiPanel_, "emoji" + std::to_string(i));
        if (!slot) continue;
        if (i + EMOJIS_PER_PAGE * emojiPage > n) {
            slot->setVisible(false);
            continue;
        }
        const int id = navigationEmojis[static_cast<size_t>(i - 1 + EMOJIS_PER_PAGE * emojiPage)];
        slot->setVisible(true);
        // The frame number is the emoji id. It is set before the lock is looked up, because a
        // frame change can bring other children.
        slot->gotoAndStop(id);
        if (auto lock = slot->getChildByName("vip2")) lock->setVisible(!usable(id));
        if (auto badge = slot->getChildByName("newTag")) badge->setVisible(false);
    }
}

// Parks the shared library movie on the emoji's frame and reads its text code from there. An emoji
// the user may not use, a missing library or an empty code ends the call with the panel still
// open.
void FalatrixScreen::sendEmoji(int id) {
    if (!usable(id)) return;
    auto library = ExternalMovieClipsLoader::getEmojiMovieClip();
    if (!library) return;
    library->gotoAndStop(id);
    const std::string code = ChatInteractions::getEmojiText(*library);
    if (code.empty()) {
        fxscreen::logger().warn("emoji {} has no code", id);
        return;
    }
    emojiToSend = code;
    if (auto* c = DIVUSharedController::getInstance()) {
        // A weak reference: the pending answer does not keep the screen alive, and one that
        // arrives after it is gone is dropped.
        std::weak_ptr<FalatrixScreen> weak = std::static_pointer_cast<FalatrixScreen>(self());
        c->propagateMethodCallback(
            "MobileLoginHandler.sendFalatrixMessage",
            [weak](const pf::Value& answer) {
                if (auto s = weak.lock()) s->onMsgOK(answer);
            },
            {pf::Value(chatWith), pf::Value(code), pf::Value::number(static_cast<double>(now()))});
    }
    hideEmojiPanel();
    ScreenHooks::hooks().playClickSound();
}

// The wires go first, because they include the closing taps on the conversation's parts, which
// outlive the panel. The page returns to 0 even when there is no panel.
void FalatrixScreen::hideEmojiPanel() {
    emojiWires_.cancelAll();
    emojiPage = 0;
    if (!emojiPanel_) return;
    emojiPanel_->setVisible(false);
    if (emojiPanel_->parent()) emojiPanel_->parent()->removeChild(emojiPanel_.get());
    emojiPanel_.reset();
}

}  // namespace zt
