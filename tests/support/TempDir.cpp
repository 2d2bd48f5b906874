/*
 * Makes a uniquely named temporary folder that lives as long as its object, and keeps the
 * key-value store pointed at such a folder for a scope.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/store/KeyValueStore.h"

namespace zt::test {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "zt-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in tmpl, so path_ is copied only afterwards.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = tmpl;
}

TempDir::~TempDir() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

StoreFolderScope::StoreFolderScope() {
    pf::KeyValueStore::setFolder(dir_.path());
}
StoreFolderScope::~StoreFolderScope() {
    // This body runs before dir_ is destroyed, so the store leaves the folder before it is
    // deleted.
    pf::KeyValueStore::setFolder({});
}

}  // namespace zt::test
