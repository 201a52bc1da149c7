// The editor pages in a process of their own: the program's resources, the resource library,
// a main window that records the commands it gets, a menu with the page commands, and a
// transmission that keeps every message it is handed.
#pragma once

#include "frame/base/frame_state.h"
#include "gs/control_ids.h"
#include "gs/gs_message.h"
#include "gs/patch_engine.h"
#include "gs/patch_midi.h"
#include "pages/page_table.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/testing.h"
#include "platform/window.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pages_test {

using Bytes = std::vector<std::uint8_t>;

struct SentMessage {
    Bytes bytes;
    bool edited;
    bool portHeld;
};

// What a whole-patch send asks of the ports; left empty, MIDI is enabled and the ports need
// no opening.
struct PortAnswers {
    bool (*midiEnabled)() = nullptr;
    bool (*openMidiPorts)() = nullptr;
    void (*closeMidiPorts)() = nullptr;
};

class RecordingTransmission final : public gs::PatchMidi {
public:
    void sendEditedEntry(const gs::EntryToSend& entry) override { record(entry, true, false); }
    void sendEntry(const gs::EntryToSend& entry, bool portHeld, bool, bool) override {
        record(entry, false, portHeld);
        if (portHeld && inPause_) {
            inPause_();
        }
        if (betweenMessages) {
            betweenMessages();
        }
    }
    void runBegins(std::function<void()> inPause) override { inPause_ = std::move(inPause); }
    void runEnds() override { inPause_ = nullptr; }
    bool midiEnabled() override { return ports.midiEnabled == nullptr || ports.midiEnabled(); }
    bool openMidiPorts() override {
        return ports.openMidiPorts == nullptr || ports.openMidiPorts();
    }
    void closeMidiPorts() override {
        if (ports.closeMidiPorts != nullptr) {
            ports.closeMidiPorts();
        }
    }

    std::vector<SentMessage> sent;
    PortAnswers ports;
    // Runs after every message of a run, where the real transmission dispatches.
    std::function<void()> betweenMessages;

private:
    std::function<void()> inPause_;

    void record(const gs::EntryToSend& entry, bool edited, bool portHeld) {
        const gs::DataSetMessage message =
            gs::buildDataSetMessage(entry.deviceId, entry.address, entry.current);
        sent.push_back({Bytes(message.view().begin(), message.view().end()), edited, portHeld});
    }
};

// The Qt widget behind a window, to drive it as a user would.
QWidget* widgetOf(HWND window);

// The commands the main window got, in order.
inline std::vector<WPARAM> mainCommands;
// What the main window does with a command besides recording it.
inline std::function<void(WPARAM)> onMainCommand;

class PageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void open(WORD command);
    HWND control(int id) const { return GetDlgItem(frame::frameState().hwndPage, id); }
    QWidget* widget(int id) const { return widgetOf(control(id)); }
    std::string textOf(int id) const;
    // Every message sent, as bytes.
    std::vector<Bytes> sentBytes() const;
    // Lets queued window-system work run.
    static void settle();

    RecordingTransmission transmission;
    std::vector<MessageBoxRecord> boxes;
};

// F0 41 10 42 12, address, data, checksum, F7.
Bytes dataSet(std::initializer_list<std::uint8_t> address,
              std::initializer_list<std::uint8_t> data);

} // namespace pages_test
