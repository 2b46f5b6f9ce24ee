vesmarq_gtest(simulation_exact_test simulation/exact_test.cpp Vesmarq::Simulation Eigen3::Eigen)
