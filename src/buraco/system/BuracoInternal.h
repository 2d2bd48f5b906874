#pragma once

#include <string>
#include <vector>

#include "platform/value/List.h"
#include "platform/value/Value.h"
#include "system/SysCardInterface.h"
#include "system/SysContainerInterface.h"
#include "utils/Logger.h"

namespace zt::detail::buraco {

Logger& log();

/// The ids of a container's cards in the table's form.
pf::Value gsIds(const SysContainerPtr& c);
pf::Value gsIds(const SysCardList& cards);
pf::Value texts(const std::vector<std::string>& items);
std::string joined(const std::vector<std::string>& items, const std::string& sep = ",");
/// Same suit and value (either deck's copy).
bool sameCard(const SysCardPtr& a, const SysCardPtr& b);
bool sameId(const SysCardPtr& a, const SysCardPtr& b);
/// The top card of a container; none when it is empty (or missing).
SysCardPtr topOf(const SysContainerPtr& c);

}  // namespace zt::detail::buraco
