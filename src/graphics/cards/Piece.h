#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The base of selectable game pieces (the domino tile view is built on it):
/// an id, a selection flag and a highlight flag, with no drawing of its own.
class Piece : public pf::MovieClip {
  public:
    Piece();
    std::string typeName() const override { return "Piece"; }

    const std::string& getID() const { return id_; }
    /// Subclasses redraw from the id.
    virtual void setID(const std::string& id) { id_ = id; }
    bool selected() const { return selected_; }
    void setSelected(bool v) { selected_ = v; }
    void setHighlight(bool v) { highlight_ = v; }
    bool isHighlight() const { return highlight_; }

  private:
    std::string id_;
    bool selected_ = false;
    bool highlight_ = false;
};

using PiecePtr = std::shared_ptr<Piece>;

}  // namespace zt
