// The library loaded by name: its entries, its class, and a toolbar made from a template.
#include "platform/system.h"
#include "toolbar_window_fixture.h"
#include "window_widget.h"

#include <QWidget>

namespace {

// Adds nothing to the default handling; its address is what identifies the test's own class.
LRESULT otherToolBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

TEST(ToolBarLibraryTest, LoadsByNameWithItsEntriesAndTheClassExistsAtOnce) {
    WNDCLASS found{};
    // A class left over from elsewhere would let the lookup after the load succeed without the
    // library's doing.
    ASSERT_FALSE(GetClassInfo(nullptr, TOOLBAR_CLASS_NAME, &found));
    HINSTANCE library = LoadLibrary("KZQMIDI.DLL");
    ASSERT_NE(library, nullptr) << LastLibraryError();
    for (const char* entry : {"ModuleResources", "LibMain", "WEP", "TOOLBARWNDPROC"})
        EXPECT_NE(GetProcAddress(library, entry), nullptr) << entry;
    ASSERT_TRUE(GetClassInfo(nullptr, TOOLBAR_CLASS_NAME, &found));
    // CS_GLOBALCLASS lets modules other than the library create the control, and CS_DBLCLKS makes
    // its windows receive double-click messages.
    EXPECT_EQ(found.style, CS_GLOBALCLASS | CS_DBLCLKS);
    EXPECT_EQ(reinterpret_cast<void*>(found.lpfnWndProc),
              GetProcAddress(library, "TOOLBARWNDPROC"));
    EXPECT_EQ(found.hInstance, library);
    EXPECT_EQ(found.hbrBackground, SystemColourBrush(COLOR_BTNFACE));
    EXPECT_EQ(found.cbClsExtra, 0);
    // Unloading has to take the class away too, since its procedure lies in the library.
    FreeLibrary(library);
    EXPECT_FALSE(GetClassInfo(nullptr, TOOLBAR_CLASS_NAME, &found));
}

TEST(ToolBarLibraryTest, AClassOfThatNameAlreadyThereIsKeptAndTheLoadGoesOn) {
    const WNDCLASS other{0,       otherToolBarProc, 0,       0,       nullptr,
                         nullptr, nullptr,          nullptr, nullptr, TOOLBAR_CLASS_NAME};
    // Registered before the load, so the library meets a name already in use.
    ASSERT_NE(RegisterClass(&other), 0);
    HINSTANCE library = LoadLibrary("KZQMIDI.DLL");
    EXPECT_NE(library, nullptr) << LastLibraryError();
    WNDCLASS found{};
    ASSERT_TRUE(GetClassInfo(nullptr, TOOLBAR_CLASS_NAME, &found));
    EXPECT_EQ(found.lpfnWndProc, otherToolBarProc);
    if (library != nullptr)
        FreeLibrary(library);
    // Left registered, the class would break the other library test, which needs the name unused
    // at its start.
    UnregisterClass(TOOLBAR_CLASS_NAME, nullptr);
}

TEST_F(ToolBarWindowTest, TemplateControlSpansItsParentAtTheToolbarHeight) {
    RECT client{};
    GetClientRect(frame, &client);
    // The widget's place within its parent. A client area 400 wide with borders of 1 would give a
    // toolbar 402 wide.
    const QRect place = widgetOf(toolbar)->geometry();
    EXPECT_EQ(place, QRect(0, 0, client.right + 2 * GetSystemMetrics(SM_CXBORDER), 27))
        << "the template gave it 1 x 1";
    EXPECT_EQ(GetDlgCtrlID(toolbar), toolbarId);
}

TEST_F(ToolBarWindowTest, EditorStartUpFillsTheToolbarThroughMessages) {
    addEditorButtons();
    // Separators count as buttons: entry 6 is one, and the last of the twelve has index 11.
    EXPECT_EQ(send(TOOLBAR_BUTTONCOUNT), 12);
    EXPECT_EQ(send(TOOLBAR_COMMANDTOINDEX, 2324), 11);
    EXPECT_EQ(send(TOOLBAR_COMMANDTOINDEX, 4000), -1);
    ToolButton separator{};
    ASSERT_EQ(send(TOOLBAR_GETBUTTON, 6, reinterpret_cast<LPARAM>(&separator)), 1);
    EXPECT_EQ(separator.picture, 8) << "a separator of width -1 is 8 wide";
    // Strip 998 supplies pictures 0 to 8, so strip 999 begins at 9, and adding it again must not
    // give a later number.
    const ToolBitmapSource again{library, 999, nullptr, 0};
    EXPECT_EQ(send(TOOLBAR_ADDBITMAP, 9, reinterpret_cast<LPARAM>(&again)), 9)
        << "the same strip again gives its first picture";
    EXPECT_EQ(send(TOOLBAR_ENABLEBUTTON, 1227, 0), 1);
    EXPECT_EQ(send(TOOLBAR_ISENABLED, 1227), 0);
    EXPECT_EQ(send(TOOLBAR_CHECKBUTTON, 1279, 1), 1);
    EXPECT_NE(send(TOOLBAR_ISCHECKED, 1279), 0);
    EXPECT_EQ(send(TOOLBAR_CHECKBUTTON, 4000, 1), 0) << "no button has the command";
}

TEST_F(ToolBarWindowTest, MessagesForItsParentAreHandedOn) {
    // 77 is sent to the toolbar itself; the frame must receive it once, with both parameters
    // unchanged.
    EXPECT_EQ(send(WM_COMMAND, 77, 5), 0);
    const auto commands = takeCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 77u);
    EXPECT_EQ(commands[0].lParam, 5);
}
