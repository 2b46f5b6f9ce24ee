vesmarq_qtest(ui_backgroundsolve_test ui/backgroundsolve_test.cpp Vesmarq::UI)
