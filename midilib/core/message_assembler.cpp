/*
 * Turns a byte stream into complete MIDI messages, with state that lasts from one call to the
 * next. feed() sorts each byte as real-time, System Exclusive start or end, another status, or
 * data. begin() opens a message for a status, and data bytes fill it until its expected length is
 * reached.
 */
#include "core/message_assembler.h"

namespace midilib {

namespace {

constexpr std::uint8_t kSysExStart = 0xF0;
constexpr std::uint8_t kSysExEnd = 0xF7;

// Bytes of a message with this status; 0 for the undefined system common bytes.
std::size_t messageLength(std::uint8_t status) {
    if (status < 0xF0) {
        const std::uint8_t kind = status & 0xF0;
        // Program change (C0) and channel pressure (D0) have one data byte, the other channel
        // messages two: C5 gives 2, 93 gives 3.
        return kind == 0xC0 || kind == 0xD0 ? 2 : 3;
    }
    switch (status) {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    case 0xF6:
        return 1;
    default:
        return 0;
    }
}

} // namespace

void MessageAssembler::begin(std::uint8_t status, const Deliver& deliver) {
    inSysEx_ = false; // a System Exclusive message without its end is dropped
    pending_.clear();
    // Only channel statuses can run on; a system common byte ends running status.
    runningStatus_ = status < 0xF0 ? status : 0;
    expected_ = messageLength(status);
    if (expected_ == 0) {
        return;
    }
    pending_.push_back(status);
    if (expected_ == 1) {
        deliver(pending_);
        pending_.clear();
    }
}

void MessageAssembler::feed(Bytes bytes, const Deliver& deliver) {
    for (const std::uint8_t byte : bytes) {
        if (byte >= 0xF8) {
            // Sent from an array of its own, so a message around it goes on: 90 3C F8 40 delivers
            // F8, then 90 3C 40.
            const std::uint8_t realTime[] = {byte};
            deliver(realTime);
        } else if (byte == kSysExStart) {
            pending_.assign(1, byte); // drops any unfinished message
            runningStatus_ = 0;
            inSysEx_ = true;
        } else if (byte == kSysExEnd) {
            if (inSysEx_) {
                pending_.push_back(byte);
                deliver(pending_);
            }
            inSysEx_ = false;
            pending_.clear();
            runningStatus_ = 0;
        } else if (byte >= 0x80) {
            begin(byte, deliver);
        } else if (inSysEx_) {
            // The + 1 keeps room for the closing F7, so a delivered message has at most
            // kMaxSysExLength bytes.
            if (pending_.size() + 1 >= kMaxSysExLength) {
                inSysEx_ = false; // its data bytes up to F7 now have no status and are dropped
                pending_.clear();
                continue;
            }
            pending_.push_back(byte);
        } else {
            // After 90 3C 40, the bytes 3E 40 come without a status; 90 is put in front and 90 3E
            // 40 goes out.
            if (pending_.empty() && runningStatus_ != 0) {
                pending_.push_back(runningStatus_);
                expected_ = messageLength(runningStatus_);
            }
            if (pending_.empty()) {
                continue; // a data byte without a status
            }
            pending_.push_back(byte);
            if (pending_.size() == expected_) {
                deliver(pending_);
                pending_.clear();
            }
        }
    }
}

void MessageAssembler::feedEvent(Bytes event, const Deliver& deliver) {
    // Also drops a short message left unfinished, so that this event's data bytes cannot complete
    // it.
    if (!inSysEx_) {
        runningStatus_ = 0;
        pending_.clear();
    }
    feed(event, deliver);
}

} // namespace midilib
