// Fonts made with CreateFont and given to a static text with WM_SETFONT.
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "window_access.h"

#include <QFontInfo>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Returning FALSE for each message leaves all handling to the dialog's default processing.
BOOL quietProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

const DialogControl textControls[] = {
    {ControlKind::Static, 600, "Zandor!", 4, 4, 100, 12, SS_CENTER, nullptr},
};
const DialogTemplate textTemplate{"Text",
                                  0,
                                  0,
                                  120,
                                  30,
                                  WS_CAPTION,
                                  8,
                                  "MS Sans Serif",
                                  nullptr,
                                  nullptr,
                                  textControls,
                                  std::size(textControls)};

TEST(Fonts, TheDescriptionComesBackAndEveryContextHasNinetySixDotsPerInch) {
    // A negative height asks for a character height of 16 pixels rather than a cell height. The 1
    // after the weight is the italic flag.
    HFONT font = CreateFont(-16, 0, 0, 0, FW_BLACK, 1, 0, 0, 0, 0, 0, 0, 0, "Helv");
    ASSERT_NE(font, nullptr);
    LOGFONT logical{};
    // On success GetObject returns the number of bytes it filled in, here the whole structure.
    ASSERT_EQ(GetObject(font, sizeof logical, &logical), static_cast<int>(sizeof logical));
    EXPECT_EQ(logical.lfHeight, -16);
    EXPECT_EQ(logical.lfWeight, FW_BLACK);
    EXPECT_EQ(logical.lfItalic, 1);
    EXPECT_STREQ(logical.lfFaceName, "Helv");
    // One byte short yields 0 rather than a partly filled description.
    EXPECT_EQ(GetObject(font, sizeof logical - 1, &logical), 0) << "a buffer too small";
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSY), 96);
    EXPECT_TRUE(DeleteObject(font));
}

TEST(Fonts, AStaticTextShowsItsFontAndGivesItBackUntilTheDefaultReturns) {
    HWND dialog = CreateDialogIndirectParam(nullptr, &textTemplate, nullptr, quietProc, 0);
    ASSERT_NE(dialog, nullptr);
    HWND text = GetDlgItem(dialog, 600);
    // Taken before any font is set. It serves twice: for comparing the family and for checking
    // that the reset restores the whole font.
    const QFont before = widgetOf(text)->font();
    HFONT large = CreateFont(-16, 0, 0, 0, FW_BLACK, 1, 0, 0, 0, 0, 0, 0, 0, "Helv");

    // The control is given the handle itself, as the next check shows, so the font has to outlive
    // its use there. The last argument asks for a redraw.
    SendMessage(text, WM_SETFONT, reinterpret_cast<WPARAM>(large), 1);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(text, WM_GETFONT, 0, 0)), large);
    const QFont shown = widgetOf(text)->font();
    // The height of -16 given to CreateFont arrives in the widget as a pixel size of 16.
    EXPECT_EQ(shown.pixelSize(), 16);
    EXPECT_EQ(shown.weight(), QFont::Black);
    EXPECT_TRUE(shown.italic());
    EXPECT_EQ(shown.family(), before.family()) << "Helv is the dialogs' own face";

    // A null font means the default one, and WM_GETFONT then answers 0 instead of a handle.
    SendMessage(text, WM_SETFONT, 0, 0);
    EXPECT_EQ(SendMessage(text, WM_GETFONT, 0, 0), 0);
    EXPECT_EQ(widgetOf(text)->font(), before);
    // The dialog goes first, so no control is left when the font is deleted.
    DestroyWindow(dialog);
    DeleteObject(large);
}

} // namespace
