/*
 * Joins trimmed name and number; a blank name leaves the brackets empty beside the number.
 */
#include "exchange/PointLabel.h"

#include "text/LegacyText.h"

namespace zv::exchange {

std::string pointLabel(std::string_view name, long number)
{
    return "点「" + text::trimmed(name) + "」（" + std::to_string(number) + " 番）";
}

}  // namespace zv::exchange
