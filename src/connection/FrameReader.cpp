/*
 * Cuts a byte stream into frames with a small state machine: state 0 takes a type byte, 1 a
 * four-byte length, 2 the whole body. A step handles one of these at most, and NeedMore leaves
 * state and position untouched, so the same step can be tried again once more bytes have arrived.
 * state_ and toWait_ carry a half-read frame between steps.
 */
#include "connection/FrameReader.h"

#include "platform/value/Utf8Text.h"
#include "serialization/Serializer.h"

namespace zt {

namespace {
constexpr uint8_t kMethodBegin = 'm';
constexpr uint8_t kHeartBeat = 'H';
constexpr uint8_t kInstanceId = 'I';
constexpr uint8_t kMethodEnd = 'M';
}  // namespace

FrameReader::Step FrameReader::step(pf::ByteArray& in, Call& call) {
    switch (state_) {
        case 0: {
            if (in.bytesAvailable() < 1) return Step::NeedMore;
            uint8_t b = in.readUnsignedByte();
            if (b == kHeartBeat) return Step::HeartBeat;
            if (b == kMethodBegin) state_ = 1;
            // Also the answer to 'm'; an unknown byte is dropped alone and the search goes on at
            // the next one.
            return Step::Skipped;
        }
        case 1: {
            if (in.bytesAvailable() < 4) return Step::NeedMore;
            toWait_ = in.readInt();
            state_ = 2;
            // 0 and maxBody_ itself pass; a negative length would become a huge size_t in the
            // casts below.
            if (toWait_ < 0 || toWait_ > maxBody_) {
                state_ = 0;
                throw ProtocolError("Invalid body length: " + std::to_string(toWait_));
            }
            return Step::Length;
        }
        default: {
            if (in.bytesAvailable() < static_cast<size_t>(toWait_)) return Step::NeedMore;
            pf::ByteArray body(in.data() + in.position(), static_cast<size_t>(toWait_));
            // Skipping the whole body before decoding puts the next frame at the right place, even
            // if bytes follow this one's end mark.
            in.setPosition(in.position() + static_cast<size_t>(toWait_));
            // Back to waiting for a frame first: a body that fails is consumed.
            state_ = 0;
            call.method = body.readUTF();
            call.mendedTexts = pf::Utf8Text::mend(call.method) ? 1 : 0;
            int count = body.readByte();
            // A negative count carries no values: the end byte alone decides the frame.
            if (count < 0) count = 0;
            // A fresh list, so one kept from an earlier call is not changed.
            call.args = std::make_shared<pf::List>();
            call.args->reserve(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i)
                call.args->push_back(Serializer::deserialize(body, &call.mendedTexts));
            uint8_t end = body.readUnsignedByte();
            // Cleared because call may be reused; an id comes only as 'I', four bytes, then 'M'.
            call.instanceId = 0;
            if (end == kInstanceId) {
                call.instanceId = body.readInt();
                end = body.readUnsignedByte();
            }
            if (end != kMethodEnd)
                throw std::runtime_error("Invalid method ending: " +
                                         std::to_string(static_cast<int8_t>(end)));
            return Step::Call;
        }
    }
}

}  // namespace zt
