// The player's record, kept once for the whole process.
#include "player/player_state.h"

player::PlayerState& player::playerState() {
    static PlayerState record;
    return record;
}
void player::resetPlayerState() {
    playerState() = {};
}
