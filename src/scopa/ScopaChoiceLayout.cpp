/*
 * Works out where the choice panels stand, without touching any clip. place sorts the options by
 * size, gives each a row while adding up widths, then makes a second pass for the coordinates,
 * since a row's height and start depend on how many rows and panels there are. The small-card
 * methods then work from a placed panel.
 */
#include "scopa/ScopaChoiceLayout.h"

#include "scopa/ScopaGameScreen.h"

namespace zt {

double ScopaChoiceLayout::frameWidth(int cards) {
    const auto& widths = ScopaGameScreen::xFrameSizeByFrame;
    const int largest = static_cast<int>(widths.size()) - 1;
    if (cards <= 0) return 0;
    if (cards <= largest) return widths[cards];
    // Past the end of the table each card adds 54: seven cards give 295 + 2 × 54 = 403.
    return widths[largest] + (cards - largest) * 54;
}

std::vector<size_t> ScopaChoiceLayout::sortArrayByLength(const std::vector<int>& optionSizes) {
    std::vector<size_t> out;
    for (size_t i = 0; i < optionSizes.size(); ++i) {
        // Sizes 2, 3, 2 give the indexes 1, 2, 0: the last option stops before the first one, its
        // equal.
        auto at = out.end();
        for (auto it = out.begin(); it != out.end(); ++it)
            if (optionSizes[*it] <= optionSizes[i]) {
                at = it;
                break;
            }
        out.insert(at, i);
    }
    return out;
}

double ScopaChoiceLayout::smallCardX(const Panel& panel, int j) {
    return panel.x + ScopaGameScreen::xCardOnFrame + (panel.frame == 1 ? 3 : 0) +
           j * ScopaGameScreen::xOptionOffset;
}

double ScopaChoiceLayout::smallCardY(const Panel& panel) {
    return panel.y + ScopaGameScreen::yCardOnFrame;
}

std::vector<ScopaChoiceLayout::Panel> ScopaChoiceLayout::place(const std::vector<int>& optionSizes,
                                                               const Bounds& bounds,
                                                               const std::string& orientation) {
    const bool landscape = orientation == "landscape";
    const double total = bounds.rightX - bounds.leftX;
    std::vector<Panel> panels;
    int row = 0;
    double left = total;
    // With 580 to fill, a five-card panel of 295 leaves less than 295, so a second one opens row
    // 1.
    for (size_t index : sortArrayByLength(optionSizes)) {
        Panel p;
        p.option = index;
        p.frame = optionSizes[index];
        p.width = frameWidth(p.frame);
        // A panel that does not fit opens the next row in portrait (three rows at most); the row takes
        // it whatever is left.
        if (p.width > left && !landscape && row < 2) {
            ++row;
            left = total;
        }
        p.row = row;
        left -= p.width + ScopaGameScreen::xFrameSpacer;
        panels.push_back(p);
    }
    bool used[3] = {false, false, false};
    for (const auto& p : panels) used[p.row] = true;
    const double lineY[3] = {bounds.line0Y, bounds.line1Y, bounds.line2Y};
    const double middle = (bounds.leftX + bounds.rightX) / 2;
    for (int r = 0; r < 3; ++r) {
        double y = lineY[r];
        if (used[0] && used[1] && !used[2] && orientation != "portrait_ads") {
            if (r == 0) y = (bounds.line0Y + bounds.line2Y) / 2;
            if (r == 1) y = (bounds.line1Y + bounds.line0Y) / 2;
        } else if (used[0] && !used[1] && orientation == "portrait_ads" && r == 0) {
            y = (bounds.line0Y + bounds.line1Y) / 2;
        }
        size_t count = 0;
        for (const auto& p : panels) count += p.row == r ? 1 : 0;
        // Around a middle of 320, panels of 188 and 81 start at 320 - 2 × 188 / 2 = 132.
        double x = 0;
        bool first = true;
        for (auto& p : panels) {
            if (p.row != r) continue;
            // The row is centred by its first panel's width, the gaps not counted.
            x = first ? middle - static_cast<double>(count) * p.width / 2 : x;
            p.x = x;
            p.y = y;
            x += p.width + ScopaGameScreen::xFrameSpacer;
            first = false;
        }
    }
    return panels;
}

}  // namespace zt
