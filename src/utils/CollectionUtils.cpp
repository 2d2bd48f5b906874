/*
 * Edits value lists in place or builds new ones, matching elements with strictEquals, and shuffles
 * with a replaceable random generator. The anonymous source() holds the function that supplies
 * that generator; deckRandom() asks it on each call, so a swapped generator takes effect at the
 * next shuffle.
 */
#include "utils/CollectionUtils.h"

namespace zt {

namespace {
std::function<Random&()>& source() {
    static std::function<Random&()> s;
    return s;
}
}  // namespace

Random& CollectionUtils::deckRandom() {
    if (source()) return source()();
    // Built at the first call without a source and then kept, so its sequence runs on between
    // calls.
    static Random fallback(0);
    return fallback;
}

void CollectionUtils::setDeckRandom(std::function<Random&()> s) {
    source() = std::move(s);
}

bool CollectionUtils::remove(pf::List& list, const pf::Value& item) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->strictEquals(item)) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

// Each entry of items takes out at most one match: [A, A, B] without [A] leaves [A, B].
void CollectionUtils::removeAll(pf::List& list, const pf::List& items) {
    for (const auto& i : items) remove(list, i);
}

void CollectionUtils::setNull(pf::List& list, const pf::Value& item) {
    for (auto& e : list) {
        if (e.strictEquals(item)) {
            e = pf::Value::null();
            return;
        }
    }
}

pf::List& CollectionUtils::addAll(pf::List& list, const pf::List& items) {
    for (const auto& i : items) list.push(i);
    return list;
}

// An index past the end first grows the list: index 5 in a list of 3 gives size 5, then the value
// lands at 5.
pf::List& CollectionUtils::insertAt(pf::List& list, size_t index, const pf::Value& value) {
    if (index > list.size()) list.resize(index);
    pf::List tail(list.begin() + static_cast<std::ptrdiff_t>(index), list.end());
    list.resize(index);
    list.push(value);
    for (auto& e : tail) list.push(std::move(e));
    return list;
}

pf::ListPtr CollectionUtils::shuffle(pf::List& list) {
    auto out = pf::List::make();
    Random& rd = deckRandom();
    while (!list.empty()) {
        // One draw per element, the last one included, so equal seeds and equal input order give
        // equal results; a changed draw count would shift later deals.
        int i = Random::toIndex(rd.getNext(), static_cast<int>(list.size()));
        out->push(list[static_cast<size_t>(i)]);
        list.erase(list.begin() + i);
    }
    return out;
}

pf::ListPtr CollectionUtils::retainAll(const pf::List& list, const pf::List& keep) {
    auto out = pf::List::make();
    for (const auto& e : list)
        if (contains(keep, e)) out->push(e);
    return out;
}

bool CollectionUtils::contains(const pf::List& list, const pf::Value& item) {
    for (const auto& e : list)
        if (e.strictEquals(item)) return true;
    return false;
}

}  // namespace zt
