// Parameter numbers: the one key of the GS parameter map, the patch stream, the value table
// and the controls of the editor pages.
#pragma once

namespace gs {

constexpr int kParamCount = 180;
// The range table covers 0 to 177; 178 and 179 exist only to round off the stream walk.
constexpr int kRangeRowCount = 178;
// Passed as the number to act on every parameter in stream order.
constexpr int kAllParams = -1;

constexpr int kFirstPartParam = 50;
constexpr int kFirstMatrixParam = 112;
constexpr int kBlockCount = 16;

constexpr int kParamGsReset = 0;
constexpr int kParamMasterTune = 1;
constexpr int kParamPatchName = 10;
constexpr int kParamVoiceReserve = 11; // heads 11 to 26
constexpr int kParamGlobal27 = 27;
constexpr int kParamToneNumber = 50;
constexpr int kParamReceiveChannel = 52;
constexpr int kParamAssignMode = 70;
constexpr int kParamPartType = 71;
constexpr int kParamFineTune = 73;
constexpr int kParamScaleTuning = 100; // heads 100 to 111
constexpr int kParamModDepth = 116;
constexpr int kParamPitchBendRange = 123;

constexpr int kVoiceReserveCount = 16;
constexpr int kScaleNoteCount = 12;

constexpr bool isPartParam(int number) {
    return number >= kFirstPartParam;
}

// Block 0 is Part 10; the screen numbers Parts 1 to 16.
constexpr int blockToPart(int block) {
    return block == 0 ? 10 : (block <= 9 ? block : block + 1);
}
constexpr int partToBlock(int part) {
    return part == 10 ? 0 : (part <= 9 ? part : part - 1);
}

} // namespace gs
