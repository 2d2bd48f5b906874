/*
 * Keeps the ordered child list of a container and the parent pointer of each child in step. New
 * children enter through addChildAt and leave through detach, which send ADDED and REMOVED events
 * and tell the stage, if there is one. Listeners run in the middle of both and may change the
 * tree, so the parent link is checked again after an event before more is done. Reordering within
 * the list takes a separate path that sends no events.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cctype>

#include "platform/display/Stage.h"
#include "platform/loop/Trace.h"

namespace pf {

namespace {
std::string containerLower(std::string_view s) {
    std::string r(s);
    // The cast matters: std::tolower is undefined for a negative char, which bytes above 127 can
    // be.
    for (auto& ch : r) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return r;
}
}  // namespace

// Children are shared and may outlive the container, so their raw parent pointers are cleared here
// instead of being left dangling.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_)
        if (child->parent_ == this) child->parent_ = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    int n = numChildren();
    // A child already here leaves its old slot before it is put back, so the top index is one
    // lower: with 3 children it is 2, not 3.
    if (child && child->parent_ == this) n -= 1;
    return addChildAt(std::move(child), n);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) {
        trace("addChild: the child is null");
        return nullptr;
    }
    if (child.get() == this) {
        trace("addChild: a container cannot be its own child");
        return nullptr;
    }
    if (dynamic_cast<Stage*>(child.get())) {
        trace("addChild: the stage cannot be a child");
        return nullptr;
    }
    // Such a loop would make walks up the parent chain, like the one in contains(), run forever.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this)) {
        trace("addChild: a container cannot be added inside its own child " + child->toString());
        return nullptr;
    }
    // A child that is already here is only reordered, without REMOVED or ADDED events.
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    if (child->parent_) return nullptr;  // a listener put it somewhere else meanwhile
    // Clamped only now, because listeners run by the removal above may have changed the number of
    // children.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->invalidate();
    // Sent once the list and the parent pointer agree, so listeners find the child in its new
    // place.
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // An ADDED listener may have taken the child away again; the stage is told only if it is still
    // here.
    if (child->parent_ == this)
        if (Stage* s = stage()) child->notifyStage(s, true);
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
    if (!child) return nullptr;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            // This reference keeps the child alive for the caller after detach drops the one in
            // the list.
            DisplayObjectPtr keep = children_[i];
            detach(i);
            return keep;
        }
    }
    trace("removeChild: " + child->toString() + " is not a child of " + toString());
    return nullptr;
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        trace("removeChildAt: index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    DisplayObjectPtr keep = children_[static_cast<size_t>(index)];
    detach(static_cast<size_t>(index));
    return keep;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
    // endIndex is inclusive: with 5 children, (1, INT_MAX) removes 1 to 4. An empty container
    // gives -1 and the loop does not run.
    int last = std::min(endIndex, numChildren() - 1);
    beginIndex = std::max(0, beginIndex);
    // Collected first, since each removal shifts the indexes and runs listeners. A child that a
    // listener has already moved away is skipped by the parent check.
    std::vector<DisplayObjectPtr> doomed;
    for (int i = beginIndex; i <= last; ++i) doomed.push_back(children_[static_cast<size_t>(i)]);
    for (auto& c : doomed)
        if (c->parent_ == this) removeChild(c.get());
}

// Expects a valid index, which both callers make sure of. REMOVED and the stage notice go out
// while the child is still linked, so listeners can still see its parent.
void DisplayObjectContainer::detach(size_t index) {
    DisplayObjectPtr child = children_[index];
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    Stage* s = stage();
    if (s && child->parent_ == this) child->notifyStage(s, false);
    // The index passed in may be stale after the listeners, so the child is looked up again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end() || child->parent_ != this) return;  // a listener moved it already
    if (s) s->objectLeaving(*child);
    children_.erase(it);
    child->parent_ = nullptr;
    // A kept picture of this container no longer shows what it holds.
    contentDirty_ = true;
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        trace("getChildAt: index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

DisplayObjectPtr DisplayObjectContainer::getChildByLowerName(std::string_view name) const {
    std::string l = containerLower(name);
    // An exact match with the lowered name wins over list order: for children "Ok" and "ok",
    // asking for "OK" returns the second.
    for (const auto& c : children_)
        if (c->name() == l) return c;
    for (const auto& c : children_)
        if (containerLower(c->name()) == l) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

bool DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) {
        trace("setChildIndex: not a child");
        return false;
    }
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == from) return true;
    // Holds the child while it is out of the list. The index counts positions after the removal:
    // moving A to 2 in A B C D gives B C A D.
    DisplayObjectPtr keep = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    // Only the order changed: the child is drawn again where it is, from its kept picture if it has one.
    keep->invalidatePlace();
    return true;
}

bool DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) {
        trace("swapChildren: not a child");
        return false;
    }
    return swapChildrenAt(ia, ib);
}

bool DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) {
        trace("swapChildrenAt: index out of range");
        return false;
    }
    std::swap(children_[static_cast<size_t>(a)], children_[static_cast<size_t>(b)]);
    children_[static_cast<size_t>(a)]->invalidatePlace();
    children_[static_cast<size_t>(b)]->invalidatePlace();
    return true;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Climbs from the object to the root instead of searching the children, so the cost is the
    // object's depth. Null gives false.
    for (const DisplayObject* o = object; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

}  // namespace pf
