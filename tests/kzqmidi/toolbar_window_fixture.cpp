/*
 * Runs the toolbar as a real child window of a dialog and records the WM_COMMAND messages that
 * reach the dialog. SetUp loads the library before creating the dialog, because the template names
 * a window class that must exist by then. The dialog procedure is a plain function without access
 * to the test object, so it shares the record and the toolbar handle with the fixture through
 * file-level variables.
 */
#include "toolbar_window_fixture.h"

namespace {

std::vector<CommandRecord> received;
HWND commandToolbar = nullptr;

BOOL frameProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND)
        return FALSE;
    // A zero lParam marks a command rather than a notification. The checked state is asked for
    // here, while the command is being handled, because it could have changed by the time a test
    // looks.
    const LRESULT checked =
        lParam == 0 ? SendMessage(commandToolbar, TOOLBAR_ISCHECKED, wParam, 0) : 0;
    received.push_back({wParam, lParam, checked});
    return TRUE;
}

const DialogControl frameControls[] = {
    {ControlKind::Custom, toolbarId, "", 0, 0, 1, 1, WS_VISIBLE, TOOLBAR_CLASS_NAME},
};
const DialogTemplate frameTemplate{"Zandor!",
                                   0,
                                   0,
                                   320,
                                   40,
                                   WS_CAPTION | WS_VISIBLE,
                                   10,
                                   "MS Sans Serif",
                                   nullptr,
                                   nullptr,
                                   frameControls,
                                   std::size(frameControls)};

} // namespace

void ToolBarWindowTest::SetUp() {
    library = LoadLibrary("KZQMIDI.DLL");
    ASSERT_NE(library, nullptr) << LastLibraryError();
    frame = CreateDialogIndirectParam(nullptr, &frameTemplate, nullptr, frameProc, 0);
    ASSERT_NE(frame, nullptr);
    toolbar = GetDlgItem(frame, toolbarId);
    ASSERT_NE(toolbar, nullptr);
    commandToolbar = toolbar;
    ShowWindow(frame, SW_SHOW);
    // Comes last so that messages from creating and showing the dialog do not count for the test.
    received.clear();
}

// Also runs after an assertion has stopped SetUp halfway, hence the null checks. The window goes
// before the library that its class comes from.
void ToolBarWindowTest::TearDown() {
    if (frame != nullptr)
        DestroyWindow(frame);
    commandToolbar = nullptr;
    if (library != nullptr)
        FreeLibrary(library);
}

void ToolBarWindowTest::addEditorButtons() {
    const ToolBitmapSource strip998{library, 998, nullptr, 0};
    const ToolBitmapSource strip999{library, 999, nullptr, 0};
    ASSERT_EQ(send(TOOLBAR_ADDBITMAP, 9, reinterpret_cast<LPARAM>(&strip998)), 0);
    // The answer is the index of the first new image: nine from the first strip take 0 to 8, so
    // images 9 to 12 below come from strip 999.
    ASSERT_EQ(send(TOOLBAR_ADDBITMAP, 9, reinterpret_cast<LPARAM>(&strip999)), 9);
    // For a separator the first number is a width, not an image; -1 gives the default of 8, which
    // puts the next button at 151.
    const ToolButton buttons[] = {
        {3, 1225, BUTTON_ENABLED, 0},           {4, 1226, BUTTON_ENABLED, 0},
        {5, 1227, BUTTON_ENABLED, 0},           {20, -1, 0, STYLE_SEPARATOR},
        {9, 1277, BUTTON_ENABLED, STYLE_CHECK}, {10, 1278, BUTTON_ENABLED, 0},
        {-1, -1, 0, STYLE_SEPARATOR},           {11, 1279, BUTTON_ENABLED, STYLE_CHECK},
        {200, -1, 0, STYLE_SEPARATOR},          {7, 1826, BUTTON_ENABLED, 0},
        {20, -1, 0, STYLE_SEPARATOR},           {12, 2324, BUTTON_ENABLED, 0},
    };
    ASSERT_EQ(send(TOOLBAR_ADDBUTTONS, std::size(buttons), reinterpret_cast<LPARAM>(buttons)), 1);
}

std::vector<CommandRecord> ToolBarWindowTest::takeCommands() {
    return std::exchange(received, {});
}
