#pragma once
// The progress window of the long calculations, and the least-squares solve that shows
// it while it runs.
#include "calc/sub_Matrix.h"
#include "ui/ProgressWindow.h"

#include <Eigen/Dense>
#include <optional>

namespace zv::site::forms {

// The one progress window of the suite: a small topmost window with a fixed border, no
// minimise or maximise button and no task-bar entry, holding the bar `ProgressBar1`
// (left 120, top 180, 4995 x 255 twips) in a window 5340 twips wide and 1000 high. It
// has no caption of its own: the caller places it, captions it, sets the bar's
// visibility, minimum, maximum and value, shows it modeless and unloads it when done.
using frmProgressBar = ui::ProgressWindow;

// Solves V = A X + L for X, minimising sum P(j) V(j)^2 (calc::sub_Matrix::Matrix), with
// the progress window "マトリックス 計算中" at left 3050, top 1060 twips, its bar running
// from 1 to ProgressMaximum(n, m); pending window events are processed at every report,
// so the window repaints and the calling windows stay live. The window is unloaded when
// the solve ends, however it ends.
// A run-time fault of the solve (a singular normal matrix, such as a network without a
// fixed point; more than 2400 unknowns or 3000 observations; P or L not matching A; an
// overflow) shows the common error box, which sets AbortFlag to 1, and returns nothing.
// AbortFlag is otherwise left as it was.
std::optional<calc::sub_Matrix::Result> solveWithProgress(const Eigen::VectorXd& P, const Eigen::VectorXd& L,
                                                          const Eigen::MatrixXd& A);
// The same solve with the same window, raising its faults to the caller (the window is
// unloaded first), for a caller that turns a singular network into its own message.
calc::sub_Matrix::Result solveShowingProgress(const Eigen::VectorXd& P, const Eigen::VectorXd& L,
                                              const Eigen::MatrixXd& A);
// The same of a design matrix held sparse, as a network forms it, solved again as `repeat`
// says (calc::sub_Matrix::Matrix).
calc::sub_Matrix::Result solveShowingProgress(const Eigen::VectorXd& P, const Eigen::VectorXd& L,
                                              const calc::sub_Matrix::SparseDesign& A,
                                              const calc::sub_Matrix::Repeat& repeat = {});

}  // namespace zv::site::forms
