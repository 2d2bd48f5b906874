#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/component/DragableObject.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zt {

/// The app's list popup: a dimmed full-screen overlay with a column of
/// labelled rows, each an action with its own click handler and an optional
/// radio mark for the current choice. A click on the overlay closes the box
/// (and, for short lists, a click on any row after its handler ran); long
/// lists scroll with a drag panel. Sends "close" when it closes itself.
class ComboBox : public pf::Sprite {
  public:
    /// The row height used for centring, whatever the rows' real height.
    static constexpr double ROW_HEIGHT = 103;

    explicit ComboBox(int64_t backgroundColor = -1);
    ~ComboBox() override;
    std::string typeName() const override { return "ComboBox"; }

    void addItem(const std::string& item, std::function<void(pf::Event&)> callback = {},
                 bool selected = false);
    void centerVertically();
    /// Off its parent, then the close event, as a tap beside the rows does.
    void close();

    std::vector<pf::MovieClipPtr> itens;
    bool centered = false;

    pf::MovieClipPtr overlay;
    std::shared_ptr<pf::Sprite> mc;
    std::shared_ptr<pf::Sprite> cbm;
    std::shared_ptr<pf::Sprite> cbm2;
    double initY;
    int backgroundHeight = 0;
    double yOffset = 0;
    DragableObject& dragObj() { return *dragObj_; }

  private:
    void onAddedToStage();
    void setInput(bool on);

    std::unique_ptr<DragableObject> dragObj_;
    bool closeOnClick_ = false;
};

}  // namespace zt
