/*
 * Plays the module's side of the exchange on a thread of its own. The thread polls the JACK peer
 * and passes each new message on: a data set changes the memory image, and a data request is
 * turned into pieces on a queue. The same loop then feeds that queue to JACK a little at a time.
 * The tests set the image, the faults and the pacing from their own thread, so everything both
 * sides touch is guarded by one mutex, and a new setting counts from the next message handled.
 */
#include "module_peer.h"

#include "gs/data_request.h"
#include "gs/param_numbers.h"

#include <algorithm>
#include <chrono>

namespace midi::test {
namespace {

// Counts data bytes only; with 8 bytes in front and 2 behind, a full piece is 74 bytes long.
constexpr std::size_t kPieceSize = 64;
constexpr int kPiecesPerCycle = 2;

// Returns the value that brings the sum from index `from` to a multiple of 128. For 40 00 04 64
// the sum is A8 hex and the result 58; a sum that is already a multiple gives 0.
std::uint8_t checksum(const std::vector<std::uint8_t>& bytes, std::size_t from) {
    unsigned sum = 0;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        sum += bytes[i];
    }
    return static_cast<std::uint8_t>((0u - sum) & 0x7F);
}

} // namespace

// Members are built in the order of their declaration and thread_ comes last, so everything run
// uses exists before the thread starts. Keep it last.
ModulePeer::ModulePeer(const std::string& name) : peer_(name), thread_([this] { run(); }) {}

// The join has to finish before the members go, as the thread uses them up to its last turn.
// Pieces still queued are not sent.
ModulePeer::~ModulePeer() {
    stop_ = true;
    thread_.join();
}

// Lays each entry out byte by byte from its address. Numbers below kFirstPartParam are taken once,
// the others once for each block.
std::map<std::uint32_t, std::uint8_t> ModulePeer::imageOf(gs::PatchStore& patch) {
    std::map<std::uint32_t, std::uint8_t> image;
    auto hold = [&](int number, int block) {
        const gs::ParamEntry entry = gs::lookupParam(patch, number, block);
        const std::uint32_t start = gs::addressNumber(entry.address);
        for (int i = 0; i < entry.size; ++i) {
            image[start + static_cast<std::uint32_t>(i)] =
                entry.current[static_cast<std::size_t>(i)];
        }
    };
    for (int number = 0; number < gs::kFirstPartParam; ++number) {
        hold(number, 0);
    }
    for (int block = 0; block < gs::kBlockCount; ++block) {
        for (int number = gs::kFirstPartParam; number < gs::kParamCount; ++number) {
            hold(number, block);
        }
    }
    return image;
}

// The image is a copy, so later edits of the patch do not reach the module. It is built before the
// lock is taken, which keeps the thread from waiting for it.
void ModulePeer::holdPatch(gs::PatchStore& patch) {
    auto image = imageOf(patch);
    std::lock_guard lock(mutex_);
    memory_ = std::move(image);
}

void ModulePeer::resetsTo(gs::PatchStore& patch) {
    auto image = imageOf(patch);
    std::lock_guard lock(mutex_);
    resetMemory_ = std::move(image);
}

// Restarts the count: after dropEvery(3) the third, sixth and ninth data sets from now are lost.
void ModulePeer::dropEvery(std::size_t n) {
    std::lock_guard lock(mutex_);
    dropEvery_ = n;
    sinceDrop_ = 0;
}

std::vector<std::vector<std::uint8_t>> ModulePeer::dropped() {
    std::lock_guard lock(mutex_);
    return dropped_;
}

// Matches the start address of a request exactly; a request that starts elsewhere and merely
// covers this address is still answered.
void ModulePeer::silentAt(std::uint32_t requestAddress) {
    std::lock_guard lock(mutex_);
    silent_.insert(requestAddress);
}

void ModulePeer::spoilAt(std::uint32_t requestAddress) {
    std::lock_guard lock(mutex_);
    spoiled_.insert(requestAddress);
}

// Lifts only the silent and spoiled addresses; dropping, cable pacing and the messages sent first
// stay as they are.
void ModulePeer::clearFaults() {
    std::lock_guard lock(mutex_);
    silent_.clear();
    spoiled_.clear();
}

void ModulePeer::paceAsCable() {
    std::lock_guard lock(mutex_);
    cable_ = true;
}

void ModulePeer::sendBeforeEachAnswer(std::vector<std::vector<std::uint8_t>> messages) {
    std::lock_guard lock(mutex_);
    noise_ = std::move(messages);
}

// Includes requests that were met with silence.
std::size_t ModulePeer::requestCount() {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Includes the GS reset and the data sets that were dropped.
std::size_t ModulePeer::dataSetCount() {
    std::lock_guard lock(mutex_);
    return dataSets_;
}

void ModulePeer::run() {
    std::size_t seen = 0;
    while (!stop_) {
        // Returns all messages since the start, so `seen` marks where the unhandled ones begin.
        const auto received = peer_.received();
        for (; seen < received.size(); ++seen) {
            answer(received[seen].bytes);
        }
        {
            // Taken only after the loop above, because answer locks the same mutex and it is not
            // recursive.
            std::lock_guard lock(mutex_);
            for (int i = 0; i < kPiecesPerCycle && !pending_.empty(); ++i) {
                if (cable_) {
                    // A piece arrives whole once its last byte is off the cable.
                    const auto now = std::chrono::steady_clock::now();
                    // The arrival is worked out once, when a piece comes to the front, and kept
                    // across turns. A full piece of 74 bytes needs 74 * 320 = 23,680 us.
                    if (!frontArrives_) {
                        const auto wire = std::chrono::microseconds(320) *
                                          static_cast<long>(pending_.front().size());
                        frontArrives_ = std::max(wireFree_, now) + wire;
                        wireFree_ = *frontArrives_;
                    }
                    if (*frontArrives_ > now) {
                        // The piece stays at the front, so nothing behind it can overtake.
                        break;
                    }
                    frontArrives_.reset();
                }
                peer_.send(std::move(pending_.front()));
                pending_.pop_front();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
}

// F0 41 10 42 12, the address, the data, the checksum, F7.
void ModulePeer::take(const std::vector<std::uint8_t>& dataSet) {
    std::lock_guard lock(mutex_);
    ++dataSets_;
    const std::uint32_t address = gs::addressNumber({dataSet[5], dataSet[6], dataSet[7]});
    // The reset returns before the drop count, so it is neither lost nor counted towards the next
    // loss.
    if (address == gs::addressNumber({0x40, 0x00, 0x7F})) {
        if (resetMemory_) {
            memory_ = *resetMemory_;
        }
        return;
    }
    if (dropEvery_ != 0 && ++sinceDrop_ == dropEvery_) {
        sinceDrop_ = 0;
        dropped_.push_back(dataSet);
        return;
    }
    // Data runs from index 8 up to the checksum and F7. An 11-byte message therefore stores the
    // single byte at index 8.
    for (std::size_t i = 8; i + 2 < dataSet.size(); ++i) {
        memory_[address + static_cast<std::uint32_t>(i - 8)] = dataSet[i];
    }
}

void ModulePeer::answer(const std::vector<std::uint8_t>& request) {
    // Eleven bytes is the shortest data set, with one byte of data.
    if (request.size() > 10 && request[0] == 0xF0 && request[4] == 0x12) {
        take(request);
        return;
    }
    if (request.size() != 13 || request[0] != 0xF0 || request[1] != 0x41 || request[2] != 0x10 ||
        request[3] != 0x42 || request[4] != 0x11) {
        return;
    }
    std::lock_guard lock(mutex_);
    ++requests_;
    const std::uint32_t address = gs::addressNumber({request[5], request[6], request[7]});
    const std::uint32_t size = gs::addressNumber({request[8], request[9], request[10]});
    if (silent_.count(address) != 0) {
        return;
    }
    // Queued once per answered request, ahead of its first piece, and paced like the pieces.
    pending_.insert(pending_.end(), noise_.begin(), noise_.end());
    // A request for 100 bytes gives a piece of 64 and one of 36, each with its own address and
    // checksum.
    for (std::uint32_t done = 0; done < size; done += kPieceSize) {
        const gs::GsAddress at = gs::addressOf(address + done);
        std::vector<std::uint8_t> piece = {0xF0, 0x41,    0x10,      0x42,
                                           0x12, at.high, at.middle, at.low};
        for (std::uint32_t i = done; i < size && i < done + kPieceSize; ++i) {
            const auto found = memory_.find(address + i);
            // An address the image does not hold reads as 0.
            piece.push_back(found == memory_.end() ? 0 : found->second);
        }
        std::uint8_t sum = checksum(piece, 5);
        if (spoiled_.count(address) != 0) {
            // Adding 1 within seven bits gives a wrong sum in every case, even for 7F, which
            // becomes 0. Each piece of the answer is spoiled.
            sum = static_cast<std::uint8_t>((sum + 1) & 0x7F);
        }
        piece.push_back(sum);
        piece.push_back(0xF7);
        pending_.push_back(std::move(piece));
    }
}

} // namespace midi::test
