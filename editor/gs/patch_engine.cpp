/*
 * Carries out every patch operation by walking parameter numbers and acting on the bytes
 * lookupParam finds for each. patchOp takes one of three paths: the packed send, a single
 * parameter, or the whole walk in stream order. applyToOne holds the per-entry work, and PatchOpIo
 * carries the reader, writer or transmission through the walk. The end-of-data flag in it outlives
 * each entry, so a short read stops all later ones.
 */
#include "patch_engine.h"

#include "gs_message.h"
#include "packed_runs.h"

#include <algorithm>

namespace gs {
namespace {

// On a short read, bytes already read stay stored and the rest keep their old values.
void readBytes(std::span<std::uint8_t> target, PatchOpIo& io) {
    if (io.endOfData) {
        return;
    }
    for (std::uint8_t& byte : target) {
        const auto next = io.reader->read();
        if (!next) {
            io.endOfData = true;
            return;
        }
        byte = *next;
    }
}

bool isChanged(const ParamEntry& entry) {
    return !std::equal(entry.current.begin(), entry.current.end(), entry.defaults.begin());
}

EntryToSend toSend(const PatchStore& store, const ParamEntry& entry) {
    return {store.deviceId, entry.address, entry.defaults, entry.current};
}

// Size 0 marks a number or block with no data, which lets the walk pass over gaps in the
// numbering.
void applyToOne(PatchStore& store, PatchOp op, int number, int block, PatchOpIo& io) {
    const ParamEntry entry = lookupParam(store, number, block);
    if (entry.size == 0) {
        return;
    }
    const bool isReset = number == kParamGsReset;
    // Comes before the head test because each number sharing an entry has its own value: editing
    // 15 encodes that value, then sends the entry it shares with 11.
    if (op == PatchOp::SendEdited) {
        encodeValue(store, *io.values, number, block, io.name);
        io.transmission->sendEditedEntry(toSend(store, entry));
        return;
    }
    // A shared entry is handled once, at its head; otherwise the 16 voice reserve bytes would be
    // read or written 16 times.
    if (!entry.isHead) {
        return;
    }
    switch (op) {
    case PatchOp::ResetToDefaults:
        std::copy(entry.defaults.begin(), entry.defaults.end(), entry.current.begin());
        break;
    case PatchOp::ReadCurrent:
        readBytes(entry.current, io);
        break;
    case PatchOp::ReadSelectedParts:
        // An unselected block consumes no input, so the data must hold the selected blocks' bytes
        // only.
        if (isPartParam(number) && io.selection[block]) {
            readBytes(entry.current, io);
        }
        break;
    case PatchOp::WriteCurrent:
        for (std::uint8_t byte : entry.current) {
            io.writer->write(byte);
        }
        break;
    case PatchOp::WriteChangedMessages:
        // The reset's current byte starts equal to its default, so the comparison alone would
        // leave it out.
        if (isReset || isChanged(entry)) {
            const DataSetMessage message =
                buildDataSetMessage(store.deviceId, entry.address, entry.current);
            for (std::uint8_t byte : message.view()) {
                io.writer->write(byte);
            }
        }
        break;
    case PatchOp::SendChanged:
        if (isReset || isChanged(entry)) {
            io.transmission->sendEntry(toSend(store, entry), io.portHeld, isReset, false);
        }
        break;
    case PatchOp::SendEdited:
    case PatchOp::SendPacked:
        break;
    }
}

// Each run goes out as it stands: its bytes are both its defaults and its currents.
void sendPacked(PatchStore& store, PatchOpIo& io) {
    const ParamEntry reset = lookupParam(store, kParamGsReset, 0);
    io.transmission->sendEntry(toSend(store, reset), io.portHeld, true, false);
    for (const PackedRun& run : packedRuns(store)) {
        io.transmission->sendEntry({store.deviceId, run.address, run.bytes, run.bytes}, io.portHeld,
                                   false, true);
    }
}

// Brackets a whole-patch send through held ports as one run of the transmission.
class HeldRun {
public:
    // A null transmission_ means no run was opened, and the destructor then does nothing. Sending
    // one changed parameter opens none.
    HeldRun(PatchOp op, int number, PatchOpIo& io)
        : transmission_(
              (op == PatchOp::SendPacked || (op == PatchOp::SendChanged && number == kAllParams)) &&
                      io.portHeld
                  ? io.transmission
                  : nullptr) {
        if (transmission_ != nullptr) {
            transmission_->runBegins({});
        }
    }
    ~HeldRun() {
        if (transmission_ != nullptr) {
            transmission_->runEnds();
        }
    }
    HeldRun(const HeldRun&) = delete;
    HeldRun& operator=(const HeldRun&) = delete;

private:
    Transmission* transmission_;
};

} // namespace

// This order fixes the layout of the raw stream: 57 global bytes, 16 * 55 and then 16 * 66 make
// 1993. Changing it would make streams already written read back wrongly.
void forEachInStreamOrder(const std::function<void(int number, int block)>& visit) {
    for (int n = 0; n < kFirstPartParam; ++n) {
        visit(n, 0);
    }
    for (int b = 0; b < kBlockCount; ++b) {
        for (int n = kFirstPartParam; n < kFirstMatrixParam; ++n) {
            visit(n, b);
        }
    }
    for (int b = 0; b < kBlockCount; ++b) {
        for (int n = kFirstMatrixParam; n < kParamCount; ++n) {
            visit(n, b);
        }
    }
}

void patchOp(PatchStore& store, PatchOp op, int number, int block, PatchOpIo& io) {
    // Lives until patchOp returns, so the run also ends on the early returns below.
    const HeldRun run(op, number, io);
    if (op == PatchOp::SendPacked) {
        sendPacked(store, io);
        return;
    }
    if (number != kAllParams) {
        applyToOne(store, op, number, block, io);
        return;
    }
    forEachInStreamOrder([&](int n, int b) { applyToOne(store, op, n, b, io); });
}

} // namespace gs
