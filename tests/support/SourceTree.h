#pragma once

#include <string>

namespace zt::test {

/// A file or folder of the project's tree (its path from the tree's root, as "res/book.txt"), in the
/// tree the test program was built from, so that a test reads its data wherever it is started from.
std::string sourcePath(const std::string& relative);

}  // namespace zt::test
