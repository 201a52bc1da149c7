// A toolbar state with the editor's twelve buttons, driven through its messages.
#pragma once

#include "recording_window.h"
#include "toolbar/messages.h"

#include <gtest/gtest.h>
#include <vector>

constexpr std::uint8_t enabled = BUTTON_ENABLED;

// Fields are picture, command, state and style. In a separator the picture field holds its width
// instead, and the command is -1. The width of -1 is there to be replaced by the default.
inline std::vector<ToolButton> editorButtons() {
    return {
        {3, 1225, enabled, 0},           {4, 1226, enabled, 0},
        {5, 1227, enabled, 0},           {20, -1, 0, STYLE_SEPARATOR},
        {9, 1277, enabled, STYLE_CHECK}, {10, 1278, enabled, 0},
        {-1, -1, 0, STYLE_SEPARATOR},    {11, 1279, enabled, STYLE_CHECK},
        {200, -1, 0, STYLE_SEPARATOR},   {7, 1826, enabled, 0},
        {20, -1, 0, STYLE_SEPARATOR},    {12, 2324, enabled, 0},
    };
}

class ToolBarTest : public testing::Test {
protected:
    // A message the toolbar does not handle marks the test as failed, and 0 is returned so that
    // the test can go on.
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        const auto result = kzqmidi::toolBarMessage(state, window, message, wParam, lParam);
        EXPECT_TRUE(result.has_value()) << "message " << message;
        return result.value_or(0);
    }
    // The count travels in wParam and the address of the records in lParam.
    LRESULT addButtons(std::vector<ToolButton> buttons) {
        return send(TOOLBAR_ADDBUTTONS, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    }
    ToolButton button(std::size_t index) {
        ToolButton record{};
        EXPECT_EQ(send(TOOLBAR_GETBUTTON, index, reinterpret_cast<LPARAM>(&record)), 1);
        return record;
    }

    // One state and one window serve all the helpers, so repaints from adding buttons stay counted
    // until a test clears the window.
    kzqmidi::ToolBarState state;
    RecordingWindow window;
};
