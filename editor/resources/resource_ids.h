// Identifiers that the program's templates and the frame share.
#pragma once

namespace resources {

// The main window.
constexpr int kToolBarId = 3224;
constexpr int kFirstPartButtonId = 3225; // Part 1; Part p is 3224 + p
constexpr int kLastPartButtonId = 3240;

// Setup Directories.
constexpr int kMidLabelId = 101;
constexpr int kScdLabelId = 102;
constexpr int kMpsLabelId = 103;
constexpr int kMidFieldId = 105;
constexpr int kScdFieldId = 106;
constexpr int kMpsFieldId = 107;

// Module Timing.
constexpr int kTimingListId = 101;
constexpr int kPauseFieldId = 102;
constexpr int kResetPauseFieldId = 103;

// Help.
constexpr int kHelpReadMeId = 101;

} // namespace resources
