# The update window against local HTTPS servers; needs the openssl
# command-line tool to make the test certificates.
vesmarq_qtest(update_windowdownload_test update/windowdownload_test.cpp Vesmarq::Update)

# Not a test: shows the window in a chosen state for a look by eye (see the
# file's head comment).
add_executable(update_windowdownload_preview update/windowdownload_preview.cpp)
target_link_libraries(update_windowdownload_preview PRIVATE Vesmarq::Update)

vesmarq_gtest(update_replychecks_test update/replychecks_test.cpp Vesmarq::UpdateChecks)
