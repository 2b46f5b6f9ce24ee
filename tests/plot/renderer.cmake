# The spectrum renderer: its computation against reference cases, and its
# drawing on QImages (offscreen platform).
vesmarq_gtest(plot_renderer_cases_test plot/renderer_cases_test.cpp Vesmarq::Plot nlohmann_json::nlohmann_json)
vesmarq_gtest(plot_renderer_test plot/renderer_test.cpp Vesmarq::Plot)
set_tests_properties(plot_renderer_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# Physical line shapes (areas, heights, widths, the fast sums against a line
# by line sum, the per-column reduction) and the ppm axis at every zoom.
vesmarq_gtest(plot_lineshape_test plot/lineshape_test.cpp Vesmarq::Plot)
vesmarq_gtest(plot_axis_test plot/axis_test.cpp Vesmarq::Plot)
# The scene in the physical line shapes and with the axis.
vesmarq_gtest(plot_sceneshape_test plot/sceneshape_test.cpp Vesmarq::Plot)
set_tests_properties(plot_sceneshape_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
vesmarq_gtest(plot_teaching_test plot/teaching_test.cpp Vesmarq::Plot)
set_tests_properties(plot_teaching_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
