#include "patch_engine.h"

#include "gs_message.h"

#include <algorithm>

namespace gs {
namespace {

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

void applyToOne(PatchStore& store, PatchOp op, int number, int block, PatchOpIo& io) {
    const ParamEntry entry = lookupParam(store, number, block);
    if (entry.size == 0) {
        return;
    }
    const bool isReset = number == kParamGsReset;
    if (op == PatchOp::SendEdited) {
        encodeValue(store, *io.values, number, block, io.name);
        io.transmission->sendEditedEntry(toSend(store, entry));
        return;
    }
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
        break;
    }
}

} // namespace

void patchOp(PatchStore& store, PatchOp op, int number, int block, PatchOpIo& io) {
    if (number != kAllParams) {
        applyToOne(store, op, number, block, io);
        return;
    }
    for (int n = 0; n < kFirstPartParam; ++n) {
        applyToOne(store, op, n, 0, io);
    }
    for (int b = 0; b < kBlockCount; ++b) {
        for (int n = kFirstPartParam; n < kFirstMatrixParam; ++n) {
            applyToOne(store, op, n, b, io);
        }
    }
    for (int b = 0; b < kBlockCount; ++b) {
        for (int n = kFirstMatrixParam; n < kParamCount; ++n) {
            applyToOne(store, op, n, b, io);
        }
    }
}

} // namespace gs
