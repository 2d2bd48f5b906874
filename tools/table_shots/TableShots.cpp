/*
 * Collects the table lists that registrars hand in during static initialisation and builds them by
 * rank when asked. It keeps functions rather than finished lists, so a game's states are made in
 * all(), not at start-up. Drives also get their search and tap by name here, the tap going through
 * the same search.
 */
#include "TableShots.h"

#include <algorithm>
#include <iostream>

#include "platform/display/DisplayObjectContainer.h"

namespace zt::tools {

namespace {

// Depth first: a child's whole subtree is searched before its next sibling.
pf::DisplayObjectPtr findIn(const pf::DisplayObjectContainer& parent, const std::string& name) {
    for (const auto& child : parent.children()) {
        if (child->name() == name) return child;
        if (auto sub = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child))
            if (auto found = findIn(*sub, name)) return found;
    }
    return nullptr;
}

struct RegisteredTables {
    int rank;
    std::function<std::vector<TableShots>()> tables;
};

// Created on first use, so registrars in other files can run before this file's own statics.
std::vector<RegisteredTables>& registered() {
    static std::vector<RegisteredTables> all;
    return all;
}

}  // namespace

TableShotsRegistrar::TableShotsRegistrar(int rank, std::function<std::vector<TableShots>()> tables) {
    registered().push_back({rank, std::move(tables)});
}

std::vector<TableShots> TableShotsRegistrar::all() {
    auto games = registered();
    std::stable_sort(games.begin(), games.end(),
                     [](const RegisteredTables& a, const RegisteredTables& b) { return a.rank < b.rank; });
    std::vector<TableShots> out;
    for (const auto& game : games)
        for (auto& t : game.tables()) out.push_back(std::move(t));
    return out;
}

pf::DisplayObjectPtr ShotContext::find(const std::string& name) const {
    return findIn(table, name);
}

bool ShotContext::tap(const std::string& name) {
    if (stage.tap(find(name))) return true;
    std::cerr << table.typeName() << ": nothing named " << name << " to tap\n";
    return false;
}

}  // namespace zt::tools
