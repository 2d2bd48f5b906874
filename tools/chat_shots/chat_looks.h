#pragma once

#include <vector>

namespace zt::tools {

/// One look of the chat pictures: its orientation, the stage's long side and the name in the file names.
struct ChatLook {
    bool landscape;
    int longSide;
    const char* name;
};

/// Landscape, portrait and a tall phone in portrait (640 x 1386).
inline std::vector<ChatLook> chatLooks() {
    return {{true, 1137, "landscape"}, {false, 1137, "portrait"}, {false, 1386, "tall"}};
}

}  // namespace zt::tools
