/*
 * Runs the Morph dialog, whose bar blends the patch as it was at opening (A) with a second patch
 * (B) while the module follows. A move of the bar starts a chain of posted messages; each turn
 * blends anew, sends the first entry in which the module differs and records it in onModule, until
 * nothing differs. The patch itself changes only in keep. Destroying the window sends the patch to
 * the module again. As a send can run window messages during its pauses, inSend makes further
 * sends and commands wait.
 */
#include "explore/windows/morph_window.h"

#include "explore/sounds/morph_blend.h"
#include "explore/sounds/patch_changes.h"
#include "explore/windows/explore_state.h"
#include "files/patch_file.h"
#include "files/whole_file.h"
#include "frame/base/dialog_services.h"
#include "frame/base/file_dialogs.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "pages/patch_send.h"
#include "pages/undo_steps.h"
#include "platform/controls.h"

#include <algorithm>
#include <string>

namespace explore {
namespace {

// Posted to the window while the module has not caught up with the bar.
constexpr UINT kSendNextMessage = WM_USER + 1;
constexpr int kPageStep = 10;

MorphState& morph() {
    return exploreState().morph;
}

void showPosition(HWND dialog) {
    SetScrollPos(GetDlgItem(dialog, kMorphBarId), SB_CTL, morph().position, TRUE);
    SetDlgItemText(dialog, kMorphPositionId, (std::to_string(morph().position) + " %").c_str());
}

// False when nothing can go out: MIDI is off, or the ports did not open (the error has been
// shown).
bool holdPorts() {
    if (midi::midiState().midiEnabled == 0 || frame::patchState().patchMidi == nullptr) {
        return false;
    }
    // Ports already held are not opened again. After a failure portsHeld stays false, so the next
    // call tries once more.
    if (!morph().portsHeld) {
        morph().portsHeld = midi::openMidiPorts();
    }
    return morph().portsHeld;
}

void releasePorts() {
    // The flag makes a second call harmless, so any path that ends a run may call this.
    if (morph().portsHeld) {
        midi::closeMidiPorts();
        morph().portsHeld = false;
    }
}

// Every change from what the module holds to `target`, at once.
void sendAllTo(gs::PatchStore& target) {
    if (holdPorts()) {
        // Messages that arrive during the pauses of this run see the flag and post themselves
        // again.
        morph().inSend = true;
        sendChanges(morph().onModule, target, *frame::patchState().patchMidi, true);
        morph().inSend = false;
        releasePorts();
    }
    // Set even when nothing could go out, so later differences are counted from `target`.
    morph().onModule = target;
}

// One data set toward the bar's position; the next waits for the window's turn, so that the
// bar moves on meanwhile and what is sent is always its latest position.
void sendNext(HWND dialog) {
    if (morph().inSend) {
        PostMessage(dialog, kSendNextMessage, 0, 0);
        return;
    }
    // Blended afresh at each turn, so positions the bar has already left are never sent.
    gs::PatchStore target = blendPatches(morph().a, morph().b, morph().position);
    const std::vector<gs::EntryKey> keys = entriesToSend(morph().onModule, target);
    // Either the module has caught up or nothing can be sent. Both end the chain, and clearing
    // `sending` lets the next move start another.
    if (keys.empty() || !holdPorts()) {
        morph().onModule = target;
        morph().sending = false;
        if (!morph().dragging) {
            releasePorts();
        }
        return;
    }
    const gs::EntryKey key = keys.front();
    morph().inSend = true;
    sendStoreEntry(target, key, *frame::patchState().patchMidi, true);
    morph().inSend = false;
    // Read from the local `target`, which is what went out; the bar may have moved during the
    // send.
    const gs::ParamEntry sent = gs::lookupParam(target, key.number, key.block);
    const gs::ParamEntry held = gs::lookupParam(morph().onModule, key.number, key.block);
    std::ranges::copy(sent.current, held.current.begin());
    // Has to follow the copy. Once macro 30 is recorded it no longer differs, so 31 to 36 would be
    // dropped wherever the stores agree; marked unknown, they differ and go out in the next turns.
    forgetMacroValues(morph().onModule, key);
    PostMessage(dialog, kSendNextMessage, 0, 0);
}

void follow(HWND dialog) {
    // One chain at a time: while one runs, its next turn picks up the new position by itself.
    if (!morph().sending) {
        morph().sending = true;
        PostMessage(dialog, kSendNextMessage, 0, 0);
    }
}

int positionAfterScroll(WORD code, int thumb) {
    switch (code) {
    case SB_LINELEFT:
        return morph().position - 1;
    case SB_LINERIGHT:
        return morph().position + 1;
    case SB_PAGELEFT:
        return morph().position - kPageStep;
    case SB_PAGERIGHT:
        return morph().position + kPageStep;
    // Tracking counts here, so the module follows while the thumb is still being dragged.
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return thumb;
    case SB_LEFT:
        return 0;
    case SB_RIGHT:
        return kMorphSteps;
    default:
        return morph().position;
    }
}

void scrollMorph(HWND dialog, WORD code, int thumb) {
    // Any other code, SB_ENDSCROLL among them, ends the drag.
    morph().dragging = code == SB_THUMBTRACK;
    // With a chain still running the ports stay open, and sendNext releases them when it runs out.
    if (code == SB_ENDSCROLL && !morph().sending) {
        releasePorts();
    }
    morph().position = std::clamp(positionAfterScroll(code, thumb), 0, kMorphSteps);
    showPosition(dialog);
    follow(dialog);
}

void chooseB(HWND dialog) {
    if (!frame::fileOpenDialog(frame::kScdFilter, morph().bFileNames, "SCD",
                               frame::frameState().fileDirectories.szDirSCD, dialog)) {
        return;
    }
    const files::WholeFile file =
        files::readWholeFile(morph().bFileNames.path, files::kPatchFileSize);
    gs::PatchStore b;
    // The store starts from the defaults before the file is read into it.
    gs::initPatchDefaults(b);
    if (file.fault == files::ReadFault::CannotOpen) {
        return;
    }
    // A message of 0 means the file was read. B is replaced only then, so a failure leaves the
    // former B in the morph.
    if (const int message = file.fault == files::ReadFault::None
                                ? files::readPatchFile(b, file.bytes)
                                : files::kMessageNotPatchFile;
        message != 0) {
        frame::showMessage(frame::MessageKind::Error, static_cast<UINT>(message));
        return;
    }
    setMorphB(b, morph().bFileNames.title);
}

// The module holds the patch again, however far it had followed the bar.
void putPatchBack() {
    // After keep, the patch and onModule already agree, so no entry goes out.
    sendAllTo(frame::patchState().patchStore);
}

void keep(HWND dialog) {
    gs::PatchStore target = blendPatches(morph().a, morph().b, morph().position);
    sendAllTo(target);
    // A blend equal to the patch adds no Undo step and does not mark the patch as changed.
    if (!entriesToSend(frame::patchState().patchStore, target).empty()) {
        frame::patchState().patchStore = target;
        frame::patchState().patchDirty = true;
        pages::noteParameterStep(gs::kAllParams, 0, false);
        pages::showRestoredPatch(false);
    }
    // Comes last: WM_DESTROY sends the patch to the module, and by now that is the kept blend.
    DestroyWindow(dialog);
}

void initMorph(HWND dialog) {
    // Both ends and the module's assumed state start as the current patch; a B is still to be
    // chosen.
    morph().a = frame::patchState().patchStore;
    morph().b = morph().a;
    morph().onModule = morph().a;
    morph().position = 0;
    morph().sending = false;
    // Set before showPosition, since the bar confines its thumb to its range.
    SetScrollRange(GetDlgItem(dialog, kMorphBarId), SB_CTL, 0, kMorphSteps, FALSE);
    SetDlgItemText(dialog, kMorphBNameId, "(none)");
    showPosition(dialog);
    frame::placeWindow(dialog, frame::Placement::ScreenCentre);
    ShowWindow(dialog, SW_SHOW);
    SetFocus(GetDlgItem(dialog, kMorphBarId));
}

} // namespace

LRESULT morphCommand(HWND, UINT, WPARAM, WORD, WORD) {
    if (morph().window != nullptr) {
        ShowWindow(morph().window, SW_SHOW);
        SetFocus(GetDlgItem(morph().window, kMorphBarId));
        return 1;
    }
    morph().window =
        CreateDialog(frame::frameState().hInstApp, "Morph", frame::frameState().hwndMain, FPMORPH);
    return 1;
}

void closeMorph() {
    if (morph().window != nullptr) {
        // Closing this way gives up the blend: WM_DESTROY sends the patch back to the module.
        DestroyWindow(morph().window);
    }
}

void setMorphB(const gs::PatchStore& b, const char* name) {
    // Without the window there is no morph to feed, and the next opening sets B afresh.
    if (morph().window == nullptr) {
        return;
    }
    morph().b = b;
    SetDlgItemText(morph().window, kMorphBNameId, name);
    // The bar may already be away from A, so the module moves to the new blend at once.
    follow(morph().window);
}

extern "C" BOOL FPMORPH(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        initMorph(dialog);
        return FALSE; // the bar has the focus
    case WM_HSCROLL:
        scrollMorph(dialog, static_cast<WORD>(wParam), static_cast<short>(LOWORD(lParam)));
        return TRUE;
    case kSendNextMessage:
        sendNext(dialog);
        return TRUE;
    case WM_COMMAND:
        // Keeping, closing or choosing B in the middle of a send would change the stores or ports
        // under it, so the command goes round the message queue until the send has returned.
        if (morph().inSend) {
            PostMessage(dialog, WM_COMMAND, wParam, lParam);
            return TRUE;
        }
        switch (wParam) {
        case kMorphKeepId:
            keep(dialog);
            return TRUE;
        case IDCANCEL:
            DestroyWindow(dialog);
            return TRUE;
        case kMorphChooseBId:
            chooseB(dialog);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        putPatchBack();
        // Still needed after putPatchBack: with MIDI switched off in the meantime, sendAllTo sends
        // nothing and leaves ports held from a drag open.
        releasePorts();
        morph().sending = false;
        morph().window = nullptr;
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace explore
