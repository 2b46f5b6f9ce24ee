// Eigenvalues and eigenvectors of a large real symmetric matrix, about three
// times faster than Eigen's SelfAdjointEigenSolver from some hundred rows:
// Householder tridiagonalisation (Eigen), the eigenvalues of the
// tridiagonal matrix by implicit QL without vectors (Eigen), its
// eigenvectors by inverse iteration with the vectors of close eigenvalues
// reorthogonalised (as LAPACK's dstein does it), and the back-transformation
// as one blocked product with the Householder reflections. Eigen's solver
// spends most of its time rotating the eigenvectors inside the QL sweeps.
//
// Background: Wilkinson, The Algebraic Eigenvalue Problem (1965), ch. 9;
// Anderson et al., LAPACK Users' Guide (1999), dstein.
#pragma once

#include <Eigen/Core>

namespace Module1 {

// Fills values (ascending) and vectors (column k for values(k), orthonormal)
// of the symmetric matrix H, of which the lower triangle is read. False
// where the QL iteration did not converge.
bool symmetricEigen(const Eigen::MatrixXd &H, Eigen::VectorXd &values, Eigen::MatrixXd &vectors);

}  // namespace Module1
