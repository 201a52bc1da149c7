// The running editor with MIDI at the capture port and the Patch Library's folder set to a
// tree of real set-up files; the window is driven through the real main loop's routing.
#pragma once

#include "../frame/capture_port_fixture.h"
#include "../frame/setup_file_fixture.h"
#include "frame/top/start_up.h"
#include "gs/gs_message.h"
#include "gs/patch_difference.h"
#include "library/compare_lines.h"
#include "library/compare_window.h"
#include "library/library_audition.h"
#include "library/library_state.h"
#include "library/library_window.h"
#include "platform/list_view.h"
#include "set_up_tree.h"

#include <QApplication>
#include <QTreeWidget>
#include <cstdio>

class LibraryWindowTest : public CapturePortTest {
protected:
    void prepareProfiles() override {
        library_test::writeSetUpTree(tree.path());
        WritePrivateProfileString("Zandor!", "LibraryDir", tree.path().c_str(), "KZQMIDI.INI");
    }
    void TearDown() override {
        library::closePatchLibrary();
        CapturePortTest::TearDown();
    }

    // Runs the queue as the main loop routes it, until done() holds or the time is up.
    bool pumpUntil(const std::function<bool()>& done, int milliseconds = 5000) {
        HACCEL accelerators = LoadAccelerators(frame::frameState().hInstApp, "Accelerators");
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            // One message at a time, so that what it did is seen before the next.
            MSG message{};
            if (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
                frame::routeLoopMessage(accelerators, message);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return true;
    }
    void pumpFor(int milliseconds) {
        pumpUntil([] { return false; }, milliseconds);
    }

    // Opens the window and waits until it has read the tree.
    HWND openLibrary(int rows = 6) {
        setup_files::command(cmd::kPatchLibrary);
        HWND window = library::libraryState().window;
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(pumpUntil([&] {
            return library::libraryState().scanDone && rowCount() == rows;
        })) << rowCount();
        return window;
    }
    static HWND window() { return library::libraryState().window; }
    static HWND list() { return GetDlgItem(window(), library::kListId); }
    static HWND search() { return GetDlgItem(window(), library::kSearchId); }
    static int rowCount() {
        return window() == nullptr ? 0
                                   : static_cast<int>(SendMessage(list(), LVM_GETITEMCOUNT, 0, 0));
    }
    static std::string cell(int row, int column) {
        char text[256] = {};
        LVITEM item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessage(list(), LVM_GETITEMTEXT, static_cast<WPARAM>(row),
                    reinterpret_cast<LPARAM>(&item));
        return text;
    }
    static std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        for (int row = 0; row < rowCount(); ++row) {
            names.push_back(cell(row, library::kNameColumn));
        }
        return names;
    }
    static int focusedRow() {
        return static_cast<int>(
            SendMessage(list(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    }
    static const library::LibraryEntry& entryNamed(const std::string& name) {
        for (const library::LibraryEntry& entry : library::libraryState().entries) {
            if (entry.name == name) {
                return entry;
            }
        }
        throw std::runtime_error("no entry " + name);
    }

    // Keys as the user types them at the focused widget, then the loop runs them.
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {}) {
        press(QApplication::focusWidget(), code, modifiers, text);
        pumpFor(30);
    }
    void type(const std::string& text) {
        for (char c : text) {
            const auto code =
                c == ' ' ? Qt::Key_Space : static_cast<Qt::Key>(Qt::Key_A + (c - 'a'));
            press(QApplication::focusWidget(), code, Qt::NoModifier, QString(QChar(c)));
        }
        pumpFor(60);
    }

    // What the capture port got since `from` messages.
    std::vector<std::string> sentSince(std::size_t from) const {
        const auto all = capturedHex();
        return from >= all.size()
                   ? std::vector<std::string>{}
                   : std::vector<std::string>(all.begin() + static_cast<long>(from), all.end());
    }

    // The data sets that turn a module holding `from` into one holding `to`, in hex.
    static std::vector<std::string> differences(const gs::PatchStore& from, gs::PatchStore to) {
        std::vector<std::string> hex;
        for (const gs::EntryKey& key : gs::differingEntries(from, to)) {
            const gs::ParamEntry entry = gs::lookupParam(to, key.number, key.block);
            const auto message = gs::buildDataSetMessage(
                to.deviceId, entry.address,
                std::vector<std::uint8_t>(entry.current.begin(), entry.current.end()));
            std::string line;
            for (std::uint8_t byte : message.view()) {
                char digits[4];
                std::snprintf(digits, sizeof digits, line.empty() ? "%02X" : " %02X", byte);
                line += digits;
            }
            hex.push_back(line);
        }
        return hex;
    }

    TempFolder tree;
    // The bytes are those of a cable, without its pauses.
    ScopedEnvironment atOnce{"ZANDOR_MIDI_CAPTURE_AT_ONCE", "1"};
};
