#pragma once
// A synthetic horizontal network for the rigorous adjustment's tests and benchmark: new
// points on a jittered grid, known points on a ring around it, distances along the grid
// lines and direction sets at the new points, all computed from the true positions
// (grid bearings less the t-T correction, plane distances over the line scale factor),
// with optional noise; the new points' approximate positions are the true ones moved by a
// few centimetres. The data can be written as "GenmituData.dat".
#include "calc/sub_Gyaku.h"
#include "calc/sub_ST_Hosei.h"
#include "control/files/bas_T_GenmituData.h"
#include "text/Files.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace zv::control::synthetic {

struct NetworkShape {
    int columns = 4, rows = 3;       // new points
    double spacing = 400;            // m
    int zone = 9;
    double originX = -35000, originY = -12000;
    double approximateOffset = 0.03; // m, largest shift of an approximate position
    double angleNoise = 0;           // seconds, standard deviation
    double distanceNoise = 0;        // m, standard deviation
    bool twoSetsPerStation = false;  // directions east and north in one set, west and south in another
    bool distancesBothWays = true;   // along rows and columns, else along rows only
    bool setsAtKnownPoints = false;
    unsigned seed = 20240611;
};

struct SyntheticNetwork {
    bas_T_GenmituData::RigorousData data;
    std::vector<double> trueX, trueY;   // of data.fresh, in order
};

namespace detail {

inline double packed(double degrees) {
    const double d = std::floor(degrees);
    const double minutes = (degrees - d) * 60;
    const double m = std::floor(minutes);
    const double s = (minutes - m) * 60;
    return d + m / 100 + s / 10000;
}

}  // namespace detail

inline SyntheticNetwork makeNetwork(const NetworkShape& shape) {
    std::mt19937_64 random(shape.seed);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::normal_distribution<double> normal(0.0, 1.0);

    // Nodes of the grid with a ring around it: the ring holds a known point at every
    // third place, the inside the new points.
    const int W = shape.columns + 2, H = shape.rows + 2;
    struct Node {
        int kind = 0;   // 0 none, 1 known, 2 new
        std::string name;
        double X = 0, Y = 0;
        int index = -1;
    };
    std::vector<Node> nodes(static_cast<size_t>(W * H));
    auto at = [&](int r, int c) -> Node& { return nodes[static_cast<size_t>(r * W + c)]; };
    SyntheticNetwork net;
    auto& d = net.data;
    d.areaNo = shape.zone;
    d.accuracies = {5, 1, 2};
    int knownCount = 0;
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            Node& n = at(r, c);
            const bool ring = r == 0 || c == 0 || r == H - 1 || c == W - 1;
            const bool corner = (r == 0 || r == H - 1) && (c == 0 || c == W - 1);
            n.X = shape.originX + r * shape.spacing + unit(random) * shape.spacing * 0.15;
            n.Y = shape.originY + c * shape.spacing + unit(random) * shape.spacing * 0.15;
            if (ring) {
                if (corner || (r + c) % 3 != 0) continue;
                n.kind = 1;
                char name[16];
                std::snprintf(name, sizeof name, "K%03d", ++knownCount);
                n.name = name;
                d.known.push_back({n.name, "", n.X, n.Y, 10});
            } else {
                n.kind = 2;
                char name[16];
                std::snprintf(name, sizeof name, "N%04d", static_cast<int>(net.trueX.size()) + 1);
                n.name = name;
                n.index = static_cast<int>(net.trueX.size());
                net.trueX.push_back(n.X);
                net.trueY.push_back(n.Y);
                d.fresh.push_back({n.name, "", n.X + unit(random) * shape.approximateOffset,
                                   n.Y + unit(random) * shape.approximateOffset, 10});
            }
        }

    auto direction = [&](const Node& a, const Node& b) {
        const auto g = calc::sub_Gyaku::Gyaku(b.X - a.X, b.Y - a.Y);
        const auto st = calc::sub_ST_Hosei::ST_Hosei(shape.zone, a.X, a.Y, b.X, b.Y);
        return g.T - st.correction1;
    };
    auto distance = [&](const Node& a, const Node& b) {
        const auto g = calc::sub_Gyaku::Gyaku(b.X - a.X, b.Y - a.Y);
        const auto st = calc::sub_ST_Hosei::ST_Hosei(shape.zone, a.X, a.Y, b.X, b.Y);
        return g.S / st.s + shape.distanceNoise * normal(random);
    };

    // Distances: each grid line between two present nodes, at least one of them new.
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            const Node& a = at(r, c);
            if (a.kind == 0) continue;
            for (int k = 0; k < 2; ++k) {
                if (k == 1 && !shape.distancesBothWays) continue;
                const int r2 = r + k, c2 = c + 1 - k;
                if (r2 >= H || c2 >= W) continue;
                const Node& b = at(r2, c2);
                if (b.kind == 0 || (a.kind == 1 && b.kind == 1)) continue;
                d.distances.push_back({a.name, b.name, distance(a, b)});
            }
        }

    // Direction sets: the present neighbours east, north, west and south of a station,
    // reduced to the first.
    auto addSet = [&](const Node& s, const std::vector<const Node*>& targets) {
        if (targets.size() < 2) return;
        const double first = direction(s, *targets[0]);
        for (size_t i = 0; i < targets.size(); ++i) {
            double r = i == 0 ? 0.0 : direction(s, *targets[i]) - first + shape.angleNoise * normal(random) / 3600;
            while (r < 0) r += 360;
            while (r >= 360) r -= 360;
            d.angles.push_back({false, i == 0 ? s.name : std::string(), targets[i]->name, i == 0 ? 0.0 : detail::packed(r)});
        }
        d.angles.push_back({true, "", "", 0});
    };
    const int dr[4] = {0, 1, 0, -1}, dc[4] = {1, 0, -1, 0};
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            const Node& s = at(r, c);
            if (s.kind == 0 || (s.kind == 1 && !shape.setsAtKnownPoints)) continue;
            std::vector<const Node*> around;
            for (int k = 0; k < 4; ++k) {
                const int r2 = r + dr[k], c2 = c + dc[k];
                const Node* t = r2 >= 0 && r2 < H && c2 >= 0 && c2 < W ? &at(r2, c2) : nullptr;
                around.push_back(t && t->kind != 0 ? t : nullptr);
            }
            auto present = [](std::initializer_list<const Node*> list) {
                std::vector<const Node*> out;
                for (const Node* n : list)
                    if (n) out.push_back(n);
                return out;
            };
            if (shape.twoSetsPerStation) {
                addSet(s, present({around[0], around[1]}));
                addSet(s, present({around[2], around[3]}));
            } else {
                addSet(s, present({around[0], around[1], around[2], around[3]}));
            }
        }
    return net;
}

// The shapes the tests try the adjustment on, each with what it shows.
struct NamedShape {
    const char* what;
    NetworkShape shape;
};

inline std::vector<NamedShape> namedShapes(double angleNoise, double distanceNoise) {
    std::vector<NamedShape> out;
    NetworkShape s;
    s.angleNoise = angleNoise;
    s.distanceNoise = distanceNoise;
    out.push_back({"grid of 4 x 3 in zone 9", s});
    NetworkShape z0 = s;
    z0.zone = 0;
    z0.originX = 1000;
    z0.originY = 2000;
    out.push_back({"local zone 0", z0});
    NetworkShape two = s;
    two.twoSetsPerStation = true;
    two.columns = 5;
    two.seed = 7;
    out.push_back({"two sets a station, 5 x 3", two});
    NetworkShape far = s;
    far.setsAtKnownPoints = true;
    far.originX = 120000;
    far.originY = 90000;
    far.spacing = 1500;
    far.seed = 11;
    out.push_back({"sets at known points, far from the origin", far});
    NetworkShape rows = s;
    rows.distancesBothWays = false;
    rows.columns = 6;
    rows.rows = 5;
    rows.seed = 3;
    out.push_back({"distances along rows only, 6 x 5", rows});
    return out;
}

// The data as "GenmituData.dat" lays it out (more decimals than the creation writes, so
// that error-free data stays error-free).
inline std::vector<std::string> rigorousDataLines(const bas_T_GenmituData::RigorousData& d) {
    std::vector<std::string> lines{"                    ※※  厳密網データ作成  ※※           [ GenmituData.dat ]",
                                   "作業名 ： 試験網"};
    int number = 0;
    auto line = [&](const std::string& rest) {
        char head[16];
        std::snprintf(head, sizeof head, "%5d,", ++number);
        lines.push_back(head + rest);
    };
    auto name = [](const std::string& n) { return " " + n + std::string(n.size() < 10 ? 10 - n.size() : 0, ' '); };
    auto num = [](double v, int decimals) {
        char b[64];
        std::snprintf(b, sizeof b, "%.*f", decimals, v);
        return std::string(b);
    };
    line("");
    line("     " + std::to_string(d.areaNo) + "," + num(d.accuracies.mt, 2) + "," + num(d.accuracies.ms, 2) + "," +
         num(d.accuracies.gamma, 2) + ",");
    line(std::string(64, ' ') + "-----[ 既知点データ ]");
    for (const auto& p : d.known)
        line(name(p.name) + "," + name(p.secondName) + "," + num(p.X, 6) + "," + num(p.Y, 6) + "," + num(p.H, 3) + ",");
    line("           ,           ,              ,              ,         ,-----[ 新点データ ]");
    for (const auto& p : d.fresh)
        line(name(p.name) + "," + name(p.secondName) + "," + num(p.X, 6) + "," + num(p.Y, 6) + "," + num(p.H, 3) + ",");
    line("           ,           ,              ,              ,         ,-----[ 測距データ ]");
    for (const auto& r : d.distances) line(name(r.station) + "," + name(r.sighted) + "," + num(r.distance, 7) + ",");
    line("           ,           ,              ,-----[ 固定データ ]");
    for (const auto& r : d.fixed) line(name(r.station) + "," + name(r.sighted) + "," + num(r.angle, 10) + ",");
    line("           ,           ,              ,-----[ 測角データ ]");
    for (const auto& r : d.angles) {
        if (r.separator)
            line("           ,           ,              ,");
        else
            line((r.station.empty() ? std::string(11, ' ') : name(r.station)) + "," + name(r.sighted) + "," + num(r.angle, 10) + ",");
    }
    line("           ,           ,              ,-----[ 高低データ ]");
    line("           ,           ,              ,         ,    ,** DATA END **,");
    return lines;
}

inline void writeRigorousDataFile(const std::filesystem::path& site, const bas_T_GenmituData::RigorousData& d) {
    text::atomicWriteLines(site / bas_T_GenmituData::kDataFile, rigorousDataLines(d));
}

}  // namespace zv::control::synthetic
