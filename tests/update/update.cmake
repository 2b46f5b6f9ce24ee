# The update window against local HTTPS servers; needs the openssl
# command-line tool to make the test certificates.
vesmarq_qtest(update_windowdownload_test update/windowdownload_test.cpp Vesmarq::Update)
