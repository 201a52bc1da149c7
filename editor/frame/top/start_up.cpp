/*
 * Runs the program from entry to exit. WinMain binds the libraries, registers the window class,
 * lets initApplication build the window and load the settings, then pumps messages until the quit
 * message and releases what was loaded. The steps share frameState(), where the library handle,
 * the main window, its menu and the directories are put for later steps to use, so their order
 * matters.
 */
#include "start_up.h"

#include "ctl3d_entries.h"
#include "explore/windows/explore_navigation.h"
#include "explore/windows/mixer_window.h"
#include "frame/base/configuration.h"
#include "frame/base/dialog_services.h"
#include "frame/base/fatal_error.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "library/library_window.h"
#include "main_window.h"
#include "midi/about/about_box.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midi_transmission.h"
#include "midi/binding/midilib_entries.h"
#include "midi/setup/midi_setup.h"
#include "midi/tools/keyboard/piano_keys.h"
#include "midi/tools/readback/verify_module.h"
#include "packed_transfer.h"
#include "page_keys.h"
#include "pages/patch_send.h"
#include "platform/dialogs.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "player/player_state.h"
#include "start_up_file.h"
#include "verify_after_send.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

namespace frame {
namespace {

constexpr UINT kBadDirectories = 1046;
// Room for any Linux path: a shortened module name would name another directory.
constexpr int kModuleNameSize = 4096;

// Cuts the module's path at its last slash: "/opt/tools/editor" gives "/opt/tools". For "/editor"
// the slash is at position 0, so the cut leaves an empty string and "/" is stored; a path without
// a slash ends the same way.
void takeProgramDirectory() {
    std::vector<char> path(kModuleNameSize, '\0');
    GetModuleFileName(nullptr, path.data(), kModuleNameSize);
    std::string directory = path.data();
    const std::size_t separator = directory.rfind('/');
    directory.resize(separator == std::string::npos ? 0 : separator);
    // The root's files live in "/", which has no shorter form.
    frameState().szProgramDir = directory.empty() ? "/" : directory;
}

} // namespace

// Needs frameState().hResLib to be loaded already. Every failure returns false and leaves the
// stored fanfare as it was.
bool loadFanfare() {
    HRSRC resource = FindResource(frameState().hResLib, "AboutMFF", RT_RCDATA);
    if (resource == nullptr) {
        return false;
    }
    GlobalBlock* block = LoadResource(frameState().hResLib, resource);
    if (block == nullptr) {
        return false;
    }
    // The pointer belongs to the loaded block, so the track is read from it before FreeResource
    // gives the block back.
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(block));
    auto track =
        player::readFanfareTrack(std::span(bytes, SizeofResource(frameState().hResLib, resource)));
    FreeResource(block);
    if (!track) {
        return false;
    }
    player::playerState().fanfareMemory = std::move(*track);
    return true;
}

// Later steps lean on earlier ones: the fanfare comes from the resource library, the menu from the
// main window, and the check marks are set in that menu. The program directory must be known
// before checkDirectories uses it, and the start-up fanfare setting must be read before it decides
// on the About box. The command line's file comes last, when the patch has been set up and the
// directories checked.
bool initApplication(const char* commandLine) {
    frameState().hResLib = LoadLibrary("KZQMIDI.DLL");
    if (frameState().hResLib == nullptr) {
        fatalError("cannot load KZQMIDI.DLL");
    }
    // The Keyboard window's template names the class of its keys.
    midi::registerPianoKeysClass(frameState().hInstApp);
    if (!createMainWindow()) {
        return false;
    }
    frameState().hMenuMain = GetMenu(frameState().hwndMain);
    if (frameState().hMenuMain == nullptr) {
        return false;
    }
    if (!loadFanfare()) {
        fatalError("cannot load fanfare");
    }
    takeProgramDirectory();
    readPortNames();
    readDirectories();
    writeDirectories();
    readStartUpFanfare();
    readPackedSend();
    showPackedTransfer();
    readModuleTiming();
    readVerifyAfterSend();
    showVerifyAfterSend();
    // A MIDI problem is told only once the About box has closed.
    const UINT midiMessage = midi::setupMidi();
    if (frameState().startUpFanfare) {
        midi::showAboutBox();
    }
    if (midiMessage != 0) {
        showMessage(MessageKind::Error, midiMessage);
    }
    if (!checkDirectories(frameState().fileDirectories, frameState().szProgramDir)) {
        showMessage(MessageKind::Error, kBadDirectories);
    }
    player::playerState().trackTable = player::TrackTable{};
    if (pages::initPatch() != 1) {
        return false;
    }
    openStartUpFile(commandLine);
    return true;
}

// The first stage that takes the message ends its journey, so an accelerator wins over a key of
// the open page. Only what no stage wanted is translated and dispatched to its window.
void routeLoopMessage(HACCEL accelerators, MSG& message) {
    if (TranslateAccelerator(frameState().hwndMain, accelerators, &message)) {
        return;
    }
    if (pageKeyHook(message)) {
        return;
    }
    if (frameState().hwndPage != nullptr && IsDialogMessage(frameState().hwndPage, &message)) {
        return;
    }
    if (explore::exploreDialogMessage(message)) {
        return;
    }
    if (library::patchLibraryMessage(message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessage(&message);
}

// GetMessage returns 0 for the quit message, whose wParam carries the code given to
// PostQuitMessage.
int runMessageLoop(HACCEL accelerators) {
    MSG message{};
    while (GetMessage(&message, nullptr, 0, 0)) {
        routeLoopMessage(accelerators, message);
    }
    return static_cast<int>(message.wParam);
}

// Empties the player's track table and fanfare, then unloads the resource library and clears its
// handle.
void freeApplication() {
    player::playerState().trackTable = player::TrackTable{};
    player::playerState().fanfareMemory = {};
    FreeLibrary(frameState().hResLib);
    frameState().hResLib = nullptr;
}

void bindLibraries() {
    if (!midi::bindMidiLib()) {
        fatalError("cannot load MIDILib.DLL");
    }
    if (!bindCtl3d()) {
        fatalError("cannot load CTL3D.DLL");
    }
    // Static because patchState() keeps its address: the object must outlive this function and
    // serve for the whole run.
    static midi::MidiTransmission midiTransmission;
    patchState().patchMidi = &midiTransmission;
    patchState().afterWholePatchSend = midi::verifyAfterWholePatchSend;
    patchState().showPatchElsewhere = explore::mixerFollowPatch;
}

// The libraries are bound before the first ctl3d call, and the 3D look is registered before any
// window is created. The window class is registered only when there is no previous instance.
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, const char* commandLine, int) {
    frameState().hInstApp = instance;
    bindLibraries();
    ctl3d.registerApp(frameState().hInstApp);
    ctl3d.autoSubclass(frameState().hInstApp);
    if (previousInstance == nullptr && !registerMainWindowClass()) {
        return 0;
    }
    if (!initApplication(commandLine)) {
        return 0;
    }
    HACCEL accelerators = LoadAccelerators(frameState().hInstApp, "Accelerators");
    const int exitCode = runMessageLoop(accelerators);
    freeApplication();
    ctl3d.unregisterApp(frameState().hInstApp);
    return exitCode;
}

} // namespace frame
