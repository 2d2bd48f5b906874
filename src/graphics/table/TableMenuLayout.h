#pragma once

namespace zt {

/// The measures of the in-game side menu in design units, per orientation:
/// shared by its clips and by the menu that lays its entries out.
struct TableMenuLayout {
    double width;         // the panel's width, which is the slide distance
    double headerHeight;  // the header `top`
    double itemHeight;    // one entry
    double footerHeight;
    double iconX;
    double iconSize;
    double textX;
    double textWidth;
    double fontSize;
    double labelY;      // a one-line label's place
    double labelLimit;  // a taller label gets the box below
    double labelBox;
    double labelBoxY;

    /// The rounded lower corner of a portrait panel that stops short of the table's foot.
    static constexpr double SHORT_PANEL_CORNER = 28;

    static const TableMenuLayout& of(bool landscape) {
        static const TableMenuLayout land{400, 100, 62, 70, 40, 40, 78, 300, 21, 18.4, 45, 55, 3.5};
        static const TableMenuLayout port{470, 100, 100, 90, 50, 54, 100, 340, 27, 31.65, 60, 70, 15.3};
        return landscape ? land : port;
    }
};

}  // namespace zt
