# The core's sentences: the English a template and its texts make.
vesmarq_gtest(text_message_test text/message_test.cpp Vesmarq::Measured)
