vesmarq_qtest(ui_windowspineditor_test ui/windowspineditor_test.cpp Vesmarq::UI)

# Not a test: a document's plot window with its spin-system editor on a
# preset, for a look by eye (see the file's head comment).
add_executable(ui_windowspineditor_preview ui/windowspineditor_preview.cpp)
target_link_libraries(ui_windowspineditor_preview PRIVATE Vesmarq::UI)
