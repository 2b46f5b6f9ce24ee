vesmarq_qtest(ui_windowlevels_test ui/windowlevels_test.cpp Vesmarq::UI Qt6::PrintSupport)
