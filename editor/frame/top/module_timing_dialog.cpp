/*
 * Lets the user pick a timing profile or type custom pauses. The list rows are added in the order
 * of gs::kTimingProfiles, and the row number serves as the profile index throughout, so the list
 * must keep that order. Changes stay in the dialog until OK, when confirm checks them, stores them
 * in frameState() and writes the configuration. The editor page is disabled while the dialog is
 * open, and both ways out enable it again.
 */
#include "module_timing_dialog.h"

#include "frame/base/configuration.h"
#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "gs/module_timing.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <optional>
#include <string>

namespace frame {
namespace {

// Ties an edit field to the member it stands for, so that showing and reading the pauses loop over
// the same rows.
struct PauseField {
    int id;
    const char* name; // as the refusal names it
    int gs::ModuleTiming::*pause;
};

constexpr PauseField kPauseFields[] = {
    {resources::kPauseFieldId, "pause after a message", &gs::ModuleTiming::pauseMs},
    {resources::kResetPauseFieldId, "pause after the reset", &gs::ModuleTiming::resetPauseMs},
};

// Room for 15 characters and the closing zero; GetDlgItemText cuts off longer text.
constexpr int kFieldText = 16;

std::size_t chosenProfile(HWND dialog) {
    const LRESULT row = SendDlgItemMessage(dialog, resources::kTimingListId, LB_GETCURSEL, 0, 0);
    // With no row selected, the first profile counts as chosen.
    return row == LB_ERR ? 0 : static_cast<std::size_t>(row);
}

// A profile shows its own pauses; "Custom" starts from the pauses in force and lets the
// user type others.
void showChosenProfile(HWND dialog) {
    const std::size_t profile = chosenProfile(dialog);
    const bool custom = profile == gs::kCustomProfile;
    // Custom reads the stored pauses, so going to another row and back discards numbers typed but
    // not confirmed.
    const gs::ModuleTiming& timing =
        custom ? frameState().moduleTiming : gs::kTimingProfiles[profile].timing;
    for (const PauseField& field : kPauseFields) {
        SetDlgItemText(dialog, field.id, std::to_string(timing.*field.pause).c_str());
        EnableWindow(GetDlgItem(dialog, field.id), custom);
    }
}

void fillList(HWND dialog) {
    SendDlgItemMessage(dialog, resources::kTimingListId, LB_RESETCONTENT, 0, 0);
    for (const gs::TimingProfile& profile : gs::kTimingProfiles) {
        SendDlgItemMessage(dialog, resources::kTimingListId, LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(profile.text));
    }
    // Setting the selection by message sends no LBN_SELCHANGE, so the fields have to be filled by
    // the call below.
    SendDlgItemMessage(dialog, resources::kTimingListId, LB_SETCURSEL,
                       static_cast<WPARAM>(frameState().timingProfile), 0);
    showChosenProfile(dialog);
}

// Empty when the text is refused; by then the user has seen the message and the focus is on the
// field.
std::optional<int> typedPause(HWND dialog, const PauseField& field) {
    char text[kFieldText] = {};
    GetDlgItemText(dialog, field.id, text, sizeof text);
    const std::optional<int> pause = gs::parsePause(text);
    if (!pause) {
        const std::string refusal = std::string("The ") + field.name +
                                    " must be a whole number of milliseconds from 0 to 1000.";
        MessageBox(nullptr, refusal.c_str(), "Zandor!", MB_ICONHAND | MB_OK | MB_TASKMODAL);
        SetFocus(GetDlgItem(dialog, field.id));
    }
    return pause;
}

BOOL confirm(HWND dialog) {
    const std::size_t profile = chosenProfile(dialog);
    gs::ModuleTiming timing = gs::kTimingProfiles[profile].timing;
    if (profile == gs::kCustomProfile) {
        for (const PauseField& field : kPauseFields) {
            const std::optional<int> pause = typedPause(dialog, field);
            if (!pause) {
                // The dialog stays open. Since the pauses are gathered in a local copy, a good
                // first field followed by a bad second one leaves frameState() unchanged.
                return TRUE;
            }
            timing.*field.pause = *pause;
        }
    }
    frameState().timingProfile = profile;
    frameState().moduleTiming = timing;
    // Takes no arguments, so the new values are put into frameState() first.
    writeModuleTiming();
    enablePage();
    EndDialog(dialog, 1);
    return TRUE;
}

} // namespace

LRESULT moduleTimingCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    DialogBox(frameState().hInstApp, "ModuleTiming", window, FPMODULETIMING);
    return 1;
}

extern "C" BOOL FPMODULETIMING(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        fillList(dialog);
        placeWindow(dialog, Placement::ScreenCentre);
        disablePage();
        ShowWindow(dialog, SW_SHOW);
        return TRUE;
    case WM_COMMAND:
        // The whole of wParam is the control's id here, and the notification code is in lParam's
        // high word.
        if (wParam == static_cast<WPARAM>(resources::kTimingListId) &&
            HIWORD(lParam) == LBN_SELCHANGE) {
            showChosenProfile(dialog);
            return TRUE;
        }
        if (wParam == IDOK) {
            return confirm(dialog);
        }
        if (wParam == IDCANCEL) {
            enablePage();
            EndDialog(dialog, 2);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace frame
