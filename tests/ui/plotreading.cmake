vesmarq_qtest(ui_plotreading_test ui/plotreading_test.cpp Vesmarq::UI)
