// Verify Module's record, kept once for the whole process.
#include "midi/tools/readback/verify_state.h"

midi::VerifyState& midi::verifyState() {
    static VerifyState record;
    return record;
}
void midi::resetVerifyState() {
    verifyState() = {};
}
