#pragma once

#include <climits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/InteractiveObject.h"

namespace pf {

/// A display object with an ordered list of children (the last is on top).
/// Misuse (a missing child, an index out of range, a child that would
/// contain its parent) is logged and changes nothing.
class DisplayObjectContainer : public InteractiveObject {
  public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;
    std::string typeName() const override { return "DisplayObjectContainer"; }

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    /// Adds on top; a child of another container moves here. Returns the child.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    /// Adds at the index (clamped to 0..numChildren).
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    /// Returns the removed child, or null when it was not a child.
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren(int beginIndex = 0, int endIndex = INT_MAX);
    DisplayObjectPtr getChildAt(int index) const;
    /// The first child with the name.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    /// The first child whose name is the given name in lower case (or, failing
    /// that, equal to it ignoring case).
    DisplayObjectPtr getChildByLowerName(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> getChild(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    /// -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    int getChildIndex(const DisplayObjectPtr& child) const { return getChildIndex(child.get()); }
    bool setChildIndex(const DisplayObject* child, int index);
    bool setChildIndex(const DisplayObjectPtr& child, int index) { return setChildIndex(child.get(), index); }
    bool swapChildren(const DisplayObject* a, const DisplayObject* b);
    bool swapChildrenAt(int a, int b);
    /// True for this container itself and every descendant.
    bool contains(const DisplayObject* object) const;
    bool contains(const DisplayObjectPtr& object) const { return contains(object.get()); }

    /// False: children never receive pointer events; this container does instead.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool tabChildren() const { return tabChildren_; }
    void setTabChildren(bool v) { tabChildren_ = v; }

  private:
    void detach(size_t index);

    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace pf
