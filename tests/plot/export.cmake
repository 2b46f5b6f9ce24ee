# Save Plot and Print through the plot window, with the dialogs answered by the
# test; PDF pages are read back with poppler-utils (pdfinfo, pdftoppm).
vesmarq_qtest(plot_export_test plot/export_test.cpp Vesmarq::Plot Vesmarq::UI Qt6::PrintSupport)
