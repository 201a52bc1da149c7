// Keys in the real main loop: the page keys and accelerators reach the main window before
// the open page sees them.
#include "editor_fixture.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "player/player_state.h"

#include <QLineEdit>

namespace {

const DialogControl kPageControls[] = {
    {ControlKind::Edit, 100, "", 4, 4, 60, 12, WS_BORDER | WS_TABSTOP, nullptr},
};
const DialogTemplate kPage = {"Page",
                              0,
                              60,
                              100,
                              40,
                              WS_POPUP | WS_CAPTION | WS_VISIBLE,
                              8,
                              "MS Sans Serif",
                              nullptr,
                              nullptr,
                              kPageControls,
                              std::size(kPageControls)};

void exitLater() {
    QMetaObject::invokeMethod(
        qApp, [] { PostMessage(frame::frameState().hwndMain, WM_COMMAND, 1229, 0); },
        Qt::QueuedConnection);
}

TEST_F(EditorTest, PageKeysAndAcceleratorsWorkFromAnEditFieldOfThePage) {
    ASSERT_TRUE(startEditor());
    boxes.clear();
    frame::frameState().hwndPage = CreateDialogIndirectParam(
        frame::frameState().hInstApp, &kPage, frame::frameState().hwndMain, nullptr, 0);
    ASSERT_NE(frame::frameState().hwndPage, nullptr);
    auto* field = static_cast<QLineEdit*>(widgetOf(GetDlgItem(frame::frameState().hwndPage, 100)));
    widgetOf(frame::frameState().hwndPage)->activateWindow();
    field->setFocus();
    std::vector<std::string> fieldAtDialog;
    chooseFile = [&](const FileDialogRecord&) -> std::optional<std::string> {
        fieldAtDialog.push_back(field->text().toStdString());
        return std::nullopt;
    };

    press(field, Qt::Key_3, Qt::NoModifier, "3");                           // typed into the field
    press(field, Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier, "3"); // nobody's
    press(field, Qt::Key_O, Qt::ControlModifier, "\x0f");                   // Open
    press(field, Qt::Key_3, Qt::ControlModifier, "3"); // page key: the Tone/Rhythm page
    // Posted messages come before input, so Exit is posted once the keys are in.
    later(exitLater);
    EXPECT_EQ(runLoop(), 0);

    // Open showed its dialog once, after the typed key; the page key replaced the page by
    // Tone/Rhythm.
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_FALSE(fileDialogs[0].save);
    EXPECT_EQ(fieldAtDialog, (std::vector<std::string>{"3"}));
    EXPECT_EQ(frame::frameState().curPageCmd, 2249);
    EXPECT_NE(frame::frameState().hwndPage, nullptr);
}

TEST_F(EditorTest, CtrlAboutShowsOnlyTheThankYouBox) {
    ASSERT_TRUE(startEditor());
    boxes.clear();
    // Control is held in the open page (with a key that has no command) while About arrives.
    frame::frameState().hwndPage = CreateDialogIndirectParam(
        frame::frameState().hInstApp, &kPage, frame::frameState().hwndMain, nullptr, 0);
    QWidget* field = widgetOf(GetDlgItem(frame::frameState().hwndPage, 100));
    widgetOf(frame::frameState().hwndPage)->activateWindow();
    field->setFocus();
    QCoreApplication::postEvent(
        field, new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, "\x02"));
    // About is posted once the key has been taken from the queue.
    later([] {
        later([] {
            PostMessage(frame::frameState().hwndMain, WM_COMMAND, 1826, 0);
            exitLater();
        });
    });
    EXPECT_EQ(runLoop(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Zandor!");
    EXPECT_EQ(boxes[0].type, MB_ICONEXCLAMATION | MB_OK | MB_TASKMODAL);
    EXPECT_NE(boxes[0].text.find("Thank you"), std::string::npos);
    DestroyWindow(frame::frameState().hwndPage);
}

TEST_F(EditorTest, EntryPointRunsTheProgramUntilExit) {
    frame::frameState().hInstApp = GetModuleHandle(nullptr);
    WNDCLASS existing{};
    const bool registered =
        GetClassInfo(frame::frameState().hInstApp, "Zandor!", &existing) != FALSE;
    // Once the main window is up, Exit.
    std::function<void()> exitWhenShown;
    exitWhenShown = [&exitWhenShown] {
        if (frame::frameState().hwndMain != nullptr &&
            IsWindowVisible(frame::frameState().hwndMain)) {
            PostMessage(frame::frameState().hwndMain, WM_COMMAND, 1229, 0);
        } else {
            later(exitWhenShown);
        }
    };
    later(exitWhenShown);
    startUpAboutBox.arm();
    EXPECT_EQ(frame::WinMain(frame::frameState().hInstApp,
                             registered ? frame::frameState().hInstApp : nullptr, "",
                             SW_SHOWNORMAL),
              0);
    EXPECT_EQ(frame::frameState().hResLib, nullptr) << "the resource library was freed";
    EXPECT_TRUE(player::playerState().fanfareMemory.empty());
}

} // namespace

namespace {

TEST_F(EditorTest, CtrlSDoesNothingWhileSaveIsGrayed) {
    ASSERT_TRUE(startEditor());
    boxes.clear();
    QWidget* button = widgetOf(GetDlgItem(frame::frameState().hwndMain, 3225));
    widgetOf(frame::frameState().hwndMain)->activateWindow();
    button->setFocus();
    press(button, Qt::Key_S, Qt::ControlModifier, "\x13");
    later([button] {
        later([button] {
            frame::patchState().patchDirty = true;
            press(button, Qt::Key_S, Qt::ControlModifier, "\x13");
            exitLater();
        });
    });
    EXPECT_EQ(runLoop(), 0);
    // Only the second, with a changed patch, reaches Save: on the untitled patch that is
    // Save As, cancelled here; Exit then asks about the changes.
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_TRUE(fileDialogs[0].save);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{".SCD file has changed - save first?"}));
}

} // namespace
