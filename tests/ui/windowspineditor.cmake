vesmarq_qtest(ui_windowspineditor_test ui/windowspineditor_test.cpp Vesmarq::UI)
