#include "calc/sub_Matrix.h"

#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <Eigen/SparseCholesky>
#include <limits>
#include <optional>
#include <span>
#include <vector>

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

// Weighted normal equations keep about half of the digits when the normal matrix,
// scaled to a unit diagonal, has a condition number of 1/sqrt(eps); above that the
// solution is taken from the weighted design matrix itself, whose condition is the
// square root of the normal matrix's.
const double NormalEquationsCondition = 1 / std::sqrt(std::numeric_limits<double>::epsilon());

// A design matrix with columns of unit length whose smallest singular value is within
// this many units of rounding of its Frobenius norm has no unique solution.
// Householder QR of a rank-deficient one (a levelling network without a fixed point,
// of 3 to 2400 benchmarks) leaves a smallest singular value below 0.6 eps |W|; a
// determined system as ill-conditioned as the Hilbert matrix of order 10 still has
// 5e2 eps |W|.
constexpr double RankTolerance = 10;

// Negative weights (an indefinite normal matrix) have no weighted design matrix to
// factor: elimination in order then treats a pivot this small against its own diagonal
// element as the zero that rounding has left a few units in the last place away from
// zero. The ratio is the squared sine of the angle between the unknown's column and
// those eliminated before it, so it does not depend on the units of the unknowns.
constexpr double ZeroPivotRatio = 1e-10;

bool isZeroPivot(double pivot, double diagonal)
{
    return pivot == 0 || std::fabs(pivot) <= ZeroPivotRatio * std::fabs(diagonal);
}

// A fixed start for the inverse iterations below: positive, so that it is not
// orthogonal to the null vector of a network (all ones), and varied, so that it is
// not orthogonal to any other null vector but by a freak.
Eigen::VectorXd startVector(Eigen::Index m)
{
    Eigen::VectorXd x(m);
    uint32_t state = 20261217u;
    for (Eigen::Index i = 0; i < m; ++i) {
        state = state * 1664525u + 1013904223u;
        x(i) = 0.5 + (state >> 8) / double(1u << 24);
    }
    return x.normalized();
}

// The smallest eigenvalue of a symmetric positive definite matrix M by inverse
// iteration; `solve(x)` replaces x with M^-1 x. The estimate never falls below the true
// value and reaches it to a few digits in these steps, however small it is, since each
// step multiplies the share of its eigenvector by the ratio of the two smallest
// eigenvalues. 0 when a solve overflows (an exactly singular factor of M).
template <class Solve>
double smallestEigenvalue(Eigen::Index m, const Solve& solve)
{
    constexpr int Iterations = 4;
    Eigen::VectorXd x = startVector(m);
    double estimate = 0;
    for (int step = 0; step < Iterations; ++step) {
        solve(x);
        const double norm = x.norm();
        if (!std::isfinite(norm) || norm == 0)
            return 0;
        estimate = 1 / norm;
        x /= norm;
    }
    return estimate;
}

// Whether the normal equations solve this system well: the condition number of the
// normal matrix scaled to a unit diagonal, its largest eigenvalue bounded by the
// largest absolute row sum and its smallest found with the Cholesky factor.
bool normalEquationsSuffice(const Eigen::MatrixXd& N, const Eigen::MatrixXd& factor)
{
    const Eigen::Index m = N.rows();
    const Eigen::VectorXd scale = N.diagonal().cwiseSqrt().cwiseInverse();
    if (!scale.allFinite())
        return false;
    Eigen::VectorXd rowSums = Eigen::VectorXd::Zero(m);
    for (Eigen::Index k = 0; k < m; ++k) {
        // Column k of the lower triangle stands for row k right of the diagonal too.
        const Eigen::VectorXd column = N.col(k).tail(m - k).cwiseAbs().cwiseProduct(scale.tail(m - k)) * scale(k);
        rowSums.tail(m - k) += column;
        rowSums(k) += column.sum() - column(0);
    }
    // The scaled matrix S N S has the inverse S^-1 L^-T L^-1 S^-1.
    const auto lower = factor.triangularView<Eigen::Lower>();
    const double smallest = smallestEigenvalue(m, [&](Eigen::VectorXd& x) {
        x = x.cwiseQuotient(scale);
        lower.solveInPlace(x);
        lower.transpose().solveInPlace(x);
        x = x.cwiseQuotient(scale);
    });
    return smallest > 0 && rowSums.maxCoeff() <= NormalEquationsCondition * smallest;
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
            throw text::RuntimeError::of(text::err::DivisionByZero);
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


// ---- Sparse normal equations -----------------------------------------------------------
//
// A network's design matrix has a handful of non-zeros a row (the unknowns of the two
// points and the orientation of a direction), and so has its normal matrix: a sparse
// Cholesky factor of it takes a small part of the time and memory of the dense one.

// A design matrix with at most this share of non-zeros is solved sparse.
constexpr double SparseShare = 0.125;

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;


}  // namespace

// The minimum-degree order Eigen's AMD ordering finds, without its step that makes the
// pattern symmetric: the factor hands it the whole symmetric matrix (both triangles, each
// column's rows in order), whose pattern that step only copies. A matrix whose columns are
// not in order takes that step.
struct SymmetricAMD {
    using PermutationType = Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int>;
    template <typename MatrixType>
    void operator()(const MatrixType& symmetric, PermutationType& inverse) const
    {
        SparseMatrix pattern = symmetric;
        const int* start = pattern.outerIndexPtr();
        const int* row = pattern.innerIndexPtr();
        for (Eigen::Index j = 0; j < pattern.outerSize(); ++j)
            if (!std::is_sorted(row + start[j], row + start[j + 1])) {
                Eigen::AMDOrdering<int>()(symmetric, inverse);
                return;
            }
        Eigen::internal::minimum_degree_ordering(pattern, inverse);
    }
};

using SparseLDLT = Eigen::SimplicialLDLT<SparseMatrix, Eigen::Lower, SymmetricAMD>;

// A sparse LDL' whose numeric factorisation can be handed its matrix already permuted.
class PermutedLDLT : public SparseLDLT {
public:
    void factorizePermuted(const SparseMatrix& permuted) { this->template factorize_preordered<true>(permuted); }
};

// The normal matrix N = A' P A of a design matrix's pattern, formed from the observations'
// rows straight into its lower triangle and into the permuted matrix the factor takes, with
// the sums of the general sparse product to the bit: each entry N(i, j) is the sum over the
// observations k in order of A(k, i) (P(k) A(k, j)), the first term standing alone (a
// sum begun from -0, which adds nothing to any term). Its pattern is fixed by A's, so the
// next solution of the same network only fills the values in again.
struct NormalAssembly {
    std::vector<int> outer, inner;   // the design matrix's pattern the assembly is for
    SparseMatrix lower;              // N's lower triangle, every entry the observations reach
    // Each term: its entry of `lower` and the places in A's values of A(k, i) and A(k, j).
    struct Term {
        int entry, ofRow, ofColumn;
    };
    std::vector<Term> terms;
    std::vector<double> weighted;    // P(k) A(k, j) for each value of A
    std::vector<double> upper;       // N(j, i) for each entry (i, j) of `lower`, summed the same way
    SparseMatrix permuted;           // the upper triangle of N permuted as the factor's order asks
    std::vector<int> permutedAt;     // where each entry of `lower` lies in `permuted`
    bool factored = false;           // the factor holds the order and analysis of `lower`

    bool isFor(const SparseMatrix& A) const
    {
        return lower.rows() == A.cols() && std::ranges::equal(std::span(A.outerIndexPtr(), size_t(A.outerSize() + 1)), outer) &&
               std::ranges::equal(std::span(A.innerIndexPtr(), size_t(A.nonZeros())), inner);
    }

    void plan(const SparseMatrix& A)
    {
        const int n = int(A.rows()), m = int(A.cols()), nonZeros = int(A.nonZeros());
        const int* start = A.outerIndexPtr();
        const int* row = A.innerIndexPtr();
        outer.assign(start, start + m + 1);
        inner.assign(row, row + nonZeros);
        // The rows of A: the unknowns of each observation in order, with their places in A.
        std::vector<int> rowStart(size_t(n) + 1, 0);
        std::vector<int> rowUnknown(static_cast<size_t>(nonZeros)), rowPlace(static_cast<size_t>(nonZeros));
        for (int t = 0; t < nonZeros; ++t)
            ++rowStart[size_t(row[t]) + 1];
        for (int k = 0; k < n; ++k)
            rowStart[size_t(k) + 1] += rowStart[size_t(k)];
        std::vector<int> next(rowStart.begin(), rowStart.end() - 1);
        for (int j = 0; j < m; ++j)
            for (int t = start[j]; t < start[j + 1]; ++t) {
                const int at = next[size_t(row[t])]++;
                rowUnknown[size_t(at)] = j;
                rowPlace[size_t(at)] = t;
            }
        // Column j of the lower triangle: the unknowns i >= j of the observations of unknown j,
        // its terms in the order of the observations.
        size_t count = 0;   // each observation of r unknowns makes r (r + 1) / 2 terms
        for (int k = 0; k < n; ++k) {
            const auto r = size_t(rowStart[size_t(k) + 1] - rowStart[size_t(k)]);
            count += r * (r + 1) / 2;
        }
        terms.resize(count);
        std::vector<int> lowerStart(size_t(m) + 1, 0), lowerRow(count), seen(size_t(m), -1);
        std::vector<int> where(static_cast<size_t>(m));
        size_t made = 0;
        int entries = 0;
        for (int j = 0; j < m; ++j) {
            const size_t first = made;
            int* rows = lowerRow.data() + entries;
            int found = 0;
            for (int t = start[j]; t < start[j + 1]; ++t) {
                const int k = row[t];
                for (int q = rowStart[size_t(k)]; q < rowStart[size_t(k) + 1]; ++q) {
                    const int i = rowUnknown[size_t(q)];
                    if (i < j)
                        continue;
                    if (seen[size_t(i)] != j) {
                        seen[size_t(i)] = j;
                        // Kept in order as found: a column has a few dozen rows at most.
                        int r = found++;
                        for (; r > 0 && rows[r - 1] > i; --r)
                            rows[r] = rows[r - 1];
                        rows[r] = i;
                    }
                    terms[made++] = {i, rowPlace[size_t(q)], t};
                }
            }
            for (int r = 0; r < found; ++r)
                where[size_t(rows[r])] = entries + r;
            for (size_t e = first; e < made; ++e)
                terms[e].entry = where[size_t(terms[e].entry)];
            entries += found;
            lowerStart[size_t(j) + 1] = entries;
        }
        lower.resize(m, m);
        lower.resizeNonZeros(entries);
        std::copy(lowerStart.begin(), lowerStart.end(), lower.outerIndexPtr());
        std::copy_n(lowerRow.begin(), entries, lower.innerIndexPtr());
        weighted.resize(size_t(nonZeros));
        upper.resize(size_t(entries));
        factored = false;
    }

    // The values of N from A's values and the weights: false when an entry of the lower
    // triangle sums to zero exactly (the general product would drop it, so the pattern
    // would not be this one).
    bool fill(const SparseMatrix& A, const Eigen::VectorXd& P)
    {
        const double* a = A.valuePtr();
        const int* row = A.innerIndexPtr();
        for (size_t t = 0; t < weighted.size(); ++t)
            weighted[t] = P(row[t]) * a[t];
        double* value = lower.valuePtr();
        std::fill_n(value, lower.nonZeros(), -0.0);
        std::fill(upper.begin(), upper.end(), -0.0);
        for (const Term& t : terms) {
            value[t.entry] += a[t.ofRow] * weighted[size_t(t.ofColumn)];
            upper[size_t(t.entry)] += a[t.ofColumn] * weighted[size_t(t.ofRow)];
        }
        return std::none_of(value, value + lower.nonZeros(), [](double v) { return v == 0; });
    }

    // U = (P A)' L, each element summed over the observations in order from 0.
    Eigen::VectorXd rightHandSide(const Eigen::VectorXd& L) const
    {
        const Eigen::Index m = lower.cols();
        Eigen::VectorXd U(m);
        const int* row = inner.data();
        for (Eigen::Index j = 0; j < m; ++j) {
            double sum = 0;
            for (int t = outer[size_t(j)]; t < outer[size_t(j) + 1]; ++t)
                sum += weighted[size_t(t)] * L(row[t]);
            U(j) = 0.0 + sum;
        }
        return U;
    }

    bool allFinite() const
    {
        return Eigen::Map<const Eigen::VectorXd>(lower.valuePtr(), lower.nonZeros()).allFinite() &&
               Eigen::Map<const Eigen::VectorXd>(upper.data(), Eigen::Index(upper.size())).allFinite();
    }

    // The factor of the values filled in: ordered and analysed at the first, refilled after.
    void factor(PermutedLDLT& ldlt)
    {
        if (!factored) {
            ldlt.compute(lower);
            // Where the factor's permutation puts each entry: the same permutation of the
            // entries' own numbers.
            SparseMatrix numbers = lower;
            for (Eigen::Index s = 0; s < numbers.nonZeros(); ++s)
                numbers.valuePtr()[s] = double(s);
            permuted.resize(lower.rows(), lower.cols());
            permuted.selfadjointView<Eigen::Upper>() = numbers.selfadjointView<Eigen::Lower>().twistedBy(ldlt.permutationP());
            permutedAt.resize(size_t(lower.nonZeros()));
            for (Eigen::Index t = 0; t < permuted.nonZeros(); ++t)
                permutedAt[size_t(permuted.valuePtr()[t])] = int(t);
            factored = true;
            return;
        }
        const double* value = lower.valuePtr();
        double* to = permuted.valuePtr();
        for (size_t s = 0; s < permutedAt.size(); ++s)
            to[permutedAt[s]] = value[s];
        ldlt.factorizePermuted(permuted);
    }
};

// The factor of the last normal matrix and its pattern. The numeric factorisation with a
// kept order is the one a fresh factor makes after finding the same order, so the figures
// do not depend on whether the order was kept.
class Ordering {
public:
    SparseLDLT& factor(const SparseMatrix& N)
    {
        assembly_.factored = false;
        const auto outer = std::span(N.outerIndexPtr(), size_t(N.outerSize() + 1));
        const auto inner = std::span(N.innerIndexPtr(), size_t(N.nonZeros()));
        if (ordered_ && N.rows() == rows_ && std::ranges::equal(outer, outer_) && std::ranges::equal(inner, inner_)) {
            ldlt_.factorize(N);
            return ldlt_;
        }
        ldlt_.compute(N);
        rows_ = N.rows();
        outer_.assign(outer.begin(), outer.end());
        inner_.assign(inner.begin(), inner.end());
        ordered_ = true;
        return ldlt_;
    }

    // The normal matrix of A's pattern, planned at the first solve of that pattern.
    NormalAssembly& assembly(const SparseMatrix& A)
    {
        if (!assembly_.isFor(A))
            assembly_.plan(A);
        return assembly_;
    }
    SparseLDLT& factor(NormalAssembly& assembly)
    {
        if (!assembly.factored)
            ordered_ = false;
        assembly.factor(ldlt_);
        return ldlt_;
    }

private:
    PermutedLDLT ldlt_;
    Eigen::Index rows_ = 0;
    std::vector<int> outer_, inner_;
    bool ordered_ = false;
    NormalAssembly assembly_;
};

std::shared_ptr<Ordering> newOrdering() { return std::make_shared<Ordering>(); }

namespace {

// The non-zeros of A as a sparse matrix; nothing when they are too many for the sparse
// solve to pay (a dense system of the calculator).
std::optional<SparseMatrix> sparseDesign(const Eigen::MatrixXd& A)
{
    const Eigen::Index n = A.rows(), m = A.cols();
    const auto most = static_cast<Eigen::Index>(SparseShare * double(n) * double(m));
    std::vector<Eigen::Index> counts(static_cast<size_t>(m));
    Eigen::Index total = 0;
    for (Eigen::Index k = 0; k < m; ++k) {
        const double* column = A.col(k).data();
        Eigen::Index c = 0;
        for (Eigen::Index j = 0; j < n; ++j)
            c += column[j] != 0;
        counts[size_t(k)] = c;
        total += c;
        if (total > most)
            return std::nullopt;
    }
    SparseMatrix S(n, m);
    S.reserve(Eigen::Map<const Eigen::Matrix<Eigen::Index, Eigen::Dynamic, 1>>(counts.data(), m));
    for (Eigen::Index k = 0; k < m; ++k) {
        const double* column = A.col(k).data();
        for (Eigen::Index j = 0; j < n; ++j)
            if (column[j] != 0)
                S.insert(j, k) = column[j];
    }
    S.makeCompressed();
    return S;
}

// The diagonal of the inverse of the factored matrix N, from its factor alone: with
// P N P' = L D L', the inverse Z = (P N P')^-1 satisfies Z = D^-1 L^-1 + (I - L') Z, whose
// entries on the pattern of L follow column by column from the last (the Takahashi
// equations): for the rows J of column i, Z(j, i) = -sum over k in J of Z(j, k) L(k, i)
// and Z(i, i) = 1 / D(i) - sum over k in J of L(k, i) Z(k, i). Every Z(j, k) with j, k in
// J lies on the pattern of L, so no entry off it is ever needed.
Eigen::VectorXd inverseDiagonal(const SparseLDLT& ldlt)
{
    const SparseMatrix& L = ldlt.matrixL().nestedExpression();
    const Eigen::VectorXd& D = ldlt.vectorD();
    const Eigen::Index m = L.cols();
    const int* start = L.outerIndexPtr();
    const int* row = L.innerIndexPtr();
    const double* value = L.valuePtr();
    std::vector<double> z(static_cast<size_t>(start[m]));   // Z(row, column) on the pattern
    Eigen::VectorXd zd(m);                                   // Z(i, i)
    std::vector<double> sum;
    for (Eigen::Index i = m - 1; i >= 0; --i) {
        const int b = start[i], e = start[i + 1];
        sum.assign(size_t(e - b), 0.0);
        // Pairs (j, k) of rows of column i: the diagonal Z(j, j) and, for k > j, Z(k, j),
        // found by walking column j alongside the rows of column i after j. Two rows j0 < j1
        // are taken at once, so that their two sums run side by side; every sum still takes
        // its terms in the order of the rows (a row's own sum: the rows before it, its
        // diagonal, the rows after it).
        double* out = sum.data();   // the sum of row b + r at out[r]
        int a = b;
        for (; a + 1 < e; a += 2) {
            const int j0 = row[a], j1 = row[a + 1];
            const double l0 = value[a], l1 = value[a + 1];
            const int r = a - b;
            // Z(k, j) is on the pattern (the rows of a column are a clique of L's graph),
            // so each walk stops at its row.
            int q0 = start[j0];
            while (row[q0] < j1)
                ++q0;
            double s0 = out[r] + zd(j0) * l0;
            const double z10 = z[size_t(q0)];
            s0 += z10 * l1;
            out[r + 1] += z10 * l0;
            double s1 = out[r + 1] + zd(j1) * l1;
            int q1 = start[j1];
            for (int c = a + 2; c < e; ++c) {
                const int k = row[c];
                while (row[q0] < k)
                    ++q0;
                while (row[q1] < k)
                    ++q1;
                const double z0 = z[size_t(q0)], z1 = z[size_t(q1)];
                s0 += z0 * value[c];
                s1 += z1 * value[c];
                out[c - b] = (out[c - b] + z0 * l0) + z1 * l1;
            }
            out[r] = s0;
            out[r + 1] = s1;
        }
        if (a < e)
            out[a - b] += zd(row[a]) * value[a];
        double diagonal = 1 / D(i);
        for (int a = b; a < e; ++a) {
            z[size_t(a)] = -sum[size_t(a - b)];
            diagonal -= value[a] * z[size_t(a)];
        }
        zd(i) = diagonal;
    }
    // Z(p(i), p(i)) is the i-th diagonal element of N's inverse.
    const auto& p = ldlt.permutationP().indices();
    Eigen::VectorXd q(m);
    for (Eigen::Index i = 0; i < m; ++i)
        q(i) = zd(p(i));
    return q;
}

// Solves a system of non-negative weights and a sparse design matrix by sparse normal
// equations, taking the decisions the dense solve takes: nothing when its normal matrix
// is not positive definite or too ill-conditioned for normal equations (the dense solve
// then finds the fault or the better method), having reported no progress.
// The result of a solve from its unknowns X and the diagonal q of the inverse normal
// matrix: the residuals and their weighted sum of squares (one step per observation), the
// square roots of q; a value that is not finite is an overflow.
template <typename Design>
Result finished(const Design& A, Eigen::VectorXd X, const Eigen::VectorXd& q, const Eigen::VectorXd& P,
                const Eigen::VectorXd& L, StepCounter& counter)
{
    if (!X.allFinite() || !q.allFinite())
        throw text::RuntimeError::of(text::err::Overflow);
    Result r;
    r.V = A * X + L;
    r.pvv = (P.array() * r.V.array().square()).sum();
    counter.advance(L.size());
    if (!r.V.allFinite() || !std::isfinite(r.pvv))
        throw text::RuntimeError::of(text::err::Overflow);
    r.X = std::move(X);
    r.sqrtQ = q.cwiseAbs().cwiseSqrt();
    counter.advance(1);
    counter.finish();
    return r;
}

// The condition of N scaled to a unit diagonal, as the dense solve judges it: the largest
// eigenvalue bounded by the largest absolute row sum, the smallest found by inverse
// iteration with the factor. `rowSums` adds |N(i, k)| S(i) S(k) to row i column by column.
template <typename RowSums>
bool wellConditioned(const SparseLDLT& ldlt, const Eigen::VectorXd& scale, const RowSums& rowSums)
{
    const Eigen::Index m = scale.size();
    Eigen::VectorXd sums = Eigen::VectorXd::Zero(m);
    rowSums(sums);
    const double smallest = smallestEigenvalue(m, [&](Eigen::VectorXd& x) {
        x = ldlt.solve(x.cwiseQuotient(scale)).eval().cwiseQuotient(scale);
    });
    return smallest > 0 && sums.maxCoeff() <= NormalEquationsCondition * smallest;
}

std::optional<Result> sparseSolve(const Eigen::VectorXd& P, const Eigen::VectorXd& L, const SparseMatrix& design,
                                  StepCounter& counter, const Repeat& repeat = {})
{
    const Eigen::Index m = design.cols();
    Ordering once;
    Ordering& ordering = repeat.ordering ? *repeat.ordering : once;
    NormalAssembly& assembly = ordering.assembly(design);
    Eigen::VectorXd U;
    SparseLDLT* factored = nullptr;
    Eigen::VectorXd scale;
    bool conditioned = false;
    if (assembly.fill(design, P)) {
        U = assembly.rightHandSide(L);
        if (!assembly.allFinite() || !U.allFinite())
            return std::nullopt;   // the dense solve raises the overflow
        SparseLDLT& ldlt = ordering.factor(assembly);
        if (ldlt.info() != Eigen::Success || !(ldlt.vectorD().array() > 0).all())
            return std::nullopt;
        const SparseMatrix& N = assembly.lower;
        scale = N.diagonal().cwiseSqrt().cwiseInverse();
        if (!scale.allFinite())
            return std::nullopt;
        // Row i of the whole matrix takes its entries in the order of the columns: those left
        // of the diagonal from the lower triangle's earlier columns, then the diagonal, then
        // those right of it, N(i, k) = the upper sum of entry (k, i).
        conditioned = wellConditioned(ldlt, scale, [&](Eigen::VectorXd& sums) {
            const int* start = N.outerIndexPtr();
            const int* row = N.innerIndexPtr();
            const double* value = N.valuePtr();
            for (Eigen::Index j = 0; j < m; ++j)
                for (int s = start[j]; s < start[j + 1]; ++s) {
                    const int i = row[s];
                    if (i == j) {
                        sums(j) += std::fabs(value[s]) * scale(j) * scale(j);
                        continue;
                    }
                    sums(i) += std::fabs(value[s]) * scale(i) * scale(j);
                    sums(j) += std::fabs(assembly.upper[size_t(s)]) * scale(j) * scale(i);
                }
        });
        factored = &ldlt;
    } else {
        // An entry that cancels to zero: the general product, its zeros dropped in place.
        const SparseMatrix PA = P.asDiagonal() * design;
        U = PA.transpose() * L;
        SparseMatrix N = design.transpose() * PA;
        N.prune(0.0, 0.0);
        if (!Eigen::Map<const Eigen::VectorXd>(N.valuePtr(), N.nonZeros()).allFinite() || !U.allFinite())
            return std::nullopt;   // the dense solve raises the overflow
        SparseLDLT& ldlt = ordering.factor(N);
        if (ldlt.info() != Eigen::Success || !(ldlt.vectorD().array() > 0).all())
            return std::nullopt;
        scale = N.diagonal().cwiseSqrt().cwiseInverse();
        if (!scale.allFinite())
            return std::nullopt;
        conditioned = wellConditioned(ldlt, scale, [&](Eigen::VectorXd& sums) {
            for (Eigen::Index k = 0; k < m; ++k)
                for (SparseMatrix::InnerIterator it(N, k); it; ++it)
                    sums(it.row()) += std::fabs(it.value()) * scale(it.row()) * scale(k);
        });
        factored = &ldlt;
    }
    if (!conditioned)
        return std::nullopt;
    const SparseLDLT& ldlt = *factored;

    counter.advance(m);           // B = P A and U
    counter.advance(m * m);       // the normal matrix
    counter.advance(m);           // the factor
    Eigen::VectorXd X = -ldlt.solve(U);
    const Eigen::VectorXd q = !repeat.wanted || repeat.wanted(X) ? inverseDiagonal(ldlt) : Eigen::VectorXd();
    counter.advance(m);
    counter.advance(m);
    return finished(design, std::move(X), q, P, L, counter);
}

void checkSizes(Eigen::Index n, Eigen::Index m, const Eigen::VectorXd& P, const Eigen::VectorXd& L)
{
    if (m > MaxUnknowns)
        throw text::limitReached("網の未知数は " + std::to_string(MaxUnknowns) + " 個まで",
                                 "この網に " + std::to_string(m) + " 個あります");
    if (n > MaxObservations)
        throw text::limitReached("観測方程式は " + std::to_string(MaxObservations) + " 個まで",
                                 "この網に " + std::to_string(n) + " 個あります");
    if (P.size() != n || L.size() != n)
        throw text::RuntimeError::of(text::err::Subscript);
}

Result denseSolve(const Eigen::VectorXd& P, const Eigen::VectorXd& L, const Eigen::MatrixXd& A, StepCounter& counter);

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
    checkSizes(n, m, P, L);
    StepCounter counter(progress, ProgressMaximum(static_cast<int>(n), static_cast<int>(m)));
    counter.start();
    if ((P.array() >= 0).all() && n > 0 && m > 0)
        if (const std::optional<SparseMatrix> design = sparseDesign(A))
            if (std::optional<Result> sparse = sparseSolve(P, L, *design, counter))
                return std::move(*sparse);
    return denseSolve(P, L, A, counter);
}

Result Matrix(const Eigen::VectorXd& P, const Eigen::VectorXd& L, const SparseDesign& A, const Progress& progress,
              const Repeat& repeat)
{
    const Eigen::Index n = A.rows();
    const Eigen::Index m = A.cols();
    checkSizes(n, m, P, L);
    StepCounter counter(progress, ProgressMaximum(static_cast<int>(n), static_cast<int>(m)));
    counter.start();
    if ((P.array() >= 0).all() && n > 0 && m > 0) {
        // The dense call's choice: its non-zeros (a stored zero is none) at most the share.
        const auto stored = [](const SparseMatrix& S) { return Eigen::Map<const Eigen::VectorXd>(S.valuePtr(), S.nonZeros()); };
        const SparseMatrix* design = &A;
        SparseMatrix pruned;
        if (!A.isCompressed() || (stored(A).array() == 0).any()) {
            pruned = A.pruned(0.0, 0.0);
            pruned.makeCompressed();
            design = &pruned;
        }
        if (design->nonZeros() <= static_cast<Eigen::Index>(SparseShare * double(n) * double(m)))
            if (std::optional<Result> sparse = sparseSolve(P, L, *design, counter, repeat))
                return std::move(*sparse);
    }
    return denseSolve(P, L, Eigen::MatrixXd(A), counter);
}

namespace {

Result denseSolve(const Eigen::VectorXd& P, const Eigen::VectorXd& L, const Eigen::MatrixXd& A, StepCounter& counter)
{
    const Eigen::Index n = A.rows();
    const Eigen::Index m = A.cols();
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
        throw text::RuntimeError::of(text::err::Overflow);
    counter.advance(m);  // the working inverse set up

    // The solution and the diagonal of the inverse of N.
    Eigen::VectorXd X;
    Eigen::VectorXd q(m);
    const bool positiveWeights = (P.array() >= 0).all();
    Eigen::LLT<Eigen::MatrixXd, Eigen::Lower> llt(N);
    if (llt.info() == Eigen::Success && (!positiveWeights || normalEquationsSuffice(N, llt.matrixLLT()))) {
        // Well conditioned: Cholesky of the normal equations.
        if (!positiveWeights) {
            // The pivots of elimination in order are the squares of the factor's diagonal.
            for (Eigen::Index c = 0; c < m; ++c) {
                const double l = llt.matrixLLT()(c, c);
                if (isZeroPivot(l * l, N(c, c)))
                    throw text::RuntimeError::of(text::err::DivisionByZero);
            }
        }
        counter.advance(m);
        const Eigen::MatrixXd lowerInv = lowerInverse(llt.matrixLLT());
        q = lowerInv.colwise().squaredNorm().transpose();
        X = -llt.solve(U);
    } else if (positiveWeights) {
        // Singular or ill-conditioned: QR of the weighted design matrix W = sqrt(P) A,
        // its columns scaled to unit length so that the units of the unknowns do not
        // count. W is rank-deficient exactly when N is singular, and its singular
        // values are the square roots of N's eigenvalues, so rounding noise no longer
        // hides them.
        if (n < m)
            throw text::RuntimeError::of(text::err::DivisionByZero);
        const Eigen::VectorXd root = P.cwiseSqrt();
        Eigen::MatrixXd W = root.asDiagonal() * A;
        const Eigen::VectorXd lengths = W.colwise().norm().transpose();
        if (!lengths.allFinite())
            throw text::RuntimeError::of(text::err::Overflow);
        if ((lengths.array() == 0).any())
            throw text::RuntimeError::of(text::err::DivisionByZero);
        const Eigen::VectorXd columnScale = lengths.cwiseInverse();
        W = W * columnScale.asDiagonal();
        const Eigen::HouseholderQR<Eigen::MatrixXd> qr(std::move(W));
        const auto R = qr.matrixQR().topRows(m);
        // The smallest singular value of W is that of R: the square root of the smallest
        // eigenvalue of R'R. The scaled W has the Frobenius norm sqrt(m).
        const auto upper = R.triangularView<Eigen::Upper>();
        const double smallest = std::sqrt(smallestEigenvalue(m, [&](Eigen::VectorXd& x) {
            upper.transpose().solveInPlace(x);
            upper.solveInPlace(x);
        }));
        if (!(smallest > RankTolerance * std::numeric_limits<double>::epsilon() * std::sqrt(double(m))))
            throw text::RuntimeError::of(text::err::DivisionByZero);
        counter.advance(m);
        // N^-1 = S R^-1 R^-T S with S the column scale: q(k) is S(k)^2 times the squared
        // norm of row k of R^-1, which is column k of the inverse of the lower triangle R'.
        const Eigen::MatrixXd lower = R.transpose();
        q = lowerInverse(lower).colwise().squaredNorm().transpose().cwiseProduct(columnScale.cwiseAbs2());
        X = qr.solve((-(root.asDiagonal() * L)).eval()).cwiseProduct(columnScale);
    } else {
        // Negative weights and not positive definite: elimination in order meets the
        // zero pivot or goes through.
        Eigen::MatrixXd inverse = N.selfadjointView<Eigen::Lower>();
        gaussJordanInverse(inverse);
        counter.advance(m);
        q = inverse.diagonal();
        X = -(inverse * U);
    }
    counter.advance(m);
    return finished(A, std::move(X), q, P, L, counter);
}

}  // namespace

}  // namespace zv::calc::sub_Matrix
