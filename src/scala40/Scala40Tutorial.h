#pragma once

#include "graphics/table/TableTutorial.h"

namespace zt {

class Scala40GameScreen;

/// The Scala 40 table's guided first deal: the overlay of eleven steps over the table, shown at the
/// user's turns, moved on by its button, the user's draws and the user's discard, hidden while the user
/// plays out the first turn, and ended (finished or skipped) with the tutorial marked as seen. The table
/// owns it; `enableTutorial` on the table says whether it is wanted.
class Scala40Tutorial {
  public:
    explicit Scala40Tutorial(Scala40GameScreen& table) : table_(table) {}
    Scala40Tutorial(const Scala40Tutorial&) = delete;
    Scala40Tutorial& operator=(const Scala40Tutorial&) = delete;

    /// Shows the overlay on its step, making it on first use; nothing while the tutorial is not wanted.
    void show();
    /// The next step; after the last one the tutorial ends. Nothing before the overlay exists.
    void next();
    /// The user's discard: one step on, then hidden until the user's next turn (not on the clip's
    /// very first frame).
    void onOwnDiscard();
    /// Ends the tutorial: skipped (from the close control) or completed.
    void close(bool skipped);

    bool created() const { return static_cast<bool>(overlay_); }
    bool visible() const { return overlay_.visible() && overlay_.onTable(); }
    /// The step shown, 1 to 11 (0 before the overlay exists).
    int step() const;
    int frame() const { return overlay_.frame(); }
    const TableTutorial& overlay() const { return overlay_; }

  private:
    /// The first frame of the layout the table's screen calls for.
    int layoutFrame() const;
    void translate() const;
    void wireButton();
    /// The button onto the step's place holder, which hides.
    void placeButton() const;
    void markSeen() const;

    Scala40GameScreen& table_;
    TableTutorial overlay_;
};

}  // namespace zt
