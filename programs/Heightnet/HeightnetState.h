#pragma once
// The program-wide values of the levelling program, held in memory for one run: owned by
// the frame and handed to every window that reads or sets them.
#include <cstdint>

namespace zv::heightnet {

struct HeightnetState {
    // 1 the field book, 2 the observation result table: which step button opened the
    // spreadsheet panel last.
    int SheetKind = 0;
    // The packed calculation date yyyy.mmdd of the adjustment last run in this session,
    // when it ended well; 0 until then and after a stopped run, which keeps the
    // mean-result step closed.
    double LevelCalcDate = 0;
    // The grade of the last adjustment or check-route calculation: 1 to 4 for 1級 to 4級,
    // 5 for 簡易水準測量.
    int LevelGrade = 1;
    // Decimals of heights, 3 or 4 (0 until chosen).
    int LevelDecimals = 0;
    // The year of the observations of the last CSV import (its first route line).
    double CsvYear = 0;
};

}  // namespace zv::heightnet
