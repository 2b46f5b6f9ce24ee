vesmarq_qtest(ui_keyboard_test ui/keyboard_test.cpp Vesmarq::UI)

# Not a test: the plot and parameter windows at a font size and palette, for
# a look by eye (see the file's head comment).
add_executable(ui_access_preview ui/access_preview.cpp)
target_link_libraries(ui_access_preview PRIVATE Vesmarq::UI)
