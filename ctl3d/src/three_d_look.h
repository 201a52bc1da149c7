// The style and palette that give dialogs their raised buttons and grey faces.
#pragma once

#include <QPalette>

namespace ctl3d {

QPalette threeDimensionalPalette();
// Gives the running application the style and the palette.
void applyLook();

} // namespace ctl3d
