// Pictures of the resource library drawn into a dialog, and the toolbar button calls, on the real
// library.
#include "editor_fixture.h"
#include "frame/base/frame_state.h"
#include "frame/base/resource_picture.h"
#include "frame/base/toolbar_buttons.h"
#include "kzqmidi/toolbar.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"

namespace {

const DialogTemplate kAbout = {"About", 0,      0,       300,     120,     WS_POPUP | WS_CAPTION,
                               8,       "Helv", nullptr, nullptr, nullptr, 0};

TEST_F(EditorTest, PictureIsDrawnPixelForPixelAtItsPlace) {
    // The editor is not started in this test, so the library that the picture is loaded from has
    // to be put into the frame state by hand.
    frame::frameState().hResLib = LoadLibrary("KZQMIDI.DLL");
    ASSERT_NE(frame::frameState().hResLib, nullptr);
    HWND dialog = CreateDialogIndirectParam(nullptr, &kAbout, nullptr, nullptr, 0);
    ASSERT_NE(dialog, nullptr);
    HBITMAP expected = LoadBitmap(frame::frameState().hResLib, "SmallZanBMP");
    BITMAP size{};
    GetObject(expected, sizeof size, &size);
    HDC reference = CreateCompatibleDC(nullptr);
    // The bitmap that was selected before is kept, because the expected one must be out of the
    // device context again before it can be deleted.
    HGDIOBJ previous = SelectObject(reference, expected);

    // Many dialogs open and close in a run; each release makes room for the next load.
    for (int round = 0; round < 50; ++round) {
        // Each round is one full life of the picture: loaded and drawn, drawn again from what was
        // loaded, then released.
        frame::drawResourcePicture(dialog, "SmallZanBMP", frame::PicturePhase::LoadAndDraw, 20, 6);
        frame::drawResourcePicture(dialog, "SmallZanBMP", frame::PicturePhase::Draw, 20, 6);
        frame::drawResourcePicture(dialog, "SmallZanBMP", frame::PicturePhase::Release, 20, 6);
    }
    frame::drawResourcePicture(dialog, "SmallZanBMP", frame::PicturePhase::LoadAndDraw, 20, 6);
    HDC window = GetDC(dialog);
    int differing = 0;
    // Every third pixel of every third row is compared, one in nine, which keeps the number of
    // GetPixel calls down.
    for (int y = 0; y < size.bmHeight; y += 3) {
        for (int x = 0; x < size.bmWidth; x += 3) {
            // The picture's corner lies at (20, 6) in the dialog and at (0, 0) in the reference,
            // so reference pixel (3, 6) is compared with dialog pixel (23, 12). Each mismatch adds
            // one.
            differing += GetPixel(window, 20 + x, 6 + y) != GetPixel(reference, x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    ReleaseDC(dialog, window);
    frame::drawResourcePicture(dialog, "SmallZanBMP", frame::PicturePhase::Release, 20, 6);
    SelectObject(reference, previous);
    DeleteDC(reference);
    DeleteObject(expected);
    DestroyWindow(dialog);
}

TEST_F(EditorTest, ToolbarCallsSetTheButtonsOfTheirCommands) {
    ASSERT_TRUE(startEditor());
    const auto enabled = [](WPARAM command) {
        return SendMessage(frame::frameState().hwndToolBar, TOOLBAR_ISENABLED, command, 0) != 0;
    };
    EXPECT_FALSE(enabled(1277) || enabled(1278) || enabled(1279)) << "no MIDI output device";
    frame::setToolButtonEnabled(1279, true);
    EXPECT_TRUE(enabled(1279));
    frame::disableMidiButtons();
    // Button 1279, enabled just above, must be off again, while 1226, which is no MIDI button,
    // stays on.
    EXPECT_FALSE(enabled(1277) || enabled(1278) || enabled(1279));
    EXPECT_TRUE(enabled(1226));
    frame::setTransportButtonsEnabled(true);
    EXPECT_TRUE(enabled(1277) && enabled(1278));
    // The transport call covers 1277 and 1278 only, so 1279 stays as disableMidiButtons left it.
    EXPECT_FALSE(enabled(1279));
    // Checked and enabled are separate states: the button takes the check mark while it is still
    // disabled.
    frame::setToolButtonChecked(1279, true);
    EXPECT_NE(SendMessage(frame::frameState().hwndToolBar, TOOLBAR_ISCHECKED, 1279, 0), 0);
}

} // namespace
