/*
 * Describes the record and its two named fields under ALIAS; the description is built once, on the
 * first call.
 */
#include "truco/offline/TrucoPlayer.h"

namespace zt {

const pf::RecordType& TrucoPlayer::type() {
    static const pf::RecordType t = pf::RecordType::of<TrucoPlayer>(ALIAS)
                                        .field("name", &TrucoPlayer::name)
                                        .field("avatar", &TrucoPlayer::avatar);
    return t;
}

}  // namespace zt
