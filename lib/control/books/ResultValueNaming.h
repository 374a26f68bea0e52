#pragma once
// A value of a result sheet beyond what the sheet converts, projects or prints (adjusted
// coordinates far off) is said naming the point, or the two points of a line, never with
// the bare overflow, invalid call or division by zero of the conversion.
#include "text/RuntimeError.h"

#include <string>
#include <string_view>

namespace zv::control {

// "点「name」", the point a value belongs to, for namingResultPoint.
inline std::string pointLabel(std::string_view name) { return "点「" + std::string(name) + "」"; }

// "点「a」と「b」の間", the line a value belongs to, for namingResultPoint.
inline std::string pairLabel(std::string_view a, std::string_view b)
{
    return pointLabel(a) + "と「" + std::string(b) + "」の間";
}

// Runs `work`; an overflow, invalid call or division by zero it raises is raised again
// with a line naming `who` (pointLabel, pairLabel) and the `what` whose value it is.
template <class Work>
auto namingResultPoint(const std::string& who, Work&& work, std::string_view what = "成果表") -> decltype(work())
{
    try {
        return work();
    } catch (const text::RuntimeError& e) {
        if (e.number() != text::err::Overflow && e.number() != text::err::InvalidCall &&
            e.number() != text::err::DivisionByZero)
            throw;
        throw text::RuntimeError(e.number(), e.description() + "\n" + who + "の" + std::string(what) +
                                                 "の値が大きすぎます。ＸＹ網平均計算の結果を確かめてください。");
    }
}

}  // namespace zv::control
