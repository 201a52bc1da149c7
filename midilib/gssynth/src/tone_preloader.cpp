/*
 * Keeps a small model of each Part's bank, program, rhythm flag and receive channel, built from
 * the raw messages. notice() updates the model, then holdChangedTones() compares it with what was
 * last selected on the holding channels and selects just the differences. mutex_ guards the model,
 * and fluidApi_ is taken while mutex_ is held, so code that holds fluidApi_ must not call
 * notice().
 */
#include "tone_preloader.h"

#include "part_sound.h"
#include "tone_select.h"

namespace gssynth {
namespace {

constexpr std::uint8_t kRoland = 0x41;
constexpr std::uint8_t kGsModel = 0x42;
constexpr std::uint8_t kDataSet = 0x12;
constexpr std::size_t kDataSetFrame = 10; // F0 41 dev 42 12, address, checksum, F7
constexpr int kResetAddress = (0x40 << 14) | (0x00 << 7) | 0x7F;
constexpr int kPartPagesFirst = (0x40 << 14) | (0x10 << 7);
constexpr int kPartPagesEnd = (0x40 << 14) | (0x20 << 7);
constexpr std::uint8_t kBankSelect = 0x00;

bool isGmSystemOn(std::span<const std::uint8_t> message) {
    static constexpr std::uint8_t kGmOn[] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    // The device byte, message[2], is left out of the comparison, so the 7F in the table stands
    // for any value.
    return message.size() == sizeof kGmOn && message[0] == 0xF0 && message[1] == 0x7E &&
           message[3] == 0x09 && message[4] == 0x01 && message[5] == 0xF7;
}

} // namespace

TonePreloader::TonePreloader(fluid_synth_t* synth, int soundFontId, std::uint8_t deviceId,
                             std::mutex& fluidApi)
    : synth_(synth), soundFontId_(soundFontId), deviceId_(deviceId), fluidApi_(fluidApi) {
    std::lock_guard lock(mutex_);
    reset();
    holdChangedTones();
}

void TonePreloader::notice(std::span<const std::uint8_t> message) {
    if (message.empty()) {
        return;
    }
    std::lock_guard lock(mutex_);
    if (message[0] == 0xF0) {
        if (isGmSystemOn(message)) {
            reset();
        } else {
            noticeDataSet(message);
        }
    } else {
        noticeChannelMessage(message);
    }
    holdChangedTones();
}

void TonePreloader::reset() {
    for (int block = 0; block < kBlockCount; ++block) {
        // Block 0 starts as the rhythm Part on channel 9, blocks 1 to 9 on channels 0 to 8, the
        // rest on their own number.
        parts_[block] = {0, 0, block == 0, fluidChannel(block)};
    }
    bankSelect_.fill(0);
}

void TonePreloader::noticeDataSet(std::span<const std::uint8_t> message) {
    if (message.size() < kDataSetFrame + 1 || message[1] != kRoland || message[2] != deviceId_ ||
        message[3] != kGsModel || message[4] != kDataSet || message.back() != 0xF7) {
        return;
    }
    // With seven bits per address byte, adding 1 to 40 10 7F gives 40 11 00, so a long data set
    // runs on into the next Part's page. Address 40 11 15 splits into block 1 and offset 15.
    int address = (message[5] << 14) | (message[6] << 7) | message[7];
    // Eight bytes precede the data and two follow: an 11-byte message carries one.
    for (std::uint8_t byte : message.subspan(8, message.size() - kDataSetFrame)) {
        const int at = address++;
        if (at == kResetAddress) {
            reset();
            continue;
        }
        if (at < kPartPagesFirst || at >= kPartPagesEnd) {
            continue;
        }
        PartTone& part = parts_[(at >> 7) & 0x0F];
        switch (at & 0x7F) {
        case part_at::kToneBank:
            part.bank = byte;
            break;
        case part_at::kToneProgram:
            part.program = byte;
            break;
        case part_at::kReceiveChannel:
            part.channel = byte;
            break;
        case part_at::kPartType:
            part.rhythm = byte != 0;
            break;
        default:
            break;
        }
    }
}

void TonePreloader::noticeChannelMessage(std::span<const std::uint8_t> message) {
    const std::uint8_t kind = message[0] & 0xF0;
    const int channel = message[0] & 0x0F;
    if (kind == 0xB0 && message.size() >= 3 && message[1] == kBankSelect) {
        bankSelect_[channel] = message[2];
    } else if (kind == 0xC0 && message.size() >= 2) {
        for (PartTone& part : parts_) {
            if (part.channel == channel) {
                // A stored bank select takes effect only here, at the program change. Several
                // Parts may listen to one channel, so the loop does not stop at the first match.
                part.bank = part.rhythm ? 0 : bankSelect_[channel];
                part.program = message[1];
            }
        }
    }
}

void TonePreloader::holdChangedTones() {
    for (int block = 0; block < kBlockCount; ++block) {
        const PartTone& part = parts_[block];
        // The receive channel is not compared, since changing it alone loads nothing. holding_
        // starts false, which makes the first pass select a tone for each block.
        if (holding_[block] && held_[block].bank == part.bank &&
            held_[block].program == part.program && held_[block].rhythm == part.rhythm) {
            continue;
        }
        // Taken anew for each block, so the lock is free between two loads.
        std::lock_guard api(fluidApi_);
        selectTone(synth_, soundFontId_, holdingChannel(block), part.rhythm, part.bank,
                   part.program);
        held_[block] = part;
        holding_[block] = true;
    }
}

} // namespace gssynth
