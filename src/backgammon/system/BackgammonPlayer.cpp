/*
 * Builds a seat and describes how it is saved. The link to the referee is a plain pointer in
 * memory but a record in the save, so that field has its own reader and writer, while the others
 * map straight to members.
 */
#include "backgammon/system/BackgammonPlayer.h"

#include "backgammon/system/BackgammonSystem.h"

namespace zt {

BackgammonPlayer::BackgammonPlayer(BackgammonSystem* system, bool isIAP, std::string positionP,
                                   std::string nickP, std::string avatarP, int botLevelP)
    : isIA(isIAP),
      position(std::move(positionP)),
      nick(std::move(nickP)),
      avatar(std::move(avatarP)),
      botLevel(botLevelP),
      system_(system) {}

const pf::RecordType& BackgammonPlayer::type() {
    static const pf::RecordType t =
        pf::RecordType::of<BackgammonPlayer>(ALIAS)
            .field("isIA", &BackgammonPlayer::isIA)
            .field("position", &BackgammonPlayer::position)
            .field(
                "system",
                [](const pf::Record& r) {
                    const auto* system = static_cast<const BackgammonPlayer&>(r).system_;
                    if (!system) return pf::Value::null();
                    // The plain pointer cannot be stored as a value, so a shared one is taken from
                    // the referee itself; if nothing shares ownership of it, null is saved.
                    auto self = std::const_pointer_cast<pf::Record>(system->weak_from_this().lock());
                    return self ? pf::Value(self) : pf::Value::null();
                },
                [](pf::Record& r, const pf::Value& v) {
                    auto system = v.recordAs<BackgammonSystem>();
                    // Only the plain pointer is kept, so seat and referee do not own each other in
                    // a circle; the referee must be kept alive elsewhere.
                    static_cast<BackgammonPlayer&>(r).system_ = system.get();
                })
            .field("nick", &BackgammonPlayer::nick)
            .field("avatar", &BackgammonPlayer::avatar)
            .field("botLevel", &BackgammonPlayer::botLevel);
    return t;
}

}  // namespace zt
