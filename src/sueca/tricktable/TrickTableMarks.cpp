/*
 * Builds the named marks that a trick table is laid out by and adds them to the table clip. The
 * names are the link to the screen code, which looks up "hand_", "discard_" and similar names with
 * the seat's lower-case key, so a change here must be made there too. The methods keep no state;
 * all results are children of the clip passed in.
 */
#include "sueca/tricktable/TrickTableMarks.h"

#include "graphics/table/TableMarks.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Sprite.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// Shared by all card marks here, so they differ only in name, place, scale and rotation.
const TableMarks::CardShape TRICK_CARD_SHAPE = {120, 180, 10, 0.2};

}  // namespace

void TrickTableMarks::addMiddle(pf::MovieClip& table, pf::Point centre, const Scales& scales) {
    // 170 and 140 are half of 340 and 280, which centres the zone: a centre of (400, 300) puts its
    // corner at (230, 160).
    auto drop = TableMarks::zone("playArea", centre.x - 170, centre.y - 140, 340, 280, 0, 40);
    drop->setMouseEnabled(false);
    table.addChild(drop);
    table.addChild(TableMarks::card("deck", centre, scales.card, 0, TRICK_CARD_SHAPE));
}

void TrickTableMarks::addSeat(pf::MovieClip& table, const std::string& seat, const Seat& at,
                              const Scales& scales) {
    const std::string s = TableText::lowerKey(seat);
    table.addChild(TableMarks::card("hand_" + s, at.hand, scales.card, at.rotation, TRICK_CARD_SHAPE));
    table.addChild(TableMarks::card("discard_" + s, at.discard, scales.discard, 0, TRICK_CARD_SHAPE));
    table.addChild(
        TableMarks::card("captured_" + s, at.captured, scales.pile, at.rotation, TRICK_CARD_SHAPE));
    auto spot = TableMarks::card("avatar_game_" + s, at.avatar, 1, 0, TRICK_CARD_SHAPE);
    // An "avatar_mini_" clip must already be on the table to pass on its scale; otherwise the spot
    // keeps scale 1.
    if (auto mini = table.getChildByName("avatar_mini_" + s)) spot->setScale(mini->scaleX());
    table.addChild(spot);
}

void TrickTableMarks::addSpot(pf::MovieClip& table, const std::string& name, pf::Point at, double rotation,
                              const Scales& scales) {
    table.addChild(TableMarks::card(name, at, scales.card, rotation, TRICK_CARD_SHAPE));
}

void TrickTableMarks::addDefaultAd(pf::MovieClip& table, double width, double height, double clipHeight) {
    auto ad = std::make_shared<pf::Sprite>();
    ad->setName("default_ad");
    ad->addChild(ClipArt::roundRect(width, height, 0, 0x14233A));
    // The plate keeps equal margins, 12 at the sides and 10 above and below: a 600 by 90 strip
    // gets a 576 by 70 plate.
    auto plate = ClipArt::roundRect(width - 24, height - 20, 24, 0xFFFFFF, 0.06);
    plate->setX(12);
    plate->setY(10);
    ad->addChild(plate);
    ad->addChild(
        text("text", ResourceBundle::get("removeAdsChip"), 18, width / 2, height / 2 - 14, width - 60));
    ad->setY(clipHeight - height);
    ad->setMouseEnabled(false);
    ad->setMouseChildren(false);
    ad->setVisible(false);
    table.addChild(ad);
}

std::shared_ptr<pf::TextField> TrickTableMarks::text(const std::string& name, const std::string& content,
                                                     double size, double x, double y, double width,
                                                     uint32_t colour) {
    auto t = ClipArt::text(name, content, size, colour, true, "center", width, size * 1.5);
    // Turns the centre into a left edge: x 300 with width 540 gives 270 less than the centre, so
    // 30.
    t->setX(x - width / 2);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

}  // namespace zt
