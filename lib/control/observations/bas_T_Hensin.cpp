/*
 * Works through the entry data block by block, correcting the observation records that involve an
 * eccentric point while a report page is written for the block. Run holds what the blocks share:
 * known points, records with their parallel name lists, the open report and two result lists.
 * run() loads these in a fixed order; block() then finds its records by name and settles the
 * eccentric distance and height difference before the direction corrections, which need that
 * distance. A changed record goes to disk at once, whereas the result lists wait for finish(). A
 * DataError becomes the returned message and a RuntimeError is rethrown after finish() has been
 * tried.
 */
#include "control/observations/bas_T_Hensin.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_Str_Hms.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/CountLimits.h"
#include "control/files/EccentricFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/PointNames.h"
#include "control/files/ReducedObservations.h"
#include "control/files/StepFlags.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace zv::control::bas_T_Hensin {

namespace {

constexpr int kMaxRecords = 30000;

std::string F(double v, int w) { return calc::fun_Dbl_Format::Dbl_Format(v, w, 3); }
std::string plain(double v, int w) { return calc::fun_Dbl_Format2::Dbl_Format2(v, w, 3); }
std::string dms(double degrees) { return calc::sub_Str_Hms::Str_Hms(degrees); }
std::string vertical(double degrees) { return calc::sub_Str_Koudo::Str_Koudo(degrees); }
// Packed d.mmss to decimal degrees: 12.3045 is 12° 30′ 45″ and gives 12.5125. Angles in the
// records are packed and must pass through here before any arithmetic.
double deg(double packed) { return calc::sub_Hr::Hr(packed).degrees; }
std::string rule(int n, const char* piece) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

// A stop of the run: the message of its box.
struct DataError {
    std::string text;
};

// Which vertical angles between B and C are usable: both, only the one observed at B, or only the
// one observed at C.
enum class HeightMode { BothWays, MainOnly, ObservationOnly };

class Run {
public:
    explicit Run(const std::filesystem::path& site) : site_(site) {}
    std::optional<std::string> run();

private:
    int find(const std::string& from, const std::string& to) const;
    int findStation(const std::string& name) const;
    const KnownPointRow* knownPoint(const std::string& name) const;
    void write(size_t r);
    void block(const EccentricBlock& b);
    void pageHead(const std::string& observation);
    void finish();

    std::filesystem::path site_;
    // Area 0 switches off the scale handling: m_ stays 1, the distance from coordinates is used as
    // it is, and the page head leaves the mean geoid height blank.
    int area_ = 0;
    double m_ = 1, ng_ = 0;
    std::vector<KnownPointRow> known_;
    std::vector<ReducedObservation> records_;
    // Parallel to records_, index for index. The searches compare these trimmed names, so records_
    // must not be reordered or resized once they are filled.
    std::vector<std::string> stations_, sights_;  // 10-column names
    // True once records_ has been read completely. Without it, finish() after a failed read would
    // cut the record file to zero records.
    bool counted_ = false;
    std::unique_ptr<text::TextWriter> out_;
    std::vector<EccentricDistance> distances_;
    std::vector<EccentricHeight> heights_;
};

// Index of the first record from one point to the other, or -1. Direction matters, and Mark is not
// looked at, so records already marked "*" by an earlier block with the same main point are still
// found.
int Run::find(const std::string& from, const std::string& to) const {
    const std::string a = TrimmedName10(from), b = TrimmedName10(to);
    for (size_t i = 0; i < stations_.size(); ++i)
        if (stations_[i] == a && sights_[i] == b) return static_cast<int>(i);
    return -1;
}

// First record observed at this point, whatever it sights; it serves for the station coordinates
// when no particular sight is needed.
int Run::findStation(const std::string& name) const {
    const std::string a = TrimmedName10(name);
    for (size_t i = 0; i < stations_.size(); ++i)
        if (stations_[i] == a) return static_cast<int>(i);
    return -1;
}

// The pointer leads into known_, which is filled once before the first block and not changed
// afterwards.
const KnownPointRow* Run::knownPoint(const std::string& name) const {
    const std::string a = TrimmedName10(name);
    for (const auto& k : known_)
        if (TrimmedName10(k.name) == a) return &k;
    return nullptr;
}

// Record numbers in the file start at 1, the vector at 0.
void Run::write(size_t r) { writeReducedObservation(site_, static_cast<int>(r) + 1, records_[r]); }

void Run::pageHead(const std::string& observation) {
    site::sub_PageSokutiPrint::PageSokutiPrint(*out_, area_);
    out_->line(text::Space(49) + "基準点測量 偏心補正計算");
    out_->line(text::Space(102) + "m");
    out_->line(text::Space(85) + "平均ｼﾞｵｲﾄﾞ高 =" + (area_ != 0 ? F(ng_, 7) : std::string()));
    out_->line(text::Space(52) + TrimmedName10(observation) + text::Space(4) + "測点");
    out_->line(text::Space(44) + rule(16, "―"));
    out_->line();
    out_->line();
}

void Run::block(const EccentricBlock& b) {
    const std::string C = b.observation, B = b.main, Z = b.zeroDirection;
    auto notObserved = [&](const char* what, const std::string& name) {
        return DataError{"観測点名 " + C + " の" + what + name + " は、観測データに有りません。"};
    };
    // The main-point values come from this block's own records; a missing one stops the run.
    const int cz = find(C, Z);
    if (cz < 0) throw notObserved("零方向点　", Z);
    const int cb = find(C, B);
    if (cb < 0) throw notObserved("本点名　", B);
    const int bc = find(B, C);
    const ReducedObservation& rCB = records_[static_cast<size_t>(cb)];
    const double aZ = records_[static_cast<size_t>(cz)].HorizontalAngle;
    const double aB = rCB.HorizontalAngle;
    const double iC = rCB.InstrumentHeight, fB = rCB.TargetHeight, D_CB = rCB.SlopeDistance;
    const double V_CB = rCB.HeightVerticalAngle, e_CB = rCB.EllipsoidDistance;
    double iB = 0, fC = 0, D_BC = 0, V_BC = 0, e_BC = 0;
    // Optional so that a height of 0 m stays distinct from no height at all.
    std::optional<double> H_B;
    // A missing record B → C is no error: its values stay 0, which the tests below take as not
    // measured.
    if (bc >= 0) {
        const ReducedObservation& rBC = records_[static_cast<size_t>(bc)];
        iB = rBC.InstrumentHeight;
        fC = rBC.TargetHeight;
        D_BC = rBC.SlopeDistance;
        V_BC = rBC.HeightVerticalAngle;
        e_BC = rBC.EllipsoidDistance;
        H_B = rBC.StationH;
    } else if (const KnownPointRow* k = knownPoint(B)) {
        H_B = k->H;  // a main point never occupied: its known height
    }
    const EccentricAngle angle = eccentricAngle(aB, aZ);
    double e = 0, D = 0, hB = 0, hC = 0;
    // The distance measured at B is preferred. All four values come from the same record, so that
    // hB and hC are the ends of the line along which D was measured.
    if (e_BC > 0.0001) {
        e = e_BC, D = D_BC, hB = iB, hC = fC;
    } else if (e_CB > 0.0001) {
        // Seen from C the roles swap: the target stood at B and the instrument at C.
        e = e_CB, D = D_CB, hB = fB, hC = iC;
    } else {
        throw DataError{"観測点名 " + C + " の本点名　" + B + " は、偏心距離が見つかりません。"};
    }
    if (!H_B) throw DataError{"本点名 " + B + " の標高が有りません。"};
    // Entered only after the distance and main-point height are known. If a later step stops the
    // block, finish() still writes this line.
    distances_.push_back({C, e});
    pageHead(C);

    // Section 1: the elements.
    out_->line(text::Space(89) + "Ｎ");
    for (int k = 0; k < 3; ++k) out_->line(text::Space(89) + "│");
    out_->line(text::Space(17) + "１. 偏心要素" + text::Space(60) + "│");
    out_->line(text::Space(89) + "│");
    out_->line("                         B = P において         ψ              ｅ                       │");
    out_->line(text::Space(47) + "° ′ ″         m            ──────┼──────");
    out_->line(text::Space(30) + TrimmedName10(Z) + " =    0  0  0 " + F(e, 14) + text::Space(21) + "│");
    out_->line(text::Space(30) + "C          = " + dms(angle.shown) + text::Space(36) + "│");
    out_->line(text::Space(89) + "│");
    out_->line(text::Space(89) + "│");
    out_->line();

    // Section 2: the height difference B → C and the heights above B's mark.
    HeightMode mode = HeightMode::BothWays;
    // Angles below 0.0001 packed, that is one second, count as not observed. When both are that
    // small the first test decides, giving MainOnly.
    if (std::fabs(V_CB) < 0.0001)
        mode = HeightMode::MainOnly;
    else if (std::fabs(V_BC) < 0.0001)
        mode = HeightMode::ObservationOnly;
    const double V1 = deg(V_BC), V2 = deg(V_CB);
    // V1 looks from B to C and V2 back, so they normally have opposite signs: V1 = 2.00° and V2 =
    // -1.98° give Vm = 1.99°. Halving the difference cancels the curvature and refraction common
    // to both sights.
    const double Vm = (V1 - V2) * 0.5;
    const double used = mode == HeightMode::BothWays ? Vm : mode == HeightMode::MainOnly ? V1 : -V2;
    // Curvature less refraction for a one-way sight; for e = 100 m it is 10000 × 0.867 / 12740000,
    // about 0.0007 m.
    const double K = e * e * ((1 - kRefraction) / 2 / kEarthRadius);
    // Height of C's mark above B's: the rise of the sight line plus the height at B minus the
    // height at C. A level 10 m sight with hB = 1.5 and hC = 1.2 gives dh = 0.3.
    double dh = D * std::sin(used * std::numbers::pi / 180.0) + hB - hC;
    if (mode == HeightMode::MainOnly) dh += K;
    // Here the sight ran from C to B, so the correction belongs to the height of B above C and
    // changes sign along with the angle.
    if (mode == HeightMode::ObservationOnly) dh -= K;
    // Rounded before use, so the report and the records carry the same millimetre value.
    dh = calc::sub_Marume::Marume(text::checked(dh), 3);

    out_->line(text::Space(17) + "２. 偏心点の器械高及び目標高を標石上から換算");
    out_->line();
    out_->line(text::Space(21) + "測  点           器械高         高 度 角          高低差(CからBの比高)");
    out_->line(text::Space(40) + "m               ° ′ ″");
    out_->line(text::Space(21) + TrimmedName10(B) + " i =" + F(hB, 9) +
               (mode == HeightMode::ObservationOnly ? std::string("    V1 =") : "    V1 = " + vertical(V1)));
    out_->line(text::Space(21) + TrimmedName10(C) + " f =  " + F(hC, 7) +
               (mode == HeightMode::MainOnly ? "    V2 =" + text::Space(34) + "m" : "    V2 = " + vertical(V2) + text::Space(24) + "m"));
    if (mode == HeightMode::BothWays) {
        // Moves the printed mean by a hair away from zero; dh was already computed from the
        // unchanged Vm.
        const double shownVm = Vm < 0 ? -(std::fabs(Vm) + 1e-10) : std::fabs(Vm) + 1e-10;
        out_->line(text::Space(32) + "D =" + F(D, 9) + "    Vm = " + vertical(shownVm) + text::Space(16) + "dh = " + F(dh, 7));
    } else {
        out_->line(text::Space(32) + "D =" + F(D, 9) + "    Vm =                          dh = " + F(dh, 7));
    }
    out_->line(text::Space(71) + "B の i・f = " + F(hC, 7));
    out_->line(text::Space(66) + rule(13, "―"));
    out_->line(text::Space(67) + "C からの i・f = " + F(hC + dh, 7));

    // B's height is filed under C's name, because the heights of instrument and target at C are
    // now counted from B's mark.
    heights_.push_back({C, *H_B});
    const std::string c10 = TrimmedName10(C), b10 = TrimmedName10(B);
    // All records touching C are converted, not just those this block names. The reduced heights
    // are computed from the measured ones, so repeating the step does not add dh twice.
    for (size_t r = 0; r < records_.size(); ++r) {
        bool changed = false;
        if (stations_[r] == c10) {
            records_[r].ReducedInstrumentHeight = records_[r].InstrumentHeight + dh;
            changed = true;
        }
        if (sights_[r] == c10) {
            records_[r].ReducedTargetHeight = records_[r].TargetHeight + dh;
            changed = true;
        }
        if (changed) write(r);
    }

    // Section 3: the corrections of the sighted directions.
    out_->line();
    out_->line();
    out_->line();
    out_->line(text::Space(17) + "３. 偏心計算");
    out_->line();
    out_->line(text::Space(21) + "視準点       観 測 角     S or S'     補正量    球面距離   平面距離     計算方法");
    out_->line(text::Space(36) + "° ′ ″     m         ° ′ ″     m          m");
    for (const std::string& P : b.sighted) {
        const int cp = find(C, P);
        if (cp < 0) throw notObserved("視準点名 ", P);
        const int pc = find(P, C);
        const double T = deg(records_[static_cast<size_t>(cp)].HorizontalAngle);
        double Sdash = records_[static_cast<size_t>(cp)].EllipsoidDistance;
        // The distance measured back from P serves when the sight from C has none.
        if (Sdash <= 0.0001 && pc >= 0) Sdash = records_[static_cast<size_t>(pc)].EllipsoidDistance;
        const bool two = Sdash > 0.0001;
        const double theta = thetaOf(angle.psi, T);
        Correction corr;
        double shownDistance = Sdash;
        if (two) {
            corr = twoSides(e, theta, Sdash, m_);
        } else {
            const KnownPointRow* p = knownPoint(P);
            if (!p) throw DataError{"観測点名 " + C + " の視準点名 " + P + " は、距離が無く既知点でもありません。"};
            double XB = 0, YB = 0;
            // B's coordinates come from any record observed there, and from the known points only
            // if B was never occupied.
            const int bRecord = findStation(B);
            if (bRecord >= 0) {
                XB = records_[static_cast<size_t>(bRecord)].StationX;
                YB = records_[static_cast<size_t>(bRecord)].StationY;
            } else if (const KnownPointRow* k = knownPoint(B)) {
                XB = k->X;
                YB = k->Y;
            } else {
                throw DataError{"本点名 " + B + " の座標が有りません。"};
            }
            double S = calc::sub_Gyaku::Gyaku(p->X - XB, p->Y - YB).S;
            // A distance from plane coordinates is divided by the scale factor to bring it to the
            // ellipsoid: 999.9 m at a factor of 0.9999 becomes 1000 m.
            if (area_ != 0) S = text::checkedDiv(S, calc::sub_ST_Hosei::ST_Hosei(area_, XB, YB, p->X, p->Y).s);
            corr = sineProportion(e, theta, S);
            shownDistance = S;
        }
        const double xDeg = corr.x * 180.0 / std::numbers::pi;
        out_->line(text::Space(21) + TrimmedName10(P) + " " + dms(T) + plain(shownDistance, 11) + text::Space(3) + vertical(xDeg) +
                   (two ? plain(corr.S, 11) + plain(corr.Sp, 11) + "      二辺夾角" : text::Space(28) + "正弦比例"));
        out_->line();
        const double c = calc::sub_Hms::PackWholeSeconds(xDeg);
        // Both directions of the line receive the same correction, in different fields: C is the
        // station in the forward record and the sighted point in the reverse one.
        auto store = [&](size_t r, bool forward) {
            ReducedObservation& rec = records_[r];
            (forward ? rec.StationEccentricCorrection : rec.SightedEccentricCorrection) = c;
            if (two) {
                // Only a record that had a distance gets it replaced, so one without stays
                // recognisable as such; the reduced distance goes into both.
                if (rec.EllipsoidDistance > 0.0001) {
                    rec.EllipsoidDistance = Sdash;
                    rec.PlaneDistance = corr.Sp;
                }
                rec.ReducedDistance = corr.S;
            }
            write(r);
        };
        store(static_cast<size_t>(cp), true);
        if (pc >= 0) store(static_cast<size_t>(pc), false);
    }
    out_->line("\f");

    // Every record of the main point itself is left out of the later steps.
    for (size_t r = 0; r < records_.size(); ++r)
        if (stations_[r] == b10 || sights_[r] == b10) {
            // Marked in memory and on disk, but kept in place, since later blocks may need the
            // same records.
            records_[r].Mark = "*";
            write(r);
        }
}

// Closes the report, writes the two result files and rewrites the record file with the
// records counted at the start; also after a stop.
void Run::finish() {
    // A run that stopped before it read its entry data leaves the former results alone.
    if (!out_) return;
    out_->close();
    writeEccentricDistances(site_, distances_);
    writeEccentricHeights(site_, heights_);
    if (counted_) RewriteObservationFile(site_, static_cast<int>(records_.size()));
}

std::optional<std::string> Run::run() {
    auto& g = site::gs();
    g.PageNo = 1;
    g.AbortFlag = 0;
    std::optional<std::string> box;
    try {
        const KnownPointDataFile kp = readKnownPointDataFile(site_);
        area_ = kp.areaNo;
        m_ = area_ == 0 ? 1.0 : kp.meanScaleFactor;
        known_ = kp.rows;
        const std::vector<EccentricBlock> blocks = readEccentricData(site_);
        // Opening the report starts the output, so the known points and entry data must be read
        // before it.
        out_ = std::make_unique<text::TextWriter>(site_ / kReportFile);
        out_->line();
        records_ = readReducedObservations(site_);
        requireCount(records_.size(), kMaxRecords, reducedRecords(), "件");
        counted_ = true;
        for (const auto& r : records_) {
            stations_.push_back(TrimmedName10(r.StationName));
            sights_.push_back(TrimmedName10(r.SightedName));
        }
        ng_ = ReadKnownPointGeoid(text::sitePath(site_, kMeanGeoidFile));
        for (const auto& b : blocks) block(b);
    } catch (const DataError& e) {
        box = e.text;
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;
        try {
            finish();
        } catch (const text::RuntimeError&) {
            // The first fault is the one the user is shown.
        }
        throw;
    }
    if (box) g.AbortFlag = 1;
    // Reached on success and after a DataError alike, so the blocks completed before a stop keep
    // their results.
    finish();
    return box;
}

}  // namespace

EccentricAngle eccentricAngle(double packedMain, double packedZero) {
    EccentricAngle a;
    // With B at 30° and the zero direction at 90°, shown is -60, d becomes 300 and psi 60. Equal
    // directions give psi = 360, not 0.
    a.shown = deg(packedMain) - deg(packedZero);
    double d = a.shown;
    if (d < 0) d += 360;
    a.psi = 360 - d;
    if (a.psi < 0) a.psi += 360;
    return a;
}

double thetaOf(double psi, double T) {
    // One subtraction is enough while both angles lie within 0 to 360: 60 + 330 = 390 becomes 30.
    double theta = psi + T;
    if (theta > 360) theta -= 360;
    return theta;
}

Correction twoSides(double e, double thetaDegrees, double Sdash, double m) {
    const double t = thetaDegrees * std::numbers::pi / 180.0;
    Correction c;
    // For e = 3, S' = 4 and θ = 90° this is atan(3 / 4), about 36.87°, and S below is 5. The
    // arctangent gives the right quadrant only while S' exceeds e cos θ.
    c.x = std::atan(text::checkedDiv(e * std::sin(t), Sdash - e * std::cos(t)));
    const double S = text::checkedSqrt(Sdash * Sdash + e * e - 2 * Sdash * e * std::cos(t));
    c.S = calc::sub_Marume::Marume(S, 3);
    // Scaled from the unrounded S, so the two roundings do not add up.
    c.Sp = calc::sub_Marume::Marume(S * m, 3);
    return c;
}

Correction sineProportion(double e, double thetaDegrees, double S) {
    const double q = text::checkedDiv(e * std::sin(thetaDegrees * std::numbers::pi / 180.0), S);
    // Exactly 1 is refused too. S and Sp of the result stay 0 in this method, and the caller must
    // not store them.
    if (std::fabs(q) >= 1) throw text::RuntimeError::of(text::err::InvalidCall);
    Correction c;
    c.x = std::asin(q);
    return c;
}

void RewriteObservationFile(const std::filesystem::path& siteFolder, int count) {
    const auto file = text::sitePath(siteFolder, kReducedObservationFile);
    std::string bytes = text::readBytes(file);
    // The file is only ever shortened; one holding fewer records than count is not padded.
    const size_t keep = static_cast<size_t>(std::max(count, 0)) * kReducedObservationRecordLength;
    if (bytes.size() > keep) bytes.resize(keep);
    const auto temporary = siteFolder / kTemporaryFile;
    // The temporary copy is complete before the record file is replaced and is removed last, so it
    // remains if that replacement fails.
    text::atomicWrite(temporary, bytes);
    text::atomicWrite(file, text::readBytes(temporary));
    text::removeFile(temporary);
}

// A new Run for each call, so no records or result lines carry over from an earlier one.
std::optional<std::string> EccentricCorrection(const std::filesystem::path& siteFolder) { return Run(siteFolder).run(); }

void UpdateNewPointFile(const std::filesystem::path& siteFolder) {
    // The rows are discarded; the call is here for the error it raises before anything is masked.
    readKnownPointRows(siteFolder);
    std::vector<std::string> stations;
    for (const auto& b : readEccentricData(siteFolder)) stations.push_back(b.observation);
    MaskNewPoints(siteFolder, stations);
}

}  // namespace zv::control::bas_T_Hensin
