#include <cstdio>

#include "simulation/module1.h"

int main()
{
    Module1::setDefaults();
    Module1::AB();
    for (std::int64_t i = 1; i <= Module1::N; ++i)
        std::printf("%9.4f Hz  %.4f\n", Module1::x[i], Module1::y[i]);
    return 0;
}
