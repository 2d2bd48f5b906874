#pragma once

#include <string>
#include <vector>

namespace zt {

/// Where the capture choice panels of a hand card stand: every option gets its own panel, sorted
/// largest first (options of equal size in the reverse of the order found), in up to three rows in
/// portrait and one in landscape, each row centred between the two bound placeholders. The sizes and
/// gaps are the table's (`ScopaGameScreen`).
class ScopaChoiceLayout {
  public:
    /// The placeholders of the table clip the panels are laid out against.
    struct Bounds {
        double leftX = 0;
        double rightX = 0;
        double line0Y = 0;
        double line1Y = 0;
        double line2Y = 0;
    };
    struct Panel {
        /// The option's index in the list it was given.
        size_t option = 0;
        /// The panel's frame: the number of cards of its option.
        int frame = 0;
        int row = 0;
        double x = 0;
        double y = 0;
        double width = 0;
    };

    /// The width of a panel of that many cards: 81, 134, 188, 242 and 295 for one to five cards, and
    /// 54 more for each further card, so that no option goes without a panel.
    static double frameWidth(int cards);
    /// The panels of options of these sizes, in the order they are shown; orientation is "landscape",
    /// "portrait" or "portrait_ads".
    static std::vector<Panel> place(const std::vector<int>& optionSizes, const Bounds& bounds,
                                    const std::string& orientation);
    /// The option indexes in the order of the panels: each goes before the first one already placed
    /// whose size is not greater than its own.
    static std::vector<size_t> sortArrayByLength(const std::vector<int>& optionSizes);
    /// Where small card j of a panel goes.
    static double smallCardX(const Panel& panel, int j);
    static double smallCardY(const Panel& panel);
};

}  // namespace zt
