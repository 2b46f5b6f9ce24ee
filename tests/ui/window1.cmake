vesmarq_qtest(ui_window1_test ui/window1_test.cpp Vesmarq::UI)
# Allocations made to fail on demand: a spectrum read without memory.
target_sources(ui_window1_test PRIVATE support/failingalloc.cpp)
target_include_directories(ui_window1_test PRIVATE ${PROJECT_SOURCE_DIR})
