vesmarq_qtest(ui_windowparameters_test ui/windowparameters_test.cpp Vesmarq::UI)
