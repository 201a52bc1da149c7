// The values as the editor shows them: the global parameters and one loaded Part.
#pragma once

#include "patch_store.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace gs {

using ValueTable = std::array<std::int16_t, kParamCount>;

// Makes `block` the loaded Part: fills the shown values from the current bytes and copies
// the patch name into the store's name buffer.
void loadValueTable(PatchStore& store, ValueTable& values, int block);

// Writes the current bytes of one parameter of `block` from the value table. Voice reserve
// and scale tuning rewrite their whole shared entry; `name` is used for the patch name only.
void encodeValue(PatchStore& store, const ValueTable& values, int number, int block,
                 std::string_view name);

} // namespace gs
