/*
 * Feeds the stored seed inputs, one file per call, through two fuzz entry points inside the
 * ordinary test run and expects 0 back from each.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "fuzz/FuzzTargets.h"

namespace {

std::vector<std::vector<uint8_t>> corpus(const std::string& name) {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& e : std::filesystem::directory_iterator(std::string(ZT_CORPUS_DIR) + "/" + name)) {
        std::ifstream f(e.path(), std::ios::binary);
        out.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    return out;
}

}  // namespace

// The seed corpus of the fuzz targets: every input is handled without a crash.
TEST(FuzzCorpus, DeserializeReplays) {
    auto inputs = corpus("deserialize");
    // An empty directory would let the loop below pass without a single call, so the seeds are
    // required first.
    ASSERT_FALSE(inputs.empty());
    for (const auto& in : inputs) EXPECT_EQ(zt::fuzz::deserialize(in.data(), in.size()), 0);
}

TEST(FuzzCorpus, FramesReplay) {
    auto inputs = corpus("frames");
    ASSERT_FALSE(inputs.empty());
    for (const auto& in : inputs) EXPECT_EQ(zt::fuzz::frames(in.data(), in.size()), 0);
}
