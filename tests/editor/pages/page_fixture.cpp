/*
 * Builds and tears down the surroundings an editor page needs: the resource library, a main window
 * with a menu, a patch at its defaults and a transmission that records instead of sending. SetUp
 * fills the global frame and patch state, and the pages work on that state. Messages the pages
 * send end up in the fixture's transmission, and commands to the main window in mainCommands. The
 * globals point into the fixture object while a test runs, so TearDown has to undo them before the
 * object goes.
 */
#include "page_fixture.h"

#include "../../../platform/src/window_object.h"
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "pages/page_framework.h"
#include "pages/scale_receive_page.h"

namespace pages_test {
namespace {

constexpr const char* kMainClass = "PagesTestMain";

LRESULT mainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        mainCommands.push_back(wParam);
        // The hook is optional, and calling an empty std::function would throw.
        if (onMainCommand) {
            onMainCommand(wParam);
        }
        return 1;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

HMENU makeMenu() {
    HMENU bar = CreateMenu();
    HMENU edit = CreatePopupMenu();
    for (const pages::PageRow& row : pages::kPageTable) {
        AppendMenu(edit, MF_STRING, row.command, row.templateName);
    }
    // The bar owns the popup from here on, so destroying the bar also destroys the popup.
    AppendMenu(bar, MF_POPUP, reinterpret_cast<std::uintptr_t>(edit), "&Edit");
    return bar;
}

} // namespace

// Gives null for a window that has no record.
QWidget* widgetOf(HWND window) {
    WindowObject* record = platform::windowRecord(window);
    return record == nullptr ? nullptr : record->widget.data();
}

void PageTest::SetUp() {
    frame::frameState().hInstApp = GetModuleHandle(nullptr);
    frame::frameState().hResLib = LoadLibrary("KZQMIDI.DLL");
    // A failure here skips the rest of SetUp and the test body, but TearDown still runs.
    ASSERT_NE(frame::frameState().hResLib, nullptr) << LastLibraryError();
    WNDCLASS mainClass{};
    mainClass.lpfnWndProc = mainProc;
    mainClass.lpszClassName = kMainClass;
    RegisterClass(&mainClass);
    frame::frameState().hwndMain =
        CreateWindow(kMainClass, "Zandor! - UNTITLED", WS_OVERLAPPEDWINDOW, 0, 0, 300, 60, nullptr,
                     nullptr, frame::frameState().hInstApp, nullptr);
    frame::frameState().hMenuMain = makeMenu();
    SetMenu(frame::frameState().hwndMain, frame::frameState().hMenuMain);
    // Both are global to the process, so a command or a hook from an earlier test would otherwise
    // carry over.
    mainCommands.clear();
    onMainCommand = nullptr;

    frame::patchState().patchStore = gs::PatchStore{};
    gs::initPatchDefaults(frame::patchState().patchStore);
    gs::PatchOpIo io;
    gs::patchOp(frame::patchState().patchStore, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0,
                io);
    // Block 1 is Part 1, as block 0 stands for Part 10. It is set before loadValueTable, which
    // fills the value table for this block.
    frame::patchState().curPartBlock = 1;
    frame::frameState().curPageCmd = 0;
    frame::patchState().patchDirty = false;
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable,
                       frame::patchState().curPartBlock);
    frame::patchState().patchMidi = &transmission;
    // Answers every message box with OK and keeps it for the test. The responder captures this, so
    // TearDown removes it first.
    SetMessageBoxResponder([this](const MessageBoxRecord& record) {
        boxes.push_back(record);
        return IDOK;
    });
}

void PageTest::TearDown() {
    SetMessageBoxResponder(nullptr);
    if (frame::frameState().hwndPage != nullptr) {
        // The Scale Receive page's picture is released through the page window, so this has to
        // come before DestroyWindow.
        if (frame::frameState().curPageCmd == cmd::kPageScaleReceive) {
            pages::releaseSmallPicture(frame::frameState().hwndPage);
        }
        DestroyWindow(frame::frameState().hwndPage);
        frame::frameState().hwndPage = nullptr;
    }
    DestroyWindow(frame::frameState().hwndMain);
    frame::frameState().hwndMain = nullptr;
    DestroyMenu(frame::frameState().hMenuMain);
    frame::frameState().hMenuMain = nullptr;
    // A class can be unregistered only once its windows are gone, and the next SetUp registers the
    // same name again.
    UnregisterClass(kMainClass, frame::frameState().hInstApp);
    frame::patchState().patchMidi = nullptr;
    FreeLibrary(frame::frameState().hResLib);
    frame::frameState().hResLib = nullptr;
}

void PageTest::open(WORD command) {
    pages::openPage(pages::pageRow(command)->templateName, command);
    ASSERT_NE(frame::frameState().hwndPage, nullptr);
    settle();
}

std::string PageTest::textOf(int id) const {
    char text[256] = {};
    GetDlgItemText(frame::frameState().hwndPage, id, text, sizeof text);
    return text;
}

std::vector<Bytes> PageTest::sentBytes() const {
    std::vector<Bytes> bytes;
    for (const SentMessage& message : transmission.sent) {
        bytes.push_back(message.bytes);
    }
    return bytes;
}

void PageTest::settle() {
    MSG message{};
    // PM_NOREMOVE leaves posted messages in the queue.
    PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);
}

// Works out the expected bytes without the program's own encoder, so that the two check each
// other. The checksum brings address, data and checksum to a multiple of 128: for 40 00 04 with
// data 7F the sum is 195, and -195 & 0x7F gives 3D. A sum that is already a multiple gives 0.
Bytes dataSet(std::initializer_list<std::uint8_t> address,
              std::initializer_list<std::uint8_t> data) {
    Bytes bytes = {0xF0, 0x41, 0x10, 0x42, 0x12};
    bytes.insert(bytes.end(), address.begin(), address.end());
    bytes.insert(bytes.end(), data.begin(), data.end());
    int sum = 0;
    for (std::uint8_t byte : address) {
        sum += byte;
    }
    for (std::uint8_t byte : data) {
        sum += byte;
    }
    bytes.push_back(static_cast<std::uint8_t>((0 - sum) & 0x7F));
    bytes.push_back(0xF7);
    return bytes;
}

} // namespace pages_test
