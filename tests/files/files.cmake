# The data files: parameter sets, line lists, pictures (offscreen platform).
vesmarq_gtest(files_parameterfile_test files/parameterfile_test.cpp Vesmarq::Files)
vesmarq_gtest(files_linelist_test files/linelist_test.cpp Vesmarq::Files)
# Every data file written whole or not at all (an injected full disk).
vesmarq_gtest(files_atomicfile_test files/atomicfile_test.cpp Vesmarq::Files)
vesmarq_gtest(files_pictures_test files/pictures_test.cpp Vesmarq::Files)
set_tests_properties(files_pictures_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# A simulated curve as JCAMP-DX (read back through the measured-spectrum
# reader) and as CSV.
vesmarq_gtest(files_jcampdx_test files/jcampdx_test.cpp Vesmarq::Files)
# Custom spin systems in parameter files (version 2).
vesmarq_gtest(files_customsystem_test files/customsystem_test.cpp Vesmarq::Files)
