#pragma once

#include <string>
#include <vector>

namespace zt {

/// Where the cards of one side's melds lie, as the layout last computed them.
/// Row layout: meldsXs[m] holds the x of each card, meldsYs[m] the one y of
/// the meld's row, meldArrowsXs[m] a pair of arrow x (-1: no arrow) and
/// meldArrowsYs[m] the arrow y. Column layout: meldsXs[m] holds the column's
/// one x, meldsYs[m] the y of each card, meldArrowsXs[m] the column x and
/// meldArrowsYs[m] a pair of arrow y.
struct BuracoMeldPlaces {
    std::vector<std::vector<double>> meldsXs;
    std::vector<std::vector<double>> meldsYs;
    std::vector<std::vector<double>> meldArrowsXs;
    std::vector<std::vector<double>> meldArrowsYs;
    /// Row layout: the card spacing finally used and the rows taken.
    double distanceCards = 50;
    int lines = 1;
    /// How many passes the last row layout took (a restart is one more).
    int passes = 0;
};

/// The meld area's geometry, in the design space of the table clip: the melds
/// flow into rows (every variant in portrait, all but the Vexa types in
/// landscape) or stand in columns with a divider between the teams (the Vexa
/// types in landscape). Pure computation over the melds' card ids, so that it
/// can be checked and timed on its own; the table reads the anchors from its
/// clip and keeps the results per side.
class BuracoMeldLayout {
  public:
    struct Point {
        double x = 0, y = 0;
    };
    /// The facts of the screen and of the side that the row layout needs.
    struct Rows {
        bool landscape = true;
        bool hasAds = false;
        /// A portrait screen tall enough for six rows of melds.
        bool canReach6Lines = false;
        double meldLimitHorizontal = 1045;
        /// The side's first-card anchor, and its small form for the reduced rows.
        Point base{}, baseSmall{};
        bool forceCompact = false;
    };
    /// The state the row layout may turn on, and never off, during a deal.
    struct Flags {
        bool compact = false;          // this side
        bool reachedMaxLines = false;  // both sides
    };

    /// The row layout of one side's melds (each a list of card ids in display order). Restarts
    /// with a smaller spacing, compact stacks or more rows while the melds need too many rows,
    /// and always ends: once compact at the smallest spacing it keeps the rows it needs.
    /// Answers the line breaks used.
    static int calculateAllXYs(const Rows& screen, const std::vector<std::vector<std::string>>& melds,
                               Flags& flags, BuracoMeldPlaces& out, double distanceCards = 50, int lines = 2);
    /// x of meld m's first card: the anchor for meld 0, else 95 (60 once the last row was
    /// reached) right of the previous meld's last card.
    static double getMeldX(const std::vector<std::vector<double>>& meldsXs, int m, double baseCardX,
                           bool reachedMaxLines);
    /// The small anchors are used in portrait with 4 rows (adverts) or 5 (none).
    static bool isReducedCards(bool landscape, bool hasAds, int lines);

    /// The facts of the column layout, for both teams.
    struct Columns {
        /// Width and y of the first card's anchor of the column layout.
        double baseWidth = 131.5;
        double baseY = 0;
    };
    struct Divider {
        double spaceCardsVertical = 0;
        double divisaoCentralX = 0;
    };
    /// Balances the columns of the two teams: P and O become the first-row columns of each.
    static void balanceColumns(int& p, int& o, int perSide, int total);
    /// The first-row columns the positions use (6 a side, 12 in all): a meld with another standing
    /// under it is drawn compact.
    static void firstRowColumns(int& p, int& o);
    /// The counts the corner, arrow and hold-to-spread tests read (5 a side, 10 in all). They mark
    /// at least every meld the positions draw compact; the extra ones lie uncovered, so their
    /// corners show and they get no arrows.
    static void compactTestColumns(int& p, int& o);
    static Divider updateDivisaoCentral(const Columns& c, int ownMelds, int otherMelds);
    /// The column layout of one side (mine: the local team) given both sides' melds: cards
    /// `distanceCards` apart, the second row 232 below the first.
    static void calculateAllXYsVertical(const Columns& c, const std::vector<std::vector<std::string>>& own,
                                        const std::vector<std::vector<std::string>>& other, bool mine,
                                        BuracoMeldPlaces& out, double distanceCards = 36);
    /// How much of column card j shows below its top: up to the nearest later card (drawn over
    /// it) whose top lies at or under its own; 0 when a later card covers its top; the whole card
    /// when none lies over it.
    static double stripInView(const std::vector<double>& ys, int j, double cardHeight);
    /// A column meld drawn compact: it shares its column with another meld (P and O from
    /// `firstRowColumns`).
    /// columns: the side's first-row columns (P for the local team, O for the other).
    static bool isMeldCompact(int index, const std::vector<std::vector<std::string>>& sideMelds, int columns);
};

}  // namespace zt
