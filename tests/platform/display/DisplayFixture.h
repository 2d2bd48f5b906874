#pragma once

#include <string>
#include <vector>

#include "platform/host/HeadlessHost.h"
#include "platform/loop/Trace.h"
#include "support/ManualLoop.h"

namespace zt::test {

/// A manual loop at 50 frames per second (one frame every 20 ms) with a
/// headless host of the design size, and the trace lines it logs.
class DisplayTest : public ManualLoopTest {
  protected:
    DisplayTest() {
        ml.loop.setFrameRate(50);
        previousSink = pf::setTraceSink([this](const std::string& line) { traces.push_back(line); });
    }
    ~DisplayTest() override { pf::setTraceSink(previousSink); }

    void frames(int n) { advance(20 * n); }
    pf::Stage& stage() { return host.stage(); }
    bool traced(const std::string& part) const {
        for (const auto& t : traces)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> traces;
    std::function<void(const std::string&)> previousSink;
    pf::HeadlessHost host;
};

}  // namespace zt::test
