// The ranking view of the achievements screen: the top 100 or the friends, and the switch between them.
#include "graphics/achievements/AchievementScreen.h"

#include "connection/DIVUSharedController.h"
#include "graphics/component/DragableObject.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// A null parent gives null, so lookups nest without checks in between and a missing part ends in a
// skipped text or an empty string.
pf::MovieClipPtr rankingPart(const pf::MovieClipPtr& c, const char* name) {
    return c ? c->getChild<pf::MovieClip>(name) : nullptr;
}

void rankingText(const pf::MovieClipPtr& c, const char* name, const std::string& value) {
    if (auto t = c ? c->getChild<pf::TextField>(name) : nullptr) t->setText(value);
}

std::string rankingTextOf(const pf::MovieClipPtr& c, const char* name) {
    auto t = c ? c->getChild<pf::TextField>(name) : nullptr;
    return t ? t->text() : std::string();
}

}  // namespace

// Moves the header to frame 2 before any lookup, so the parts are searched for on that frame. The
// switch starts closed with the top 100 label in "a", which matches the "top 100" request sent at
// the end; that request goes out even when the switch is missing.
void AchievementScreen::showRankingTab() {
    auto top = header();
    if (!top) return;
    top->gotoAndStop(2);
    translateTexts(background.get());
    showStanding();
    auto sw = rankingPart(top, "combobox2");
    if (sw) {
        sw->gotoAndStop(1);
        rankingText(rankingPart(sw, "a"), "a", ResourceBundle::get("top100General"));
        // One tap listener per option, however often the tab shows and the switch opens.
        switchOwner_.cancelAll();
        // The handler looks the switch up again at tap time instead of holding the clip. Frame 2
        // is the open state: a tap on the shown option while open only closes it and sends no
        // request.
        menuTap(sw->getChildByName("a"), switchOwner_, [this] {
            auto s = rankingPart(header(), "combobox2");
            if (!s) return;
            if (s->currentFrame() == 2) {
                s->gotoAndStop(1);
                return;
            }
            s->gotoAndStop(2);
            const std::string top100 = ResourceBundle::get("top100General");
            // The second option offers whichever label is not shown: with the top 100 in "a", "b"
            // reads friends, and the other way round.
            rankingText(
                rankingPart(s, "b"), "a",
                rankingTextOf(rankingPart(s, "a"), "a") == top100 ? ResourceBundle::get("friends") : top100);
            optionOwner_.cancelAll();
            menuTap(s->getChildByName("b"), optionOwner_, [this] {
                auto sw2 = rankingPart(header(), "combobox2");
                if (!sw2) return;
                // The label is read while the switch is still open, before the return to frame 1,
                // because "b" belongs to the open state.
                const std::string chosen = rankingTextOf(rankingPart(sw2, "b"), "a");
                sw2->gotoAndStop(1);
                rankingText(rankingPart(sw2, "a"), "a", chosen);
                // The labels are translated texts, but the request takes fixed words, so the
                // choice is mapped back by comparing it with the translated friends label.
                requestRanking(chosen == ResourceBundle::get("friends") ? "friends" : "top 100");
            });
        });
    }
    requestRanking("top 100");
}

// Cancelling first and then taking a new ref ties the callback to this request, so after a quick
// change of scope a late answer to the earlier one is dropped. The weak pointer covers a screen
// destroyed while the call is pending.
void AchievementScreen::requestRanking(const std::string& scope) {
    listOwner_.cancelAll();
    auto* shared = DIVUSharedController::getInstance();
    if (!shared) return;
    std::weak_ptr<Screen> weak = self();
    pf::OwnerRef alive = listOwner_.ref();
    shared->propagateMethodCallback("MobileLoginHandler.getAchievementRanking",
                                    [weak, alive](const pf::Value& rows) {
                                        if (!alive.alive()) return;
                                        if (auto s = std::static_pointer_cast<AchievementScreen>(weak.lock()))
                                            s->onRanking(rows);
                                    },
                                    {pf::Value(scope)});
}

void AchievementScreen::onRanking(const pf::Value& rows) {
    clearShown();
    auto a = achiev();
    auto sc = a ? a->getChild<pf::MovieClip>("sc") : nullptr;
    if (!sc) return;
    const bool land = isLandscape();
    const double w = land ? 1137 : 640;
    // An answer that is not a list counts as zero rows: the old content is still cleared and an
    // empty sprite takes its place.
    const size_t count = rows.isList() ? rows.list()->size() : 0;
    std::shared_ptr<pf::Sprite> holder;
    // Eleven rows or more go into a draggable container with a fixed view height; ten or fewer go
    // into a plain sprite. Both end up in holder, so the loop below needs no second case.
    if (count > 10) {
        const double h = land ? 200 : (isPortraitUltraWide() ? 900 : 700);
        drag_ = std::make_unique<DragableObject>(
            sc, nullptr, nullptr, [sc](pf::Event*) { sc->setMouseChildren(true); },
            [sc](pf::Event*) { sc->setMouseChildren(false); }, false, true, pf::Rectangle(0, 0, w, h), -1,
            true);
        holder = drag_->_container;
    } else {
        plain_ = std::make_shared<pf::Sprite>();
        sc->addChild(plain_);
        holder = plain_;
    }
    // These are column centres, except the second, which is a left edge. At w = 640 the first is
    // 64; its cell is 89.6 wide and starts at 64 - 44.8 = 19.2.
    const double columns[] = {w * 0.1, w * 0.25, w * 0.6, w * 0.8};
    for (size_t i = 0; i < count; ++i) {
        const auto& row = (*rows.list())[i];
        if (!row.isList() || row.list()->size() < 4) continue;
        const auto& f = *row.list();
        // Fields 2 and 3 swap places on screen: the third column shows f[3] and the last one f[2].
        const std::string cells[] = {f[0].toText() + "º", f[1].toText(), f[3].toText(), f[2].toText()};
        for (int c = 0; c < 4; ++c) {
            auto t = ClipArt::text("cell", cells[c], 20, pf::Palette::TEXT, false, c == 1 ? "left" : "center",
                                   c == 1 ? w * 0.3 : w * 0.14);
            ClipArt::setFont(*t, "Arial");
            t->setMouseEnabled(false);
            t->setX(c == 1 ? columns[c] : columns[c] - w * 0.07);
            // The height follows the index in the answer, so the row at index 3 stands at 90 even
            // if an earlier one was skipped. rankingRows_ counts just the rows built.
            t->setY(static_cast<double>(i) * 30);
            holder->addChild(t);
        }
        ++rankingRows_;
    }
    // Added after the rows, so that the header lies in front of them.
    if (auto top = header()) a->addChild(top);
    hideEmpty();
}

}  // namespace zt
