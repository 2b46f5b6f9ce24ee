#include "simulation/eigensolver.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <Eigen/Eigenvalues>

namespace Module1 {

namespace {

using Eigen::Index;
using std::size_t;

constexpr double kEps = std::numeric_limits<double>::epsilon();

// T - lambda I = P L U for a tridiagonal T (diagonal d, off-diagonal e, m
// rows) with row interchanges: U has two superdiagonals.
struct TridiagonalLU {
    std::vector<double> u0, u1, u2, l;
    std::vector<bool> swapped;
};

void factor(const double *d, const double *e, Index m, double lambda, double tiny, TridiagonalLU &f)
{
    const auto n = static_cast<size_t>(m);
    f.u0.assign(n, 0);
    f.u1.assign(n, 0);
    f.u2.assign(n, 0);
    f.l.assign(n, 0);
    f.swapped.assign(n, false);
    double a = d[0] - lambda;     // the pivot row: its diagonal
    double b = m > 1 ? e[0] : 0;  // and its superdiagonal
    for (size_t i = 0; i + 1 < n; ++i) {
        const double c = e[i];
        const double next = d[i + 1] - lambda;
        const double beyond = i + 2 < n ? e[i + 1] : 0;
        if (std::fabs(a) >= std::fabs(c)) {
            if (a == 0)
                a = tiny;
            f.l[i] = c / a;
            f.u0[i] = a;
            f.u1[i] = b;
            a = next - f.l[i] * b;
            b = beyond;
        } else {
            f.l[i] = a / c;
            f.swapped[i] = true;
            f.u0[i] = c;
            f.u1[i] = next;
            f.u2[i] = beyond;
            a = b - f.l[i] * next;
            b = -f.l[i] * beyond;
        }
    }
    f.u0[n - 1] = a;
}

// x = (T - lambda I)^-1 x, a pivot smaller than tiny taken as tiny.
void solve(const TridiagonalLU &f, double tiny, Eigen::Ref<Eigen::VectorXd> x)
{
    const auto n = static_cast<size_t>(x.size());
    for (size_t i = 0; i + 1 < n; ++i) {
        const auto k = static_cast<Index>(i);
        if (f.swapped[i])
            std::swap(x(k), x(k + 1));
        x(k + 1) -= f.l[i] * x(k);
    }
    for (size_t i = n; i-- > 0;) {
        const auto k = static_cast<Index>(i);
        double s = x(k);
        if (i + 1 < n)
            s -= f.u1[i] * x(k + 1);
        if (i + 2 < n)
            s -= f.u2[i] * x(k + 2);
        double pivot = f.u0[i];
        if (std::fabs(pivot) < tiny)
            pivot = pivot < 0 ? -tiny : tiny;
        x(k) = s / pivot;
    }
}

// The scale of one unreduced tridiagonal block: its largest row sum.
double rowNorm(const double *d, const double *e, Index m)
{
    double norm = 0;
    for (Index i = 0; i < m; ++i)
        norm = std::max(norm, std::fabs(d[i]) + (i > 0 ? std::fabs(e[i - 1]) : 0) + (i + 1 < m ? std::fabs(e[i]) : 0));
    return std::max(norm, std::numeric_limits<double>::min());
}

// The eigenvectors of one unreduced block (m rows, eigenvalues w ascending)
// into the columns of Z by inverse iteration. Eigenvalues closer than
// 1e-3 of the block's norm form a cluster, whose vectors are kept
// orthogonal to each other by modified Gram-Schmidt; equal ones are moved
// apart by a few roundings first. Each vector takes at least three solves
// with a large enough result.
void inverseIteration(const double *d, const double *e, const Eigen::VectorXd &w, Eigen::Ref<Eigen::MatrixXd> Z)
{
    const Index m = w.size();
    const double norm = rowNorm(d, e, m);
    const double tiny = std::max(kEps * norm, std::numeric_limits<double>::min());
    const double ortol = 1e-3 * norm;
    const double enough = std::sqrt(0.1 / static_cast<double>(m));
    std::mt19937_64 rng(20250101u);
    std::uniform_real_distribution<double> start(-1.0, 1.0);
    TridiagonalLU f;
    Eigen::VectorXd x(m);
    Index cluster = 0;
    double previous = 0;
    for (Index j = 0; j < m; ++j) {
        double lambda = w(j);
        if (j > 0) {
            if (lambda - previous > ortol)
                cluster = j;
            lambda = std::max(lambda, previous + 10 * std::fabs(kEps * lambda));
        }
        previous = lambda;
        factor(d, e, m, lambda, tiny, f);
        for (Index i = 0; i < m; ++i)
            x(i) = start(rng);
        Index largest = 0;
        for (int iteration = 0, good = 0; iteration < 8 && good < 3; ++iteration) {
            const double length = x.lpNorm<1>();
            if (!(length > 0))
                x.setConstant(1);
            x *= static_cast<double>(m) * norm * std::max(kEps, std::fabs(f.u0.back())) / x.lpNorm<1>();
            solve(f, tiny, x);
            for (Index k = cluster; k < j; ++k)
                x -= Z.col(k).dot(x) * Z.col(k);
            if (x.cwiseAbs().maxCoeff(&largest) >= enough)
                ++good;
        }
        x /= x.norm();
        Z.col(j) = x(largest) < 0 ? Eigen::VectorXd(-x) : x;
    }
}

// The eigenvalues of the unreduced block [first, first + m) of (d, e).
bool blockValues(const Eigen::VectorXd &d, const Eigen::VectorXd &e, Index first, Index m, Eigen::VectorXd &w)
{
    if (m == 1) {
        w = d.segment(first, 1);
        return true;
    }
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> values;
    values.computeFromTridiagonal(d.segment(first, m), e.segment(first, m - 1), Eigen::EigenvaluesOnly);
    w = values.eigenvalues();
    return values.info() == Eigen::Success;
}

}  // namespace

bool symmetricEigen(const Eigen::MatrixXd &H, Eigen::VectorXd &values, Eigen::MatrixXd &vectors)
{
    const Index n = H.rows();
    // Eigen's QL takes an off-diagonal as zero by a test that assumes entries
    // of about 1: the matrix is scaled to that, as Eigen's own solver does.
    double scale = H.triangularView<Eigen::Lower>().toDenseMatrix().cwiseAbs().maxCoeff();
    if (!(scale > 0))
        scale = 1;
    const Eigen::Tridiagonalization<Eigen::MatrixXd> tri(H / scale);
    const Eigen::VectorXd d = tri.diagonal();
    Eigen::VectorXd e = tri.subDiagonal();
    Eigen::MatrixXd Z = Eigen::MatrixXd::Zero(n, n);
    std::vector<std::pair<double, Index>> order;  // eigenvalue, column of Z
    for (Index first = 0; first < n;) {
        // The block ends where the off-diagonal vanishes beside its neighbours.
        Index end = first + 1;
        while (end < n && std::fabs(e(end - 1)) > kEps * (std::fabs(d(end - 1)) + std::fabs(d(end))))
            ++end;
        Eigen::VectorXd w;
        if (!blockValues(d, e, first, end - first, w))
            return false;
        inverseIteration(d.data() + first, e.data() + first, w, Z.block(first, first, end - first, end - first));
        for (Index k = 0; k < w.size(); ++k)
            order.emplace_back(w(k), first + k);
        first = end;
    }
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    Eigen::MatrixXd sorted(n, n);
    values.resize(n);
    for (Index k = 0; k < n; ++k) {
        values(k) = order[static_cast<size_t>(k)].first * scale;
        sorted.col(k) = Z.col(order[static_cast<size_t>(k)].second);
    }
    vectors = tri.matrixQ() * sorted;
    return true;
}

}  // namespace Module1
