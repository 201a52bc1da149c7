// The two INI files: KZQMIDI.INI, section "Zandor!", holds the port names, the file
// directories, the start-up fanfare, the packed patch transfer, the module timing and Verify after
// Send; MIDILib.INI, section "MIDI Lib", holds the MIDI library's configuration. Nothing else reads
// or writes them.
#pragma once

namespace frame {

// Port names are at most 79 characters, directories 80, the library text 79.
constexpr int kPortNameBuffer = 80;
constexpr int kDirectoryBuffer = 81;
constexpr int kMidiLibConfigBuffer = 80;

void readPortNames();
// Writes all three even after a failure; message 1024 once if any failed.
void writePortNames();
void readDirectories();
// Message 1024 after each write that failed.
void writeDirectories();
// Fanfare=0 skips the About box and its fanfare at start-up; any other value, or none, keeps
// them.
void readStartUpFanfare();
// PackedSend: "1" on, anything else (or missing) off.
void readPackedSend();
// Message 1024 when the write failed.
void writePackedSend();
// ModuleTiming: a profile's key, anything else the first profile; PauseMs and ResetPauseMs
// are read for "Custom" only, and a value outside 0 to 1000 gives the first profile.
void readModuleTiming();
// Message 1024 when a write failed.
void writeModuleTiming();
// VerifyAfterSend: "1" on, anything else (or missing) off.
void readVerifyAfterSend();
// Message 1024 when the write failed.
void writeVerifyAfterSend();
void readMidiLibConfig();
void writeMidiLibConfig();

} // namespace frame
