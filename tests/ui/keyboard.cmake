vesmarq_qtest(ui_keyboard_test ui/keyboard_test.cpp Vesmarq::UI)
