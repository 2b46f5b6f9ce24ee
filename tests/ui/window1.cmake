vesmarq_qtest(ui_window1_test ui/window1_test.cpp Vesmarq::UI)
