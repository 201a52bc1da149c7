// A test fixture for running a program's start-up and commands offscreen without a person:
// fresh Windows and system folders, and every message box and file dialog answered from
// queues the test fills (and recorded).
#pragma once

#include "platform/testing.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::string& windowsDirectory() const { return windowsDirectory_; }
    const std::string& systemDirectory() const { return systemDirectory_; }

    // Runs the window system and the queue's messages until done() is true or the time is up;
    // returns done().
    bool pumpUntil(const std::function<bool()>& done, int milliseconds = 5000);

    // Answers in order; an empty queue answers a box with its first button and a file dialog
    // with Cancel.
    std::deque<int> boxAnswers;
    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<MessageBoxRecord> boxes;
    std::vector<FileDialogRecord> fileDialogs;

private:
    std::string windowsDirectory_;
    std::string systemDirectory_;
    std::optional<std::string> oldWindowsDirectory_;
    std::optional<std::string> oldSystemDirectory_;
};
