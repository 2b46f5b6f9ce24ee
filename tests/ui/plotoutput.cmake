# Save Plot and Print through the plot window, with the dialogs answered by the
# test; PDF pages are read back with poppler-utils (pdfinfo, pdftoppm).
vesmarq_qtest(ui_plotoutput_test ui/plotoutput_test.cpp Vesmarq::UI Qt6::PrintSupport)
