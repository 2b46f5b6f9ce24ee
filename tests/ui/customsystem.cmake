# A custom spin system's document in the plot, line list and levels windows.
vesmarq_qtest(ui_customsystem_test ui/customsystem_test.cpp Vesmarq::UI)
