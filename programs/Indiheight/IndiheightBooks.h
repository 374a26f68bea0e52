#pragma once
// The three books of the indirect levelling calculation and the printing procedures that
// write them: the observation field book IndiheightSyubo.txt, the computation book
// IndiheightKeisan.txt and the results table IndiheightSeika.txt, with the point line of
// the temporary IndiheightKekka2.txt and the line of the result file IndiheightKekka.csv.
// Page and line counters are the calculation's; each book pages by its own rules.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zv::text {
class TextWriter;
}

namespace zv::indiheight::bas_IndiheightKeisan {

inline constexpr const char* kSyuboFile = "IndiheightSyubo.txt";
inline constexpr const char* kKeisanFile = "IndiheightKeisan.txt";
inline constexpr const char* kSeikaFile = "IndiheightSeika.txt";
inline constexpr const char* kKekkaCsv = "IndiheightKekka.csv";
inline constexpr const char* kKekkaTxt = "IndiheightKekka.txt";
inline constexpr const char* kKekka2Txt = "IndiheightKekka2.txt";

struct SyuboConditions {
    std::string date, model, instrumentNo, observer, weather, wind, temperature, pressure, ppm;
};

// One target pair as the field book prints it: angles in decimal degrees, lengths in
// metres. S and dH are those from the previous target of the set-up.
struct TargetLines {
    std::string station, target;
    double H1 = 0, H2 = 0, V1 = 0, V2 = 0, alpha = 0;
    double f1 = 0, f2 = 0, D1 = 0, D2 = 0, Dm = 0, S = 0, dH = 0;
};

// Kinds of a computation-book line.
enum KeisanKind { StartPoint = 1, SetupEnd = 2, TurningPoint = 3, Backsight = 4, Intermediate = 5, ClosingPoint = 6 };

struct ClosingBlock {
    double sumS = 0, sumDH = 0, closingHeight = 0, startHeight = 0, Dh = 0, closure = 0;
    int sides = 0;
};

class Books {
public:
    // Creates the three books, each beginning with one empty line, writes the first
    // results-table page header and creates the result CSV empty.
    explicit Books(const std::filesystem::path& siteFolder);
    ~Books();
    Books(const Books&) = delete;
    Books& operator=(const Books&) = delete;

    // Field book.
    void PrintSyuboPageHeader();
    void PrintSyuboConditions(const SyuboConditions& c);
    void PrintSyuboRunHeader(std::string_view route, int run);
    void PrintSyuboTarget(const TargetLines& t);
    void PrintTurningMark();
    void syuboPageFeed();
    // Page change before the lines of a pair (more than 46 lines) and after a set-up (40).
    void syuboCheckBeforePair(std::string_view route, int run);
    void syuboCheckAfterSetup(std::string_view route, int run);

    // Computation book; PrintKeisanLine also hands the point line of IndiheightKekka2.txt
    // to the sink the calculation sets for the route.
    void PrintKeisanPageHeader(int run, std::string_view route, std::string_view name1, std::string_view name2);
    void PrintKeisanRunHeader(int run, std::string_view route, std::string_view name1, std::string_view name2);
    void PrintKeisanLine(int kind, std::string_view name, double S, double dH, long corrMm, double H);
    void PrintKeisanClosing(const ClosingBlock& b);
    // Page change before a line of a run (more than 38 lines on the page).
    void keisanCheckBeforeLine(int run, std::string_view route, std::string_view name1, std::string_view name2);
    // Between the runs: a new page after a forward run of more than 23 lines, otherwise
    // the return run's header on the same page.
    void keisanBetweenRuns(std::string_view route, std::string_view name1, std::string_view name2);
    void keisanPageFeed();
    void setPointLineSink(std::function<void(const std::string&)> sink) { pointLine_ = std::move(sink); }

    // Results table and CSV.
    void PrintSeikaPageHeader();
    void PrintSeikaRouteHeader(std::string_view route);
    // Writes the results line and the CSV line of a point and returns its list line;
    // an empty return for a blank name (only the paging happens then). A difference no
    // millimetre count holds raises Overflow naming the route and the point.
    std::string PrintSeikaPoint(std::string_view route, int code, std::string_view name, double S, double Hf, double Hr,
                                double mean, int toleranceMm);
    void seikaAfterRoute();

    // Writes out what the books hold (also after a stop, so that they keep it).
    void close();

    int KeisanPageNo = 1;
    int SeikaPageNo = 1;
    int PageLineCount = 0;
    int RunLineCount = 0;
    int SeikaLineCount = 0;

private:
    std::unique_ptr<text::TextWriter> syubo_, keisan_, seika_, csv_;
    std::function<void(const std::string&)> pointLine_;
};

// The text of a whole number right-aligned in `width` characters.
std::string rightInt(long value, int width);

}  // namespace zv::indiheight::bas_IndiheightKeisan
