// The reference the exact solvers are checked against: the whole spin
// Hamiltonian of n separate spin-1/2 nuclei built from Kronecker products
// (2^n x 2^n, no blocks, no composite spins), diagonalised densely, and its
// lines merged as the solvers merge theirs. For tests only.
#pragma once

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <Eigen/Dense>

namespace Oracle {

struct Line {
    double hz;
    double y;
};
using Lines = std::vector<Line>;

// Sorts, merges lines within 1e-6 Hz (intensity-weighted) and drops those
// below 1e-9 of the total: what the solvers do with their transitions.
inline Lines merged(Lines lines)
{
    std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.hz < b.hz; });
    double total = 0;
    Lines out;
    double previous = 0;
    for (const Line &l : lines) {
        total += l.y;
        if (!out.empty() && l.hz - previous <= 1e-6) {
            Line &m = out.back();
            m.hz = (m.hz * m.y + l.hz * l.y) / (m.y + l.y);
            m.y += l.y;
        } else {
            out.push_back(l);
        }
        previous = l.hz;
    }
    std::erase_if(out, [total](const Line &l) { return l.y < 1e-9 * total; });
    return out;
}

inline std::string listing(const Lines &lines)
{
    std::ostringstream out;
    out << std::setprecision(12);
    for (const Line &l : lines)
        out << "  (" << l.hz << ", " << l.y << ")\n";
    return out.str();
}

// The same lines to within hzTolerance and yTolerance of the total.
inline ::testing::AssertionResult sameLines(const Lines &got, const Lines &want, double hzTolerance, double yTolerance)
{
    double total = 0;
    for (const Line &l : want)
        total += l.y;
    bool same = got.size() == want.size();
    for (std::size_t k = 0; same && k < got.size(); ++k)
        same =
            std::fabs(got[k].hz - want[k].hz) <= hzTolerance && std::fabs(got[k].y - want[k].y) <= yTolerance * total;
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "solver:\n" << listing(got) << "reference:\n" << listing(want);
}

// Nuclei one by one: their frequencies and couplings.
struct Nuclei {
    std::vector<double> nu;              // Hz
    std::vector<std::vector<double>> J;  // Hz
    // The pairs of magnetically equivalent nuclei, whose coupling does not
    // show in a first-order spectrum.
    std::vector<std::pair<int, int>> equivalent;
};

inline Eigen::MatrixXd kron(const Eigen::MatrixXd &a, const Eigen::MatrixXd &b)
{
    Eigen::MatrixXd out(a.rows() * b.rows(), a.cols() * b.cols());
    for (Eigen::Index r = 0; r < a.rows(); ++r)
        for (Eigen::Index c = 0; c < a.cols(); ++c)
            out.block(r * b.rows(), c * b.cols(), b.rows(), b.cols()) = a(r, c) * b;
    return out;
}

// The operators a on nucleus i and b on nucleus j (the identity where i or
// j is n) of n nuclei: one Kronecker product over all of them.
inline Eigen::MatrixXd onSpins(const Eigen::MatrixXd &a, std::size_t i, const Eigen::MatrixXd &b, std::size_t j,
                               std::size_t n)
{
    Eigen::MatrixXd out = Eigen::MatrixXd::Identity(1, 1);
    for (std::size_t k = 0; k < n; ++k)
        out = kron(out, k == i ? a : k == j ? b : Eigen::MatrixXd::Identity(2, 2));
    return out;
}

struct Reference {
    std::vector<double> energies;  // ascending
    Lines lines;                   // merged
};

inline Reference wholeMatrix(const Nuclei &nuclei)
{
    const std::size_t n = nuclei.nu.size();
    Eigen::MatrixXd Iz(2, 2), Iplus(2, 2);
    Iz << 0.5, 0, 0, -0.5;
    Iplus << 0, 1, 0, 0;
    const Eigen::MatrixXd Iminus = Iplus.transpose();
    const Eigen::MatrixXd one = Eigen::MatrixXd::Identity(2, 2);
    const Eigen::Index dim = Eigen::Index{1} << n;
    Eigen::MatrixXd H = Eigen::MatrixXd::Zero(dim, dim);
    Eigen::MatrixXd Fminus = Eigen::MatrixXd::Zero(dim, dim);
    for (std::size_t i = 0; i < n; ++i) {
        H += nuclei.nu[i] * onSpins(Iz, i, one, n, n);
        Fminus += onSpins(Iminus, i, one, n, n);
        for (std::size_t j = i + 1; j < n; ++j)
            H += nuclei.J[i][j] *
                 (onSpins(Iz, i, Iz, j, n) + 0.5 * (onSpins(Iplus, i, Iminus, j, n) + onSpins(Iminus, i, Iplus, j, n)));
    }
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(H);
    const Eigen::MatrixXd &V = solver.eigenvectors();
    const Eigen::MatrixXd T = V.transpose() * Fminus * V;
    Reference out;
    for (Eigen::Index k = 0; k < dim; ++k)
        out.energies.push_back(solver.eigenvalues()(k));
    // Where levels of different m coincide the eigenvectors may mix blocks;
    // the summed intensity of each frequency does not depend on that.
    // Rounding noise (intensities about 1e-30) would chain neighbouring lines
    // into one; the solvers drop it too.
    Lines raw;
    const double norm = 2.0 / static_cast<double>(dim);
    for (Eigen::Index u = 0; u < dim; ++u)
        for (Eigen::Index l = 0; l < dim; ++l)
            if (const double y = T(l, u) * T(l, u) * norm; y > 1e-12 * static_cast<double>(n))
                raw.push_back(
                    {out.energies[static_cast<std::size_t>(u)] - out.energies[static_cast<std::size_t>(l)], y});
    out.lines = merged(raw);
    return out;
}

}  // namespace Oracle
