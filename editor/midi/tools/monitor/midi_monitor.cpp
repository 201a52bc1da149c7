/*
 * Shows MIDI traffic as text lines in a list box. While the dialog is open its procedure hangs
 * watch and watchSong into the shared MIDI state; these format a line and pass it to addLine,
 * which drops it when the window is closed or paused. Closing the dialog removes both hooks and
 * resets the record, so a later command creates a fresh window.
 */
#include "midi/tools/monitor/midi_monitor.h"

#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/message_words.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midi_traffic.h"
#include "midi/binding/midilib_calls.h"
#include "midi/binding/midilib_entries.h"
#include "midi/tools/monitor/monitor_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <chrono>
#include <ctime>

namespace midi {
namespace {

std::string timeNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder of the milliseconds since the epoch is the part below one second, which time_t
    // cannot hold.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // A time such as 13:05:02.123 takes 12 characters and the terminating zero, so 16 are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<int>(millis));
    return text;
}

// The input port has its own name and is tested before the range check; a number outside the
// output ports gives "?" instead of reading past the array.
std::string portName(short port) {
    if (port == kInputPort) {
        return midiState().inPortName;
    }
    if (port >= 0 && port < kMaxOutPorts) {
        return midiState().outPortNames[static_cast<std::size_t>(port)];
    }
    return "?";
}

// The library counts the song's messages for the window only while it is open.

void addLine(const std::string& line) {
    const MonitorState& monitor = monitorState();
    // Lines that come in during a pause are lost, not kept for later.
    if (monitor.window == nullptr || monitor.paused) {
        return;
    }
    HWND list = GetDlgItem(monitor.window, kMonitorListId);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    // Index 0 holds the oldest line. With 501 lines one deletion brings the list back to
    // kMonitorLineCap.
    while (SendMessage(list, LB_GETCOUNT, 0, 0) > kMonitorLineCap) {
        SendMessage(list, LB_DELETESTRING, 0, 0);
    }
    // The newest line stays in view.
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(SendMessage(list, LB_GETCOUNT, 0, 0) - 1),
                0);
}

void watch(short port, std::span<const std::uint8_t> message) {
    addLine(monitorLine(timeNow(), port, message));
}

void watchSong(std::uint32_t messages) {
    addLine(timeNow() + "  Song  " + std::to_string(messages) + " messages in the last second");
}

void countSongSeconds(bool on) {
    if (midiState().midiEnabled != 0) {
        setSetting(MidiLibSetting::SongSeconds, on ? 1 : 0);
    }
}

} // namespace

std::string monitorLine(const std::string& time, short port,
                        std::span<const std::uint8_t> message) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string line =
        time + "  " + (port == kInputPort ? "In " : "Out") + "  " + portName(port) + " ";
    for (std::uint8_t byte : message) {
        // Each byte becomes two hex digits, high half first: 0x41 gives digits[4] and digits[1],
        // so "41". The words follow only when the message can be described.
        line += ' ';
        line += digits[byte >> 4];
        line += digits[byte & 0xF];
    }
    const std::string words = gs::describeGsMessage(message, frame::patchState().patchStore);
    if (!words.empty()) {
        line += "  " + words;
    }
    return line;
}

LRESULT monitorCommand(HWND, UINT, WPARAM, WORD, WORD) {
    MonitorState& monitor = monitorState();
    // Only one monitor exists at a time; a second command brings the open one forward.
    if (monitor.window != nullptr) {
        ShowWindow(monitor.window, SW_SHOW);
        SetFocus(monitor.window);
        return 1;
    }
    // WM_INITDIALOG runs inside this call, before the handle is stored, so a line added during it
    // would find a null window and be dropped.
    monitor.window = CreateDialog(frame::frameState().hInstApp, "MIDIMonitor",
                                  frame::frameState().hwndMain, FPMIDIMONITOR);
    return 1;
}

void closeMonitor() {
    if (monitorState().window != nullptr) {
        // The record is not cleared here: DestroyWindow sends WM_DESTROY, whose handler does it.
        DestroyWindow(monitorState().window);
    }
}

extern "C" BOOL FPMIDIMONITOR(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        monitorState().paused = false;
        // From here on traffic reaches addLine; WM_DESTROY undoes these hooks and the song count.
        midiState().watcher = watch;
        midiState().songWatcher = watchSong;
        countSongSeconds(true);
        frame::placeWindow(dialog, frame::Placement::ScreenCentre);
        ShowWindow(dialog, SW_SHOW);
        return TRUE;
    case WM_COMMAND:
        if (wParam == kMonitorPauseId) {
            monitorState().paused = IsDlgButtonChecked(dialog, kMonitorPauseId) == BST_CHECKED;
            return TRUE;
        }
        if (wParam == kMonitorClearId) {
            SendDlgItemMessage(dialog, kMonitorListId, LB_RESETCONTENT, 0, 0);
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            DestroyWindow(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        countSongSeconds(false);
        midiState().watcher = nullptr;
        midiState().songWatcher = nullptr;
        // Also sets the window handle to null, which lets monitorCommand create the dialog again.
        monitorState() = {};
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace midi
