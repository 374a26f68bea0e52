#include "calc/sub_Matrix.h"

#include <algorithm>
#include <cmath>

#include "text/RuntimeError.h"

namespace zv::calc::sub_Matrix {

namespace {

// Writes the step counter as the stages advance. The counter starts at 1; each unit of
// work counts one step; the last value written is the maximum.
class StepCounter {
public:
    StepCounter(const Progress& progress, int maximum) : progress_(progress), maximum_(maximum) {}
    void start() { report(1); }
    // `steps` units of work are done.
    void advance(long long steps)
    {
        done_ += steps;
        report(static_cast<int>(std::clamp<long long>(done_, 1, maximum_)));
    }
    void finish() { report(maximum_); }

private:
    void report(int value)
    {
        if (progress_)
            progress_(value, maximum_);
    }
    const Progress& progress_;
    int maximum_;
    long long done_ = 0;
};

// Rows of the normal matrix formed per progress report.
constexpr Eigen::Index BlockRows = 256;

// A pivot this small against its own diagonal element is a zero pivot that rounding
// has left a few units in the last place away from zero. A network without a fixed
// point has a singular normal matrix, yet elimination in floating point seldom meets
// an exact zero; going on would print large, meaningless coordinates as a result. The
// ratio is the squared sine of the angle between the unknown's column and those
// eliminated before it, so it does not depend on the units of the unknowns; at 1e-10
// (an angle of 1e-5) a real network is far away, and rounding of even 2400 unknowns
// stays far below.
constexpr double ZeroPivotRatio = 1e-10;

bool isZeroPivot(double pivot, double diagonal)
{
    return pivot == 0 || std::fabs(pivot) <= ZeroPivotRatio * std::fabs(diagonal);
}

// The inverse of the lower triangle of `lower` (its upper part is not read), block
// column by block column: block column j0 of the inverse is zero above row j0, so
// only the trailing triangle is solved (a third of the work of solving against the
// full identity).
Eigen::MatrixXd lowerInverse(const Eigen::MatrixXd& lower)
{
    const Eigen::Index m = lower.rows();
    Eigen::MatrixXd inverse = Eigen::MatrixXd::Zero(m, m);
    constexpr Eigen::Index Block = 128;
    for (Eigen::Index j0 = 0; j0 < m; j0 += Block) {
        const Eigen::Index w = std::min(Block, m - j0);
        auto column = inverse.block(j0, j0, m - j0, w);
        column.topRows(w).setIdentity();
        lower.block(j0, j0, m - j0, m - j0).triangularView<Eigen::Lower>().solveInPlace(column);
    }
    return inverse;
}

// Gauss-Jordan inversion in place with the pivots on the diagonal in order, no
// exchange. Used when the normal matrix is not positive definite (negative weights):
// it either meets a zero pivot or yields the inverse all the same.
void gaussJordanInverse(Eigen::MatrixXd& a)
{
    const Eigen::Index m = a.rows();
    const Eigen::VectorXd diagonal = a.diagonal();
    Eigen::VectorXd column(m);
    Eigen::RowVectorXd row(m);
    for (Eigen::Index c = 0; c < m; ++c) {
        const double pivot = a(c, c);
        if (isZeroPivot(pivot, diagonal(c)))
            throw RuntimeError::of(err::DivisionByZero);
        column = a.col(c);
        column(c) = 0;
        row = a.row(c);
        row(c) = 1;
        row /= pivot;
        a.col(c).setZero();
        a.row(c) = row;
        a.noalias() -= column * row;
    }
}

}  // namespace

int ProgressMaximum(int n, int m)
{
    return m * m + 4 * m + n + 2;
}

Result Matrix(const Eigen::VectorXd& P, const Eigen::VectorXd& L, const Eigen::MatrixXd& A,
              const Progress& progress)
{
    const Eigen::Index n = A.rows();
    const Eigen::Index m = A.cols();
    if (m > MaxUnknowns || n > MaxObservations || P.size() != n || L.size() != n)
        throw RuntimeError::of(err::Subscript);

    StepCounter counter(progress, ProgressMaximum(static_cast<int>(n), static_cast<int>(m)));
    counter.start();

    // B = P A (kept as observation x unknown) and U = A' P L: one step per unknown.
    const Eigen::MatrixXd PA = P.asDiagonal() * A;
    const Eigen::VectorXd U = PA.transpose() * L;
    counter.advance(m);

    // The normal matrix N = A' P A, lower triangle, by blocks of rows: one step per
    // pair of unknowns.
    Eigen::MatrixXd N = Eigen::MatrixXd::Zero(m, m);
    for (Eigen::Index i0 = 0; i0 < m; i0 += BlockRows) {
        const Eigen::Index w = std::min(BlockRows, m - i0);
        if (i0 > 0)
            N.block(i0, 0, w, i0).noalias() = PA.middleCols(i0, w).transpose() * A.leftCols(i0);
        N.block(i0, i0, w, w).triangularView<Eigen::Lower>() =
            PA.middleCols(i0, w).transpose() * A.middleCols(i0, w);
        counter.advance(w * m);
    }
    if (!N.allFinite() || !U.allFinite())
        throw RuntimeError::of(err::Overflow);
    counter.advance(m);  // the working inverse set up

    // Inverse of N. The pivots are those of Gaussian elimination in order; when all of
    // them are positive the Cholesky factor gives the same solution at a fraction of
    // the work, otherwise elimination in order meets the zero pivot or goes through.
    Eigen::VectorXd X;
    Eigen::VectorXd q(m);
    Eigen::LLT<Eigen::MatrixXd, Eigen::Lower> llt(N);
    if (llt.info() == Eigen::Success) {
        // The pivots of elimination in order are the squares of the factor's diagonal.
        for (Eigen::Index c = 0; c < m; ++c) {
            const double l = llt.matrixLLT()(c, c);
            if (isZeroPivot(l * l, N(c, c)))
                throw RuntimeError::of(err::DivisionByZero);
        }
        counter.advance(m);
        const Eigen::MatrixXd lowerInv = lowerInverse(llt.matrixLLT());
        q = lowerInv.colwise().squaredNorm().transpose();
        X = -llt.solve(U);
    } else {
        Eigen::MatrixXd inverse = N.selfadjointView<Eigen::Lower>();
        gaussJordanInverse(inverse);
        counter.advance(m);
        q = inverse.diagonal();
        X = -(inverse * U);
    }
    counter.advance(m);
    if (!X.allFinite() || !q.allFinite())
        throw RuntimeError::of(err::Overflow);

    // Residuals and their weighted sum of squares: one step per observation.
    Result r;
    r.V = A * X + L;
    r.pvv = (P.array() * r.V.array().square()).sum();
    counter.advance(n);
    if (!r.V.allFinite() || !std::isfinite(r.pvv))
        throw RuntimeError::of(err::Overflow);

    r.X = std::move(X);
    r.sqrtQ = q.cwiseAbs().cwiseSqrt();
    counter.advance(1);
    counter.finish();
    return r;
}

}  // namespace zv::calc::sub_Matrix
