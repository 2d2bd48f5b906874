// Every test program keeps the app's store and the native stand-ins' settings in folders of its own,
// so that no test reads or overwrites the files of a real user of this machine (or of an earlier run),
// and asks no service of the network for the bundles' overrides.
// Linked into each test program as an object, so that it runs before any test, whatever the test uses.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

class TestFolders {
  public:
    TestFolders() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zt-tests-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return;
        root_ = tmpl;
        // A folder given from outside (a run of the app under a test) is kept.
        for (const char* name : {"ZT_STORE_DIR", "ZT_NATIVE_DIR"}) {
            const char* given = std::getenv(name);
            if (given && *given) continue;
            const std::string dir = root_ + (std::string(name) == "ZT_STORE_DIR" ? "/store" : "/native");
            std::error_code ec;
            std::filesystem::create_directories(dir, ec);
            ::setenv(name, dir.c_str(), 0);
        }
        // Nor does a test, or the app a test runs, ask the network's bundle override service,
        // unless the test names one.
        ::setenv("ZT_BUNDLE_OVERRIDES_URL", "", 0);
    }
    ~TestFolders() {
        if (root_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TestFolders(const TestFolders&) = delete;
    TestFolders& operator=(const TestFolders&) = delete;

  private:
    std::string root_;
};

const TestFolders folders;

}  // namespace
