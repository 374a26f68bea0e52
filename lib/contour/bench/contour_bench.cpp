// Times both contour methods on a generated site: 30000 spot heights on a 5 m lattice
// over rolling ground, contoured at 0.5 m (grid spacing 1 m, search range 30 m).
#include "contour/ContourGeneration.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

int main()
{
    using namespace zv::contour;
    std::vector<HeightPoint> points;
    const int side = 174;   // 174 x 174 > 30000
    for (int i = 0; i < side && points.size() < 30000; ++i)
        for (int j = 0; j < side && points.size() < 30000; ++j) {
            const double X = -12000.0 + 5.0 * i;
            const double Y = 25000.0 + 5.0 * j;
            // A slope with gentle hills: contours that bend and close.
            const double H = 50.0 + 0.02 * (X + 12000.0) + 3.0 * std::sin(i / 17.0) * std::cos(j / 23.0);
            points.push_back({X, Y, H});
        }
    std::printf("%zu spot heights, interval 0.5 m\n", points.size());

    auto run = [&](const char* name, auto&& method) {
        const auto start = std::chrono::steady_clock::now();
        const ContourResult result = method();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-24s %8.2f s  %zu contour points, %zu lines\n", name, seconds, result.points.size(),
                    result.lines.size());
    };
    run("grid method (1 m)", [&] { return gridContours(points, 0.5, 1.0); });
    run("triangle method (30 m)", [&] { return netContours(points, 0.5, 30.0); });
    return 0;
}
