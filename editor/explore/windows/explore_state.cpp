/*
 * Keeps the windows' one shared state, built on first use.
 */
#include "explore/windows/explore_state.h"

namespace explore {

ExploreState& exploreState() {
    static ExploreState state;
    return state;
}

} // namespace explore
