/*
 * Takes a parameter's control kind from the range table, except for two numbers whose kind is set
 * at run time; numbers outside the table give NoControl.
 */
#include "control_kinds.h"

namespace pages {
namespace {

gs::ControlKind shortcutKind = gs::ControlKind::VerticalBar;

} // namespace

gs::ControlKind controlKind(int number) {
    if (number == gs::kParamModDepth || number == gs::kParamPitchBendRange) {
        return shortcutKind;
    }
    if (number < 0 || number >= gs::kRangeRowCount) {
        return gs::ControlKind::NoControl;
    }
    return gs::kParamRanges[number].kind;
}

void setMatrixShortcutKind(gs::ControlKind kind) {
    shortcutKind = kind;
}

} // namespace pages
