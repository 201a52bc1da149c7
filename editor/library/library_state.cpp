/*
 * Holds the one LibraryState, made on the first call.
 */
#include "library_state.h"

namespace library {

LibraryState& libraryState() {
    static LibraryState state;
    return state;
}

} // namespace library
