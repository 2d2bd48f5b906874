/*
 * Answers the tutorial-overlay question with false itself; other calls go to the recording table.
 */
#include "BuracoTableDouble.h"

namespace zt::test {

pf::Value BuracoTableDouble::answer(const std::string& method, const pf::List& args) {
    if (method == "checkShowTutorial") return pf::Value(false);
    return RecordingTable::answer(method, args);
}

}  // namespace zt::test
