/*
 * Checks each check route of a levelling network by chaining its routes end to end, adding up
 * their height differences and comparing the sum with the known difference. CheckRoutes reads the
 * level data, the check data and the route summary, and for each check route writes a section to
 * the printed book, a line to the on-screen list and a record for the results file. Book does the
 * printing and keeps the line counter, while LimitMetres supplies the tolerance. Data that does
 * not fit is thrown as DataError and turned into a message; the routes finished before it are
 * still saved.
 */
#include "bas_Level_Tenken.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "control/files/LevelCheckFiles.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <cmath>

namespace zv::heightnet::bas_Level_Tenken {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Marume::Marume;

namespace {

std::string checkGradeText(int grade)
{
    static const char* texts[] = {"１級", "２級", "３級", "４級", "簡易"};
    return grade >= 1 && grade <= 5 ? texts[grade - 1] : "";
}

// One point of the name table: known points with their heights, junctions with none.
struct NamedPoint {
    // Stored without its padding, so findPoint needs to trim only the name it looks for.
    std::string name;
    double height = 0;
    // False for a junction, whose height of 0 is a placeholder and not a measured value.
    bool known = false;
};

// The sums of a chain in its running direction.
struct Sums {
    // Distance in kilometres, the rest in metres. The sums take the unrounded values; rounding
    // happens only when a figure is printed.
    double distance = 0, dh = 0, rod = 0, ellipsoidal = 0, variation = 0, corrected = 0;
};

// Thrown inside the run when the check data does not fit the route summary.
struct DataError {
    // The route named in the message; empty when a check route lists no routes at all.
    std::string routeName;
};

// Writes the printed book and tracks how far down the page it is. It holds the writer by
// reference, so the writer must outlive it.
class Book {
public:
    Book(text::TextWriter& out, int grade, int mode) : out_(out), grade_(grade), mode_(mode) {}

    // Lines used on the current page. The heading methods add their own lines, but line() does
    // not, so a caller must raise the counter after using it.
    int counter = 0;

    // Sets the counter to 1 instead of adding to it, so it belongs right after a form feed or at
    // the start of the book.
    void pageHeader()
    {
        site::sub_PagePrint::PagePrint(out_);
        out_.line(std::string(46, ' ') + checkGradeText(grade_) + "水準測量 点検計算");
        counter = 1;
    }
    void checkRouteTitle(const std::string& number3)
    {
        out_.line();
        out_.line(std::string(13, ' ') + number3 + " 点検路線");
        counter += 2;
    }
    void columnTitles()
    {
        out_.line("             　　　　   　    　   　           　 　     観　測   標　尺   楕　円   基準日");
        out_.line("             路線名     自  ―→   至           距 離     高低差   補正量   補正量   補正量     高低差");
        out_.line("                                                 ㎞        m         mm       mm       mm        m");
        counter += 3;
    }
    void formFeed() { out_.line("\f"); }
    void line(const std::string& text) { out_.line(text); }

    // The correction columns the data mode prints (27 columns in every mode).
    std::string corrections(double rod, double ellipsoidal, double variation) const
    {
        // Rounds to a tenth of a millimetre while still in metres, then converts: 0.00123 m
        // becomes 0.0012 m and prints as 1.2.
        const auto mm = [](double metres) { return Dbl_Format(Marume(metres, 4) * 1000.0, 7, 1); };
        // Each branch fills the same 27 columns: 7 + 2 + 7 + 11 here, three times 7 + 2 in mode 3.
        // The corrected height difference printed next therefore stays in its column.
        if (mode_ == 2)
            return mm(rod) + "  " + mm(ellipsoidal) + std::string(11, ' ');
        if (mode_ == 3)
            return mm(rod) + "  " + mm(ellipsoidal) + "  " + mm(variation) + "  ";
        return std::string(27, ' ');
    }

private:
    text::TextWriter& out_;
    int grade_;
    int mode_;
};

std::string pointCell(const std::string& name) { return text::fun_Str_Format::Str_Format(name, 10, 0); }

bool same(const std::string& a, const std::string& b) { return text::trimmed(a) == text::trimmed(b); }

}  // namespace

// The tolerance is a factor in millimetres times the square root of the distance in kilometres,
// cut down to a tenth of a millimetre and returned in metres. A grade 3 loop (kind 2) of 2.5 km
// gives 10 x 10 x 1.5811 = 158.1, floored to 158, hence 0.0158 m. Kinds other than 2 use the
// connecting factors, and a grade outside 1 to 5 gives 0.
double LimitMetres(int grade, int kind, double distanceKm)
{
    static const int connecting[] = {15, 15, 15, 25, 50};
    static const int loop[] = {2, 5, 10, 20, 40};
    const int g = grade >= 1 && grade <= 5 ? grade : 0;
    const double c = g == 0 ? 0 : (kind == 2 ? loop[g - 1] : connecting[g - 1]);
    const double tenths = std::floor(10.0 * c * std::sqrt(std::max(distanceKm, 0.0)));
    // The limit is held to 32767 tenths, or 3276.7 mm; beyond that the run stops with an overflow
    // error.
    if (tenths > 32767)
        throw text::RuntimeError::of(text::err::Overflow);
    return tenths * 0.0001;
}

Result CheckRoutes(const std::filesystem::path& siteFolder)
{
    Result result;
    auto& list = result.lines;
    // PageNo is shared by the whole program, so each run sets it back to 1 before the first page
    // header.
    site::gs().PageNo = 1;
    // Declared outside the try block, like the records and number3, because the handlers and the
    // final save still need them after an exception.
    std::optional<text::TextWriter> out;
    control::LevelCheckResults records;
    std::string number3;
    try {
        const auto data = control::readLevelData(siteFolder);
        std::vector<NamedPoint> names;
        // Known points go in before junctions and findPoint takes the first match, so a name found
        // in both lists counts as known.
        for (const auto& p : data.knownPoints)
            names.push_back({text::trimmed(p.name), p.height, true});
        for (const auto& p : data.junctions)
            names.push_back({text::trimmed(p.name), 0, false});
        const int mode = data.dataKind();
        const auto check = control::readLevelCheckData(siteFolder);
        const auto summary = control::readLevelSummary(siteFolder);
        // Set only once all three inputs have been read; the save at the end relies on this to
        // tell a failed read from a later error.
        result.grade = check.grade;
        records.grade = check.grade;
        out.emplace(siteFolder / control::kLevelCheckBook);
        out->line();
        const std::string grade = checkGradeText(check.grade);
        list = {"", " " + grade + "水準網の点検結果", "", " 点検路線   閉合差     許容値      判定",
                "               mm         mm"};
        Book book(*out, check.grade, mode);
        book.pageHeader();

        // Gives the first summary entry of that name, and throws instead of returning nothing, so
        // callers can use the result directly. The reference points into summary, which must stay
        // unchanged during the run.
        const auto find = [&](const std::string& name) -> const control::LevelRouteSummary& {
            // Names are stored padded: compared without their blanks.
            for (const auto& s : summary)
                if (text::trimmed(s.route) == text::trimmed(name))
                    return s;
            throw DataError{name};
        };
        const auto findPoint = [&](const std::string& name) -> const NamedPoint* {
            for (const auto& p : names)
                if (p.name == text::trimmed(name))
                    return &p;
            return nullptr;
        };

        for (const auto& cr : check.checkRoutes) {
            number3 = text::fun_Str_Format::Str_Format(std::to_string(cr.number), 3, 1);
            // A new check route begins on a fresh page when little room is left, which keeps its
            // title and column headings together with the first routes.
            if (book.counter > 37) {
                book.formFeed();
                book.pageHeader();
            }
            book.checkRouteTitle(number3);
            book.columnTitles();
            std::vector<std::string> routes;
            for (const auto& r : cr.routes)
                routes.push_back(text::fun_Str_Format::Str_Format(r, 6, 0));
            if (routes.empty())
                throw DataError{""};

            // The chain starts where route 1 leaves route 2 behind.
            const auto& first = find(routes[0]);
            std::string start = first.start;
            if (routes.size() > 1) {
                const auto& second = find(routes[1]);
                // The stored direction is kept unless only the start of route 1 touches route 2.
                // With A-B followed by A-C, B does not touch the second route but A does, so the
                // chain starts at B and runs B, A, C. If neither end touches, the start stays and
                // the loop below reports the second route.
                if (!same(first.end, second.start) && !same(first.end, second.end) &&
                    (same(first.start, second.start) || same(first.start, second.end)))
                    start = first.end;
            }
            std::string running = start;
            Sums sums;
            for (const auto& name : routes) {
                const auto& s = find(name);
                // Summary values hold from start to end. A route walked backwards changes the sign
                // of its height difference and of all its corrections, while its distance stays
                // positive: +1.2345 m from A to B counts as -1.2345 m from B to A.
                double sign = 1;
                std::string from = running, to;
                if (same(s.start, running)) {
                    to = s.end;
                } else if (same(s.end, running)) {
                    to = s.start;
                    sign = -1;
                } else {
                    throw DataError{name};
                }
                running = to;
                const double dh = sign * s.heightDifference, rod = sign * s.rodCorrection;
                const double ell = sign * s.ellipsoidal, var = sign * s.variation;
                // All three corrections go into the sum whatever the mode; the mode decides only
                // which of them are printed.
                const double corrected = dh + rod + ell + var;
                sums.distance += s.distance;
                sums.dh += dh;
                sums.rod += rod;
                sums.ellipsoidal += ell;
                sums.variation += var;
                sums.corrected += corrected;
                // A break inside a check route repeats the column titles but not the route title.
                // The empty line is counted by hand because line() does not count.
                if (book.counter > 45) {
                    book.formFeed();
                    book.pageHeader();
                    book.line("");
                    book.counter += 1;
                    book.columnTitles();
                }
                book.line(std::string(13, ' ') + text::fun_Str_Format::Str_Format(name, 6, 0) + std::string(5, ' ') + pointCell(from) + " " +
                          pointCell(to) + Dbl_Format(s.distance, 8, 3) + Dbl_Format(Marume(dh, 4), 11, 4) +
                          book.corrections(rod, ell, var) + Dbl_Format(Marume(corrected, 4), 11, 4));
                book.counter += 1;
            }

            // Known heights. A connecting route must run between known points: a junction's
            // height is not known before the adjustment.
            const auto* startPoint = findPoint(start);
            const auto* endPoint = findPoint(running);
            double known = 0;
            if (cr.kind == 2) {
                // A loop that returns to its starting point has a known difference of 0, whether
                // or not that point's height is known.
                if (text::trimmed(start) != text::trimmed(running))
                    known = (endPoint ? endPoint->height : 0) - (startPoint ? startPoint->height : 0);
            } else {
                // Thrown after the route lines were printed, so they remain in the book above the
                // point where the run stopped.
                if (!startPoint || !startPoint->known)
                    throw DataError{routes.front()};
                if (!endPoint || !endPoint->known)
                    throw DataError{routes.back()};
                known = endPoint->height - startPoint->height;
            }
            const double limit = LimitMetres(check.grade, cr.kind, sums.distance);
            // Measured minus known, in metres: 1.2345 against 1.2300 gives +0.0045. The sign is
            // kept in the output and only the test below ignores it.
            const double closure = sums.corrected - known;
            // A closure equal to the limit passes: the tolerance only absorbs the last bit
            // of the sums, far below the tenth of a millimetre of the limit.
            const bool pass = std::abs(closure) <= limit + 1e-9;

            book.line(std::string(12, ' ') + std::string(91, '-'));
            book.line(std::string(24, ' ') + pointCell(start) + " " + pointCell(running) +
                      Dbl_Format(sums.distance, 8, 3) + Dbl_Format(Marume(sums.dh, 4), 11, 4) +
                      book.corrections(sums.rod, sums.ellipsoidal, sums.variation) +
                      Dbl_Format(Marume(sums.corrected, 4), 11, 4));
            book.line(std::string(80, ' ') + "既知高低差 = " + Dbl_Format(known, 9, 4));
            book.line(std::string(80, ' ') + "　　閉合差 = " + Dbl_Format(closure, 9, 4));
            book.line(std::string(80, ' ') + "　　許容値 =   (" + Dbl_Format(limit, 6, 4) + ")");
            book.counter += 5;
            // A route beyond its limit is marked and the run goes on; abortFlag stays 0, as this
            // is a result and not an error.
            if (!pass) {
                book.line(std::string(95, ' ') + "********");
                book.counter += 1;
            }
            list.push_back("    " + number3 + " " + Dbl_Format2(closure * 1000.0, 9, 1) + std::string(5, ' ') +
                           Dbl_Format2(limit * 1000.0, 6, 1) + std::string(8, ' ') + (pass ? "◯" : "×"));
            // Closure and limit are recorded in millimetres, unlike the metres in the book. The
            // verdict itself is not stored, and routes beyond their limit are recorded like the
            // others.
            records.routes.push_back({static_cast<int16_t>(cr.number), sums.distance, closure * 1000.0, limit * 1000.0});
        }
        list.insert(list.end(), {"", " 点検計算が正常終了しました。", ""});
    } catch (const DataError& e) {
        // The failing check route has no result line of its own; this text follows the lines of
        // the routes completed before it.
        list.insert(list.end(), {"", "  ** データエラー **", "",
                                 " " + number3 + " 点検路線の " + e.routeName + " 路線は一つ前の路線と",
                                 "                           つながりません。"});
        result.dataError = number3 + " 点検路線  データエラー  計算結果を参照してください。";
        list.insert(list.end(), {"", " [点検計算データ]を再チェックしてください。", ""});
        result.abortFlag = 1;
    } catch (const text::RuntimeError& e) {
        result.fault = e;
        result.abortFlag = 1;
    }
    // What was computed stays, also after an error.
    try {
        if (out)
            out->close();
        // When reading failed, neither condition holds and the earlier results file is left alone.
        // If only the book could not be opened, the grade is already set and a record without
        // routes is written.
        if (out || result.grade != 0)
            control::writeLevelCheckResults(siteFolder, records);
    } catch (const text::RuntimeError& e) {
        // The first fault is the one reported; a later failure while saving does not replace it.
        if (!result.fault)
            result.fault = e;
        result.abortFlag = 1;
    }
    return result;
}

}  // namespace zv::heightnet::bas_Level_Tenken
