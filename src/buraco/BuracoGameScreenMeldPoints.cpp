// The points on one side's meld labels: shown for every meld while points are
// on, and for canastas always; a restore applies the state without resizing.
#include "buraco/BuracoGameScreen.h"
#include "platform/display/TextField.h"

namespace zt {

void BuracoGameScreen::showOrHideMeldsPoints(const std::string& sideSeat, bool fromRefresh) {
    auto& side = meldSide(sideSeat);
    const bool tranca = isTranca();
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
                text->setTextColor(state == "limpa" || state == "limpa_vert" ? 0x996600 : 0xFFFFFF);
        }
        if (bg && visible) bg->setY(0);
        if (!fromRefresh && bg) {
            bg->setHeight(isShowingMeldsPoints ? 30 : 12);
            bg->setWidth(bg->width() + (isShowingMeldsPoints ? 26 : -26));
            if (visible && isShowingMeldsPoints) ext->setY(ext->y() - 18);
        }
    }
    moveMeldLabelsToTop();
}

}  // namespace zt
