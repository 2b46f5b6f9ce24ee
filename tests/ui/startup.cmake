vesmarq_qtest(ui_startup_test ui/startup_test.cpp Vesmarq::UI)
