// Times the drawing of a full site (99,998 points: sheet, marks, names and heights at
// 1/2000) as the conversion button makes it, from the chosen points to the finished
// DXF file, and reports the peak resident memory before the conversion (the site and the
// window's lists) and after it. Each time is the median of the runs. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/DrawingBench [runs] [copy.dxf]
// With a second argument the drawing is kept there, to compare the files of two builds.
#include "bas_PointdrafterRun.h"
#include "dxf/bas_DXFmk1.h"
#include "frmPointdrafter.h"
#include "InstalledSite.h"
#include "MDIPointdrafter.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "ui/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace zv;

namespace {

long peakKb()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const auto root = std::filesystem::temp_directory_path() / ("zv_drawing_bench_" + std::to_string(::getpid()));
    testing_support::installSite(root, {"大規模現場", 9, site::TrvmaxLimit, true});
    const int32_t last = site::TrvmaxLimit - 1;
    {
        site::TrvFile trv(testing_support::installedSiteFolder(root) / site::TrvFileName, site::TrvmaxLimit);
        for (int32_t i = 1; i <= last; ++i) {
            site::TrvRecord r;
            r.Name = i % 7 == 0 ? "境界" + std::to_string(i) : "P" + std::to_string(i);
            r.X = -35000.0 + (i % 317) * 3.125;
            r.Y = 12000.0 + (i / 317) * 2.75;
            r.H = 10.0 + (i % 1000) * 0.01;
            r.Code = 1;
            trv.write(i, r);
        }
        trv.setLastNo(last);
        trv.flush();
    }
    auto frame = std::make_unique<pointdrafter::MDIPointdrafter>();
    frame->showFrame();
    pointdrafter::frmPointdrafter& w = *frame->drawingWindow();
    w.Combo1->setCurrentIndex(w.Combo1->findText(QStringLiteral(" 1/2000")));
    w.Combo1_Click();
    std::vector<std::string> chosen;
    for (int i = 0; i < w.List1->count(); ++i)
        chosen.push_back(w.List1->item(i)->text().toStdString());
    pointdrafter::bas_PointdrafterRun::Items items;
    items.sheet = items.marks = items.names = items.heights = true;
    // The header template, as the installer puts it in the program folder.
    const auto programFolder = root / "program";
    std::filesystem::create_directories(programFolder);
    std::filesystem::copy_file(ZV_DXF_TEMPLATE, programFolder / dxf::bas_DXFmk1::TemplateFileName,
                               std::filesystem::copy_options::overwrite_existing);
    site::gs().ProgramFolder = programFolder.string() + "/";
    const long before = peakKb();

    std::vector<double> seconds;
    pointdrafter::bas_PointdrafterRun::Outcome outcome{};
    for (int r = 0; r < runs; ++r) {
        dxf::bas_DXFmk1::Progress none;
        const auto start = std::chrono::steady_clock::now();
        outcome = pointdrafter::bas_PointdrafterRun::Convert(chosen, " 1/2000", items, none);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    const auto file = std::filesystem::path(site::gs().GenbaFolder) / pointdrafter::bas_PointdrafterRun::OutputFile;
    std::error_code ec;
    std::printf("%d points: drawing %.3f s (median of %d), %.1f MB file, %s\n", last, seconds[seconds.size() / 2], runs,
                std::filesystem::file_size(file, ec) / 1e6,
                outcome == pointdrafter::bas_PointdrafterRun::Outcome::Drawn ? "drawn" : "NOT DRAWN");
    std::printf("peak resident memory: %.0f MB before the conversion, %.0f MB after it\n", before / 1024.0,
                peakKb() / 1024.0);
    if (argc > 2)
        std::filesystem::copy_file(file, argv[2], std::filesystem::copy_options::overwrite_existing, ec);
    frame.reset();
    std::filesystem::remove_all(root);
    return 0;
}
