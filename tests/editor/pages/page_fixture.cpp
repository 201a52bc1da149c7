#include "page_fixture.h"

#include "../../../platform/src/window_object.h"
#include "pages/page_framework.h"
#include "pages/scale_receive_page.h"

namespace pages_test {
namespace {

constexpr const char* kMainClass = "PagesTestMain";

LRESULT mainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        mainCommands.push_back(wParam);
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
    AppendMenu(bar, MF_POPUP, reinterpret_cast<std::uintptr_t>(edit), "&Edit");
    return bar;
}

} // namespace

QWidget* widgetOf(HWND window) {
    WindowObject* record = platform::windowRecord(window);
    return record == nullptr ? nullptr : record->widget.data();
}

void PageTest::SetUp() {
    frame::hInstApp = GetModuleHandle(nullptr);
    frame::hResLib = LoadLibrary("KZQMIDI.DLL");
    ASSERT_NE(frame::hResLib, nullptr) << LastLibraryError();
    WNDCLASS mainClass{};
    mainClass.lpfnWndProc = mainProc;
    mainClass.lpszClassName = kMainClass;
    RegisterClass(&mainClass);
    frame::hwndMain = CreateWindow(kMainClass, "Zandor! - UNTITLED", WS_OVERLAPPEDWINDOW, 0, 0, 300,
                                   60, nullptr, nullptr, frame::hInstApp, nullptr);
    frame::hMenuMain = makeMenu();
    SetMenu(frame::hwndMain, frame::hMenuMain);
    mainCommands.clear();
    onMainCommand = nullptr;

    frame::patchStore = gs::PatchStore{};
    gs::initPatchDefaults(frame::patchStore);
    gs::PatchOpIo io;
    gs::patchOp(frame::patchStore, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
    frame::curPartBlock = 1;
    frame::curPageCmd = 0;
    frame::patchDirty = false;
    gs::loadValueTable(frame::patchStore, frame::valueTable, frame::curPartBlock);
    frame::transmission = &transmission;
    SetMessageBoxResponder([this](const MessageBoxRecord& record) {
        boxes.push_back(record);
        return IDOK;
    });
}

void PageTest::TearDown() {
    SetMessageBoxResponder(nullptr);
    if (frame::hwndPage != nullptr) {
        if (frame::curPageCmd == pages::kCmdScaleReceive) {
            pages::releaseSmallPicture(frame::hwndPage);
        }
        DestroyWindow(frame::hwndPage);
        frame::hwndPage = nullptr;
    }
    DestroyWindow(frame::hwndMain);
    frame::hwndMain = nullptr;
    DestroyMenu(frame::hMenuMain);
    frame::hMenuMain = nullptr;
    UnregisterClass(kMainClass, frame::hInstApp);
    frame::transmission = nullptr;
    FreeLibrary(frame::hResLib);
    frame::hResLib = nullptr;
}

void PageTest::open(WORD command) {
    pages::openPage(pages::pageRow(command)->templateName, command);
    ASSERT_NE(frame::hwndPage, nullptr);
    settle();
}

std::string PageTest::textOf(int id) const {
    char text[256] = {};
    GetDlgItemText(frame::hwndPage, id, text, sizeof text);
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
    PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);
}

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
