// Read from Module's record, kept once for the whole process.
#include "midi/tools/readback/module_read_state.h"

midi::ModuleReadState& midi::moduleReadState() {
    static ModuleReadState record;
    return record;
}
void midi::resetModuleReadState() {
    moduleReadState() = {};
}
