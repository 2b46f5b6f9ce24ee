# The measured-spectrum readers: the ASDF decoder line by line, JCAMP-DX
# (the shared Bruker spectra against a reference decoder, and every other
# form on small files), two-column text, and every refusal.
vesmarq_gtest(measured_asdf_test measured/asdf_test.cpp Vesmarq::Measured)
vesmarq_gtest(measured_jcamp_test measured/jcamp_test.cpp Vesmarq::Measured)
vesmarq_gtest(measured_text_test measured/text_test.cpp Vesmarq::Measured)
vesmarq_gtest(measured_refusal_test measured/refusal_test.cpp Vesmarq::Measured)
