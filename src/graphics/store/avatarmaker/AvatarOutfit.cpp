/*
 * Decides what the previewed avatar wears and keeps the list of worn accessories in step with the
 * two accessory slots. An accessory goes through accessStep, which takes a worn one off or has
 * setPreviewAccess pick a slot; checkPriorities can then swap the slots. wearCostume fills the
 * layers from a fixed table after saving the former outfit, and restores that outfit when the worn
 * costume is chosen again. A layer's state is its frame (the item number), its colour and its
 * visibility, so code that shows or hides an accessory slot must also keep accessories matching.
 */
#include "graphics/store/avatarmaker/AvatarOutfit.h"

#include <algorithm>

#include "graphics/screen/Screen.h"
#include "graphics/store/avatarmaker/AvatarLayers.h"
#include "graphics/store/avatarmaker/AvatarMakerScreen.h"
#include "graphics/util/AvatarMakerArt.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

bool outfitHolds(const std::vector<int>& list, int n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

bool isEarring(int n) {
    return outfitHolds(AvatarMakerArt::earrings(), n);
}
bool isGlasses(int n) {
    return outfitHolds(AvatarMakerArt::glasses(), n);
}
bool isHat(int n) {
    return outfitHolds(AvatarMakerArt::hats(), n);
}
bool isTrinket(int n) {
    return outfitHolds(AvatarMakerArt::trinkets(), n);
}

/// The costumes as rows of nine [item, colour] pairs; an item of 0 is an empty part.
constexpr int kCostumeRows[30][18] = {{1, 9, 87, 1, 0, 0, 39, 1, 76, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                      {8, 12, 0, 0, 0, 0, 38, 1, 74, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                      {0, 0, 0, 0, 0, 0, 0, 0, 77, 1, 77, 1, 0, 0, 0, 0, 0, 0},
                                      {1, 11, 0, 0, 0, 0, 40, 1, 12, 11, 78, 1, 0, 0, 0, 0, 0, 0},
                                      {1, 10, 88, 1, 28, 1, 2, 1, 75, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                      {1, 1, 2, 1, 0, 0, 2, 1, 2, 4, 79, 1, 38, 1, 48, 1, 0, 0},
                                      {1, 1, 3, 1, 0, 0, 12, 1, 1, 4, 0, 0, 0, 0, 49, 1, 0, 0},
                                      {1, 1, 11, 1, 0, 0, 2, 1, 43, 4, 62, 3, 0, 0, 0, 0, 0, 0},
                                      {1, 2, 4, 1, 0, 0, 37, 1, 68, 3, 37, 1, 0, 0, 0, 0, 0, 0},
                                      {1, 5, 5, 1, 0, 0, 9, 1, 69, 3, 0, 0, 0, 0, 47, 5, 0, 0},
                                      {5, 1, 47, 1, 0, 0, 2, 1, 49, 1, 44, 2, 0, 0, 0, 0, 0, 0},
                                      {5, 5, 19, 1, 0, 0, 8, 1, 49, 4, 44, 3, 0, 0, 0, 0, 0, 0},
                                      {6, 6, 19, 1, 0, 0, 28, 1, 44, 1, 43, 1, 0, 0, 0, 0, 0, 0},
                                      {7, 8, 19, 1, 0, 0, 30, 1, 48, 1, 47, 1, 0, 0, 0, 0, 0, 0},
                                      {6, 7, 48, 6, 0, 0, 29, 1, 45, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                      {1, 1, 19, 1, 16, 5, 9, 1, 46, 1, 44, 1, 0, 0, 0, 0, 0, 0},
                                      {1, 1, 13, 5, 0, 0, 8, 1, 46, 1, 46, 2, 0, 0, 0, 0, 0, 0},
                                      {1, 1, 89, 1, 0, 0, 8, 1, 78, 1, 81, 1, 82, 1, 63, 1, 0, 0},
                                      {1, 1, 90, 3, 0, 0, 9, 1, 79, 1, 83, 1, 0, 0, 60, 1, 0, 0},
                                      {1, 1, 90, 2, 0, 0, 9, 1, 80, 1, 83, 4, 0, 0, 62, 1, 0, 0},
                                      {1, 1, 89, 4, 0, 0, 3, 4, 42, 1, 40, 1, 37, 2, 14, 1, 0, 0},
                                      {1, 1, 43, 6, 0, 0, 25, 1, 38, 3, 0, 0, 0, 0, 0, 0, 0, 0},
                                      {1, 1, 0, 0, 0, 0, 23, 1, 36, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                      {1, 1, 42, 4, 0, 0, 24, 1, 37, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                      {1, 1, 46, 1, 0, 0, 26, 1, 39, 3, 0, 0, 0, 0, 0, 0, 0, 0},
                                      {1, 1, 80, 1, 0, 0, 8, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
                                      {1, 1, 11, 1, 0, 0, 36, 1, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0},
                                      {1, 5, 84, 1, 8, 1, 20, 1, 69, 2, 0, 0, 0, 0, 45, 5, 1, 1},
                                      {3, 1, 1, 1, 0, 0, 17, 1, 72, 1, 21, 1, 11, 1, 43, 1, 1, 1},
                                      {2, 1, 85, 3, 0, 0, 33, 1, 71, 1, 0, 0, 0, 0, 0, 0, 1, 1}};

// Position in this list is the rank that priorityOf returns, so moving an entry changes which
// accessory lands in the first slot. A number listed twice counts at its first position: 9 ranks
// 23, and its later entry has no effect.
const std::vector<int>& accessoryPriorityList() {
    static const std::vector<int> list = {77, 39, 78, 8,  16, 34, 35, 36, 37, 38, 46, 48, 50, 51, 52, 53, 54,
                                          55, 56, 57, 58, 59, 62, 9,  15, 42, 75, 1,  4,  11, 12, 18, 19, 20,
                                          49, 63, 64, 68, 69, 73, 81, 60, 2,  3,  6,  7,  10, 13, 14, 17, 21,
                                          22, 23, 24, 25, 40, 41, 44, 47, 65, 66, 67, 70, 76, 82, 83, 43, 28,
                                          74, 5,  9,  26, 27, 28, 29, 30, 31, 32, 33, 45, 61};
    return list;
}

}  // namespace

AvatarOutfit::AvatarOutfit(AvatarMakerScreen& editor) : editor_(editor) {}

// The order is shared with the pairs in kCostumeRows and the indexes of Costume, and wearCostume
// reaches access1 and access1b by the fixed indexes 5 and 6. Reordering the names means reordering
// the table and those indexes too.
const std::vector<std::string>& AvatarOutfit::savedCategories() {
    static const std::vector<std::string> names = {"head",    "hair",     "beard",   "face",   "clothes",
                                                   "access1", "access1b", "access2", "bgcolor"};
    return names;
}

// Built on the first call and shared afterwards. Costume 1, for example, reads as head 1 in colour
// 9, hair 87 in colour 1, no beard, face 39 and clothes 76, with the other parts empty.
const std::map<int, AvatarOutfit::Costume>& AvatarOutfit::costumes() {
    static const std::map<int, Costume> table = [] {
        std::map<int, Costume> t;
        for (int id = 1; id <= 30; ++id) {
            Costume c;
            for (size_t k = 0; k < 9; ++k) {
                // Part k sits in columns 2k and 2k + 1, so clothes (k = 4) come from columns 8 and
                // 9. Ids start at 1 and rows at 0, hence id - 1.
                const int item = kCostumeRows[id - 1][k * 2], colour = kCostumeRows[id - 1][k * 2 + 1];
                if (item > 0) c[k] = std::make_pair(item, colour);
            }
            t[id] = c;
        }
        return t;
    }();
    return table;
}

const std::vector<int>& AvatarOutfit::freeCostumeItens() {
    static const std::vector<int> free = {26, 27, 1};
    return free;
}

int AvatarOutfit::priorityOf(int item) {
    const auto& list = accessoryPriorityList();
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The higher rank wins: 39 ranks 1 and 77 ranks 0, so with 77 in the first slot and 39 in the
// second the answer is true and they swap. Ranks tie when both items are unlisted (-1) or are the
// same item; then the kind of item decides, with trinkets tested before hats, glasses and
// earrings.
bool AvatarOutfit::bHasPriority(int a, int b) {
    const int pa = priorityOf(a), pb = priorityOf(b);
    if (pb != pa) return pb > pa;
    if (isTrinket(b)) return true;
    if (isTrinket(a)) return false;
    return isHat(b) || (isGlasses(b) && isHat(a)) || (isEarring(b) && !isGlasses(a) && !isHat(a));
}

// Removes one entry at most, and does nothing when the item is not in the list.
void AvatarOutfit::dropAccessory(int item) {
    auto it = std::find(accessories.begin(), accessories.end(), item);
    if (it != accessories.end()) accessories.erase(it);
}

// Works out the slot and updates accessories. For an item not yet worn, neither this method nor
// setPreviewAccess moves the slot to the item's frame; the chosen slot is handed on through
// currentLayer.
AvatarOutfit::AccessStep AvatarOutfit::accessStep(int item) {
    auto preview = editor_.preview();
    if (!preview) return AccessStep::Refused;
    auto head = AvatarLayers::layer(*preview, "head");
    // Tested before anything changes, so a refused earring leaves the slots, the list and the
    // current layer as they were.
    if (head && head->currentFrame() == 8 && isEarring(item)) {
        Screen::showOverlay(ResourceBundle::get("incompatibleItem"));
        return AccessStep::Refused;
    }
    auto first = AvatarLayers::layer(*preview, "access1");
    auto second = AvatarLayers::layer(*preview, "access1b");
    if (!first || !second) return AccessStep::Refused;
    if (outfitHolds(accessories, item)) {
        // The list tells that the item is worn but not where, so the slot is found by its frame.
        auto slot = first->currentFrame() == item ? first : second;
        editor_.currentLayer = slot;
        if (slot->visible()) {
            slot->setVisible(false);
            if (auto back = AvatarLayers::back(*preview, *slot)) back->setVisible(false);
            dropAccessory(item);
            // Both slots can stand on the same item. Hiding just the first would leave a second
            // copy of it on the avatar.
            if (first->currentFrame() == second->currentFrame() && second->visible()) {
                second->setVisible(false);
                if (auto back = AvatarLayers::back(*preview, *second)) back->setVisible(false);
            }
            editor_.select(editor_.currentPage);
            return AccessStep::TakenOff;
        }
        // The item is listed but its slot is hidden, so showing the slot is enough; pushing it
        // again would enter it twice.
        slot->setVisible(true);
        return AccessStep::PutOn;
    }
    editor_.currentLayer = setPreviewAccess(item);
    // Must follow setPreviewAccess, which reads the size of the list and may remove an entry to
    // make room for this one.
    accessories.push_back(item);
    return AccessStep::PutOn;
}

// More than a test: when the new item and the slot's item belong to the same group, the slot's
// item is dropped from accessories, because the new one is about to replace it. The slot's
// visibility is not looked at, so a hidden slot can match by the frame it was left on.
bool AvatarOutfit::isSomething(const std::vector<int>& group, int item, const pf::MovieClipPtr& slot) {
    if (!outfitHolds(group, item) || !outfitHolds(group, slot->currentFrame())) return false;
    dropAccessory(slot->currentFrame());
    return true;
}

// Picks the slot for a new item; the first rule that fits wins. The layers are used without null
// checks, so accessStep has to test the preview and both slots before calling.
pf::MovieClipPtr AvatarOutfit::setPreviewAccess(int item) {
    auto preview = editor_.preview();
    auto first = AvatarLayers::layer(*preview, "access1");
    auto second = AvatarLayers::layer(*preview, "access1b");
    // An item of the same kind is replaced where it stands, so new glasses take the slot of the
    // old glasses even when the other slot is free.
    for (const auto* group :
         {&AvatarMakerArt::earrings(), &AvatarMakerArt::glasses(), &AvatarMakerArt::hats()})
        for (const auto& slot : {first, second})
            if (isSomething(*group, item, slot)) return slot;
    // A hidden slot already standing on the item is reused.
    for (const auto& slot : {first, second})
        if (!slot->visible() && slot->currentFrame() == item) return slot;
    // With exactly one slot visible, the hidden one is free.
    if (first->visible() != second->visible()) return first->visible() ? second : first;
    // Both places are taken, so the oldest item gives way. With {39, 78} worn and a new item 12
    // that no earlier rule placed, 39 is erased, its slot is returned, and the push in accessStep
    // makes the list {78, 12}.
    if (accessories.size() >= 2) {
        const int oldest = accessories.front();
        accessories.erase(accessories.begin());
        return first->currentFrame() == oldest ? first : second;
    }
    if (accessories.size() == 1) return first->visible() ? first : second;
    return first;
}

// Rebuilds accessories from the slots that stay visible instead of deleting single entries. The
// list then follows slot order, so an item in access1 counts as the older one whichever was put on
// first.
void AvatarOutfit::takeOffEarrings() {
    auto preview = editor_.preview();
    if (!preview) return;
    accessories.clear();
    for (const char* name : {"access1", "access1b"}) {
        auto slot = AvatarLayers::layer(*preview, name);
        if (!slot) continue;
        if (slot->visible() && isEarring(slot->currentFrame())) {
            slot->setVisible(false);
            if (auto back = AvatarLayers::back(*preview, *slot)) back->setVisible(false);
        }
        if (slot->visible()) accessories.push_back(slot->currentFrame());
    }
}

// Does nothing unless both slots are visible, since a single accessory needs no ordering. The
// accessories list is left alone: it records age, not slot.
void AvatarOutfit::checkPriorities() {
    auto preview = editor_.preview();
    if (!preview) return;
    auto first = AvatarLayers::layer(*preview, "access1");
    auto second = AvatarLayers::layer(*preview, "access1b");
    if (!first || !second || !first->visible() || !second->visible()) return;
    if (!bHasPriority(first->currentFrame(), second->currentFrame())) return;
    auto swap = [](const pf::MovieClipPtr& x, const pf::MovieClipPtr& y) {
        if (!x || !y) return;
        // The values of x are kept aside because x is overwritten before y receives them.
        const int item = x->currentFrame(), colour = AvatarLayers::colour(*x);
        const bool shown = x->visible();
        x->gotoAndStop(y->currentFrame());
        AvatarLayers::setColour(*x, AvatarLayers::colour(*y));
        x->setVisible(y->visible());
        y->gotoAndStop(item);
        AvatarLayers::setColour(*y, colour);
        y->setVisible(shown);
    };
    swap(first, second);
    // The back clips have to follow their slots, or an item would be paired with the other item's
    // back. If either clip is missing, neither is changed.
    swap(AvatarLayers::back(*preview, *first), AvatarLayers::back(*preview, *second));
    // The current layer still shows the item just put on.
    editor_.currentLayer = editor_.currentLayer == first ? second : first;
}

// A layer that is not found gets no entry, and backSavedOutfit then skips it. Colours below 1 are
// stored as 1, so the restore has a valid colour number to set. The preview must exist;
// wearCostume checks that first.
void AvatarOutfit::saveOutfitBeforeCostume() {
    auto preview = editor_.preview();
    savedOutfit.clear();
    for (const auto& name : savedCategories()) {
        auto layer = AvatarLayers::layer(*preview, name);
        if (!layer) continue;
        savedOutfit[name] = {layer->currentFrame(), std::max(1, AvatarLayers::colour(*layer)),
                             layer->visible()};
    }
}

// Puts back frame, colour and visibility of each saved layer together with its back clip. The body
// has no entry of its own and takes the head's colour.
void AvatarOutfit::backSavedOutfit() {
    auto preview = editor_.preview();
    accessories.clear();
    for (const auto& name : savedCategories()) {
        auto layer = AvatarLayers::layer(*preview, name);
        auto it = savedOutfit.find(name);
        if (!layer || it == savedOutfit.end()) continue;
        const Saved& s = it->second;
        layer->setVisible(s.shown);
        layer->gotoAndStop(s.item);
        AvatarLayers::setColour(*layer, s.colour);
        if (auto back = AvatarLayers::back(*preview, *layer))
            AvatarLayers::setBack(*back, s.item, s.colour, s.shown);
        if (name == "head")
            if (auto body = AvatarLayers::layer(*preview, "body")) AvatarLayers::setColour(*body, s.colour);
    }
    // Only visible slots count as worn. The age order from before the costume was not saved, so
    // access1 becomes the older entry.
    for (const char* slot : {"access1", "access1b"}) {
        auto it = savedOutfit.find(slot);
        if (it != savedOutfit.end() && it->second.shown) accessories.push_back(it->second.item);
    }
}

// Choosing the worn costume again takes it off; an unknown id changes nothing.
void AvatarOutfit::wearCostume(int id) {
    auto preview = editor_.preview();
    if (!preview) return;
    if (wearingCostume == id) {
        backSavedOutfit();
        wearingCostume = 0;
        editor_.select();
        return;
    }
    auto costume = costumes().find(id);
    if (costume == costumes().end()) return;
    // Saved only when no costume is worn. Going from costume 3 to 5 keeps the outfit from before
    // 3, so taking 5 off brings back the user's own clothes and not costume 3.
    if (wearingCostume == 0) saveOutfitBeforeCostume();
    wearingCostume = id;
    accessories.clear();
    const auto& names = savedCategories();
    for (size_t k = 0; k < names.size(); ++k) {
        auto layer = AvatarLayers::layer(*preview, names[k]);
        if (!layer) continue;
        auto back = AvatarLayers::back(*preview, *layer);
        // names and the costume's parts run in parallel, so k picks the same layer in both.
        const Part& part = costume->second[k];
        if (!part) {
            // A costume without a background leaves the user's own in place; in the table only
            // costumes 28 to 30 bring one.
            if (names[k] == "bgcolor") continue;
            layer->setVisible(false);
            if (back) back->setVisible(false);
            continue;
        }
        layer->setVisible(true);
        layer->gotoAndStop(part->first);
        AvatarLayers::setColour(*layer, part->second);
        if (back) AvatarLayers::setBack(*back, part->first, part->second);
        if (names[k] == "head")
            if (auto body = AvatarLayers::layer(*preview, "body"))
                AvatarLayers::setColour(*body, part->second);
        editor_.showReadout(names[k], names[k] + " " + std::to_string(part->first));
    }
    // Indexes 5 and 6 are access1 and access1b. Costume 6 gives {79, 38}, so 79 would be the first
    // to give way to a new accessory.
    for (size_t k : {size_t{5}, size_t{6}})
        if (costume->second[k]) accessories.push_back(costume->second[k]->first);
    if (auto layer = AvatarLayers::layer(*preview, "costume")) layer->gotoAndStop(id);
    editor_.updatePreview(1, id);
    editor_.select(editor_.currentPage);
}

}  // namespace zt
