/*
 * Runs the windows whose calculation gives a list of points instead of one or two, and registers
 * and reports that list as a whole. Enter in a window's last field checks the inputs and fills
 * series_, which stands until List1 is emptied. Registering saves the old slots, writes the points
 * under consecutive numbers, proposes the next name, appends the report and clears the window, in
 * that order. Each report works from series_, the inputs and the points read back from the file,
 * so it must run before the clearing. Page counters are stored in the shared state once the report
 * is closed.
 */
#include "SeriesWindows.h"

#include "bas_Z_PrepcalcTouroku.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hms.h"
#include "PrepcalcState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/KeptSlots.h"
#include "site/sub_Str_Scan.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"

#include <QLabel>
#include <QListWidget>

#include <cmath>

namespace zv::prepcalc {

namespace {

// The break comes when more than 42 lines are counted. The start line and 42 points make 43, so
// point 43 opens the next page; the end line is not counted.
constexpr int LinesPerPage = 42;

std::string metresIn(double value, int width) { return calc::fun_Dbl_Format::Dbl_Format(value, width, 3); }

// Number, name, X and Y of a stored point as the series reports print them.
std::string pointColumns(const site::TrvRecord& p)
{
    // The column widths match the heading lines in the PrintReport methods; change them together.
    return text::padLeft(std::to_string(p.No), 6) + "  ( " + text::fun_Str_Format::Str_Format(p.Name, 10, 0) + " )" +
           metresIn(p.X, 13) + metresIn(p.Y, 13);
}

std::string directionColumns(double degrees)
{
    // The result is 14 characters wide for angles of up to five digits in the degrees. The
    // callers' 15 blanks stand for this text and the space after it.
    const auto a = calc::sub_Hms::Hms(degrees);
    return text::Space(3) + text::padLeft(std::to_string(a.Dr), 5) + " " + text::padLeft(std::to_string(a.Mr), 2) + " " +
           text::padLeft(std::to_string(a.Sr), 2);
}

}  // namespace

// ---- the series windows ----

SeriesForm::SeriesForm(PrepcalcState& state, const char* name, const char* caption, int height)
    : CalcForm(state, name, caption, height, Registers::List, nullptr)
{
    series_.outcome = bas_Z_PrepcalcKeisan_Pitch::Series::Outcome::NoPoint;
}

void SeriesForm::clearList(std::string_view name)
{
    // The list emptied (a new pick, a new calculation): its series no longer stands.
    if (name == "List1") {
        // Emptying the list must drop the points as well, or a later registration would write
        // points no longer shown.
        series_ = {};
        series_.outcome = bas_Z_PrepcalcKeisan_Pitch::Series::Outcome::NoPoint;
    }
    CalcForm::clearList(name);
}

// The assignment happens after Calculate returns, so a list emptied during the calculation does
// not wipe the new series.
void SeriesForm::CalculateSeries() { series_ = bas_Z_PrepcalcKeisan_Pitch::Calculate(*this, state()); }

void SeriesForm::cmdToroku_Click()
{
    // No series standing (none computed, or the last calculation refused): nothing to register.
    if (!series_.valid() || series_.points.empty()) {
        bas_Z_PrepcalcTouroku::NothingToRegister();
        return;
    }
    // A blank or zero first number ends here without a message, and the series stays ready for
    // another try.
    if (text::Val(text("txtPNo")) < 1)
        return;
    auto& g = site::gs();
    // Cleared first, so that the tests below see only what this registration raised.
    g.AbortFlag = 0;
    // The series and its report entry reach the site together: a registration or an entry
    // that stops (a full disk) puts the slots it wrote back as they were.
    site::KeptSlots before;
    const int32_t first = text::CLng(text::Val(text("txtPNo")));
    try {
        std::vector<int32_t> numbers;
        // The numbers run on from the first: 101 with three points gives 101, 102 and 103.
        for (std::size_t i = 0; i < series_.points.size(); ++i)
            numbers.push_back(first + static_cast<int32_t>(i));
        site::TrvFile file = site::TrvFile::openCurrent(false);
        // The old contents must be taken now, before RegisterList overwrites them.
        before = site::keepSlots(file, numbers);
    } catch (...) {
        // A point file that cannot be read refuses the registration itself.
    }
    // Restores both the slots and the last point number. A fault in here is shown and not passed
    // on, as the callers simply return afterwards.
    const auto putBack = [&] {
        try {
            site::TrvFile file = site::TrvFile::openCurrent();
            site::putSlotsBack(file, before, g.TrvLastNo);
            g.TrvLastNo = file.lastNo();
        } catch (...) {
            site::bas_GenbaKanri::ShowError();
        }
        g.AbortFlag = 0;
    };
    const auto written = bas_Z_PrepcalcTouroku_Pitch::RegisterList(*this, state(), series_.points);
    // A series that runs past the point file's capacity keeps the points written before
    // the box that says so; one that a fault stopped goes back whole.
    const bool pastCapacity = static_cast<int64_t>(first) + static_cast<int64_t>(written.size()) > g.Trvmax - 1;
    if (g.AbortFlag != 0 && !written.empty() && !pastCapacity) {
        putBack();
        return;
    }
    if (!written.empty())
        emit registered();
    // A series cut short by the capacity ends here: its points stay, but it gets no report entry
    // and the window is not cleared.
    if (g.AbortFlag != 0 || written.empty()) {
        g.AbortFlag = 0;
        return;
    }
    try {
        // The last name written is the base for the name proposed next.
        site::sub_Str_Scan::Str_Scan(written.back().Name, 1, state().NextPointName);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        g.AbortFlag = 0;
        setFocusTo("txtPName");
        return;
    }
    try {
        PrintReport(written);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        // The points are already in the file at this stage, so a failed report takes them out
        // again.
        putBack();
        return;
    }
    // Clearing empties List1 and with it series_, so a second click cannot register the same
    // series again.
    ClearAll();
}

// ---- kinds 17 and 18 ----

frmZ_Tyoku_Pitch::frmZ_Tyoku_Pitch(PrepcalcState& state)
    : SeriesForm(state, "frmZ_Tyoku_Pitch", kindInfo(state.CalcKind == 18 ? 18 : 17).menuText, 7230)
{
    addDataFrame("FrameData1", "Data1", {slot(1, "起  点"), slot(2, "終  点")});
    addDataFrame("fraData2", "Data2", {value("txtPitch", kind() == 18 ? "分割数" : " ピッチ")});
    // The label is looked up under the name it got with the txtPitch field, so the frame must be
    // added first. Once renamed, it is no longer found under the old name.
    LblPitch = findChild<QLabel*>("lbl_txtPitch");
    LblPitch->setObjectName("LblPitch");
    addResultFrame();
    onEnter("txtPitch", [this] { txtPitch_Enter(); });
}

int frmZ_Tyoku_Pitch::kind() const { return state().CalcKind == 18 ? 18 : 17; }

void frmZ_Tyoku_Pitch::Form_Load()
{
    // The base class loads first; caption and label are then set again from the kind current at
    // loading.
    SeriesForm::Form_Load();
    setCaption(kindInfo(kind()).menuText);
    LblPitch->setText(kind() == 18 ? "分割数" : " ピッチ");
    ClearAll();
}

void frmZ_Tyoku_Pitch::txtPitch_Enter()
{
    if (!need("txtNo1", "起点をリストから選んでください。", false) ||
        !need("txtNo2", "終点をリストから選んでください。", false) ||
        !need("txtPitch", kind() == 18 ? "分割数を入力してください。" : "ピッチ長を入力してください。", true))
        return;
    // Kept apart from the field, so the report shows the pitch that was calculated with even if
    // the field is edited before registering.
    pitch_ = text::Val(text("txtPitch"));
    CalculateSeries();
}

void frmZ_Tyoku_Pitch::ClearAll()
{
    clearFields({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtPitch"});
    ClearResultList();
}

void frmZ_Tyoku_Pitch::ClearResultList()
{
    clearList("List1");
    clearFields({"txtPNo", "txtPName"});
}

void frmZ_Tyoku_Pitch::PrintReport(const std::vector<site::TrvRecord>& written)
{
    PrepcalcState& s = state();
    const auto k = static_cast<std::size_t>(kind());
    // A local copy: a fault while writing leaves the shared page counter as it was.
    int16_t pageNo = s.ReportPage[k];
    const int count = static_cast<int>(written.size());
    const double length = series_.dist[1];
    // The count is that of the points between the ends, one less than the parts: 4 points on 100 m
    // make 5 parts of 20 m.
    const double pitch = kind() == 18 ? length / (series_.count + 1) : pitch_;
    const site::TrvRecord start = CalcReport::ReadPoint(SlotNumber(1));
    const site::TrvRecord end = CalcReport::ReadPoint(SlotNumber(2));
    const std::string direction = directionColumns(series_.angle[1]);

    text::TextWriter out(text::sitePath(site::gs().GenbaFolder, kindInfo(kind()).reportFile),
                         text::TextWriter::Mode::Append);
    int entries = 0;
    auto head = [&] {
        // Run once for each page; it also sets the line count back to 0.
        CalcReport::PageHeader(out, pageNo);
        out.line(kind() == 18 ? text::Space(46) + "直 線 の 等 分 割 座 標 計 算" : text::Space(43) + "直 線 の ピ ッ チ 指 定 座 標 計 算");
        out.line(text::Space(88) + "m");
        std::string pitchLine = text::Space(71) + "計算ピッチ =" + metresIn(pitch, 9);
        if (kind() == 18)
            pitchLine += "   分割数 = " + text::padLeft(std::to_string(series_.count + 1), 3);
        out.line(pitchLine);
        out.line(text::Space(20) + "登録No   点 名             Ｘ座標       Ｙ座標       方 向 角     距  離");
        out.line(text::Space(50) + "m            m           ° ′ ″     m");
        entries = 0;
    };
    // Every calculation begins a page of its own.
    if (pageNo != 1) {
        out.formFeed();
        out.line();
    }
    head();
    out.line(text::Space(13) + "始点" + text::Space(2) + pointColumns(start) + direction + "      0.000");
    ++entries;
    double d = 0;
    for (int i = 1; i <= count; ++i) {
        if (entries > LinesPerPage) {
            out.formFeed();
            out.line();
            head();
        }
        const site::TrvRecord p = CalcReport::ReadPoint(written[static_cast<std::size_t>(i - 1)].No);
        // The unrounded pitch is summed and rounded for printing alone, so rounding errors do not
        // build up down the column.
        d += pitch;
        // The direction is repeated on the first line of a continuation page.
        const std::string middle = entries == 0 ? direction + " " : text::Space(15);
        out.line(text::Space(14) + text::padLeft(std::to_string(i), 3) + text::Space(2) + pointColumns(p) + middle + metresIn(d, 10));
        ++entries;
    }
    // The end line prints the length itself and not the sum. Three points at a pitch of 30 on a
    // 100 m line show 30, 60, 90 and then 100.
    out.line(text::Space(13) + "終点" + text::Space(2) + pointColumns(end) + text::Space(15) + metresIn(length, 10));
    out.close();
    s.ReportEntries[k] = static_cast<int16_t>(entries);
    s.ReportPage[k] = pageNo;
}

void frmZ_Tyoku_Pitch::DrawSketch()
{
    sketchLine(16, 40, 208, 40);
    sketchPoint(16, 40, "1");
    sketchPoint(208, 40, "2");
    const bool division = state().CalcKind == 18;
    // Dividing into n parts sets n-1 points, hence the different last mark.
    const char* marks[] = {"1", "2", "…", division ? "n-1" : "n"};
    for (int i = 0; i < 4; ++i) {
        picSketch->Circle(56 + 40 * i, 40, 1.5, ui::vbRed);
        sketchText(52 + 40 * i, 44, marks[i], ui::vbRed);
    }
}

// ---- kinds 19 to 21 ----

namespace {

// Any kind but 20 and 21 gets the chord text, in step with kind() falling back to 19.
const char* pitchCaption(int kind) { return kind == 21 ? " 分割数" : kind == 20 ? "弧ピッチ" : "弦ピッチ"; }

}  // namespace

frmZ_En_Pitch::frmZ_En_Pitch(PrepcalcState& state)
    : SeriesForm(state, "frmZ_En_Pitch", kindInfo(state.CalcKind >= 19 && state.CalcKind <= 21 ? state.CalcKind : 19).menuText,
                 7950)
{
    addDataFrame("FrameData1", "Data1", {slot(1, "起  点"), slot(2, "終  点")});
    addDataFrame("fraData2", "Data2",
                 {value("txtR", "±半 径"), note("＋半径 = 右回り－半径 = 左回り"), value("txtPitch", pitchCaption(kind()))});
    LblPitch = findChild<QLabel*>("lbl_txtPitch");
    LblPitch->setObjectName("LblPitch");
    addInputNote("lblRange", "計算範囲 　中心角 < 180°");
    addResultFrame();
    onEnter("txtR", [this] { setFocusTo("txtPitch"); });
    onEnter("txtPitch", [this] { txtPitch_Enter(); });
}

int frmZ_En_Pitch::kind() const
{
    // CalcKind is read anew at each call, so the messages, captions and report file follow the
    // shared state.
    const int k = state().CalcKind;
    return k >= 19 && k <= 21 ? k : 19;
}

void frmZ_En_Pitch::Form_Load()
{
    SeriesForm::Form_Load();
    setCaption(kindInfo(kind()).menuText);
    LblPitch->setText(pitchCaption(kind()));
    ClearAll();
}

void frmZ_En_Pitch::txtPitch_Enter()
{
    // The inputs are asked for in the order of the fields. The sign of the radius gives the sense
    // of turning: plus is clockwise, minus anticlockwise.
    if (!need("txtNo1", "起点をリストから選んでください。", false) ||
        !need("txtNo2", "終点をリストから選んでください。", false) ||
        !need("txtR", "±半径を入力してください。", true) ||
        !need("txtPitch", kind() == 21 ? "分割数を入力してください。" : "ピッチ長を入力してください。", true))
        return;
    pitch_ = text::Val(text("txtPitch"));
    radius_ = text::Val(text("txtR"));
    CalculateSeries();
}

void frmZ_En_Pitch::ClearAll()
{
    clearFields({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtR", "txtPitch"});
    ClearResultList();
}

void frmZ_En_Pitch::ClearResultList()
{
    clearList("List1");
    clearFields({"txtPNo", "txtPName"});
}

void frmZ_En_Pitch::PrintReport(const std::vector<site::TrvRecord>& written)
{
    PrepcalcState& s = state();
    const auto k = static_cast<std::size_t>(kind());
    int16_t pageNo = s.ReportPage[k];
    const site::TrvRecord start = CalcReport::ReadPoint(SlotNumber(1));
    const site::TrvRecord end = CalcReport::ReadPoint(SlotNumber(2));
    // Of the angles kept, 1 is the direction from start to end, 2 the tangent at the start and 3
    // the tangent at the end. Of the lengths, 2 is the arc to the end point and 3 the arc from one
    // point to the next.
    const std::string chord = CalcReport::HmsText(series_.angle[1]);
    // The sign has gone into the wording, so the number is printed without it.
    const std::string radius =
        std::string(radius_ > 0 ? "半径[右回り] =" : "半径[左回り] =") + metresIn(std::fabs(radius_), 13);

    text::TextWriter out(text::sitePath(site::gs().GenbaFolder, kindInfo(kind()).reportFile),
                         text::TextWriter::Mode::Append);
    int entries = 0;
    auto head = [&] {
        CalcReport::PageHeader(out, pageNo);
        if (kind() == 21)
            out.line(text::Space(48) + "円 の 等 分 割 座 標 計 算");
        else
            out.line(text::Space(42) + (kind() == 19 ? "円 の ピ ッ チ 指 定 (弦長) 座 標 計 算" : "円 の ピ ッ チ 指 定 (弧長) 座 標 計 算"));
        out.line(text::Space(59) + "m");
        out.line(text::Space(36) + radius + text::Space(25) + "m");
        // Kinds 19 and 20 show the pitch as typed; kind 21 has a number of parts typed instead, so
        // the computed arc between points is shown with that number.
        std::string pitchLine = text::Space(36) + "与点間方向角 =" + chord;
        if (kind() == 19)
            pitchLine += "      弦長ピッチ =" + metresIn(pitch_, 9);
        else if (kind() == 20)
            pitchLine += "      弧長ピッチ =" + metresIn(pitch_, 9);
        else
            pitchLine += "      弧長ピッチ =" + metresIn(series_.dist[3], 9) + "   分割数 = " +
                         text::padLeft(std::to_string(series_.count + 1), 3);
        out.line(pitchLine);
        out.line(text::Space(20) + "登録No   点 名             Ｘ座標       Ｙ座標     接線方向角     弧  長");
        out.line(text::Space(50) + "m            m           ° ′ ″     m");
        entries = 0;
    };
    if (pageNo != 1) {
        out.formFeed();
        out.line();
    }
    head();
    out.line(text::Space(13) + "始点" + text::Space(2) + pointColumns(start) + directionColumns(series_.angle[2]) + "      0.000");
    ++entries;
    double arc = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (entries > LinesPerPage) {
            out.formFeed();
            out.line();
            head();
        }
        const site::TrvRecord p = CalcReport::ReadPoint(written[i].No);
        // The column holds arc lengths for all three kinds. With a chord pitch the step is
        // therefore the arc belonging to the chord, not pitch_.
        arc += series_.dist[3];
        // The tangents must cover every written point; at() throws otherwise, and cmdToroku_Click
        // then takes the registration back.
        out.line(text::Space(14) + text::padLeft(std::to_string(i + 1), 3) + text::Space(2) + pointColumns(p) +
                 directionColumns(series_.tangents.at(i)) + " " + metresIn(arc, 10));
        ++entries;
    }
    // The end line uses the whole arc, so a last piece shorter than the pitch still ends on the
    // right length.
    out.line(text::Space(13) + "終点" + text::Space(2) + pointColumns(end) + directionColumns(series_.angle[3]) + " " +
             metresIn(series_.dist[2], 10));
    out.close();
    s.ReportEntries[k] = static_cast<int16_t>(entries);
    s.ReportPage[k] = pageNo;
}

void frmZ_En_Pitch::DrawSketch()
{
    picSketch->Circle(112, 70, 60, 0x000000);
    sketchPoint(60, 40, "1");
    sketchPoint(164, 40, "2");
    const bool division = state().CalcKind == 21;
    sketchPoint(86, 23, "1", ui::vbRed);
    sketchPoint(112, 12, "2", ui::vbRed);
    sketchPoint(138, 23, division ? "n-1" : "n", ui::vbRed);
    sketchText(100, 48, division ? "－R" : "+R");
}

// ---- kind 11 ----

frmZ_2En_Sessen::frmZ_2En_Sessen(PrepcalcState& state)
    : SeriesForm(state, "frmZ_2En_Sessen", kindInfo(11).menuText, 7650)
{
    addDataFrame("fraData1", "Data1", {slot(1, "円中心 1"), value("txtR1", "半径 1")});
    addDataFrame("fraData2", "Data2", {slot(2, "円中心 2"), value("txtR2", "半径 2")});
    addResultFrame();
    onEnter("txtR1", [this] { setFocusTo("txtR2"); });
    onEnter("txtR2", [this] { txtR2_Enter(); });
}

void frmZ_2En_Sessen::txtR2_Enter()
{
    // Both radii must be typed; Enter in the first leads to the second, and Enter there starts the
    // calculation.
    if (need("txtNo1", "円の中心１をリストから選んでください。", false) &&
        need("txtR1", "円の半径１を入力してください。", true) &&
        need("txtNo2", "円の中心２をリストから選んでください。", false) &&
        need("txtR2", "円の半径２を入力してください。", true))
        CalculateSeries();
}

void frmZ_2En_Sessen::ClearAll()
{
    clearFields({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtR1", "txtR2"});
    ClearResultList();
}

void frmZ_2En_Sessen::ClearResultList()
{
    clearList("List1");
    clearFields({"txtPNo", "txtPName"});
}

void frmZ_2En_Sessen::PrintReport(const std::vector<site::TrvRecord>& written)
{
    PrepcalcState& s = state();
    int16_t pageNo = s.ReportPage[11];
    // Unlike the pitch reports, this one goes on from the lines already on the page.
    int entries = s.ReportEntries[11];
    std::vector<std::string> cells;
    for (const site::TrvRecord& r : written)
        cells.push_back(CalcReport::PointCell(CalcReport::ReadPoint(r.No)));
    // at() throws when fewer than four points were written. The lines are made before the report
    // file is opened, so nothing has been appended by then.
    auto pair = [&](std::size_t a, std::size_t b) { return CalcReport::TwoCells(cells.at(a), cells.at(b)); };
    std::vector<std::string> lines{
        text::Space(9) + SlotCell(1) + text::Space(10) + "( 円中心     ) R1=" + metresIn(text::Val(text("txtR1")), 9),
        text::Space(9) + SlotCell(2) + text::Space(10) + "( 円中心     ) R2=" + metresIn(text::Val(text("txtR2")), 9),
        text::Space(10) + "[計算点]", pair(0, 2), pair(1, 3)};
    // Each line holds the two points of one tangent; the crossing tangents follow.
    if (cells.size() == 8) {
        // Eight points mean that the crossing tangents exist too. Their ends pair up crosswise, 4
        // with 7 and 5 with 6, unlike the 0-2 and 1-3 of the outer ones.
        lines.push_back(pair(4, 7));
        lines.push_back(pair(5, 6));
    }

    text::TextWriter out(text::sitePath(site::gs().GenbaFolder, kindInfo(11).reportFile),
                         text::TextWriter::Mode::Append);
    auto head = [&] {
        CalcReport::PageHeader(out, pageNo);
        out.line(text::Space(42) + "２ 円 に 共 通 す る 接 線 座 標 計 算");
        out.line();
        out.line(CalcReport::StandardHeading);
        out.line(CalcReport::StandardUnits);
    };
    // True for a report without any page yet; later calculations find a header in place.
    if (entries == 0 && pageNo == 1)
        head();
    // Several calculations share a page until it holds more than 38 lines.
    if (entries > 38) {
        out.formFeed();
        out.line();
        head();
        entries = 0;
    }
    for (const std::string& line : lines)
        out.line(line);
    out.line();
    out.line();
    out.close();
    // The 2 stands for the blank lines that part this entry from the next.
    s.ReportEntries[11] = static_cast<int16_t>(entries + static_cast<int>(lines.size()) + 2);
    s.ReportPage[11] = pageNo;
}

void frmZ_2En_Sessen::DrawSketch()
{
    constexpr uint32_t Blue = 0xFF0000;
    picSketch->Circle(70, 33, 14, 0x000000);
    picSketch->Circle(160, 33, 22, 0x000000);
    sketchPoint(70, 33, "M1");
    sketchPoint(160, 33, "M2");
    // The outer tangents are blue and the crossing ones red. The numbers 1-3 and 2-4 name the ends
    // of the outer pair, in the same pairing as the report lines.
    sketchLine(70, 19, 160, 11, Blue);
    sketchLine(70, 47, 160, 55, Blue);
    sketchLine(74, 20, 150, 52, ui::vbRed);
    sketchLine(74, 46, 150, 14, ui::vbRed);
    sketchText(62, 6, "1", Blue);
    sketchText(156, 0, "3", Blue);
    sketchText(62, 50, "2", Blue);
    // Low enough to name the end point, high enough to read whole above the sketch's edge.
    sketchText(156, 52, "4", Blue);
}

}  // namespace zv::prepcalc
