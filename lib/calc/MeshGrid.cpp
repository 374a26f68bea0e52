#include "calc/MeshGrid.h"

#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::mesh {
namespace {

// A floor that must fit the 16-bit index it is kept in.
int index16(double x)
{
    const double f = std::floor(text::checked(x));
    if (f < -32768.0 || f > 32767.0)
        throw text::RuntimeError::of(text::err::Overflow);
    return static_cast<int>(f);
}

std::string codeField(const MeshIndices& m)
{
    std::string code = std::to_string(m.p) + std::to_string(m.u) + std::to_string(m.q) + std::to_string(m.v) +
                       std::to_string(m.r) + std::to_string(m.w);
    code.resize(8, ' ');
    return code;
}

int digit(std::string_view code, std::size_t at)
{
    return code[at] - '0';
}

Cell cellOf(std::string (*codeOf)(double, double), double B, double L, double dLat, double dLon)
{
    Cell cell;
    cell.codes = {codeOf(B, L), codeOf(B + dLat, L), codeOf(B + dLat, L + dLon), codeOf(B, L + dLon)};
    cell.valid = true;
    for (const auto& code : cell.codes)
        cell.valid = cell.valid && isNodeCode(code);
    if (!cell.valid)
        return cell;
    const Corner c = MeshCornerOf(cell.codes[0]);
    cell.B0 = c.B0;
    cell.L0 = c.L0;
    cell.t = (B - c.B0) / dLat;
    cell.s = (L - c.L0) / dLon;
    return cell;
}

struct Values {
    double dB, dL, dH;
};

Values interpolate(const Cell& cell, const std::array<const NodeEntry*, 4>& n)
{
    auto at = [&](double NodeEntry::*field) {
        return bilinear(cell.t, cell.s, (*n[0]).*field, (*n[1]).*field, (*n[2]).*field, (*n[3]).*field);
    };
    return {at(&NodeEntry::dB), at(&NodeEntry::dL), at(&NodeEntry::dH)};
}

}  // namespace

bool isMissing(double value)
{
    return std::fabs(value - MissingMark) < 0.0001;
}

MeshIndices meshIndicesOf(double B, double L)
{
    // Worked in seconds of arc, each order from what the coarser one leaves. A point on a
    // cell line, up to the rounding its degrees carry (some 1e-10 seconds), lands in the
    // cell north or east of the line in every order. The guard is a fixed length of arc,
    // not a share of the quotient: a share grows with the cell and once took points a
    // tenth of a millimetre short of a degree line across it, leaving a negative remainder
    // (a digit -1) for the finer orders. What the guard takes across starts the finer
    // orders at 0, and no finer index passes the last cell of its coarser one.
    constexpr double guard = 1e-9;
    auto count = [](double seconds, double cell, int last) {
        const int n = index16((text::checked(seconds) + guard) / cell);
        return n > last ? last : n;
    };
    auto after = [](double seconds, int n, double cell) {
        const double rest = seconds - n * cell;
        return rest < 0.0 ? 0.0 : rest;
    };
    MeshIndices m;
    const double Bs = text::checked(B) * 3600.0;
    m.p = count(Bs, 2400.0, 32767);
    double rest = after(Bs, m.p, 2400.0);
    m.q = count(rest, 300.0, 7);
    rest = after(rest, m.q, 300.0);
    m.r = count(rest, 30.0, 9);
    const double Ls = text::checked(L) * 3600.0;
    const int degrees = count(Ls, 3600.0, 32767);
    m.u = degrees - 100;
    rest = after(Ls, degrees, 3600.0);
    m.v = count(rest, 450.0, 7);
    rest = after(rest, m.v, 450.0);
    m.w = count(rest, 45.0, 9);
    return m;
}

std::string MeshCodeOf(double B, double L)
{
    return codeField(meshIndicesOf(B, L));
}

std::string SemiDynamicCodeOf(double B, double L)
{
    MeshIndices m = meshIndicesOf(B, L);
    m.r = m.r < 5 ? 0 : 5;
    m.w = m.w < 5 ? 0 : 5;
    return codeField(m);
}

bool isNodeCode(std::string_view code)
{
    if (code.size() != 8)
        return false;
    for (char c : code)
        if (c < '0' || c > '9')
            return false;
    return true;
}

Corner MeshCornerOf(std::string_view code)
{
    if (!isNodeCode(code))
        throw text::RuntimeError::of(text::err::TypeMismatch);
    Corner c;
    c.B0 = digit(code, 4) * 5.0 / 60.0 + (digit(code, 0) * 10 + digit(code, 1)) / 1.5 + digit(code, 6) * 0.5 / 60.0;
    c.L0 = digit(code, 5) * 7.5 / 60.0 + (digit(code, 2) * 10 + digit(code, 3) + 100) + digit(code, 7) * 0.75 / 60.0;
    return c;
}

void MeshParameterTable::add(NodeEntry entry)
{
    last_[entry.code] = entries_.size();
    entries_.push_back(std::move(entry));
}

const NodeEntry* MeshParameterTable::find(std::string_view code) const
{
    const auto it = last_.find(std::string(code));
    return it == last_.end() ? nullptr : &entries_[it->second];
}

Cell revisionCellOf(double B, double L)
{
    return cellOf(MeshCodeOf, B, L, 30.0 / 3600.0, 45.0 / 3600.0);
}

Cell semiDynamicCellOf(double B, double L)
{
    return cellOf(SemiDynamicCodeOf, B, L, 150.0 / 3600.0, 225.0 / 3600.0);
}

double bilinear(double t, double s, double n1, double n2, double n3, double n4)
{
    return (1 - s) * (1 - t) * n1 + (1 - t) * s * n4 + (1 - s) * t * n2 + s * t * n3;
}

std::array<const NodeEntry*, 4> cellNodes(const Cell& cell, const MeshParameterTable& table)
{
    std::array<const NodeEntry*, 4> nodes{};
    if (!cell.valid)
        return nodes;
    for (std::size_t j = 0; j < 4; ++j) {
        nodes[j] = table.find(cell.codes[j]);
        if (nodes[j] == nullptr)
            return {};
    }
    return nodes;
}

Shift revisionShift(double B, double L, const MeshParameterTable& coordinates, const MeshParameterTable& heights)
{
    Shift shift;
    const Cell cell = revisionCellOf(B, L);
    const auto xy = cellNodes(cell, coordinates);
    if (xy[0] == nullptr)
        return shift;
    const Values v = interpolate(cell, xy);
    shift.dB = v.dB / 3600.0;
    shift.dL = v.dL / 3600.0;
    const auto h = cellNodes(cell, heights);
    shift.dH = h[0] == nullptr ? MissingMark : interpolate(cell, h).dH;
    return shift;
}

Shift semiDynamicShift(double B, double L, const MeshParameterTable& table, bool towardsReference)
{
    Shift shift;
    const Cell cell = semiDynamicCellOf(B, L);
    const auto nodes = cellNodes(cell, table);
    if (nodes[0] == nullptr)
        return shift;
    const Values v = interpolate(cell, nodes);
    const double sign = towardsReference ? -1.0 : 1.0;
    shift.dB = v.dB / (3600.0 * sign);
    shift.dL = v.dL / (3600.0 * sign);
    shift.dH = v.dH * sign;
    return shift;
}

}  // namespace zv::calc::mesh
