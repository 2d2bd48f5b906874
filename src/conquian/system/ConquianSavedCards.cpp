/*
 * Turns lists of card codes into card containers for a save and reads them back. Each name owns
 * one lasting container, which is refilled when its codes differ from the list asked for, so
 * records that write the same name share one object. Reading needs no instance and takes either a
 * container or a plain list of codes.
 */
#include "conquian/system/ConquianSavedCards.h"

#include "platform/value/Convert.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "system/SysCard.h"
#include "utils/Logger.h"

namespace zt {

namespace {

ConquianSavedCards::Ids codesOf(const SysContainer& box) {
    ConquianSavedCards::Ids out;
    for (const auto& card : *box.list)
        if (card) out.push_back(card->getCardId());
    return out;
}

}  // namespace

std::shared_ptr<SysContainer> ConquianSavedCards::box(const std::string& name, const Ids& cards) {
    auto& kept = boxes_[name];
    if (!kept) kept = std::make_shared<SysContainer>();
    // A code that cannot become a card is logged and left out, so the container then differs from
    // the list and is refilled at the next call too.
    if (codesOf(*kept) != cards) {
        SysCardList list;
        for (const auto& code : cards) {
            try {
                list.push_back(std::make_shared<SysCard>(code));
            } catch (const std::exception&) {
                Logger::getLogger("ConquianSystem").warn("A card that is no card was not saved: " + code);
            }
        }
        kept->resetWithCards(list);
    }
    return kept;
}

pf::Value ConquianSavedCards::hands(const std::map<std::string, Ids>& hands) {
    auto map = pf::Map::make();
    for (const auto& [seat, cards] : hands) map->put(seat, pf::Value(std::static_pointer_cast<pf::Record>(box("hand " + seat, cards))));
    return pf::Value(map);
}

std::optional<ConquianSavedCards::Ids> ConquianSavedCards::read(const pf::Value& v) {
    if (auto box = v.recordAs<SysContainer>()) return codesOf(*box);
    if (v.isList()) return pf::fromValue<Ids>(v);
    return std::nullopt;
}

// A seat whose value is in neither form gets no entry, which a caller can tell from a seat with an
// empty hand.
std::map<std::string, ConquianSavedCards::Ids> ConquianSavedCards::readHands(const pf::Value& v) {
    std::map<std::string, Ids> out;
    if (auto map = v.map())
        for (const auto& seat : map->getKeys())
            if (auto cards = read(map->get(seat))) out[seat] = *cards;
    return out;
}

}  // namespace zt
