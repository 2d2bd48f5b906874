// Card: life time, the game type and its family parts, the style names, the drag and the picture.
#include "graphics/cards/Card.h"

#include <exception>

#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardInternal.h"
#include "graphics/cards/CardServices.h"
#include "graphics/cards/CardStyle.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace detail::card {

Logger& cardLog() {
    return Logger::getLogger("graphics::Card");
}

// Frames count from 1, so 0 means the label is missing. The clip then stays where it is, and the
// false result lets the caller choose another frame.
bool gotoLabel(pf::MovieClip* clip, const std::string& label) {
    if (!clip || clip->frameOfLabel(label) == 0) return false;
    clip->gotoAndStop(label);
    return true;
}

void setText(const pf::TextFieldPtr& tf, const std::string& text) {
    if (tf) tf->setText(text);
}

// Plays by tweening the frame number, linearly to keep the rate even. From frame 1 of a 25-frame
// clip at 24 fps it takes (25 - 1) / 24 = 1 second. A clip with nothing after the start frame just
// stops there, without a tween.
void playRun(pf::MovieClip* clip, int from, double fps, pf::OwnerRef owner) {
    if (!clip) return;
    clip->gotoAndStop(from);
    const int last = clip->totalFrames();
    if (last <= from) return;
    pf::TweenVars v;
    v.ease = pf::Ease::linear;
    v.owner = owner;
    pf::Tween::to(*clip, (last - from) / fps, {{"frame", static_cast<double>(last)}}, v);
}

}  // namespace detail::card

using namespace detail::card;

// Family labels start at frame 3 because 1 and 2 are the resting and common frames. Every path
// through here must leave parts_ set, since the part accessors dereference it without a check.
Card::Card(const std::optional<std::string>& gameType) {
    setTotalFrames(13);
    int frame = 3;
    for (const auto& family : CardStyle::families()) addLabel(family, frame++);
    stop();
    // A table stacks many cards; the renderer keeps each one's picture, so a
    // card moving over the others costs copies, not their vector art again.
    setCacheAsBitmap(true);
    // A card made for a game builds only its family's parts.
    if (!gameType) useParts("");
    if (gameType) {
        try {
            setGameType(*gameType);
        } catch (const std::exception&) {
            // The exception may come before useParts has chosen a layout, leaving parts_ null; the
            // common layout then fills in, and the lines below can rely on it.
            cardLog().error("Error setting game type to card: {}", *gameType);
            if (!parts_) useParts("");
        }
        if (parts_->suit) parts_->suit->stop();
        if (parts_->card) parts_->card->stop();
        pulsePlayed_ = false;
        trickPlayed_ = false;
    }
}

Card::~Card() = default;

bool Card::supportsRotation() {
    return !DeviceID::isAndroid();
}

std::string Card::getCardName(const std::string& style, bool cardMakerEdition) {
    std::string key = CardStyle::lower(style);
    if (cardMakerEdition && CardStyle::upper(style) == TRADICIONAL) key = "simplificado";
    return ResourceBundle::get(key + "_card");
}

bool Card::cardTypeExists(const std::string& style) {
    return CardStyle::exists(style);
}

// An unknown family takes frame 2 with the common layout "". The forced mark is hidden on each
// call because a layout reused from the cache keeps the visibility it had when last shown.
void Card::setGameType(const std::string& gameType) {
    gameType_ = CardStyle::upper(gameType);
    const std::string family = CardStyle::familyOf(gameType_);
    if (family.empty())
        gotoAndStop(2);
    else
        gotoAndStop(family);
    useParts(family);
    show(parts_->forzado, false);
}

// Layouts are built once per family and kept, so returning to a family brings back the same part
// objects with their state. The old parts must be detached while parts_ still points to them.
void Card::useParts(const std::string& family) {
    if (parts_ && parts_->family == family) return;
    if (parts_) detach(*parts_);
    auto& slot = layouts_[family];
    if (!slot) slot = CardParts::build(family);
    parts_ = slot;
    attach(*parts_);
}

// Parts are added in list order, which sets their stacking. Those inside flipGroup stay there; the
// group itself is added once, at the place of its first member.
void Card::attach(const CardParts& parts) {
    bool groupAdded = false;
    for (const auto& d : parts.all()) {
        if (parts.flipGroup && d->parent() == parts.flipGroup.get()) {
            if (!groupAdded) addChild(parts.flipGroup);
            groupAdded = true;
            continue;
        }
        addChild(d);
    }
}

// The parent check passes over the members of flipGroup, which leave together with their group and
// remain inside it for the next attach.
void Card::detach(const CardParts& parts) {
    for (const auto& d : parts.all())
        if (d->parent() == this) removeChild(d.get());
    if (parts.flipGroup && parts.flipGroup->parent() == this) removeChild(parts.flipGroup.get());
}

// The position is stored before the drag begins to move the card, so a table can read the starting
// point afterwards.
void Card::startDrag(bool lockCenter, std::optional<pf::Rectangle> bounds) {
    initialDragX_ = x();
    initialDragY_ = y();
    pf::Sprite::startDrag(lockCenter, bounds);
}

pf::DisplayObjectPtr Card::getHitBox() const {
    return parts_->hitbox;
}

void Card::addFeedback() {
    CardServices::addFeedback(*this);
}

std::shared_ptr<pf::Bitmap> Card::getBitmap() {
    auto data = pf::BitmapData::create(static_cast<int>(CardArt::W), static_cast<int>(CardArt::H), true, 0);
    // The card's origin is its centre, so it is shifted by half its size, 80 and 114, to bring its
    // top left corner to the bitmap's origin.
    pf::Matrix m;
    m.translate(CardArt::W / 2, CardArt::H / 2);
    data->draw(*this, m, nullptr, "", nullptr, true);
    // A rectangle and a rounded rectangle in one fill cancel where they overlap, leaving just the
    // four corner tips; the erase blend cuts those out of the picture. The rounding argument is a
    // diameter, hence twice the radius.
    pf::Shape corners;
    corners.graphics().beginFill(0x000000);
    corners.graphics().drawRect(0, 0, CardArt::W, CardArt::H);
    corners.graphics().drawRoundRect(0, 0, CardArt::W, CardArt::H, 2 * CardArt::RADIUS);
    corners.graphics().endFill();
    data->draw(corners, pf::Matrix(), nullptr, "erase");
    return std::make_shared<pf::Bitmap>(data, "auto", true);
}

std::string Card::toString() const {
    return value_.empty() ? pf::MovieClip::toString() : value_;
}

// Accepts null because a family may lack the part.
void Card::show(const pf::DisplayObjectPtr& part, bool visible) {
    if (part) part->setVisible(visible);
}

// Raises the part within its own parent, so one inside flipGroup rises above its siblings there
// and not above the whole card.
void Card::toFront(const pf::DisplayObjectPtr& part) {
    if (!part || !part->parent()) return;
    auto* parent = part->parent();
    parent->setChildIndex(part.get(), parent->numChildren() - 1);
}

}  // namespace zt
