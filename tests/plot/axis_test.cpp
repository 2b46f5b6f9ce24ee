#include <gtest/gtest.h>
TEST(Axis, Placeholder) {}
