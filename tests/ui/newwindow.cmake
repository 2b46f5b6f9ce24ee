# Two documents: File > New Window and the menus of each window.
vesmarq_qtest(ui_newwindow_test ui/newwindow_test.cpp Vesmarq::UI Qt6::PrintSupport)
