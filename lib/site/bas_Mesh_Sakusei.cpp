#include "site/bas_Mesh_Sakusei.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/DialogService.h"

#include <cmath>
#include <string>

namespace zv::site::bas_Mesh_Sakusei {

namespace fs = std::filesystem;

MeshPlan planMesh(int16_t pitch, const MeshExtent& e) {
    MeshPlan plan;
    if (pitch == 0) return plan;
    const double fx = pitch * std::floor(text::checkedDiv(e.xMin, pitch) - 1);
    const double fy = pitch * std::floor(text::checkedDiv(e.yMin, pitch) - 1);
    // Points beyond what a node's whole number holds (coordinates far beyond any plane
    // system's) are said with their extent instead of the bare overflow.
    if (!(std::fabs(fx) < 2147483647.0 && std::fabs(fy) < 2147483647.0))
        throw text::RuntimeError(text::err::Overflow,
                                 text::RuntimeError::describe(text::err::Overflow) + "\n点の範囲 X " +
                                     text::plainNumber(e.xMin) + " ～ " + text::plainNumber(e.xMax) + " m、Y " +
                                     text::plainNumber(e.yMin) + " ～ " + text::plainNumber(e.yMax) +
                                     " m は方眼の座標の範囲を超えています。点の座標を確かめてください。");
    const int32_t x0 = text::CLng(fx);
    const int32_t y0 = text::CLng(fy);
    if (x0 > e.xMax || y0 > e.yMax) {
        plan.kind = MeshPlan::Unchanged;
        return plan;
    }
    if (std::abs((e.xMax - e.xMin) / pitch) > MaxPitches || std::abs((e.yMax - e.yMin) / pitch) > MaxPitches) {
        plan.kind = MeshPlan::Overflow;
        return plan;
    }
    plan.kind = MeshPlan::Nodes;
    // With a negative pitch the walk would never pass the maximum; the pitches of the
    // plot's list are never negative.
    if (pitch < 0) return plan;
    int64_t X = x0;
    do {
        X += pitch;
        int64_t Y = 0;
        for (int i = 1;; ++i) {
            Y = int64_t(y0) + int64_t(i) * pitch;
            plan.nodes.push_back({text::CLng(double(X)), text::CLng(double(Y))});
            if (Y > e.yMax) break;
        }
    } while (X <= e.xMax);
    return plan;
}

std::vector<std::string> meshLines(const std::vector<MeshNode>& nodes) {
    std::vector<std::string> lines;
    lines.reserve(nodes.size());
    for (const auto& n : nodes) lines.push_back(std::to_string(n.X) + "," + std::to_string(n.Y));
    return lines;
}

std::vector<MeshNode> readMesh(const fs::path& siteFolder) {
    std::vector<MeshNode> nodes;
    const auto file = text::findFile(siteFolder, MeshFileName);
    if (!file) return nodes;
    // A row a node, "X,Y" (an empty file is no grid); blank lines are passed over. A
    // value beyond the 32-bit range is refused naming file and line, never a wrapped node.
    auto in = text::RowReader::fromFile(*file);
    while (!in.atEnd()) {
        if (text::trimmed(in.peek()).empty()) {
            in.wholeLine();
            continue;
        }
        const text::LineItems items = in.row(2);
        MeshNode n;
        n.X = items.longInteger(0);
        n.Y = items.longInteger(1);
        nodes.push_back(n);
    }
    return nodes;
}

bool MakeMesh(int16_t pitch, double xMin, double yMin, double xMax, double yMax) {
    const fs::path file = text::sitePath(site::gs().GenbaFolder, MeshFileName);
    try {
        const MeshPlan plan = planMesh(pitch, {xMin, yMin, xMax, yMax});
        switch (plan.kind) {
        case MeshPlan::Unchanged:
            return true;
        case MeshPlan::Overflow:
            ui::MsgBox("メッシュの数 Over Flow  方眼ピッチを変更してください。", ui::Icon::Critical, ui::Buttons::OK,
                       "エラー");
            text::atomicWrite(file, "");
            return true;
        case MeshPlan::NoGrid:
            text::atomicWrite(file, "");
            return true;
        case MeshPlan::Nodes:
            text::atomicWriteLines(file, meshLines(plan.nodes));
            return true;
        }
        return true;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        site::gs().AbortFlag = 0;
        try {
            text::atomicWrite(file, "");
        } catch (const text::RuntimeError&) {
            // The folder cannot be written: there is no grid file to draw either.
        }
        return false;
    }
}

}  // namespace zv::site::bas_Mesh_Sakusei
