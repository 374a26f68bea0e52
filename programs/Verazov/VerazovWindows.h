#pragma once
// The windows of the later steps of the contour program, made where the step menus ask
// for them: a method window (grid 11, triangle 12), the contour view of a method's
// result and the DXF export.
namespace zv::ui {
class Form;
class MdiFrame;
}  // namespace zv::ui

namespace zv::verazov {

struct VerazovState;

ui::Form* makeMethodWindow(int method, VerazovState& state, ui::MdiFrame* frame);
ui::Form* makeResultView(VerazovState& state);
ui::Form* makeDxfWindow(VerazovState& state);

}  // namespace zv::verazov
