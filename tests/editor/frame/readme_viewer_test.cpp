// Help's ReadMe button on the running editor: the desktop's viewer is started with the
// ReadMe beside the program, and a viewer that fails or is missing is told once.
#include "../../platform/window_access.h"
#include "editor_fixture.h"
#include "frame/base/frame_state.h"
#include "frame/top/help_dialog.h"
#include "platform/dialogs.h"
#include "resources/resource_ids.h"

#include <QAbstractButton>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

constexpr const char* kNotShown = "could not be shown: no program on this desktop opens it. "
                                  "Install xdg-utils and a text viewer, or open the file with "
                                  "any text editor.";

class ReadMeViewer : public EditorTest {
protected:
    // An xdg-open of the test's own that notes its arguments and ends with the status.
    void installViewer(int status) {
        std::filesystem::create_directories(bin);
        std::ofstream(bin + "/xdg-open")
            << "#!/bin/sh\nprintf '%s\\n' \"$@\" > " << record << ".part\nmv " << record << ".part "
            << record << "\nexit " << status << "\n";
        ::chmod((bin + "/xdg-open").c_str(), 0755);
    }

    // Help's ReadMe button, clicked as the user does; the box is then closed with OK.
    void clickReadMe() {
        HWND help = CreateDialog(frame::frameState().hInstApp, "Help", nullptr, frame::FPHELP);
        ASSERT_NE(help, nullptr);
        auto* button =
            qobject_cast<QAbstractButton*>(widgetOf(GetDlgItem(help, resources::kHelpReadMeId)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "&ReadMe");
        button->click();
        SendMessage(help, WM_COMMAND, IDOK, 0);
        DestroyWindow(help);
    }

    std::string readMe() const { return frame::frameState().szProgramDir + "/Zandor.txt"; }

    TempFolder viewer;
    std::string bin = viewer.file("bin");
    std::string record = viewer.file("arguments.txt");
};

TEST_F(ReadMeViewer, TheViewerGetsTheReadMeAndOnlyAFailureIsTold) {
    const struct {
        const char* what;
        int status; // -1: there is no xdg-open
        bool told;
    } cases[] = {
        {"the viewer shows it", 0, false},
        {"no viewer for the file", 3, true},
        {"the viewer fails", 4, true},
        {"no xdg-open at all", -1, true},
    };
    ASSERT_TRUE(startEditor());
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        std::filesystem::remove_all(bin);
        std::filesystem::remove(record);
        if (row.status >= 0) {
            installViewer(row.status);
        }
        // The test's xdg-open comes first; without it, none is found.
        ScopedEnvironment path{"PATH", row.status >= 0 ? bin + ":/usr/bin:/bin" : bin};
        boxes.clear();
        clickReadMe();
        if (row.status >= 0) {
            ASSERT_TRUE(pumpMessagesUntil([this] { return std::filesystem::exists(record); }));
            std::ifstream in(record);
            std::string argument;
            std::getline(in, argument);
            EXPECT_EQ(argument, readMe()) << "the one argument";
        }
        if (row.told) {
            ASSERT_TRUE(pumpMessagesUntil([this] { return !boxes.empty(); }));
        } else {
            pumpMessagesUntil([] { return false; }, std::chrono::milliseconds(300));
        }
        ASSERT_EQ(boxes.size(), row.told ? 1u : 0u);
        if (row.told) {
            EXPECT_EQ(boxes[0].caption, "Zandor!");
            EXPECT_EQ(boxes[0].text, "The ReadMe " + readMe() + " " + kNotShown);
        }
    }
}

} // namespace
