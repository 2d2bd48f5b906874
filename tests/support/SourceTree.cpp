/*
 * Joins a tree-relative path onto the root compiled in as ZT_SOURCE_ROOT.
 */
#include "support/SourceTree.h"

namespace zt::test {

std::string sourcePath(const std::string& relative) {
    return std::string(ZT_SOURCE_ROOT) + "/" + relative;
}

}  // namespace zt::test
