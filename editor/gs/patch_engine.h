// The one routine through which the program acts on the patch store.
#pragma once

#include "byte_stream.h"
#include "transmission.h"
#include "value_table.h"

#include <array>
#include <functional>
#include <string_view>

namespace gs {

enum class PatchOp {
    SendEdited,           // encode from the value table, then send at once
    ResetToDefaults,      // copy the defaults over the current bytes
    ReadCurrent,          // read the current bytes, raw
    WriteCurrent,         // write the current bytes, raw
    WriteChangedMessages, // write a data-set message where current differs from default
    SendChanged,          // send a data-set message where current differs from default
    SendPacked,           // whole patch only: the GS reset, then the packed runs
    ReadSelectedParts,    // read the current bytes of the selected blocks' Part parameters
};

// One flag per block, in block order.
using PartSelection = std::array<bool, kBlockCount>;

// What an operation works with besides the store; each operation uses only its own fields.
struct PatchOpIo {
    const ValueTable* values = nullptr;   // SendEdited
    std::string_view name;                // SendEdited of the patch name
    ByteReader* reader = nullptr;         // ReadCurrent, ReadSelectedParts
    ByteWriter* writer = nullptr;         // WriteCurrent, WriteChangedMessages
    Transmission* transmission = nullptr; // SendEdited, SendChanged, SendPacked
    PartSelection selection{};            // ReadSelectedParts
    bool portHeld = false;                // SendChanged, SendPacked
    // Set by the readers when the data ends; while set, reads do nothing. The caller clears
    // it before reading a whole file.
    bool endOfData = false;
};

// Applies `op` to parameter `number` of Part `block`, or, with kAllParams, to every
// parameter in stream order (the globals, then every block's 40 1x page, then every
// block's 40 2x page).
void patchOp(PatchStore& store, PatchOp op, int number, int block, PatchOpIo& io);

// Calls visit(number, block) for every parameter in stream order: the globals (block 0),
// then every block's 40 1x page, then every block's 40 2x page.
void forEachInStreamOrder(const std::function<void(int number, int block)>& visit);

// The length of the raw patch stream that WriteCurrent writes for the whole patch.
constexpr int kPatchStreamSize = 1993;

} // namespace gs
