// The main window's caption.
#pragma once

namespace frame {

// The main window's caption for the patch name.
void setMainTitle(const char* name);

} // namespace frame
