/*
 * Turns the field observations into reduced records and checks each measured line against its
 * reverse sight. The records are built and written as a whole first; the pairing loop then changes
 * single records in memory and rewrites them in place, so a change made for one pair is seen when
 * the loop reaches the other record. Results go three ways: the report for pairs whose heights
 * differ, the duplicate list for lines measured twice, and the caller's result list for every
 * pair. A sight without a reverse does not end the loop, but it decides the outcome at the end.
 */
#include "control/observations/bas_T_Koudo.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_ArcSin.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "calc/sub_HrCut.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/CountLimits.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ObservationData.h"
#include "control/files/PointNames.h"
#include "control/files/ReducedObservations.h"
#include "control/observations/EarthConstants.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <numbers>

namespace zv::control::bas_T_Koudo {

namespace {


std::string num(double v, int width, int decimals) { return calc::fun_Dbl_Format::Dbl_Format(v, width, decimals); }
std::string koudo(double degrees) { return calc::sub_Str_Koudo::Str_Koudo(degrees); }
double rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

void PrintCorrectionHeader(text::TextWriter& out) {
    site::sub_PagePrint::PagePrint(out);
    out.line(text::Space(48) + "基準点測量 高低角補正計算");
    out.line();
}

void PrintDuplicateHeader(text::TextWriter& out) {
    site::sub_PagePrint::PagePrint(out);
    out.line(text::Space(44) + "※※  重複測距データリスト  ※※");
    out.line();
    out.line();
    out.line(text::Space(35) + "器械点       反射点       採 用 値      不採用値");
    out.line(text::Space(65) + "m             m");
}

}  // namespace

// The two names are looked for independently, so their order in the list does not matter. An empty
// list gives false.
bool IsKnownPointPair(const std::string& station, const std::string& sighted,
                      const std::vector<std::string>& knownNames) {
    const std::string a = text::trimmed(station), b = text::trimmed(sighted);
    bool hasA = false, hasB = false;
    for (const auto& n : knownNames) {
        const std::string k = text::trimmed(n);
        hasA = hasA || k == a;
        hasB = hasB || k == b;
    }
    return hasA && hasB;
}

void WriteDuplicateList(const std::filesystem::path& file, const std::vector<DuplicateDistance>& table,
                        const std::vector<std::string>& notes) {
    site::gs().PageNo = 1;
    text::TextWriter out(file);
    out.line();
    PrintDuplicateHeader(out);
    int rows = 1;
    for (const auto& d : table) {
        // Tested before printing, so the 37th pair opens a new page and a list of exactly 36 stays
        // on one.
        if (rows > 36) {
            out.line("\f");
            PrintDuplicateHeader(out);
            rows = 1;
        }
        out.line(text::Space(35) + Name10(d.station) + text::Space(3) + Name10(d.sighted) + text::Space(1) + num(d.adopted, 10, 3) + text::Space(1) +
                 num(d.rejected, 13, 3));
        ++rows;
    }
    out.line();
    out.line();
    for (const auto& n : notes) out.line(n);
    out.close();
}

// Station name and instrument height are carried from row to row, because only a station row
// brings them; the rows after it inherit both until the next station or closing row.
std::vector<ReducedObservation> BuildRecords(const std::vector<ObservationRow>& rows,
                                             const std::vector<std::string>& knownNames) {
    std::vector<ReducedObservation> records;
    std::string station;
    double instrumentHeight = 0;
    for (const auto& row : rows) {
        // A closing row yields no record. It clears the carried values so that they cannot pass to
        // rows behind it.
        if (row.kind == ObservationRow::Kind::Closing) {
            station.clear();
            instrumentHeight = 0;
            continue;
        }
        // There is no jump to the next row here: a station row also holds a sight of its own and
        // goes on to become a record.
        if (row.kind == ObservationRow::Kind::Station) {
            station = row.station;
            instrumentHeight = row.instrumentHeight;
        }
        ReducedObservation r;
        r.StationName = station;
        r.InstrumentHeight = instrumentHeight;
        r.SightedName = row.sight;
        r.HorizontalAngle = row.horizontal;
        r.VerticalAngle = row.vertical;
        r.TargetHeight = row.targetHeight;
        r.SlopeDistance = row.distance;
        r.HeightVerticalAngle = row.vertical;
        r.Mark = " ";
        // With the distance at 0 the pairing loop passes over this sight, so a line between known
        // points is never reported as one-way.
        if (IsKnownPointPair(r.StationName, r.SightedName, knownNames)) {
            r.VerticalAngle = 0;
            r.TargetHeight = 0;
            r.SlopeDistance = 0;
            r.HeightVerticalAngle = 0;
        }
        // Through the record form, so that names compare as the file holds them.
        records.push_back(decodeReducedObservation(encodeReducedObservation(r)));
    }
    return records;
}

double AngleCorrection(double heightOffset, double distance, double verticalDegrees) {
    return calc::sub_ArcSin::ArcSin(text::checkedDiv(heightOffset, distance) * std::cos(rad(verticalDegrees))).degrees;
}

// The part for refraction is taken off the curvature. For 1000 m: 1000000 x 0.867 / 2 / 6370000 =
// 0.068 m.
double CurvatureAndRefraction(double distance) { return distance * distance * (1 - kRefraction) / 2 / kEarthRadius; }

Outcome VerticalAngleCorrection(const std::filesystem::path& siteFolder, std::vector<std::string>& list) {
    auto& gs = site::gs();
    gs.AbortFlag = 0;
    gs.PageNo = 1;

    // Everything is read before a file is written.
    const auto rows = readObservationData(text::sitePath(siteFolder, kObservationDataFile));
    std::vector<std::string> knownNames;
    for (const auto& k : readKnownPointRows(siteFolder)) {
        // Tested before the name is added, so 100 points pass and the 101st throws, still before
        // the report is created.
        if (static_cast<int>(knownNames.size()) >= kMaxKnownPoints) throw countLimit(knownPoints(), kMaxKnownPoints, "点");
        knownNames.push_back(k.name);
    }

    text::TextWriter report(siteFolder / kReportFile);
    report.line();
    list.push_back("");
    list.push_back(" 高低角補正計算 結果");
    list.push_back("");
    list.push_back(" 器械点     反射点      正反較差  比高較差");
    list.push_back(text::Space(26) + "° ′ ″    m");

    std::vector<ReducedObservation> records = BuildRecords(rows, knownNames);
    // The complete file has to exist before the loop, which rewrites single records by their
    // number, counted from 1.
    writeReducedObservations(siteFolder, records);
    PrintCorrectionHeader(report);

    std::vector<DuplicateDistance> duplicates;
    bool oneWay = false;
    int blocks = 1;
    const int n = static_cast<int>(records.size());
    for (int m = 0; m < n; ++m) {
        // A copy, unlike the reverse record below, which is a reference so that its changes stay
        // in the table for later passes.
        const ReducedObservation f = records[static_cast<size_t>(m)];
        // Sights without a distance are skipped, so a missing reverse sight matters only where a
        // distance was measured.
        if (f.SlopeDistance < 0.0001) continue;
        const std::string& A = f.StationName;
        const std::string& B = f.SightedName;
        int o = -1;
        // Takes the first record in file order that runs the opposite way; a repeated reverse
        // sight further down is not used. Names are compared as stored, without trimming.
        for (int j = 0; j < n && o < 0; ++j)
            if (records[static_cast<size_t>(j)].StationName == B && records[static_cast<size_t>(j)].SightedName == A) o = j;
        if (o < 0) {
            list.push_back(" " + Name10(A) + " " + Name10(B) + "  片観測");
            oneWay = true;
            continue;
        }
        ReducedObservation& r = records[static_cast<size_t>(o)];
        const double iF = f.InstrumentHeight, fF = f.TargetHeight, S = f.SlopeDistance;
        const double iR = r.InstrumentHeight, fR = r.TargetHeight;
        if (S > 0.0001 && r.SlopeDistance > 0.0001) {
            if (static_cast<int>(duplicates.size()) >= kMaxDuplicates) throw countLimit("往復の斜距離の組", kMaxDuplicates, "組");
            duplicates.push_back({A, B, S, r.SlopeDistance});
            // Clearing the reverse distance keeps the first measurement and also makes the loop
            // skip that record later, so the pair is worked only once. The change must go both to
            // memory, for the loop, and to the file, for the later steps.
            r.SlopeDistance = 0;
            writeReducedObservation(siteFolder, o + 1, r);
        }
        // Equal heights mean both sights ran along the same line, the instrument of one standing
        // as high as the target of the other. The offset below is then 0, the observed angle stays
        // and no report block is needed.
        const bool heightsDiffer = iF != fR || iR != fF;
        if (heightsDiffer && blocks > 5) {
            report.line("\f");
            PrintCorrectionHeader(report);
            blocks = 1;
        }
        const double aF = calc::sub_Hr::Hr(f.VerticalAngle).degrees;
        const double aR = calc::sub_Hr::Hr(r.VerticalAngle).degrees;
        const double c = CurvatureAndRefraction(S);
        // The observed reverse line runs from iR to fR and the wanted one from fF to iF, which
        // gives this offset. With iF 1.5, fF 1.6, iR 1.4 and fR 1.2 it is 0.1 m; over 100 m on a
        // level sight that is about 0.057 degrees, or 3' 26".
        const double x = calc::sub_HrCut::HrCut(AngleCorrection(iR + iF - fF - fR, S, aR), 0);
        const double aR2 = aR + x;
        const double dh1 = calc::sub_Marume::Marume(S * std::sin(rad(aF)) + iF - fF + c, 3);
        // The reverse sight now starts at the forward target height and ends at the forward
        // instrument height, so the two heights change sign against the line above, while the
        // curvature term keeps its sign in both directions.
        const double dh2 = calc::sub_Marume::Marume(S * std::sin(rad(aR2)) + fF - iF + c, 3);
        // The two height differences have opposite signs, so their sum is the misclosure of the
        // line and would be 0 for perfect sights. The same holds for the sum of the angles: 2.00
        // and -2.01 give -0.01, while half their difference gives the mean angle 2.005.
        const double dh = dh1 + dh2;
        const double da = aF + aR2;
        const double am = (aF - aR2) / 2;
        if (heightsDiffer) {
            report.line(text::Space(42) + "m" + text::Space(20) + "m");
            report.line(text::Space(18) + "器械点" + text::Space(1) + Name10(A) + " i1 =" + num(iF, 6, 3) + text::Space(9) + "g =" + text::Space(3) +
                        num(iF, 6, 3));
            report.line(text::Space(18) + "反射点" + text::Space(1) + Name10(B) + " i2 =" + num(iR, 6, 3) + text::Space(9) + "m =" + text::Space(3) +
                        num(fF, 6, 3));
            report.line(text::Space(36) + "f1 =" + num(fR, 6, 3) + text::Space(9) + "D =" + num(S, 9, 3));
            report.line(text::Space(36) + "f2 =" + num(fF, 6, 3));
            report.line(text::Space(44) + "° ′ ″" + text::Space(10) + "° ′ ″" + text::Space(10) + "° ′ ″" + text::Space(11) + "m");
            report.line(text::Space(36) + "A1 = " + koudo(aF) + text::Space(4) + "x1 =" + text::Space(14) + "A1'= " + koudo(aF) + text::Space(4) +
                        "dh1 =" + num(dh1, 8, 3));
            report.line(text::Space(36) + "A2 = " + koudo(aR) + text::Space(4) + "x2 = " + koudo(x) + text::Space(4) + "A2'= " + koudo(aR2) +
                        text::Space(4) + "dh2 =" + num(dh2, 8, 3));
            report.line(text::Space(72) + "Am = " + koudo(am) + text::Space(5) + "δ =" + num(dh, 8, 3));
            ++blocks;
            // Only the height angle takes the corrected value; the vertical angle keeps the
            // observed one. The distance reduction later reads this field for its mean angle.
            r.HeightVerticalAngle = calc::sub_Hms::PackWholeSeconds(aR2);
            writeReducedObservation(siteFolder, o + 1, r);
        }
        list.push_back(" " + Name10(A) + " " + Name10(B) + " " + koudo(da) + "  " + num(dh, 8, 3));
    }
    report.close();

    if (!duplicates.empty())
        WriteDuplicateList(siteFolder / kDuplicateFile, duplicates,
                           {text::Space(25) + "・上記の測定距離は重複しています。",
                            text::Space(25) + "・最初に測定した距離を採用値として計算に使用しました。",
                            text::Space(25) + "・不採用値は、観測手簿に抹消理由 『 重複測定 』 と書いて削除してください。",
                            text::Space(25) + "・既知点間の鉛直角及び距離の測定は、観測手簿に抹消理由 『 定数点検 』",
                            text::Space(27) + "と書いて削除してください。",
                            text::Space(25) + "・観測データファイルはそのままでも以下の計算に影響はありません。"});

    // Checked after the loop, so the result list names every one-way sight at once, and the report
    // and duplicate list are already complete.
    if (oneWay) {
        list.push_back("");
        list.push_back("         ** データエラー **");
        list.push_back("");
        list.push_back(" 観測データの中に片観測が含まれています。");
        list.push_back(" これ以降の計算(正反分離計算等)ができません。");
        list.push_back(" 観測データを追加してください。");
        gs.AbortFlag = 1;
        return Outcome::OneWay;
    }
    list.push_back("");
    list.push_back(" 高低角補正計算が正常終了しました。");
    list.push_back(" 正反較差及び比高較差が大きい場合、器械高・");
    list.push_back(" 目標高等の入力ミスが考えられます。");
    list.push_back("");
    return Outcome::Done;
}

}  // namespace zv::control::bas_T_Koudo
