# The fit: synthetic spectra of known systems recovered from starts off by
# several hertz, parameters the data cannot tell, a measured spectrum, and
# refusals and cancelling.
vesmarq_gtest(fit_test fit/fit_test.cpp Vesmarq::Fit Vesmarq::Simulation Vesmarq::Measured)
target_include_directories(fit_test PRIVATE ${PROJECT_SOURCE_DIR})
