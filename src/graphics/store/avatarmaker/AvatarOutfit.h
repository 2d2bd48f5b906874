#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

class AvatarMakerScreen;

/// The outfit rules of the avatar editor: up to two accessories of "access1"
/// share the two accessory slots (the later one in the priority list in the
/// first slot), head 8 wears no earrings, and the costumes dress the whole
/// avatar at once and come off again bringing the former outfit back.
class AvatarOutfit {
  public:
    /// A costume's part: [item, colour], or none (the layer is hidden; the background kept).
    using Part = std::optional<std::pair<int, int>>;
    /// The parts in the order head, hair, beard, face, clothes, access1, access1b, access2, bgcolor.
    using Costume = std::array<Part, 9>;
    struct Saved {
        int item = 1;
        int colour = 1;
        bool shown = true;
    };

    explicit AvatarOutfit(AvatarMakerScreen& editor);

    /// The names a costume sets and the outfit saved before it, in the costume's order.
    static const std::vector<std::string>& savedCategories();
    /// The costumes by number, 1 to 30.
    static const std::map<int, Costume>& costumes();
    /// The costumes free for every user.
    static const std::vector<int>& freeCostumeItens();
    /// Where an accessory stands in the layering; -1 before all.
    static int priorityOf(int item);
    /// Whether the second slot's item b belongs in the first slot before a.
    static bool bHasPriority(int a, int b);

    enum class AccessStep { Refused, TakenOff, PutOn };
    /// The accessory step of putting an "access1" item on: it may be refused, taken off, or put on
    /// in the slot that becomes the editor's current layer.
    AccessStep accessStep(int item);
    /// Head 8 takes the earrings off.
    void takeOffEarrings();
    /// Orders the two slots after an accessory was put on.
    void checkPriorities();
    /// Puts a costume on, or takes the worn one off.
    void wearCostume(int id);

    /// The accessories worn, oldest first, at most two.
    std::vector<int> accessories;
    /// The costume worn; 0 for none.
    int wearingCostume = 0;
    std::map<std::string, Saved> savedOutfit;

  private:
    pf::MovieClipPtr setPreviewAccess(int item);
    bool isSomething(const std::vector<int>& group, int item, const pf::MovieClipPtr& slot);
    void saveOutfitBeforeCostume();
    void backSavedOutfit();
    void dropAccessory(int item);

    AvatarMakerScreen& editor_;
};

}  // namespace zt
