#pragma once
// The lines the monitor's document shows at the moment, as the tests compare them.
#include "SernavisorDoc.h"

#include <string>
#include <vector>

namespace zv::sernavisor::test_support {

inline std::vector<std::string> shown(const CSernavisorDoc& d)
{
    std::vector<std::string> v;
    for (int i = 0; i < d.GetVisibleCount(); ++i) v.push_back(d.GetVisibleLine(i));
    return v;
}

}  // namespace zv::sernavisor::test_support
