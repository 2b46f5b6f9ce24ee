# The document as a value: solving, keeping, the command line's edits, and two
# documents solved and drawn on two threads at once.
vesmarq_qtest(document_document_test document/document_test.cpp Vesmarq::Document Vesmarq::Plot)
