vesmarq_qtest(ui_screenfit_test ui/screenfit_test.cpp Vesmarq::UI)
