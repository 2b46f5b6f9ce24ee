# The solvers: worked examples and limits, the reference line lists bit for
# bit, and an exact-diagonalisation oracle for the physics.
vesmarq_gtest(simulation_solvers_test simulation/solvers_test.cpp Vesmarq::Simulation)
vesmarq_gtest(simulation_linelists_test simulation/linelists_test.cpp Vesmarq::Simulation nlohmann_json::nlohmann_json)
vesmarq_gtest(simulation_oracle_test simulation/oracle_test.cpp Vesmarq::Simulation Eigen3::Eigen)
vesmarq_gtest(simulation_spinsolver_test simulation/spinsolver_test.cpp Vesmarq::Simulation Eigen3::Eigen nlohmann_json::nlohmann_json)
vesmarq_gtest(simulation_eigensolver_test simulation/eigensolver_test.cpp Vesmarq::Simulation Eigen3::Eigen)
