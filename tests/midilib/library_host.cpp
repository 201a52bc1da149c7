/*
 * Plays the part of a program that uses the library: it receives posted messages, keeps the
 * settings and picks ports. A window procedure files messages in a map shared by all recording
 * windows, and each window object reads and removes its own entry. configureLibrary() builds its
 * own listing to turn names into numbers, writes the text and the names to the profile, and then
 * hands the same text to the library.
 */
#include "library_host.h"

#include "core/alsa_source.h"
#include "core/capture_source.h"
#include "core/jack_source.h"
#include "core/synth_source.h"
#include "jack_rig.h"
#include "midilib/midilib.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/window.h"

#include <map>

namespace midilib::test {

namespace {

constexpr const char* kClassName = "MidiLibTestRecorder";
constexpr const char* kFile = "MIDILib.INI";
constexpr const char* kSection = "MIDI Lib";

// Keyed by window because the window procedure is a plain function with no RecordingWindow to
// write to.
std::map<HWND, std::vector<PostedMessage>> recorded;

LRESULT recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages from WM_USER up are kept and go no further. Lower ones, such as those sent while a
    // window is created or destroyed, take the default handling and never show up in a test's
    // list.
    if (message >= WM_USER) {
        recorded[window].push_back({window, message, wParam, lParam});
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

RecordingWindow::RecordingWindow() {
    WNDCLASS windowClass{};
    // The class stays registered after a window is gone, so only the first window registers it and
    // later ones find it here.
    if (!GetClassInfo(nullptr, kClassName, &windowClass)) {
        windowClass.lpfnWndProc = recordingProc;
        windowClass.lpszClassName = kClassName;
        RegisterClass(&windowClass);
    }
    window_ = CreateWindow(kClassName, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                           nullptr);
}

RecordingWindow::~RecordingWindow() {
    // Without this, a later window given the same handle value would start with the old messages.
    recorded.erase(window_);
    DestroyWindow(window_);
}

std::vector<PostedMessage>& RecordingWindow::messages() {
    // Indexing creates an empty list when nothing has been recorded yet, so the reference is valid
    // from the start.
    return recorded[window_];
}

std::string profileValue(const std::string& key) {
    char buffer[256] = {};
    // A missing key gives the empty default, and the buffer holds at most 255 characters and the
    // closing zero.
    GetPrivateProfileString(kSection, key.c_str(), "", buffer, sizeof buffer, kFile);
    return buffer;
}

void setProfileValue(const std::string& key, const std::string& value) {
    WritePrivateProfileString(kSection, key.c_str(), value.c_str(), kFile);
}

// The order of the sources decides the port numbers, so a change here shifts every number that
// configureLibrary() writes.
PortListing libraryListing(const std::string& capturePath) {
    PortCatalog catalog;
    catalog.addSource(std::make_unique<SynthSource>([] { return gssynth::GsSynthConfig{}; }));
    catalog.addSource(std::make_unique<AlsaSource>());
    catalog.addSource(std::make_unique<JackSource>());
    catalog.addSource(std::make_unique<CaptureSource>(capturePath));
    return catalog.list();
}

bool configureLibrary(const std::string& capturePath, const std::vector<std::string>& outputs,
                      const std::string& input) {
    const std::string text = configFor(libraryListing(capturePath), outputs, input);
    setProfileValue("Ports", text);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // The keys count from 1: outputs[0] is saved as Out1, outputs[1] as Out2.
        setProfileValue("Out" + std::to_string(i + 1), outputs[i]);
    }
    setProfileValue("In", input);
    return MidiLib_Ordinal4(text.c_str()) != FALSE;
}

} // namespace midilib::test
