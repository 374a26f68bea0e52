// The report pages the viewer shows, against damaged files: the reader reads what is
// there or raises RuntimeError, and never crashes, hangs or writes.
#include "HostileFiles.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "ui/ReportPages.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::ui {
namespace {

TEST(UiHostileInputTest, ReportPagesReadOrRaiseOnDamagedFiles)
{
    testing_support::TempFolder folder;
    const std::string good = text::toCp932("              測点名      Ｘ座標\r\n  K1   1000.000\r\n\f\r\n  P2   -25.500\r\n");
    // Free text of pages, shown as it stands: no row holds items, so no row check.
    testing_support::expectTextReaderSound(folder / "Seika.txt", good, [&] {
        std::string summary;
        for (const auto& page : readReportPages(folder / "Seika.txt")) {
            for (const auto& line : page)
                summary += line + "|";
            summary += ";";
        }
        return summary;
    }, false, true);
}

}  // namespace
}  // namespace zv::ui
