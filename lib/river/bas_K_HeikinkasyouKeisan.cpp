/*
 * Computes the wetted section of each station at the planned high water level of its marker row
 * and derives two mean bed heights from it. K_HeikinkasyouKeisan finds the marker, reads and
 * checks the points, calls K_Area, rounds the results and hands one row at a time to Report.
 * Report fills a printed report and a comma-separated data file side by side, and ends either in
 * close, which replaces both files, or in discard, which replaces neither.
 */
#include "river/bas_K_HeikinkasyouKeisan.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "river/bas_K_DataRead.h"
#include "river/bas_K_Hata.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "river/sub_K_Area.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <vector>

namespace zv::river::bas_K_HeikinkasyouKeisan {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Marume::Marume;

constexpr int kDecimals = 3;

// Carries a complete message with its own title; a RuntimeError instead gets its title and the
// station name in the handler.
struct Stop {
    Message message;
};

class Report {
public:
    Report(const std::filesystem::path& folder, std::string river)
        : txtPath_(folder / kReportFile), savPath_(folder / kDataFile), txt_(txtPath_), sav_(savPath_),
          river_(std::move(river))
    {
        // The first page opens with an empty line where later pages have the form feed written by
        // row().
        txt_.line();
        header();
    }

    void header()
    {
        site::sub_PagePrint::PagePrint(txt_);
        txt_.line("                                              平  均  河  床  高  の  計  算");
        txt_.line();
        txt_.line("              河川名：" + river_);
        txt_.line();
        txt_.line("              測点名        水 位       河 積     水面巾     潤 辺    径 深    径 深  平均河床高 平均河床高");
        txt_.line("                             (H)         (A)       (B)       (S)      (A/B)    (A/S)    (H-A/B)    (H-A/S)");
        rows_ = 0;
    }

    void row(const std::string& name, double H, double A, double B, double S, double AB, double AS)
    {
        // Tested before the row is written, so a new heading appears only when a row follows it:
        // 42 rows fill a page and the 43rd opens the next.
        if (rows_ == kRowsPerPage) {
            txt_.line("\f");
            header();
        }
        const std::string name10 = text::fun_Str_Format::Str_Format(name, 10, 0);
        // A level of practically 0 counts as no planned level. The station still gets its line in
        // both files, with the name alone and blank fields. The absolute value is tested, so a
        // negative level is printed like a positive one.
        if (std::fabs(H) <= 0.0001) {
            txt_.line(std::string(14, ' ') + name10);
            sav_.line(name10 + ",          ,           ,           ,");
        } else {
            txt_.line(std::string(14, ' ') + name10 + Dbl_Format2(H, 10, 3) + Dbl_Format2(A, 12, 3) +
                      Dbl_Format2(B, 10, 3) + Dbl_Format2(S, 10, 3) + Dbl_Format2(AB, 9, 3) +
                      Dbl_Format2(AS, 9, 3) + Dbl_Format2(H - AB, 11, 3) + Dbl_Format2(H - AS, 11, 3));
            // The data file is read back by its commas: a height its field would cut into
            // another number is refused naming the station.
            const std::string who = "測点「" + text::trimmed(name) + "」";
            sav_.line(name10 + "," + calc::numberInField(H, 10, 3, who, "計画高水位") + "," +
                      calc::numberInField(H - AB, 11, 3, who, "平均河床高（A/B）") + "," +
                      calc::numberInField(H - AS, 11, 3, who, "平均河床高（A/S）") + ",");
        }
        ++rows_;
    }

    // The report and the data file of one run replace those before together.
    void close() { text::atomicWriteAll({{txtPath_, txt_.release()}, {savPath_, sav_.release()}}); }
    // A run that stopped replaces neither: those of the run before stay whole.
    void discard()
    {
        txt_.discard();
        sav_.discard();
    }

private:
    // Members are initialised in the order of declaration, so the paths must stand before the
    // writers that are built from them.
    std::filesystem::path txtPath_;
    std::filesystem::path savPath_;
    text::TextWriter txt_;
    text::TextWriter sav_;
    std::string river_;
    int rows_ = 0;
};

std::string stationLabel(const std::string& name) { return "測点 [ " + name + " ] "; }

}  // namespace

std::optional<Message> K_HeikinkasyouKeisan(const std::filesystem::path& siteFolder)
{
    site::gs().PageNo = 1;
    site::gs().AbortFlag = 0;
    if (!text::findFile(siteFolder, kSectionResultFile)) {
        site::gs().AbortFlag = 1;
        return Message{"エラー", "河川横断の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。"};
    }
    // Filled only after the marker table and the results have been opened; a failure before that
    // leaves nothing to discard, which is why stop() tests it.
    std::optional<Report> report;
    std::string station;
    auto stop = [&](Message m) -> std::optional<Message> {
        site::gs().AbortFlag = 1;
        if (report)
            report->discard();
        return m;
    };
    try {
        const std::vector<MarkerRow> markers = readMarkerTable(siteFolder);
        SectionResultReader file(siteFolder);
        report.emplace(siteFolder, file.riverName());
        size_t nextMarker = 0;
        while (const std::optional<SectionStationHeader> h = file.nextHeader()) {
            station = h->name;
            // An empty name ends the loop like the end of the results, and the rows gathered so
            // far are still written.
            if (station.empty())
                break;
            const MarkerRow* marker = nullptr;
            // The cursor moves on with each row looked at and is never reset. The pointer stays
            // valid because the vector is not changed during the run.
            while (nextMarker < markers.size() && !marker) {
                const MarkerRow& r = markers[nextMarker++];
                if (r.name == station)
                    marker = &r;
            }
            if (!marker)
                throw Stop{{"エラー", stationLabel(station) + "は、距離標データにありません。"}};
            const double H = marker->PlanHWL;
            // Takes the point lines from the same reader, so it must run before the next header is
            // asked for.
            const auto st = bas_K_DataRead::K_DataRead(station, file);
            const std::string hata = bas_K_Hata::K_Hata(station, st.nHata1, st.nHata2);
            if (!hata.empty())
                throw Stop{{bas_K_Hata::kTitle, hata}};
            const auto w = sub_K_Area::K_Area(st.dXY, st.nHata1, st.nHata2, H, st.dsaisin);
            // The quotients use the rounded values, so they can be redone from the printed
            // figures: an area of 12.3456 becomes 12.346, and with a width of 5 the depth is
            // 2.469. The guards below avoid a division by zero; a depth of 0 makes the mean bed
            // height equal to H.
            const double A = Marume(w.A, kDecimals);
            const double B = Marume(w.B, kDecimals);
            const double S = Marume(w.S, kDecimals);
            const double AB = (A > 0.0001 && B > 0.0001) ? Marume(A / B, kDecimals) : 0.0;
            const double AS = (A > 0.0001 && S > 0.0001) ? Marume(A / S, kDecimals) : 0.0;
            report->row(station, H, A, B, S, AB, AS);
        }
        // Inside the try, so a failed write ends in stop() too. The report is reset only once
        // close has returned.
        report->close();
        report.reset();
    } catch (const Stop& s) {
        return stop(s.message);
    } catch (const text::RuntimeError& e) {
        const std::string where = station.empty() ? std::string() : stationLabel(station) + "の計算中に\n";
        return stop({"エラー", where + e.description()});
    }
    return std::nullopt;
}

}  // namespace zv::river::bas_K_HeikinkasyouKeisan
