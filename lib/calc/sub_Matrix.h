#pragma once
// Weighted least squares by normal equations: the solver of the network adjustments
// and of the calculator for systems of linear equations (a square system is solved
// the same way, its residuals being zero).
#include <functional>

#include <Eigen/Dense>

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
// unknown); P and L have n elements. The pivots of the normal matrix are taken in
// order on the diagonal, without exchange: a pivot of exactly zero (a singular
// matrix, such as a network without a fixed point) raises the division-by-zero fault;
// a nearly singular matrix gives large values without an error. More than 2400
// unknowns or 3000 observations, or P and L not matching A, raise the
// subscript-out-of-range fault before any work; an overflow raises the overflow fault.
Result Matrix(const Eigen::VectorXd& P, const Eigen::VectorXd& L, const Eigen::MatrixXd& A,
              const Progress& progress = {});

}  // namespace zv::calc::sub_Matrix
