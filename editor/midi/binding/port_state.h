// The limits of the editor's view of the ports MIDILib.DLL has configured.
#pragma once

#include <cstddef>

namespace midi {

constexpr int kMaxOutPorts = 16;
// Names are stored in 80-byte buffers: 79 characters and the terminating zero.
constexpr std::size_t kPortNameBuffer = 80;
constexpr short kNoPortMatched = -2;

} // namespace midi
