// Ordinal 11, the "MIDI Configure" dialog, worked through its controls while its modal loop
// runs, on the ports of a real JACK server.
#include "jack_peer.h"
#include "library_host.h"
#include "midilib/midilib.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "program_fixture.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <jack/jack.h>
#include <memory>
#include <stdexcept>

namespace midilib::test {
namespace {

// Control ids of the dialog. The input list is a combo box and takes CB_ messages; the two output
// lists are list boxes and take LB_ messages.
constexpr int kInputList = 101;
constexpr int kAvailableOutputs = 102;
constexpr int kChosenOutputs = 103;
constexpr int kAddButton = 104;
constexpr int kRemoveButton = 105;
constexpr int kUpButton = 106;

constexpr UINT kDrive = WM_USER + 1;

// What the test does inside the dialog's loop: a message posted to this window before the
// dialog opens is dispatched once the dialog is up.
std::function<void(HWND dialog)> drive;

LRESULT driverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kDrive) {
        // The call that opens the dialog has not returned yet and so gives no handle; the title is
        // used to find it.
        HWND dialog = FindWindow(nullptr, "MIDI Configure");
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr) {
            drive(dialog);
            // A failed ASSERT returns only from the function it stands in. Without this check the
            // modal loop would keep running and the test would hang.
            if (::testing::Test::HasFatalFailure()) {
                EndDialog(dialog, IDCANCEL); // the steps stopped before they closed it
            }
        }
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The process id keeps test programs that run at the same time from sharing a file. Within one
// process the path stays the same.
std::string capturePath() {
    return (std::filesystem::temp_directory_path() /
            ("midilib-configure-" + std::to_string(getpid()) + ".txt"))
        .string();
}

// Reads the items in list order. LB_GETTEXT is given no buffer size, so a text and its terminator
// must fit in 256 bytes.
std::vector<std::string> listTexts(HWND dialog, int list) {
    std::vector<std::string> texts;
    const auto count = SendDlgItemMessage(dialog, list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::array<char, 256> text{};
        SendDlgItemMessage(dialog, list, LB_GETTEXT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(text.data()));
        texts.emplace_back(text.data());
    }
    return texts;
}

// Sent, not posted: the dialog has handled the click when this returns, so the next step sees its
// effect.
void click(HWND dialog, int button) {
    SendMessage(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
}

// Selects the named port and presses Add. The list is read anew each time, and the position found
// is the item index: the third name gives 2. A missing name ends only this helper, and driverProc
// closes the dialog if the steps leave it open.
void addOutput(HWND dialog, const std::string& name) {
    const auto names = listTexts(dialog, kAvailableOutputs);
    const auto found = std::ranges::find(names, name);
    ASSERT_NE(found, names.end()) << name;
    SendDlgItemMessage(dialog, kAvailableOutputs, LB_SETCURSEL,
                       static_cast<WPARAM>(found - names.begin()), 0);
    click(dialog, kAddButton);
}

// The search starts at the top (-1) and needs the whole text to match, so a name that merely
// begins with the wanted one is not taken.
void chooseInput(HWND dialog, const std::string& name) {
    const auto index =
        SendDlgItemMessage(dialog, kInputList, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(name.c_str()));
    ASSERT_NE(index, CB_ERR) << name;
    SendDlgItemMessage(dialog, kInputList, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::string selectedInput(HWND dialog) {
    const auto index = SendDlgItemMessage(dialog, kInputList, CB_GETCURSEL, 0, 0);
    std::array<char, 256> text{};
    SendDlgItemMessage(dialog, kInputList, CB_GETLBTEXT, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

// Outputs are numbered from 0 and the input is -1. A port without a name gives an empty string.
std::string portName(short port) {
    std::array<char, 80> name{};
    return MidiLib_Ordinal39(port, name.data(), name.size()) ? name.data() : "";
}

// The configuration text starts at byte 42 of the 172-byte record and is read up to its
// terminating zero. The result is a copy, so it can be compared after later changes.
std::string libraryConfig() {
    std::array<std::uint8_t, 172> info{};
    MidiLib_Ordinal3(info.data(), info.size());
    return reinterpret_cast<const char*>(&info[42]);
}

class ConfigureDialog : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Set before the test makes its own library calls; the 1 replaces a value already in the
        // environment.
        setenv("ZANDOR_MIDI_CAPTURE", capturePath().c_str(), 1);
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = driverProc;
        windowClass.lpszClassName = "ConfigureDialogDriver";
        // SetUp runs for each test, so the name may already be registered with this same
        // procedure; the result is therefore not checked.
        RegisterClass(&windowClass);
        driver_ = CreateWindow("ConfigureDialogDriver", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                               nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        // The library call comes before the driver window and the base fixture go. Clearing drive
        // drops steps that refer to local variables of a finished test.
        MidiLib_Ordinal34();
        DestroyWindow(driver_);
        drive = nullptr;
        ProgramFixture::TearDown();
    }

    // Runs the dialog with the test's steps done inside it.
    BOOL runDialog(std::function<void(HWND dialog)> steps) {
        // The order matters: the steps must be in place before the message is posted, and the
        // message must wait in the queue before the dialog call, which blocks until the dialog
        // closes. SendMessage would run the steps before there was a dialog.
        drive = std::move(steps);
        PostMessage(driver_, kDrive, 0, 0);
        return MidiLib_Ordinal11();
    }

private:
    HWND driver_ = nullptr;
};

TEST_F(ConfigureDialog, ChoosesAnInputAndOrderedOutputsThatSurviveARestart) {
    JackPeer first(uniqueName("first"));
    JackPeer second(uniqueName("second"));
    JackPeer keyboard(uniqueName("keyboard"));
    ASSERT_TRUE(MidiLib_Ordinal4("D0,65535"));
    const BOOL chosen = runDialog([&](HWND dialog) {
        click(dialog, kRemoveButton); // the default's first output
        // The chosen list goes to [first], then [first, second], stays so when first is added
        // again, and becomes [second, first] after Up.
        addOutput(dialog, first.inputName());
        addOutput(dialog, second.inputName());
        addOutput(dialog, first.inputName()); // a port is chosen once only
        click(dialog, kUpButton);             // the second port, still selected, moves up
        chooseInput(dialog, keyboard.outputName());
        EXPECT_EQ(listTexts(dialog, kChosenOutputs),
                  (std::vector<std::string>{second.inputName(), first.inputName()}));
        click(dialog, IDOK);
    });
    ASSERT_TRUE(chosen);
    // Ports are numbered in the order of the chosen list, so the one moved up is port 0.
    EXPECT_EQ(portName(0), second.inputName());
    EXPECT_EQ(portName(1), first.inputName());
    EXPECT_EQ(portName(-1), keyboard.outputName());
    // OK also stores the choice in the profile, where outputs count from 1: port 0 is Out1.
    EXPECT_EQ(profileValue("Ports"), libraryConfig());
    EXPECT_EQ(profileValue("Out1"), second.inputName());
    EXPECT_EQ(profileValue("In"), keyboard.outputName());

    // Starts again from the stored text alone. The same names in the same order show that the
    // profile holds all that is needed.
    MidiLib_Ordinal34();
    ASSERT_TRUE(MidiLib_Ordinal4(profileValue("Ports").c_str()));
    EXPECT_EQ(portName(0), second.inputName());
    const BOOL reopened = runDialog([&](HWND dialog) {
        EXPECT_EQ(listTexts(dialog, kChosenOutputs),
                  (std::vector<std::string>{second.inputName(), first.inputName()}));
        EXPECT_EQ(selectedInput(dialog), keyboard.outputName());
        click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(reopened);
}

TEST_F(ConfigureDialog, CancelChangesNothing) {
    JackPeer module(uniqueName("module"));
    ASSERT_TRUE(configureLibrary(capturePath(), {module.inputName()}));
    // Taken before the dialog opens; after Cancel the library must still report this same text,
    // though an output was removed in the dialog.
    const std::string before = libraryConfig();
    const BOOL chosen = runDialog([&](HWND dialog) {
        click(dialog, kRemoveButton);
        click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(chosen);
    EXPECT_EQ(libraryConfig(), before);
    EXPECT_EQ(portName(0), module.inputName());
    EXPECT_EQ(MidiLib_Ordinal13(nullptr, 0), 0);
}

TEST_F(ConfigureDialog, NoInputAndNoOutputsIsAChoiceToo) {
    JackPeer keyboard(uniqueName("keyboard"));
    ASSERT_TRUE(configureLibrary(capturePath(), {keyboard.inputName()}, keyboard.outputName()));
    const BOOL chosen = runDialog([&](HWND dialog) {
        click(dialog, kRemoveButton);
        chooseInput(dialog, "None");
        click(dialog, IDOK);
    });
    ASSERT_TRUE(chosen);
    std::array<std::uint8_t, 172> info{};
    MidiLib_Ordinal3(info.data(), info.size());
    // A 16-bit value stored low byte first, so bytes 16 and 0 would read as 16. It is 0 when no
    // output is chosen.
    EXPECT_EQ(info[20] | (info[21] << 8), 0);
    EXPECT_EQ(portName(-1), "");
}

// What a list box sends its dialog when an item is double-clicked.
void doubleClick(HWND dialog, int list, int item) {
    // The item is selected first, as a real double click would leave it. The message has the
    // 16-bit layout: control id in wParam, notification code in the high word of lParam, and 0 in
    // place of the list's handle.
    SendDlgItemMessage(dialog, list, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(list), MAKELPARAM(0, LBN_DBLCLK));
}

TEST_F(ConfigureDialog, ADoubleClickAddsOrRemovesAnOutput) {
    JackPeer module(uniqueName("module"));
    ASSERT_TRUE(configureLibrary(capturePath(), {module.inputName()}));
    const BOOL chosen = runDialog([&](HWND dialog) {
        doubleClick(dialog, kChosenOutputs, 0);
        EXPECT_TRUE(listTexts(dialog, kChosenOutputs).empty());
        // Read after the removal, so the index fits the list as it is now.
        const auto available = listTexts(dialog, kAvailableOutputs);
        const auto found = std::ranges::find(available, module.inputName());
        ASSERT_NE(found, available.end());
        doubleClick(dialog, kAvailableOutputs, static_cast<int>(found - available.begin()));
        EXPECT_EQ(listTexts(dialog, kChosenOutputs),
                  (std::vector<std::string>{module.inputName()}));
        click(dialog, IDOK);
    });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(portName(0), module.inputName());
}

// One outside client with many MIDI inputs: more ports than the dialog takes, without
// loading the server with a client for each.
class ManyInputs {
public:
    explicit ManyInputs(int count) {
        // JackNoStartServer makes the call fail when no server runs instead of starting one. The
        // constructor then throws, and no client is left to close.
        client_ = jack_client_open(uniqueName("many").c_str(), JackNoStartServer, nullptr);
        if (client_ == nullptr) {
            throw std::runtime_error("cannot reach the JACK server");
        }
        for (int i = 0; i < count; ++i) {
            const std::string port = "in" + std::to_string(i);
            // The full port name, client name included, is kept because the dialog's lists are
            // searched for exactly that text.
            names.push_back(jack_port_name(jack_port_register(
                client_, port.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0)));
        }
        jack_activate(client_);
    }
    ~ManyInputs() {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
    // A copy would close the same client twice.
    ManyInputs(const ManyInputs&) = delete;
    ManyInputs& operator=(const ManyInputs&) = delete;

    std::vector<std::string> names;

private:
    jack_client_t* client_ = nullptr;
};

TEST_F(ConfigureDialog, AtMostSixteenOutputsCanBeChosen) {
    // One more than the limit. The seventeenth is still found in the available list, but adding it
    // changes nothing: port 15 is the last and port 16 has no name.
    const ManyInputs modules(17);
    const BOOL chosen = runDialog([&](HWND dialog) {
        click(dialog, kRemoveButton);
        for (const std::string& name : modules.names) {
            addOutput(dialog, name);
        }
        EXPECT_EQ(listTexts(dialog, kChosenOutputs).size(), 16u);
        click(dialog, IDOK);
    });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(portName(15), modules.names[15]);
    EXPECT_EQ(portName(16), "");
}

} // namespace
} // namespace midilib::test
