#pragma once
// Systems of linear equations a(i,1) X1 + ... + a(i,n) Xn + Li = 0, i = 1 ... m, without
// their windows: the data file "MatrixData.dat" (its writer and reader) and the
// calculation that writes "Matrix.txt": the unknowns of a square system, or by least
// squares (every weight 1) the unknowns, the residuals and their sum of squares.
//
// The data file: a banner, the work name, "未知数 =, n, 式の数 =, m,", a ruler and a rule,
// then per equation k = CInt(n / 10) + 1 lines of ten 10-character value fields (after
// the equation number in 3 columns and two blanks) and an empty line; the values are the
// n coefficients, the constant term, then blanks. A zero is a blank field.
//
// Method, validity and accuracy: those of calc/sub_Matrix (least squares through the
// Cholesky factor of the normal equations, Householder QR when they are ill-conditioned;
// at most 2400 unknowns and 3000 equations; a system without a unique solution refused).
#include <filesystem>
#include <string>
#include <vector>

namespace zv::zorvatrine::plane::bas_MatrixKeisan {

constexpr const char* DataFileName = "MatrixData.dat";
constexpr const char* ReportFileName = "Matrix.txt";
constexpr const char* Title = "多元一次方程式";
constexpr int MaxCount = 999;
constexpr int FieldWidth = 10;

// Value lines per equation for n unknowns.
int LinesPerEquation(int n);

// The text of a value in its 10-column field: the shortest decimal text (up to 15
// significant digits) without a zero before the point, so that any value typed in the
// 10 characters of the entry box reads back as typed ("0.123456789" is ".123456789");
// "" for 0.
std::string ValueText(double value);

// An equation: n coefficients followed by the constant term.
using Equation = std::vector<double>;

std::vector<std::string> DataFileLines(const std::string& workName, int n, const std::vector<Equation>& equations);
void WriteDataFile(const std::filesystem::path& folder, const std::string& workName, int n,
                   const std::vector<Equation>& equations);

struct System {
    int n = 0;
    std::vector<Equation> equations;   // m of them
};
// Reads the data file. A missing file raises RuntimeError FileNotFound; a count outside
// 1 .. 999, a field that is not a plain number and a file that ends inside an equation
// are refused naming the file and line.
System ReadDataFile(const std::filesystem::path& folder);

// The report lines of a solved system.
std::vector<std::string> ReportLines(int n, int m, const std::vector<double>& X, const std::vector<double>& V,
                                     double pvv);

// Reads the data file, solves and writes the report. Any fault (unreadable data, a
// system without a unique solution) raises RuntimeError before the report is written.
void MatrixKeisan(const std::filesystem::path& folder);

}  // namespace zv::zorvatrine::plane::bas_MatrixKeisan
