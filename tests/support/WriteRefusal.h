#pragma once
// The message a writer refuses a value with, for the tables of values a file's field
// cannot hold.
#include "text/RuntimeError.h"

#include <functional>
#include <string>

namespace zv::testing_support {

// The description of the RuntimeError that `write` raises, or "written" when it raises none.
inline std::string refusalOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const text::RuntimeError& e) {
        return e.description();
    }
    return "written";
}

}  // namespace zv::testing_support
