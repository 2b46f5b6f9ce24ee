# The measured-spectrum readers: the ASDF decoder line by line, JCAMP-DX
# (the shared Bruker spectra against a reference decoder, and every other
# form on small files), two-column text, and every refusal.
vesmarq_gtest(measured_asdf_test measured/asdf_test.cpp Vesmarq::Measured)
vesmarq_gtest(measured_jcamp_test measured/jcamp_test.cpp Vesmarq::Measured)
vesmarq_gtest(measured_text_test measured/text_test.cpp Vesmarq::Measured)
vesmarq_gtest(measured_refusal_test measured/refusal_test.cpp Vesmarq::Measured)
# Memory: data that expand beyond what the file's size allows, and memory
# running out while reading (allocations made to fail on demand).
vesmarq_gtest(measured_memory_test measured/memory_test.cpp Vesmarq::Measured)
target_sources(measured_memory_test PRIVATE support/failingalloc.cpp)
target_include_directories(measured_memory_test PRIVATE ${PROJECT_SOURCE_DIR})
