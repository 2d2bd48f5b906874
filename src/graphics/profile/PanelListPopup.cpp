/*
 * Shows a list of rows as a ComboBox on the header's clip, with at most one attached through the
 * header at a time.
 */
#include "graphics/profile/PanelListPopup.h"

#include <memory>

#include "graphics/component/ComboBox.h"
#include "graphics/profile/TopProfileHeader.h"

namespace zt {

void PanelListPopup::close(TopProfileHeader& header) {
    if (header.comboBox && header.comboBox->parent())
        header.comboBox->parent()->removeChild(header.comboBox.get());
}

void PanelListPopup::open(TopProfileHeader& header, const std::vector<std::string>& rows, Chosen chosen) {
    auto box = std::make_shared<ComboBox>();
    for (const auto& row : rows) box->addItem(row, [row, chosen](pf::Event&) { chosen(row); });
    // This must precede the assignment below: close finds the old popup through header.comboBox.
    close(header);
    header.comboBox = box;
    if (auto clip = header.clip()) clip->addChild(box);
}

}  // namespace zt
