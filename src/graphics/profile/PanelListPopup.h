#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zt {

class TopProfileHeader;

/// The list popup of the header's panels: one labelled row per choice over a dimmed screen, added to the
/// header's clip and kept as its `comboBox` (the portrait back chain removes it from there).
class PanelListPopup {
  public:
    using Chosen = std::function<void(const std::string& row)>;
    /// Opens the popup in place of the last one; a row's tap calls `chosen` with the row's text.
    static void open(TopProfileHeader& header, const std::vector<std::string>& rows, Chosen chosen);
    /// Takes the header's popup off the screen, when it shows.
    static void close(TopProfileHeader& header);
};

}  // namespace zt
