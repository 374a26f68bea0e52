#include "CornerSetSketches.h"

#include "ui/Colors.h"
#include "ui/PictureBox.h"

#include <cmath>
#include <functional>

namespace zv::replotting::corner_sketch {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr uint32_t Black = 0x000000;
constexpr double HalfWidth = 240;   // half a road's width on the sketch
constexpr double CutAlong = 260;    // how far a corner's cut runs along each edge

struct Pt {
    double x = 0, y = 0;
};

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }
double length(Pt a) { return std::hypot(a.x, a.y); }
Pt unit(Pt a) { return (1 / length(a)) * a; }

bool onPicture(Pt p) { return p.x >= 0 && p.x <= Width && p.y >= 0 && p.y <= Height; }

// A curve traced in short steps, keeping the pieces that lie on the picture; a dashed
// curve draws runs of about 120 twips with gaps of 80, as a centre line is drawn.
void trace(ui::PictureBox& p, const std::function<Pt(double)>& at, int steps, bool dashed, uint32_t colour = Black)
{
    double run = 0;
    bool on = true;
    Pt from = at(0);
    for (int k = 1; k <= steps; ++k) {
        const Pt to = at(double(k) / steps);
        if ((!dashed || on) && onPicture(from) && onPicture(to))
            p.Line(from.x, from.y, to.x, to.y, colour);
        if (dashed) {
            run += length(to - from);
            if (run >= (on ? 120 : 80)) {
                run = 0;
                on = !on;
            }
        }
        from = to;
    }
}

Pt onCircle(Pt centre, double r, double radians) { return centre + r * Pt{std::cos(radians), -std::sin(radians)}; }

void circle(ui::PictureBox& p, Pt centre, double r, bool dashed)
{
    trace(p, [&](double t) { return onCircle(centre, r, 2 * Pi * t); }, 720, dashed);
}

void straight(ui::PictureBox& p, Pt a, Pt b, bool dashed)
{
    trace(p, [&](double t) { return a + t * (b - a); }, 400, dashed);
}

void label(ui::PictureBox& p, double x, double y, const char* text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(text);
}

void dot(ui::PictureBox& p, Pt at) { p.Circle(at.x, at.y, 30, Black); }

// The crossing of two circles that lies higher on the picture.
Pt upperCrossing(Pt c1, double a, Pt c2, double b)
{
    const double d = length(c2 - c1);
    const Pt u = unit(c2 - c1);
    const double along = (d * d + a * a - b * b) / (2 * d);
    const double across = std::sqrt(a * a - along * along);
    const Pt base = c1 + along * u;
    const Pt n{-u.y, u.x};
    const Pt p = base + across * n, q = base - across * n;
    return p.y < q.y ? p : q;
}

// A point of a circle moved along it by the arc `s` from `from`, to the side `keep` takes.
Pt alongCircle(Pt centre, Pt from, double s, const std::function<bool(Pt)>& keep)
{
    const double r = length(from - centre);
    const double angle = std::atan2(-(from.y - centre.y), from.x - centre.x);
    const Pt p = onCircle(centre, r, angle + s / r), q = onCircle(centre, r, angle - s / r);
    return keep(p) ? p : q;
}

void cut(ui::PictureBox& p, Pt a, Pt b) { p.Line(a.x, a.y, b.x, b.y, ui::vbRed); }

}  // namespace

void DrawTwoCurves(ui::PictureBox& p)
{
    const Pt P1{1760, 2000}, P2{3760, 2000};
    const double R = 1600;
    for (const Pt c : {P1, P2}) {
        circle(p, c, R - HalfWidth, false);
        circle(p, c, R + HalfWidth, false);
        circle(p, c, R, true);
        dot(p, c);
    }
    // Corner n is where edge a of road 1 meets edge b of road 2; the block lies inside or
    // outside each edge's circle as the corner's row says.
    struct Corner {
        double a, b;
        bool insideA, insideB;
    };
    const Corner corners[] = {{R + HalfWidth, R + HalfWidth, false, false},
                              {R - HalfWidth, R + HalfWidth, true, false},
                              {R - HalfWidth, R - HalfWidth, true, true},
                              {R + HalfWidth, R - HalfWidth, false, true}};
    for (const Corner& c : corners) {
        const Pt v = upperCrossing(P1, c.a, P2, c.b);
        const Pt onA = alongCircle(P1, v, CutAlong, [&](Pt q) { return (length(q - P2) < c.b) == c.insideB; });
        const Pt onB = alongCircle(P2, v, CutAlong, [&](Pt q) { return (length(q - P1) < c.a) == c.insideA; });
        cut(p, onA, onB);
    }
    // The radii from each centre to its centre line, the widths across each band.
    const Pt r1 = onCircle(P1, R, Pi * 3 / 4), r2 = onCircle(P2, R, Pi / 4);
    straight(p, P1, r1, false);
    straight(p, P2, r2, false);
    straight(p, onCircle(P1, R - HalfWidth, Pi * 2 / 3), onCircle(P1, R + HalfWidth, Pi * 2 / 3), false);
    straight(p, onCircle(P2, R - HalfWidth, Pi / 3), onCircle(P2, R + HalfWidth, Pi / 3), false);

    label(p, 1830, 1880, "P1");
    label(p, 3510, 1880, "P2");
    label(p, 1090, 1480, "R1");
    label(p, 4250, 1480, "R2");
    label(p, 790, 210, "W1");
    label(p, 4550, 210, "W2");
    label(p, 2690, 90, "L1");
    label(p, 1500, 810, "L2");
    label(p, 2680, 1330, "L3");
    label(p, 3840, 810, "L4");
}

void DrawStraightAndCurve(ui::PictureBox& p)
{
    const Pt P2{300, 450}, P1{5200, 1450}, P3{4000, 2150};
    const double R = 1800;
    const Pt u = unit(P1 - P2);
    const Pt down{-u.y, u.x};   // towards the lower edge: the left of the way from P1 to P2
    const Pt far = 3000 * u;
    for (const double offset : {-HalfWidth, HalfWidth})
        straight(p, P2 - far + offset * down, P1 + far + offset * down, false);
    straight(p, P2 - far, P1 + far, true);
    circle(p, P3, R - HalfWidth, false);
    circle(p, P3, R + HalfWidth, false);
    circle(p, P3, R, true);
    for (const Pt c : {P1, P2, P3})
        dot(p, c);

    // Corner n is where an edge of the straight road (offset below or above its centre
    // line) meets an edge of the curved road; the block lies beyond the straight edge and
    // inside or outside the curve's circle as the corner's row says.
    struct Corner {
        double offset, rho;
        bool inside;
    };
    const Corner corners[] = {{HalfWidth, R + HalfWidth, false},
                              {HalfWidth, R - HalfWidth, true},
                              {-HalfWidth, R - HalfWidth, true},
                              {-HalfWidth, R + HalfWidth, false}};
    for (const Corner& c : corners) {
        // The crossing of the edge with the circle on P2's side of the foot from P3.
        const Pt origin = P2 + c.offset * down;
        const Pt toCentre = P3 - origin;
        const double foot = toCentre.x * u.x + toCentre.y * u.y;
        const double gap = length(toCentre - foot * u);
        const Pt v = origin + (foot - std::sqrt(c.rho * c.rho - gap * gap)) * u;
        const Pt a = v + CutAlong * u, b = v - CutAlong * u;
        const Pt onEdge = (length(a - P3) < c.rho) == c.inside ? a : b;
        const Pt onCurve = alongCircle(P3, v, CutAlong, [&](Pt q) {
            const Pt rel = q - P2;
            const double beyond = rel.x * down.x + rel.y * down.y;
            return c.offset > 0 ? beyond > c.offset : beyond < c.offset;
        });
        cut(p, onEdge, onCurve);
    }
    straight(p, P3, onCircle(P3, R, Pi / 2), false);
    const Pt w1 = P2 + 900 * u;
    straight(p, w1 - HalfWidth * down, w1 + HalfWidth * down, false);
    straight(p, onCircle(P3, R - HalfWidth, Pi / 3), onCircle(P3, R + HalfWidth, Pi / 3), false);

    label(p, 130, 110, "P2");
    label(p, 5250, 1490, "P1");
    label(p, 4080, 1960, "P3");
    label(p, 4080, 1470, "R");
    label(p, 470, 850, "W1");
    label(p, 4560, 130, "W2");
    label(p, 1950, 1230, "L1");
    label(p, 2550, 1430, "L2");
    label(p, 3510, 675, "L3");
    label(p, 2250, 230, "L4");
}

}  // namespace zv::replotting::corner_sketch
