/*
 * Sets the caption on hwndMain, which must have been created first.
 */
#include "main_title.h"

#include "frame/base/frame_state.h"
#include "path_names.h"
#include "platform/window.h"

namespace frame {

void setMainTitle(const char* name) {
    SetWindowText(frameState().hwndMain, mainTitleText(name).c_str());
}

} // namespace frame
