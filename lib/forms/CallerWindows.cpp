/*
 * Keeps the three caller registries as function-local statics, each built on its first call, so
 * registering a window does not depend on static initialisation order.
 */
#include "forms/CallerWindows.h"

namespace zv::forms {

CallerRegistry<TrvLisCallerWindow>& trvLisCallers() {
    static CallerRegistry<TrvLisCallerWindow> registry;
    return registry;
}

CallerRegistry<PlotPickCallerWindow>& plotModeCallers() {
    static CallerRegistry<PlotPickCallerWindow> registry;
    return registry;
}

CallerRegistry<PlotPickCallerWindow>& plotPickFormCallers() {
    static CallerRegistry<PlotPickCallerWindow> registry;
    return registry;
}

}  // namespace zv::forms
