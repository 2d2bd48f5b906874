#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/ByteArray.h"
#include "utils/Register.h"

namespace zt::bench {

/// Stores a file of the project (read from the project folder, where `make bench` runs) under each
/// name, as the resource loader keeps a downloaded file: for measuring a start or a table that finds
/// its files stored. False when the file cannot be read.
inline bool storeAsDownloaded(const std::vector<std::string>& names, const std::string& projectFile) {
    std::ifstream in(projectFile, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto content = std::make_shared<pf::ByteArray>(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    for (const auto& name : names) {
        Register r(name + ".ztreg");
        r.setValue(name, content);
        r.save();
    }
    return true;
}

}  // namespace zt::bench
