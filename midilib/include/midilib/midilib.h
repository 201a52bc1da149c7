// MIDILib.DLL: MIDI ports, routing, MIDI Thru and the song player.
//
// Each entry point is exported under the name MidiLib_Ordinal<n>, n being its ordinal;
// a caller that binds by ordinal looks the name up. Results marked BOOL are non-zero on
// success; after a failure ordinal 13 gives the error number and its text.
//
// Notifications posted to the window given to ordinal 40:
//   WM_USER + 100  a song has stopped (at its end or after ordinal 27); lParam: the
//                  position in ticks where it stopped.
//   WM_USER + 101  received messages wait for ordinal 46: those of the input port and the
//                  answers of the built-in synthesizer to data requests. Posted once, when
//                  the first of them arrives; ordinal 46 takes them all.
//   WM_USER + 102  a second of a song has been played, while setting 24 is 1; lParam: the
//                  number of messages the player sent in it.
//   WM_USER + 103  a port has failed, on whichever thread met it: a notice naming the port
//                  and the reason waits for ordinal 13. Posted once a failure, until the
//                  port has worked again.
// The library never posts WM_USER + 108.
//
// Ports: the ALSA sequencer's and JACK's MIDI ports, named as the system names them, and
// "Capture to File" while a capture file is named: by the environment variable
// ZANDOR_MIDI_CAPTURE, or else by the key CaptureFile of the section "MIDI Lib" of
// MIDILib.INI. The capture port appends one line per message: the steady-clock time in
// microseconds, then the bytes in hex.
//
// The configuration text is "D", the output port numbers joined by '+', a comma and the
// input port number (65535 for none): "D0,65535" is the first output and no input. The
// library keeps the names of the chosen ports under its own keys of "MIDI Lib" (Ports,
// Out1 ... Out16, In) and finds them again by name when their numbers have changed.
#pragma once

#include "midilib/settings.h"
#include "platform/types.h"

#define MIDILIB_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

// Fills the MidiLibInfo block (size: 172): word at 2 the library version, 20 the number of
// configured output ports, 40 the lowest caller version accepted (0x0225), 42 the
// configuration text (80 bytes, zero-terminated), 170 the Thru state. Returns the version.
MIDILIB_EXPORT WORD MidiLib_Ordinal3(void* info, WORD size);

// Applies a configuration text (see above); ports must be closed.
MIDILIB_EXPORT BOOL MidiLib_Ordinal4(const char* config);

// The "MIDI Configure" dialog: 0 or 1 input port and up to 16 output ports in order.
// Non-zero when a new choice was made and applied (ports must be closed); zero for Cancel
// and when the choice could not be applied (ordinal 13 says why).
MIDILIB_EXPORT BOOL MidiLib_Ordinal11(void);

// Copies the name of a configured port (-1: the input port; 0...: the output ports) into
// buffer, cut to size - 1 characters. Non-zero if the port is configured.
MIDILIB_EXPORT BOOL MidiLib_Ordinal39(short port, char* buffer, WORD size);

// Opens the configured ports; notifications go to window. Fails when no output can open,
// once for each such failure; after that it opens on stand-ins that take every message
// and go nowhere, and each later call tries the outputs again.
MIDILIB_EXPORT BOOL MidiLib_Ordinal40(HWND window);

// Closes the ports. While MIDI Thru is on, its input and output port stay open.
MIDILIB_EXPORT BOOL MidiLib_Ordinal10(void);

// The pending error number, 0 for none. With a buffer, copies the text (cut to size - 1
// characters) and the error is no longer pending. Ordinal 40 clears any pending error.
// With a buffer and no error pending, gives the waiting notices under number 1: ordinal 40
// opens every output it can and leaves one, once a run, for each output that cannot play
// (the built-in synthesizer without sound), and one for each port that could not open.
// A port that refuses a message, whether the caller, the player or MIDI Thru sent it,
// leaves one too, and the send counts as made: the message goes nowhere, every later one
// tries the port again, and a port that failed or lost its server is opened anew at the
// next ordinal 40. A port's failure is told once, until the port has worked again.
// Numbers: 1 a port cannot be opened or used, 2 a bad argument, 3 a song is playing, 4 ports
// not open, 5 a damaged track ended the song, 6 no such port, 7 an unreadable configuration.
MIDILIB_EXPORT WORD MidiLib_Ordinal13(char* buffer, WORD size);

// Sets one of the settings of MidiLibSetting (midilib/settings.h), code being its number.
MIDILIB_EXPORT BOOL MidiLib_Ordinal22(WORD code, short value);

// Sends one short message to the port of setting 20 (one, two or three bytes by status).
MIDILIB_EXPORT BOOL MidiLib_Ordinal28(WORD status, WORD data1, WORD data2);

// Sends one System Exclusive message (F0 ... F7) to the port of setting 23. Returns once
// the message can have left a MIDI cable (320 microseconds a byte).
MIDILIB_EXPORT BOOL MidiLib_Ordinal42(const BYTE* data, DWORD length);

// Non-zero when the port of setting 23 applies every message as it arrives (the built-in
// synthesizer; the capture port when CaptureAtOnce=1 or ZANDOR_MIDI_CAPTURE_AT_ONCE=1), so
// that a sender need not pause after a System Exclusive message. Zero for a port with a
// module behind it, and while the ports are closed.
MIDILIB_EXPORT BOOL MidiLib_Ordinal50(void);

// Starts a playback set-up: the song's division word (ticks per quarter note, or SMPTE),
// no tracks, start at the beginning.
MIDILIB_EXPORT BOOL MidiLib_Ordinal21(WORD division);

// Playback mode: 3 plays the handed tracks merged in time. The second value is not used.
MIDILIB_EXPORT BOOL MidiLib_Ordinal43(WORD mode, WORD reserved);

// Hands over track number (0 to 63): the event data of one track chunk. The block is read
// while the song plays and must stay unchanged until ordinal 16.
MIDILIB_EXPORT BOOL MidiLib_Ordinal41(const void* track, DWORD length, WORD number);

// Plays the handed tracks on the open ports, in the library's own thread.
MIDILIB_EXPORT BOOL MidiLib_Ordinal45(void);

// Asks playback to stop; the stop notification follows.
MIDILIB_EXPORT BOOL MidiLib_Ordinal27(void);

// Called once after each stop notification: the player lets go of the track blocks.
MIDILIB_EXPORT BOOL MidiLib_Ordinal16(void);

// Takes back a WM_USER + 108 message; this library posts none, so it returns 0.
MIDILIB_EXPORT LRESULT MidiLib_Ordinal31(WPARAM wParam, LPARAM lParam);

// Takes the oldest received message waiting (F0 ... F7, or a short message): copies it,
// cut to size bytes, and returns its whole length; 0 when none waits. Messages are kept
// from the first open on, 1024 at most (the oldest go first).
MIDILIB_EXPORT WORD MidiLib_Ordinal46(BYTE* buffer, WORD size);

// Ends all use: stops any song (its stop notification is still posted), switches Thru
// off and closes the ports.
MIDILIB_EXPORT BOOL MidiLib_Ordinal34(void);

#ifdef __cplusplus
}
#endif
