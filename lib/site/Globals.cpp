/*
 * Holds the process's one ProgramState, which gs() hands out by reference.
 */
#include "site/Globals.h"

namespace zv::site {

namespace {
ProgramState state;
}

ProgramState& gs() { return state; }

// Assigns in place, so references from gs() stay valid.
void resetState() { state = ProgramState{}; }

}  // namespace zv::site
