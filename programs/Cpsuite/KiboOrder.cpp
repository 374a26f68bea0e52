/*
 * Walks the positions until the first blank one, copying station names and replacing a range
 * marker with names counted up through Str_Scan. The names go into one list, whose length also
 * stops a range that does not end.
 */
#include "KiboOrder.h"

#include "site/sub_Str_Scan.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::cpsuite {

bool isRangeMarker(const std::string& position) { return text::trimmed(position) == text::trimmed(kRangeMarker); }

OrderExpansion expandOrder(const std::vector<std::string>& positions) {
    OrderExpansion out;
    auto at = [&](size_t p) { return p < positions.size() ? positions[p] : std::string(); };
    for (size_t p = 0; p < positions.size() && !text::trimmed(positions[p]).empty(); ++p) {
        if (!isRangeMarker(positions[p])) {
            out.names.push_back(positions[p]);
            continue;
        }
        if (p == 0) throw text::RuntimeError::of(text::err::Subscript);
        const std::string end = text::trimmed(at(p + 1));
        std::string current = positions[p - 1];
        for (;;) {
            std::string next = current;
            site::sub_Str_Scan::Str_Scan(current, 1, next);
            // The end name is not added here, because the outer loop takes it from its own
            // position: T1, marker, T4 adds T2 and T3 here and T4 on the next pass.
            if (text::trimmed(next) == end) break;
            out.names.push_back(next);
            // The line numbers of the order file stop at 30000.
            if (static_cast<int>(out.names.size()) + 1 > kOrderPositions) {
                out.rangeNeverEnds = true;
                return out;
            }
            current = next;
        }
    }
    return out;
}

}  // namespace zv::cpsuite
