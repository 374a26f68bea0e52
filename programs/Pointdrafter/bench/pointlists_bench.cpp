// Times the lists of a whole point file on the largest site a site can hold (99 999
// records, 99 998 points): Pointdrafter ready with its list, all points and 1000 points
// chosen ("<<<<選択") and given back, Prepcalc's file list in both decimals, each beside a
// bare Qt list (uniform rows, one addItems) of the same lines. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/pointlists_bench
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "InstalledSite.h"
#include "MDIPointdrafter.h"
#include "PrepcalcState.h"
#include "frmPointdrafter.h"
#include "frmZ_ZahyoList.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "ui/testing/ScriptedDialogs.h"

using namespace zv;

namespace {

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A fresh list of the same lines as `shown`, filled as a bare Qt list would be.
double bareList(const QListWidget* shown)
{
    QStringList lines;
    lines.reserve(shown->count());
    for (int i = 0; i < shown->count(); ++i)
        lines.push_back(shown->item(i)->text());
    QListWidget bare;
    bare.setUniformItemSizes(true);
    bare.show();
    return seconds([&] {
        bare.addItems(lines);
        QApplication::processEvents();
    });
}

// Reading every record of the site's point file, the part of each list that is no list.
double readAll()
{
    return seconds([] {
        site::TrvFile file = site::TrvFile::openCurrent(false);
        double sum = 0;
        for (int32_t n = 1; n <= file.lastNo(); ++n)
            sum += file.read(n).X;
        if (sum == 0.5)
            std::printf(" ");
    });
}

void report(const char* what, double s, double bare)
{
    if (bare > 0)
        std::printf("%-44s %7.3f s   read + bare Qt list %7.3f s   ratio %4.2f\n", what, s, bare, s / bare);
    else
        std::printf("%-44s %7.3f s\n", what, s);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto root = std::filesystem::temp_directory_path() / ("zv_pointlists_bench_" + std::to_string(::getpid()));
    testing_support::installSite(root, {"大規模現場", 9, site::TrvmaxLimit, true});
    const int32_t last = site::TrvmaxLimit - 1;
    {
        site::TrvFile trv(testing_support::installedSiteFolder(root) / site::TrvFileName, site::TrvmaxLimit);
        for (int32_t i = 1; i <= last; ++i) {
            site::TrvRecord r;
            r.Name = i % 50 == 0 ? "境界" + std::to_string(i) : "P" + std::to_string(i);
            r.X = -35000.0 + (i % 317) * 3.1;
            r.Y = 12000.0 + (i / 317) * 2.7;
            r.H = 10.0 + (i % 1000) * 0.01;
            r.Code = 1;
            trv.write(i, r);
        }
        trv.setLastNo(last);
        trv.flush();
    }
    std::printf("%d points; the bare Qt list (uniform rows, one addItems) is timed with the reading of\n"
                "the point file, which every list needs too\n", last);
    ui::testing::ScopedDialogs dialogs;
    const std::string programFolder = site::gs().ProgramFolder;

    {
        std::unique_ptr<pointdrafter::MDIPointdrafter> frame;
        const double start = seconds([&] {
            frame = std::make_unique<pointdrafter::MDIPointdrafter>();
            frame->showFrame();
            QApplication::processEvents();
        });
        pointdrafter::frmPointdrafter& w = *frame->drawingWindow();
        const double read = readAll();
        std::printf("%-44s %7.3f s\n", "reading the point file alone", read);
        report("Pointdrafter ready with its list", start, read + bareList(w.List1));

        const double all = seconds([&] {
            w.List1->selectAll();
            w.cmdSentaku[0]->click();
            QApplication::processEvents();
        });
        report("all points chosen", all, 0);
        const double back = seconds([&] {
            w.List2->selectAll();
            w.cmdSentaku[1]->click();
            QApplication::processEvents();
        });
        report("all points given back", back, 0);
        const double block = seconds([&] {
            w.List1->clearSelection();
            for (int i = 40000; i < 41000; ++i)
                w.List1->item(i)->setSelected(true);
            w.cmdSentaku[0]->click();
            QApplication::processEvents();
        });
        report("1000 neighbouring points chosen", block, 0);
        const double scattered = seconds([&] {
            w.List1->clearSelection();
            for (int i = 0; i < 1000; ++i)
                w.List1->item(i * 97)->setSelected(true);
            w.cmdSentaku[0]->click();
            QApplication::processEvents();
        });
        report("1000 points chosen across the list", scattered, 0);
    }

    site::resetState();
    site::gs().ProgramFolder = programFolder;
    testing_support::installSite(root, {"大規模現場", 9, site::TrvmaxLimit, false});
    site::gs().Trvmax = site::TrvmaxLimit;
    {
        prepcalc::PrepcalcState state;
        prepcalc::frmZ_ZahyoList list(state, [] { return nullptr; });
        list.load();
        const double files = seconds([&] {
            list.cmdList_Click();
            QApplication::processEvents();
        });
        const double reference = readAll() + bareList(list.List1) + bareList(list.List2);
        report("Prepcalc file list (both orders)", files, reference);
        const double six = seconds([&] {
            list.Option6->click();
            QApplication::processEvents();
        });
        report("Prepcalc file list again in 6 decimals", six, reference);
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return 0;
}
