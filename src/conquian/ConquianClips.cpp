#include "conquian/ConquianClips.h"

#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

/// The parts of one seat: where its melds start, where its hand lies and how large its cards are.
struct SeatLayout {
    Point melds, hand;
    double handScale;
};

SeatLayout seatLayout(const std::string& seat, bool landscape) {
    if (landscape) {
        if (seat == "SOUTH") return {{190, 392}, {568, 566}, 0.55};
        if (seat == "NORTH") return {{190, 176}, {700, 78}, 0.3};
        return {{560, 284}, {1040, 420}, 0.3};
    }
    if (seat == "SOUTH") return {{60, 760}, {320, 980}, 0.55};
    if (seat == "NORTH") return {{60, 360}, {430, 214}, 0.3};
    return {{60, 500}, {560, 620}, 0.3};
}

std::shared_ptr<Sprite> marker(const std::string& name, Point p, double scale = 1) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setX(p.x);
    s->setY(p.y);
    s->setScale(scale);
    s->setMouseEnabled(false);
    return s;
}

/// An invisible touch area centred on p.
std::shared_ptr<Sprite> hitArea(const std::string& name, Point p, double w, double h) {
    auto s = ClipArt::hitbox(w, h, name);
    s->setX(p.x - w / 2);
    s->setY(p.y - h / 2);
    return s;
}

MovieClipPtr balloon(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    auto bg = ClipArt::roundRect(120, 36, 18, 0xFFFFFF, 0.95, 2, 0x24344D);
    bg->setX(-60);
    bg->setY(-18);
    mc->addChild(bg);
    auto t = ClipArt::text("txt", "", 18, 0x24344D, true, "center", 116, 28);
    t->setX(-58);
    t->setY(-14);
    mc->addChild(t);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace

void ConquianClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("ConquianScreen", [] { return conquianScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("ConquianActionButtons", [] { return actionButtons(); });
        return true;
    }();
    (void)done;
}

Point ConquianClips::seatPoint(const std::string& seat, bool landscape) {
    if (landscape) {
        if (seat == "SOUTH") return {96, 560};
        if (seat == "NORTH") return {568, 78};
        return {1040, 300};
    }
    if (seat == "SOUTH") return {560, 860};
    if (seat == "NORTH") return {320, 214};
    return {548, 500};
}

MovieClipPtr ConquianClips::conquianScreen(bool landscape) {
    const std::vector<std::string> seats = {"SOUTH", "EAST", "NORTH"};
    auto mc = std::make_shared<SymbolClip>("ConquianScreen");
    mc->setName("ConquianScreen");
    TableClipAssembly::fill(*mc, seats, landscape,
                            [landscape](const std::string& seat) { return seatPoint(seat, landscape); });
    const Point deck = landscape ? Point{110, 290} : Point{200, 620};
    const Point discard = landscape ? Point{240, 290} : Point{330, 620};
    mc->addChild(marker("deck", deck, 0.42));
    mc->addChild(hitArea("deck_area", deck, 80, 110));
    mc->addChild(marker("discard_area", discard, 0.42));
    mc->addChild(hitArea("trash_hit", discard, 80, 110));
    mc->addChild(marker("buy_arrow_ref", {deck.x, deck.y - 80}));
    auto count = std::make_shared<MovieClip>();
    count->setName("count_back");
    auto countBg = ClipArt::roundRect(56, 28, 14, 0x000000, 0.55);
    countBg->setX(-28);
    count->addChild(countBg);
    auto size = ClipArt::text("size", "", 18, 0xFFFFFF, true, "center", 56, 26);
    size->setX(-28);
    count->addChild(size);
    count->setX(deck.x);
    count->setY(deck.y + 56);
    count->setMouseEnabled(false);
    count->setMouseChildren(false);
    mc->addChild(count);
    for (const auto& seat : seats) {
        const std::string s = TableText::lowerKey(seat);
        const SeatLayout l = seatLayout(seat, landscape);
        const Point avatar = seatPoint(seat, landscape);
        mc->addChild(marker("avatar_game_" + s, avatar));
        mc->addChild(marker("hand_" + s, l.hand, l.handScale));
        mc->addChild(marker("play_area_" + s, l.melds, 0.42));
        mc->addChild(marker("turn_owner_" + s, {avatar.x + 52, avatar.y - 40}));
        auto b = balloon("action_ballon_" + s);
        // Above the picture, but beside it for the seat at the top edge.
        b->setX(seat == "NORTH" ? avatar.x - 130 : avatar.x);
        b->setY(seat == "NORTH" ? avatar.y : avatar.y - 70);
        mc->addChild(b);
        auto nick = ClipArt::text("nick_" + s, "", 16, 0xFFFFFF, true, "center", 160, 24);
        nick->setX(avatar.x - 80);
        nick->setY(avatar.y + 46);
        nick->setMouseEnabled(false);
        mc->addChild(nick);
    }
    auto sort = ClipArt::button("sort_button", 90, 36, ClipArt::INFO, "A↔♣", 16);
    sort->setX(landscape ? 1000 : 15);
    sort->setY(landscape ? 520 : 860);
    mc->addChild(sort);
    mc->addChild(marker("action_button_ref", {0, landscape ? 446.0 : 860.0}));
    return mc;
}

const std::vector<std::string>& ConquianClips::buttonSets() {
    static const std::vector<std::string> sets = {
        "cambiar",       "quiero_pasar",         "quiero_forzar_pasar",
        "agrupar_pasar", "agrupar_forzar_pasar", "agrupar_forzar_pagar",
        "cortar",        "forzar_pasar",         "agrupar_pagar"};
    return sets;
}

std::vector<std::string> ConquianClips::buttonsOf(const std::string& set) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t cut = set.find('_', start);
        out.push_back(set.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return out;
}

MovieClipPtr ConquianClips::actionButtons() {
    auto mc = std::make_shared<SymbolClip>("ConquianActionButtons");
    mc->setName("ConquianActionButtons");
    const auto& sets = buttonSets();
    mc->setTotalFrames(static_cast<int>(sets.size()));
    for (size_t i = 0; i < sets.size(); ++i) mc->addLabel(sets[i], static_cast<int>(i) + 1);
    const std::vector<std::pair<std::string, uint32_t>> buttons = {
        {"cambiar", ClipArt::INFO},     {"quiero", ClipArt::POSITIVE}, {"pasar", ClipArt::NEGATIVE},
        {"agrupar", ClipArt::POSITIVE}, {"forzar", ClipArt::SPECIAL},  {"pagar", ClipArt::INFO},
        {"cortar", ClipArt::GOLD}};
    for (const auto& [name, colour] : buttons) {
        auto b = ClipArt::button(name + "Button", 130, 46, colour, name, 20);
        b->setVisible(false);
        mc->addChild(b);
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
