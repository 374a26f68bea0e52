/*
 * Keeps one process-wide state object; a reset overwrites it in place.
 */
#include "BedexchangeState.h"

namespace zv::bedexchange {

namespace {
BedexchangeState state;
}

BedexchangeState& bs() { return state; }

void resetBedexchangeState() { state = BedexchangeState{}; }

}  // namespace zv::bedexchange
