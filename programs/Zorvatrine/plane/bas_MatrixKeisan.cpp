#include "bas_MatrixKeisan.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Matrix.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <Eigen/Dense>

namespace zv::zorvatrine::plane::bas_MatrixKeisan {

using zv::calc::fun_Dbl_Format2::Dbl_Format2;

namespace {

const std::string Banner =
    "                    ※※  多元一次方程式 データ作成  ※※           [ MatrixData.dat ]";
const std::string Ruler =
    "     1         2         3         4         5         6         7         8         9         10";
const std::string Rule =
    "-----+---------+---------+---------+---------+---------+---------+---------+---------+---------+---------+";

// A value field as the calculation reads it: blank is 0, anything else must be a plain
// number, refused naming the file, the line and the field (`f`, from 0) otherwise.
double fieldValue(const zv::text::RowReader& rows, const std::string& field, int f)
{
    if (zv::text::trimmed(field).empty())
        return 0;
    return zv::text::plainNumberItem(field, rows.fileName(), rows.line(), static_cast<size_t>(f));
}

// A count of the header line: 1 .. MaxCount, refused naming the line otherwise.
int countOf(const zv::text::LineItems& header, size_t index)
{
    const double v = header.plainNumber(index);
    if (!(v >= 1 && v <= MaxCount))
        throw header.error("（" + std::to_string(index + 1) + " 番目の項目「" + zv::text::trimmed(header.raw(index)) +
                           "」が 1 から " + std::to_string(MaxCount) + " の数ではありません）");
    return zv::text::CInt(v);
}

// The page head: the page lines and the title of the kind.
void pageHead(std::vector<std::string>& out, bool leastSquares, int16_t& pageNo)
{
    auto& g = zv::site::gs();
    g.PageNo = pageNo;
    const std::string page = std::string(100, ' ') + "Page" + zv::text::padLeft(std::to_string(pageNo), 4);
    out.push_back(page);
    out.push_back("");
    pageNo = static_cast<int16_t>(pageNo >= 9999 ? 0 : pageNo + 1);
    if (leastSquares) {
        out.push_back(std::string(36, ' ') + "多  元  一  次  方  程  式  の  残  差  及  び  解");
        out.push_back("");
        out.push_back(std::string(49, ' ') + "残 差" + std::string(29, ' ') + "解");
    } else {
        out.push_back(std::string(52, ' ') + "方  程  式  の  解");
        out.push_back("");
        out.push_back("");
    }
}

}  // namespace

int LinesPerEquation(int n) { return zv::text::CInt(n / 10.0) + 1; }

std::string ValueText(double value)
{
    if (value == 0)
        return "";
    return zv::text::writeNumber(value);
}

std::vector<std::string> DataFileLines(const std::string& workName, int n, const std::vector<Equation>& equations)
{
    std::vector<std::string> out{Banner, "作業名 ： " + workName,
                                 "未知数 =, " + std::to_string(n) + ", 式の数 =, " +
                                     std::to_string(equations.size()) + ",",
                                 Ruler, Rule};
    const int k = LinesPerEquation(n);
    for (size_t i = 0; i < equations.size(); ++i) {
        for (int l = 0; l < k; ++l) {
            std::string line = l == 0 ? zv::text::padRight(std::to_string(i + 1), 3) : "   ";
            line += "  ";
            for (int f = 0; f < 10; ++f) {
                const size_t v = static_cast<size_t>(l * 10 + f);
                const double value = v < equations[i].size() ? equations[i][v] : 0;
                line += zv::text::padRight(zv::text::cutToWidth(ValueText(value), FieldWidth), FieldWidth);
            }
            out.push_back(line);
        }
        out.push_back("");
    }
    return out;
}

void WriteDataFile(const std::filesystem::path& folder, const std::string& workName, int n,
                   const std::vector<Equation>& equations)
{
    zv::text::TextWriter out(zv::text::sitePath(folder, DataFileName));
    for (const auto& line : DataFileLines(workName, n, equations))
        out.line(line);
    out.close();
}

System ReadDataFile(const std::filesystem::path& folder)
{
    auto rows = zv::text::RowReader::fromFile(zv::text::sitePath(folder, DataFileName));
    rows.wholeLine("見出し");
    rows.wholeLine("見出し");
    // "未知数 =, n, 式の数 =, m,": both counts on this one line.
    const zv::text::LineItems header = rows.row(4, "見出し");
    System s;
    s.n = countOf(header, 1);
    const int m = countOf(header, 3);
    rows.wholeLine("見出し");
    rows.wholeLine("見出し");
    const int k = LinesPerEquation(s.n);
    for (int i = 0; i < m; ++i) {
        // An equation of more than ten values continues on the lines after its first, ten
        // fixed columns a line: the layout's own continuation, read line by line here.
        Equation e(static_cast<size_t>(s.n) + 1, 0.0);
        const std::string what = std::to_string(i + 1) + " 番目の式";
        for (int l = 0; l < k; ++l) {
            const std::string bytes = zv::text::toCp932(rows.wholeLine(what));
            for (int f = 0; f < 10; ++f) {
                const size_t v = static_cast<size_t>(l * 10 + f);
                const size_t start = 5 + static_cast<size_t>(f) * FieldWidth;
                const std::string field =
                    start < bytes.size() ? zv::text::fromCp932(bytes.substr(start, FieldWidth)) : std::string();
                const double value = fieldValue(rows, field, f);
                if (v < e.size())
                    e[v] = value;
            }
        }
        // The empty line after the equation (the last one may be missing).
        if (!rows.atEnd())
            rows.wholeLine();
        s.equations.push_back(std::move(e));
    }
    return s;
}

std::vector<std::string> ReportLines(int n, int m, const std::vector<double>& X, const std::vector<double>& V,
                                     double pvv)
{
    const bool leastSquares = m != n;
    std::vector<std::string> out{""};
    int16_t pageNo = 1;
    pageHead(out, leastSquares, pageNo);
    int rowCount = 1;
    const auto counted = [&] {
        if (++rowCount > 48) {
            out.push_back("\f");
            pageHead(out, leastSquares, pageNo);
            rowCount = 1;
        }
    };
    if (leastSquares) {
        for (int i = 1; i <= m; ++i) {
            std::string row = std::string(34, ' ') + "Ｖ" + zv::text::padLeft(std::to_string(i), 3) + " =" +
                              Dbl_Format2(V[static_cast<size_t>(i - 1)], 15, 6);
            if (i <= n)
                row += std::string(10, ' ') + "Ｘ" + zv::text::padLeft(std::to_string(i), 3) + " =" +
                       Dbl_Format2(X[static_cast<size_t>(i - 1)], 15, 6);
            out.push_back(row);
            counted();
        }
        out.push_back("");
        out.push_back(std::string(36, ' ') + "Ｍ0 =" + Dbl_Format2(pvv, 15, 6));
    } else {
        for (int j = 1; j <= n; ++j) {
            out.push_back(std::string(50, ' ') + "Ｘ" + zv::text::padLeft(std::to_string(j), 3) + " =" +
                          Dbl_Format2(X[static_cast<size_t>(j - 1)], 15, 6));
            counted();
        }
    }
    zv::site::gs().PageNo = pageNo;
    return out;
}

void MatrixKeisan(const std::filesystem::path& folder)
{
    const System s = ReadDataFile(folder);
    const int m = static_cast<int>(s.equations.size());
    Eigen::MatrixXd A(m, s.n);
    Eigen::VectorXd L(m), P = Eigen::VectorXd::Ones(m);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < s.n; ++j)
            A(i, j) = s.equations[static_cast<size_t>(i)][static_cast<size_t>(j)];
        L(i) = s.equations[static_cast<size_t>(i)][static_cast<size_t>(s.n)];
    }
    const auto r = zv::calc::sub_Matrix::Matrix(P, L, A);
    const std::vector<double> X(r.X.data(), r.X.data() + r.X.size());
    const std::vector<double> V(r.V.data(), r.V.data() + r.V.size());
    zv::text::TextWriter out(zv::text::sitePath(folder, ReportFileName));
    for (const auto& line : ReportLines(s.n, m, X, V, r.pvv)) {
        if (line == "\f") {
            out.formFeed();
            out.line();
        } else {
            out.line(line);
        }
    }
    out.close();
}

}  // namespace zv::zorvatrine::plane::bas_MatrixKeisan
