/*
 * Holds two blank tables as ready-drawn lines of box characters and hands each out as a list in
 * printing order. A table is stacked from a few repeated rule and cell lines plus the lines that
 * carry printed words. The right-hand column is ruled apart from the others, which is why there
 * are several sorts of rule line. Nothing is computed or kept between calls; each call builds a
 * fresh list that the caller may change.
 */
#include "corridor/forms/SeidoForms.h"

namespace zv::corridor::forms {

namespace {

// The longitudinal form: route number, distance, closure error, tolerance and remarks
// on each side of the heavy middle rule, the check items on the right.
constexpr const char* L1 = "   ┏━━━━━┯━━━━━━┯━━━━━━━┯━━━━━━┯━━━━━━━━━┳━━━━━┯━━━━━━┯━━━━━━━┯━━━━━━┯━━━━━━━━━┯━━━━━━━━━━━━━━━━━━━━━┓";
// Each text must fill its cell exactly, a full-width or box character counting two columns and a
// half-width one counting one: 路線番号 with a blank on each side takes 10, like the five ━ above it.
// A cell of another width would shift the rules after it.
constexpr const char* L2 = "   ┃ 路線番号 │  距    離  │  閉  合  差  │許 容 範 囲 │   摘        要   ┃ 路線番号 │  距    離  │  閉  合  差  │許 容 範 囲 │   摘        要   │観  測  者                                ┃";
// A rule through the whole table, the right-hand column included.
constexpr const char* S = "   ┠─────┼──────┼───────┼──────┼─────────╂─────┼──────┼───────┼──────┼─────────┼─────────────────────┨";
// The tolerance grows with the root of the distance: S = 4 gives 40 mm on flat ground here and 80
// mm in mountains in L4.
constexpr const char* L3 = "   ┃          │     ㎞     │      ㎜      │      ㎜    │ 平地：20㎜√S    ┃          │     ㎞     │      ㎜      │      ㎜    │                  │                                          ┃";
constexpr const char* L4 = "   ┃          │            │              │            │ 山地：40㎜√S    ┃          │            │              │            │                  │                                          ┃";
// This rule stops at ┤, so a box of the right-hand column can run on over several rows.
constexpr const char* R = "   ┠─────┼──────┼───────┼──────┼─────────╂─────┼──────┼───────┼──────┼─────────┤                                          ┃";
constexpr const char* B = "   ┃          │            │              │            │                  ┃          │            │              │            │                  │                                          ┃";
// A cell line at the left but a rule at the right, for a right-hand box that ends between two
// left-hand rules.
constexpr const char* C = "   ┃          │            │              │            │                  ┃          │            │              │            │                  ├─────────────────────┨";
// After a C line the next line is a rule at the left, so the label of the new right-hand box has
// to share that line.
constexpr const char* L5 = "   ┠─────┼──────┼───────┼──────┼─────────╂─────┼──────┼───────┼──────┼─────────┤主要機器の名称番号                        ┃";
constexpr const char* L6 = "   ┠─────┼──────┼───────┼──────┼─────────╂─────┼──────┼───────┼──────┼─────────┤レベル                                    ┃";
constexpr const char* L7 = "   ┃          │            │              │            │                  ┃          │            │              │            │                  │標尺（箱尺）                              ┃";
constexpr const char* L8 = "   ┃          │            │              │            │                  ┃          │            │              │            │                  │手簿、計算簿の誤りの有無                  ┃";
constexpr const char* L9 = "   ┃          │            │              │            │                  ┃          │            │              │            │                  │再測率％                                  ┃";
constexpr const char* L10 = "   ┗━━━━━┷━━━━━━┷━━━━━━━┷━━━━━━┷━━━━━━━━━┻━━━━━┷━━━━━━┷━━━━━━━┷━━━━━━┷━━━━━━━━━┷━━━━━━━━━━━━━━━━━━━━━┛";

// The cross-section form: station, then measured, check, difference and tolerance values
// left and right for the horizontal position and for the height, and the remarks; the
// two closing lines state the tolerances.
constexpr const char* X1 = "   ┏━━━━━━━┯━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┳━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┯━━━━━━━━━━━━━━━━━┓";
constexpr const char* X2 = "   ┃              │                     水  平  位  置（  距  離  ）                     ┃                      標                      高                      │                                  ┃";
// The first cell mixes six full-width blanks with two half-width ones: 6 x 2 + 2 = 14 columns, as
// wide as the seven ━ of X1. Swapping one sort of blank for the other breaks the alignment.
constexpr const char* X3 = "   ┃　　　  　　　├─────────┬─────────┬───────┬───────╂─────────┬─────────┬───────┬───────┤                                  ┃";
constexpr const char* X4 = "   ┃ 　測　　点 　│    測  定  値    │    検  測  値    │  較      差  │ 許 容 範 囲  ┃    測  定  値    │    検  測  値    │  較      差  │ 許 容 範 囲  │       摘                要       ┃";
// Each ┬ splits a value column into left and right side, making sixteen cells of the eight
// columns; the ┼ marks of X7 and XR stand at the same places.
constexpr const char* X5 = "   ┃　　　  　　　├────┬────┼────┬────┼───┬───┼───┬───╂────┬────┼────┬────┼───┬───┼───┬───┤                                  ┃";
constexpr const char* X6 = "   ┃　　　　  　　│ 左  側 │ 右  側 │ 左  側 │ 右  側 │左  側│右  側│左  側│右  側┃ 左  側 │ 右  側 │ 左  側 │ 右  側 │左  側│右  側│左  側│右  側│                                  ┃";
constexpr const char* X7 = "   ┠───────┼────┼────┼────┼────┼───┼───┼───┼───╂────┼────┼────┼────┼───┼───┼───┼───┼─────────────────┨";
constexpr const char* X8 = "   ┃              │        │        │        │        │      │      │      │      ┃        │        │        │        │      │      │      │      │手簿、計算簿の誤りの有無          ┃";
constexpr const char* XR = "   ┠───────┼────┼────┼────┼────┼───┼───┼───┼───╂────┼────┼────┼────┼───┼───┼───┼───┤                                  ┃";
constexpr const char* XB = "   ┃              │        │        │        │        │      │      │      │      ┃        │        │        │        │      │      │      │      │                                  ┃";
// Works as C does in the other form: the right-hand rule falls on a cell line, and X10 carries the
// next label on a rule line.
constexpr const char* X9 = "   ┃              │        │        │        │        │      │      │      │      ┃        │        │        │        │      │      │      │      ├─────────────────┨";
constexpr const char* X10 = "   ┠───────┼────┼────┼────┼────┼───┼───┼───┼───╂────┼────┼────┼────┼───┼───┼───┼───┤使用与点の異状の有無              ┃";
constexpr const char* X11 = "   ┗━━━━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━┷━━━┷━━━┷━━━┻━━━━┷━━━━┷━━━━┷━━━━┷━━━┷━━━┷━━━┷━━━┷━━━━━━━━━━━━━━━━━┛";
// With L = 60 m the horizontal limit is 60/500 = 0.12 m on flat ground, and 60/300 = 0.20 m in
// mountains by F2.
constexpr const char* F1 = "                                                                             平地：L/500   L：(m)                                                   平地：2㎝+ 5㎝√L/100   L：(m)";
constexpr const char* F2 = "                                                                             山地：L/300   L：(m)                                                   山地：5㎝+15㎝√L/100   L：(m)";

}  // namespace

std::vector<std::string> longitudinalForm()
{
    // Below the heading, rule lines (S, R, L5, L6) and cell lines (B, C, L7, L8, L9) alternate; L3
    // and L4 together form one taller row. A line can be exchanged only for one of its own sort
    // without doubling a rule or a cell line.
    return {
        L1, L2, S, L3, L4, R, B, R, C, L5, C, L6, B, R, L7, R, B, S, L8, S, B, R, B, R, B, S, L9, S, B,
        R, B, L10
    };
}

std::vector<std::string> crossSectionForm()
{
    // The first right-hand box runs from X7 to X9, the second from X10 to the bottom edge. Rows
    // are lengthened or shortened by an XR and XB pair, which keeps rules and cells alternating.
    return {
        X1, X2, X3, X4, X5, X6, X7, X8, XR, XB, XR, XB, XR, XB, XR, XB, XR, X9, X10, XB, XR, XB, XR,
        XB, XR, XB, XR, XB, XR, XB, XR, XB, X11, F1, F2
    };
}

}  // namespace zv::corridor::forms
