// The news loader: the lobby's card and full banner, their close, and the news dialog.
#include <cmath>

#include "graphics/component/AsyncImage.h"
#include "graphics/component/DragableObject.h"
#include "graphics/news/NewsClips.h"
#include "graphics/news/NewsInternal.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/ResourceBundle.h"

namespace zt {

// The dialog from the latest openNewsDialog, kept alive here until closeNewsDialog lets it go. It
// can be set without being on display, so code asking whether a dialog is open must check its
// parent() too.
std::shared_ptr<Dialog> NewsLoader::newsDialog;

namespace {

/// The text in the clip's field.
void setText(const pf::DisplayObjectContainer& clip, const std::string& name, const std::string& text) {
    // A name that is missing, or that belongs to something other than a text field, is passed over
    // silently.
    auto t = std::dynamic_pointer_cast<pf::TextField>(clip.getChildByName(name));
    if (!t) return;
    t->setText(Dialog::shownText(text));
}

/// The item's picture: the last card's when the same standard card is drawn again, else a new one.
std::shared_ptr<AsyncImage> pictureOf(const NewsItem& item) {
    if (item.imageURL.empty()) return nullptr;
    auto& s = news::run();
    // The match is on the item's id. A full banner neither takes nor replaces the kept picture, so
    // drawing one between two standard cards does not lose it.
    if (!item.full && s.currentNewsImg && s.currentNewsId == item.id) {
        // The picture may still hang in the previous card's box, so it is detached before it gets
        // a new parent.
        news::takeOff(s.currentNewsImg);
        return s.currentNewsImg;
    }
    auto img = std::make_shared<AsyncImage>(item.imageURL, 1, true, false);
    if (!item.full) {
        s.currentNewsImg = img;
        s.currentNewsId = item.id;
    }
    return img;
}

/// A full-width picture banner in the item's colour.
std::shared_ptr<pf::Sprite> fullBanner(const NewsItem& item, double width, bool landscape,
                                       pf::DisplayObjectPtr& close) {
    double w = width, x = 0;
    // Here the caller's width gives way to a fixed one. The x of -1 survives because drawNews adds
    // its own x to the banner's instead of overwriting it.
    if (Screen::isSingle() && landscape) {
        w = 758;
        x = -1;
    }
    auto banner = std::make_shared<pf::Sprite>();
    if (auto rgb = item.backgroundRgb()) {
        banner->graphics().beginFill(*rgb);
        banner->graphics().drawRect(0, 0, w, NewsLoader::BANNER_H);
        banner->graphics().endFill();
    } else {
        // An item without a colour is normal and stays quiet; only a colour that was given but
        // could not be read is logged.
        if (!item.backgroundColor.empty())
            news::log().warn("news {}: the banner colour {} is not # and six hex digits", item.id,
                             item.backgroundColor);
        // An invisible face still takes the taps and gives the banner its size.
        banner->graphics().beginFill(0xFFFFFF, 0);
        banner->graphics().drawRect(0, 0, w, NewsLoader::BANNER_H);
        banner->graphics().endFill();
    }
    banner->setX(x);
    if (auto img = pictureOf(item)) {
        // Fitted to the banner's height, centred across it (a wide picture stands out on both sides).
        img->setFit(0, 0);
        img->setH(static_cast<int>(NewsLoader::BANNER_H));
        // The handler is stored in the picture itself, so a shared pointer in it would keep the
        // picture alive forever.
        std::weak_ptr<AsyncImage> weak = img;
        // The width counts only once the picture is there, so centring waits for it. A picture 900
        // wide on a 758 banner gets x = (758 - 900) / 2 = -71.
        img->onPictureReady = [weak, w] {
            if (auto i = weak.lock()) i->setX((w - i->width()) / 2);
        };
        banner->addChild(img);
    }
    if (!item.url.empty()) {
        banner->setButtonMode(true);
        const std::string link = item.url;
        news::onTap(banner, news::run().owner, [link] { NewsLoader::openLink(link); });
    }
    auto button = pf::ClipLibrary::create("CloseOverlayButton");
    // The height is the divisor below, so a button without one is left out. `close` then stays
    // null and drawNews attaches no close handler.
    if (button && button->height() > 0) {
        // One factor for both axes keeps the shape: a button 124 high gets 0.5 and ends up 62
        // high.
        const double s = 62 / button->height();
        button->setScaleX(s);
        button->setScaleY(s);
        // Read after scaling, so that the button's right edge meets the banner's.
        button->setX(w - button->width());
        button->setY(19);
        banner->addChild(button);
        close = button;
    }
    return banner;
}

/// The standard card: its frame, texts, button or tap, and picture.
pf::MovieClipPtr standardCard(const NewsItem& item, bool landscape, pf::DisplayObjectPtr& close) {
    auto card = pf::ClipLibrary::createAs<pf::MovieClip>("NewsBanner");
    if (!card) return nullptr;
    // Frames 1 and 3 are the landscape layouts, 3 for a single screen, and 2 is portrait. The
    // frame is chosen before any child is looked up, because each frame holds its own title, desc,
    // btn and picture box.
    card->gotoAndStop(landscape ? (Screen::isSingle() ? 3 : 1) : 2);
    setText(*card, "title", item.title);
    setText(*card, "desc", item.content);
    auto btn = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(card->getChildByName("btn"));
    if (!item.url.empty()) {
        const std::string link = item.url;
        // With a button only the button opens the link; without one the whole card does.
        if (btn) {
            setText(*btn, "text", ResourceBundle::get("readMore"));
            news::onTap(btn, news::run().owner, [link] { NewsLoader::openLink(link); });
        } else {
            card->setButtonMode(true);
            news::onTap(card, news::run().owner, [link] { NewsLoader::openLink(link); });
        }
    } else {
        if (btn) btn->setVisible(false);
        // A copy, since the tap can come long after the caller's item is gone.
        const NewsItem shown = item;
        news::onTap(card, news::run().owner, [shown] {
            // Further taps are ignored while a dialog is on display.
            if (!NewsLoader::newsDialog || !NewsLoader::newsDialog->parent())
                NewsLoader::openNewsDialog(shown);
        });
    }
    if (auto holder = std::dynamic_pointer_cast<pf::Sprite>(card->getChildByName("newsImage"))) {
        // Measured before the picture goes in, so that the picture cannot change the height it is
        // fitted to.
        const double hh = holder->height();
        if (auto img = pictureOf(item)) {
            // Fitted to the box's height, centred across it; the box masks what stands out.
            img->setFit(0, 0);
            img->setH(static_cast<int>(std::lround(hh)));
            img->setCenter(true);
            holder->addChild(img);
            // A reused picture may have finished loading on an earlier card, so it is centred at
            // once.
            if (img->state() == AsyncImage::State::Shown) img->centerImg();
        }
    }
    close = card->getChildByName("closeBtn");
    return card;
}

}  // namespace

// Draws the item into the panel and returns the y at which the next content starts. That is the y
// passed in, unchanged, when offline, when the card cannot be created or when the panel has no
// container.
double NewsLoader::drawNews(const NewsItem& item, double x, double y, DragableObject& panel, double width,
                            bool landscape, double bottomGap, bool bitmapBackground) {
    if (Entry::offlineMode) return y;
    const bool single = Screen::isSingle();
    pf::DisplayObjectPtr close;
    pf::DisplayObjectPtr banner;
    if (item.full)
        banner = fullBanner(item, width, landscape, close);
    else
        banner = standardCard(item, landscape, close);
    if (!banner || !panel._container) return y;
    const double bannerH = BANNER_H;
    banner->setY(single ? y - 15 : y);
    if (close) {
        // A promoted item cannot be closed: its button is hidden and gets no handler.
        close->setVisible(!item.promoted());
        if (!item.promoted()) {
            // Banner and panel may both be gone by the time of the tap, so the handler holds
            // neither and checks each.
            std::weak_ptr<pf::DisplayObject> weakBanner = banner;
            std::weak_ptr<pf::Sprite> weakContent = panel._container;
            // How far the content moves up on closing. With a bottomGap of 10, a standard card
            // adds 20 on a single portrait screen and 10 elsewhere; a full banner adds nothing.
            const double shift =
                bannerH + (item.full ? 0 : (single && !landscape ? 2 * bottomGap : bottomGap));
            news::onTap(close, news::run().owner, [weakBanner, weakContent, shift] {
                if (auto* loader = NewsLoader::get()) loader->removeCurrentNews();
                auto b = weakBanner.lock();
                auto content = weakContent.lock();
                // The banner leaves before the loop, so only the children that remain are moved.
                news::takeOff(b);
                if (!content) return;
                for (const auto& child : content->children())
                    pf::Tween::to(*child, 0.4, {{"y", child->y() - shift}});
            });
        }
    }
    banner->setName(BANNER_NAME);
    panel._container->addChild(banner);
    // Added to the x the banner already has: an x of 10 with the full banner's -1 gives 9.
    banner->setX(banner->x() + x);
    // The other layouts get the bare banner height, with no gap below.
    if (single || bitmapBackground) return getNewsBottomY(y, bottomGap, landscape, bannerH, item.full);
    return y + bannerH;
}

// With y 100, height 200 and gap 10 the result is 310. A full banner on a single landscape screen
// gives 334, and a standard card on a single portrait screen 295.
double NewsLoader::getNewsBottomY(double y, double bottomGap, bool landscape, double height, bool full) {
    const bool single = Screen::isSingle();
    const double g = full && single && landscape ? 24 : 0;
    double out = y + height + g + bottomGap;
    if (!full && single && !landscape) out -= 15;
    return out;
}

// Closes the previous dialog first, so at most one is on display.
void NewsLoader::openNewsDialog(const NewsItem& item) {
    closeNewsDialog();
    const bool land = Screen::isLandscape();
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(land ? "news_dialog_landscape" : "news_dialog_portrait");
    dialog->setText("title", item.title);
    dialog->setText("desc", item.content);
    if (auto holder = dialog->element<pf::Sprite>(land ? "dialogImageLandscape" : "dialogImagePortrait")) {
        if (!item.imageURL.empty()) {
            // The dialog loads its own picture; taking the card's kept one would pull it out of
            // the card.
            auto img = std::make_shared<AsyncImage>(item.imageURL, 1, true, false);
            // Fitted to the box's height, centred across it.
            img->setH(static_cast<int>(std::lround(holder->height())));
            img->setCenter(true);
            holder->addChild(img);
        }
    }
    if (auto other = dialog->element(land ? "dialogImagePortrait" : "dialogImageLandscape"))
        other->setVisible(false);
    // Both parts close the dialog. Their listeners belong to the dialog's owner, which
    // closeNewsDialog cancels.
    for (const char* name : {"overlay", "close"})
        if (auto part = dialog->element(name))
            part->addEventListener(
                pf::MouseEvent::CLICK, [](pf::Event&) { NewsLoader::closeNewsDialog(); }, dialog->owner());
    // Without a stage the dialog is still stored but has no parent, so closeNewsDialog returns
    // false for it.
    if (auto* stage = Screen::getStage()) stage->addChild(dialog);
    Screen::scaleObj(dialog);
    AnimationPlayer::dialogAnimation(*dialog);
    newsDialog = dialog;
}

// Returns true only if a dialog was on display. The local pointer keeps the dialog alive to the
// end of the call, which matters when the call comes from one of its own click handlers.
bool NewsLoader::closeNewsDialog() {
    auto dialog = newsDialog;
    newsDialog.reset();
    if (!dialog || !dialog->parent()) return false;
    dialog->owner().cancelAll();
    news::takeOff(dialog);
    return true;
}

}  // namespace zt
