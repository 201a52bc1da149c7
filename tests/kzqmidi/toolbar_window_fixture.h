// KZQMIDI.DLL loaded by name into a program, and a frame dialog whose template names the
// toolbar class, with the editor's strips and twelve buttons added through messages.
#pragma once

#include "kzqmidi/toolbar.h"
#include "platform/dialogs.h"
#include "platform/resources.h"

#include <gtest/gtest.h>
#include <vector>

struct CommandRecord {
    WPARAM wParam;
    LPARAM lParam;
    // TOOLBAR_ISCHECKED of the command's button when the command arrived.
    LRESULT checkedOnArrival;
};

class ToolBarWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds strips 998 and 999 and the editor's buttons as its start-up does.
    void addEditorButtons();
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessage(toolbar, message, wParam, lParam);
    }

    // The commands and notifications the frame received since the last call.
    static std::vector<CommandRecord> takeCommands();

    HINSTANCE library = nullptr;
    HWND frame = nullptr;
    HWND toolbar = nullptr;
};

constexpr int toolbarId = 3224;

// Left edges of the editor's buttons: 8, then 23 per button and the separators' widths.
constexpr int newLeft = 8;
constexpr int saveLeft = 54;
constexpr int playLeft = 97;
constexpr int rewindLeft = 120;
constexpr int thruLeft = 151;
constexpr int aboutLeft = 374;
constexpr int panicLeft = 417;
constexpr int buttonTopY = 2;
