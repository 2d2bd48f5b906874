// The points on the meld labels: the show-points button beside the score
// panel turns them on and off for both sides; while on, every meld's bar
// shows its points, and while off only canastras keep their bar. A restore
// applies the state without resizing the bars.
#include <cctype>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldArea.h"
#include "buraco/BuracoPointsButton.h"
#include "game/GameType.h"
#include "graphics/screen/Screen.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

constexpr uint32_t kPointsClean = 0x996600;
constexpr uint32_t kPointsWhite = 0xFFFFFF;
// The bar grows by kWider while it shows the points, and rises by kRaise over the meld.
constexpr double kWider = 26;
constexpr double kRaise = 18;

}  // namespace

void BuracoMeldArea::setUpShowPointsButton() {
    auto button = table_.getObjAs<pf::MovieClip>("showPointsBtn");
    if (!button) return;
    if (table_.gameType == GameType::VEXABURACO || table_.gameType == GameType::VEXABURACOMANO) {
        button->setVisible(false);
        return;
    }
    button->setVisible(true);
    std::string caption = GameScreen::getString("pointsAbbreviation");
    for (auto& c : caption) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* name : {"label", "label2"})
        if (auto t = button->getChild<pf::TextField>(name)) t->setText(caption);
    button->gotoAndStop(isShowingMeldsPoints ? BuracoPointsButton::ON : BuracoPointsButton::OFF);
    if (showPointsArmed) return;
    showPointsArmed = true;
    button->on<pf::MouseEvent>(
        pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { showMeldsPoints(&e); }, table_.owner());
    Screen::addFeedback(button.get());
}

void BuracoMeldArea::showMeldsPoints(pf::Event*) {
    isShowingMeldsPoints = !isShowingMeldsPoints;
    if (auto button = table_.getObjAs<pf::MovieClip>("showPointsBtn"))
        button->gotoAndStop(isShowingMeldsPoints ? BuracoPointsButton::ON : BuracoPointsButton::OFF);
    showOrHideMeldsPoints("SOUTH");
    showOrHideMeldsPoints("EAST");
}

void BuracoMeldArea::showOrHideMeldsPoints(const std::string& sideSeat, bool fromRefresh) {
    auto& side = meldSide(sideSeat);
    const bool tranca = table_.isTranca();
    for (size_t i = 0; i < side.labelExtensions.size(); ++i) {
        const auto& ext = side.labelExtensions[i];
        if (!ext) continue;
        // A red-three meld of Tranca shows no value.
        bool mayShow = true;
        if (tranca && i < side.meldsSystem.size() && !side.meldsSystem[i].empty()) {
            const std::string& first = side.meldsSystem[i].front();
            mayShow =
                !(first.size() >= 3 && first.substr(1, 2) == "03" && (first[0] == 'c' || first[0] == 'o'));
        }
        auto bg = ext->getChild<pf::MovieClip>("background");
        const std::string state = bg ? bg->currentLabel() : "normal";
        const bool canastra = state != "normal" && state != "normal_vert" && !state.empty();
        const bool visible = mayShow && (isShowingMeldsPoints || canastra);
        ext->setVisible(visible);
        if (auto text = ext->getChild<pf::TextField>("ptsTxt")) {
            text->setVisible(isShowingMeldsPoints);
            if (isShowingMeldsPoints)
                text->setTextColor(state == "limpa" || state == "limpa_vert" ? kPointsClean : kPointsWhite);
        }
        if (bg && visible) bg->setY(0);
        if (!fromRefresh && bg) {
            bg->setHeight(isShowingMeldsPoints ? 30 : 12);
            bg->setWidth(bg->width() + (isShowingMeldsPoints ? kWider : -kWider));
            // Raised from where the meld display put it, not from where an earlier turn left it:
            // turning the points on and off again brings every bar back to its place.
            const double rest = i < side.extensionYs.size() ? side.extensionYs[i] : ext->y();
            if (i < side.extensionYs.size()) ext->setY(rest);
            if (visible && isShowingMeldsPoints) ext->setY(rest - kRaise);
        }
        placeMeldPointsText(*ext);
    }
    moveMeldLabelsToTop();
}

void BuracoMeldArea::placeMeldPointsText(pf::MovieClip& extension) {
    auto bg = extension.getChild<pf::MovieClip>("background");
    auto text = extension.getChild<pf::TextField>("ptsTxt");
    if (!bg || !text) return;
    text->setX(bg->x());
    text->setWidth(bg->width());
    text->setY(bg->y() + (bg->height() - text->height()) / 2);
}

}  // namespace zt
