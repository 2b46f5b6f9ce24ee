// The eigensolver for large blocks on matrices that are hard for inverse
// iteration: exactly repeated eigenvalues, pairs closer than rounding
// (Wilkinson's matrix), a tridiagonal matrix that falls apart, a matrix of
// one value, and a random one. Each must give orthonormal vectors and
// residuals at the level of rounding.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <Eigen/Dense>

#include "simulation/eigensolver.h"

namespace {

struct Case {
    std::string name;
    std::function<Eigen::MatrixXd()> matrix;
};

Eigen::MatrixXd wilkinson(int half)
{
    const int n = 2 * half + 1;
    Eigen::MatrixXd W = Eigen::MatrixXd::Zero(n, n);
    for (int i = 0; i < n; ++i) {
        W(i, i) = std::abs(half - i);
        if (i + 1 < n)
            W(i, i + 1) = W(i + 1, i) = 1;
    }
    return W;
}

// The same 3 x 3 Hamiltonian-like block repeated down the diagonal, then
// mixed by a rotation: every eigenvalue occurs `copies` times.
Eigen::MatrixXd repeated(int copies)
{
    Eigen::Matrix3d block;
    block << 100, 3.5, 0, 3.5, -40, 3.5, 0, 3.5, 7;
    Eigen::MatrixXd D = Eigen::MatrixXd::Zero(3 * copies, 3 * copies);
    for (int c = 0; c < copies; ++c)
        D.block(3 * c, 3 * c, 3, 3) = block;
    const Eigen::HouseholderQR<Eigen::MatrixXd> qr(Eigen::MatrixXd::Random(3 * copies, 3 * copies));
    const Eigen::MatrixXd Q = qr.householderQ();
    return Q * D * Q.transpose();
}

Eigen::MatrixXd apart(int n)
{
    Eigen::MatrixXd T = Eigen::MatrixXd::Zero(n, n);
    for (int i = 0; i < n; ++i) {
        T(i, i) = 500.0 * (i % 7);
        if (i + 1 < n && i % 5 != 4)
            T(i, i + 1) = T(i + 1, i) = 7;
    }
    return T;
}

Eigen::MatrixXd randomSymmetric(int n)
{
    const Eigen::MatrixXd A = Eigen::MatrixXd::Random(n, n) * 1000;
    return (A + A.transpose()) / 2;
}

TEST(SymmetricEigen, OrthonormalVectorsSmallResiduals)
{
    const Case cases[] = {
        {"wilkinson_101", [] { return wilkinson(50); }},
        {"repeated_eigenvalues", [] { return repeated(40); }},
        {"falls_apart", [] { return apart(150); }},
        {"one_value", [] { return Eigen::MatrixXd(Eigen::MatrixXd::Constant(80, 80, 2.5)); }},
        {"zero", [] { return Eigen::MatrixXd(Eigen::MatrixXd::Zero(70, 70)); }},
        {"random_300", [] { return randomSymmetric(300); }},
    };
    for (const Case &c : cases) {
        const Eigen::MatrixXd H = c.matrix();
        Eigen::VectorXd values;
        Eigen::MatrixXd V;
        ASSERT_TRUE(Module1::symmetricEigen(H, values, V)) << c.name;
        const double scale = std::max(1.0, H.cwiseAbs().maxCoeff()) * static_cast<double>(H.rows());
        const Eigen::MatrixXd I = Eigen::MatrixXd::Identity(H.rows(), H.rows());
        EXPECT_LT((V.transpose() * V - I).cwiseAbs().maxCoeff(), 1e-12) << c.name;
        EXPECT_LT((H * V - V * values.asDiagonal()).cwiseAbs().maxCoeff(), 1e-13 * scale) << c.name;
        for (Eigen::Index k = 1; k < values.size(); ++k)
            EXPECT_LE(values(k - 1), values(k)) << c.name;
        const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> reference(H, Eigen::EigenvaluesOnly);
        EXPECT_LT((values - reference.eigenvalues()).cwiseAbs().maxCoeff(), 1e-13 * scale) << c.name;
    }
}

}  // namespace
