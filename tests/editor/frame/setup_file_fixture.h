// The real start-up with the file commands of set-ups at hand: real files in a folder of the
// test, every file dialog answered by the test.
#pragma once

#include "editor_fixture.h"
#include "files/patch_file.h"
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/control_ids.h"
#include "gs/patch_engine.h"
#include "pages/undo_steps.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace setup_files {

using Bytes = std::vector<std::uint8_t>;

using cmd::kExportMidiFile;
using cmd::kImport;
using cmd::kNew;
using cmd::kOpen;
using cmd::kRedo;
using cmd::kSave;
using cmd::kSaveAs;
using cmd::kUndo;
constexpr int kPartLevel = 74;

inline void command(WORD number) {
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, number, 0);
}

inline Bytes patchStream() {
    return pages::currentPatchStream();
}

// A patch file holding every stream byte at random, the GS reset's byte left at 0.
inline Bytes randomPatchFile(unsigned seed) {
    std::mt19937 random(seed);
    Bytes file(files::kPatchSignature.begin(), files::kPatchSignature.end());
    file.push_back(0);
    for (int i = 1; i < gs::kPatchStreamSize; ++i) {
        file.push_back(static_cast<std::uint8_t>(random() & 0x7F));
    }
    return file;
}

inline bool menuGrayed(WORD item) {
    SendMessage(frame::frameState().hwndMain, WM_INITMENU, 0, 0);
    return (GetMenuState(frame::frameState().hMenuMain, item, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

// The value label of a parameter on the open page.
inline std::string shownValue(int number) {
    char text[16] = {};
    GetDlgItemText(frame::frameState().hwndPage, gs::valueLabelId(number), text, sizeof text);
    return text;
}

// One scroll gesture on a horizontal bar of the open page, ended as a release ends it.
inline void scroll(int number, WORD code, int times = 1) {
    const LPARAM bar = MAKELPARAM(0, gs::controlId(number));
    for (int i = 0; i < times; ++i) {
        SendMessage(frame::frameState().hwndPage, WM_HSCROLL, code, bar);
    }
    SendMessage(frame::frameState().hwndPage, WM_HSCROLL, SB_ENDSCROLL, bar);
}

} // namespace setup_files

// Files the test writes and chooses in the file dialogs.
template <class Base> class SetUpFilesTest : public Base {
protected:
    void writeFile(const std::string& name, const setup_files::Bytes& bytes) const {
        folder.write(name, std::string(bytes.begin(), bytes.end()));
    }
    setup_files::Bytes readFile(const std::string& name) const {
        const std::string text = folder.read(name);
        return setup_files::Bytes(text.begin(), text.end());
    }
    // The next file dialog chooses `name` in the folder; those after it are cancelled.
    void chooseOnce(const std::string& name) { this->chooseFileOnce(folder.file(name)); }
    void run(WORD command, const std::string& name) {
        chooseOnce(name);
        setup_files::command(command);
    }
    TempFolder folder;
};
