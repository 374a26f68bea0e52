#pragma once
// Weighted least squares: the solver of the network adjustments and of the calculator
// for systems of linear equations (a square system is solved the same way, its
// residuals being zero). Units are the caller's: X in the units of L divided by those
// of A, pvv in the weights' units times L's squared.
//
// Accuracy: a well-conditioned system to rounding (the sparse and dense factors agree to
// rounding); an ill-conditioned but determined one to what Householder QR of the weighted
// design matrix gives, that is about its condition number times the unit of rounding
// (the Hilbert system of order 10 solved); see the method below.
//
// Validity: up to 2400 unknowns and 3000 observations, at least as many observations as
// unknowns; a system without a unique solution (a network without a fixed point) is
// refused, never answered; weights may be negative (the solve then has no QR fallback).
#include <Eigen/Dense>
#include <functional>
#include <memory>

namespace Eigen {
template <typename Scalar, int Options, typename StorageIndex>
class SparseMatrix;
}

namespace zv::calc::sub_Matrix {

inline constexpr int MaxUnknowns = 2400;
inline constexpr int MaxObservations = 3000;

struct Result {
    Eigen::VectorXd X;      // the unknowns, 1 ... m
    Eigen::VectorXd V;      // the residual of each observation, V = A X + L
    Eigen::VectorXd sqrtQ;  // sqrt|q(k)|, q(k) the k-th diagonal element of the inverse of
                            // the normal matrix: the standard deviation of unknown k is
                            // m0 * sqrtQ(k), with m0 = sqrt(pvv / (n - m)) when n > m
    double pvv = 0;         // sum of P(j) V(j)^2
};

// Progress of a long solve: `value` runs from 1 to `maximum` = m^2 + 4m + n + 2 (one
// step per unknown in each stage, per pair of unknowns for the normal matrix, per
// observation for the residuals); the last call has value == maximum. It is called
// at least between the stages, where a window may repaint.
using Progress = std::function<void(int value, int maximum)>;

// The progress maximum of a solve with n observations and m unknowns.
int ProgressMaximum(int n, int m);

// Solves V = A X + L for X, minimising sum P(j) V(j)^2. A is n x m (observation,
// unknown); P and L have n elements.
//
// A well-conditioned system is solved by its normal equations N X = -A' P L, with
// N = A' P A, through the Cholesky factor of N. A design matrix of at most one non-zero in
// eight (a network's: a few unknowns an observation) with non-negative weights forms N
// sparse and factors it by a sparse LDL' (Eigen's SimplicialLDLT), the diagonal of the
// inverse taken from the factor alone; its unknowns agree with the dense factor's to
// rounding, and any system the sparse factor does not solve well goes the dense way. When N, scaled to a unit diagonal, has
// a condition number above 1/sqrt(eps), or is not numerically positive definite, the
// system is solved by Householder QR of the weighted design matrix sqrt(P) A (its
// columns scaled to unit length), whose condition is the square root of N's:
// ill-conditioned but determined systems (the Hilbert matrix up to order 10) are
// solved to the accuracy that QR gives. A system without a unique solution - the
// scaled design matrix's smallest singular value within ten units of rounding of its
// norm, such as a network without a fixed point, or fewer observations than
// unknowns - raises the division-by-zero fault. With a
// negative weight there is no design matrix to factor: an N that Cholesky refuses is
// inverted by Gauss-Jordan elimination with the pivots on the diagonal in order, and a
// pivot of at most 1e-10 of its diagonal element raises the division-by-zero fault.
// More than 2400 unknowns or 3000 observations, or P and L not matching A, raise the
// subscript-out-of-range fault before any work; an overflow raises the overflow fault.
Result Matrix(const Eigen::VectorXd& P, const Eigen::VectorXd& L, const Eigen::MatrixXd& A,
              const Progress& progress = {});

// The same solve of a design matrix held sparse (column-major, int indices), as a network
// forms it: the same decisions, steps and figures as the dense call with the same
// matrix, without the dense matrix, which only a system that goes the dense way makes.
using SparseDesign = Eigen::SparseMatrix<double, 0, int>;
using DeviationsWanted = std::function<bool(const Eigen::VectorXd& X)>;
// The fill-reducing order of a network's normal matrix, found by one solve for the next.
class Ordering;
std::shared_ptr<Ordering> newOrdering();
// What a run that solves one network again about moved coordinates gives each solve.
struct Repeat {
    // Asked once the unknowns X are found whether their standard deviations are wanted:
    // such a run takes them of its last solution alone. When it says no, sqrtQ is left
    // empty (a system that goes the dense way has them all the same). Unset: wanted.
    DeviationsWanted wanted;
    // Kept from solve to solve: a normal matrix of the pattern ordered before is not
    // ordered again, and a design matrix of the pattern seen before has its normal matrix
    // summed into the places found then (the figures are those of a fresh solve). Unset:
    // planned and ordered each time.
    std::shared_ptr<Ordering> ordering;
};
Result Matrix(const Eigen::VectorXd& P, const Eigen::VectorXd& L, const SparseDesign& A,
              const Progress& progress = {}, const Repeat& repeat = {});

}  // namespace zv::calc::sub_Matrix
