// The ids of a parameter's control and labels on the editor pages.
#pragma once

namespace gs {

// Controls are found from the parameter number.
constexpr int controlId(int number) {
    return 4324 + number;
}
constexpr int valueLabelId(int number) {
    return 3324 + number;
}
constexpr int minimumLabelId(int number) {
    return 5324 + number;
}
constexpr int maximumLabelId(int number) {
    return 6324 + number;
}

} // namespace gs
