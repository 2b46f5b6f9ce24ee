# The spectrum renderer: its computation against reference cases, and its
# drawing on QImages (offscreen platform).
vesmarq_gtest(plot_renderer_cases_test plot/renderer_cases_test.cpp Vesmarq::Plot nlohmann_json::nlohmann_json)
vesmarq_gtest(plot_renderer_test plot/renderer_test.cpp Vesmarq::Plot)
set_tests_properties(plot_renderer_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
