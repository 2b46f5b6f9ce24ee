# The document items of the plot window and the line list window.
vesmarq_qtest(ui_documents_test ui/documents_test.cpp Vesmarq::UI)
