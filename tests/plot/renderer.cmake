# The spectrum renderer: its computation against reference cases, and its
# drawing on QImages (offscreen platform).
vesmarq_gtest(plot_renderer_cases_test plot/renderer_cases_test.cpp Vesmarq::Plot nlohmann_json::nlohmann_json)
