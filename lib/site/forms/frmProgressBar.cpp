/*
 * Wraps the matrix solve in a progress window that lives as long as the call. The public functions
 * lead to one template; they differ in the form of the design matrix and in whether a fault is
 * thrown on or shown and turned into an empty result.
 */
#include "site/forms/frmProgressBar.h"

#include "site/bas_GenbaKanri.h"

#include <QCoreApplication>

#include <Eigen/SparseCore>

namespace zv::site::forms {

namespace {

// The pack is empty for a dense matrix and holds one Repeat for a sparse one, so both solves share
// the window handling.
template <typename Design, typename... Repeat>
calc::sub_Matrix::Result solveInWindow(const Eigen::VectorXd& P, const Eigen::VectorXd& L, const Design& A,
                                       const Repeat&... repeat)
{
    frmProgressBar window;
    window.Move(3050, 1060);
    window.setBarVisible(true);
    window.setMin(1);
    window.setMax(calc::sub_Matrix::ProgressMaximum(static_cast<int>(A.rows()), static_cast<int>(A.cols())));
    window.setCaption("マトリックス 計算中");
    window.showModeless();

    const auto progress = [&window](int value, int /*maximum*/) {
        window.setValue(value);
        // Other windows' handlers can run here in mid-solve. P, L and A are held by reference, so
        // such a handler must not change or destroy them.
        QCoreApplication::processEvents();
    };
    try {
        calc::sub_Matrix::Result result = calc::sub_Matrix::Matrix(P, L, A, progress, repeat...);
        window.unload();
        return result;
    } catch (...) {
        // The window goes first, so that it does not stand above an error box.
        window.unload();
        // Rethrows the same exception, so the caller can still tell its type.
        throw;
    }
}

}  // namespace

calc::sub_Matrix::Result solveShowingProgress(const Eigen::VectorXd& P, const Eigen::VectorXd& L,
                                              const Eigen::MatrixXd& A)
{
    return solveInWindow(P, L, A);
}

calc::sub_Matrix::Result solveShowingProgress(const Eigen::VectorXd& P, const Eigen::VectorXd& L,
                                              const calc::sub_Matrix::SparseDesign& A,
                                              const calc::sub_Matrix::Repeat& repeat)
{
    return solveInWindow(P, L, A, repeat);
}

std::optional<calc::sub_Matrix::Result> solveWithProgress(const Eigen::VectorXd& P, const Eigen::VectorXd& L,
                                                          const Eigen::MatrixXd& A)
{
    try {
        return solveShowingProgress(P, L, A);
    } catch (...) {
        bas_GenbaKanri::ShowError();
        return std::nullopt;
    }
}

}  // namespace zv::site::forms
