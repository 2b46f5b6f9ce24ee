#include "simulation/module1.h"

namespace Module1 {

void setDefaults()
{
    CR = "\r";
    appname = "Vesmarq.app";
    pf = 1;
    CSA = 1.0f;
    CSB = 2.0f;
    CSX = 6.0f;
    JCOUPLE = 7.0f;
    JCOUPLEAAPRIME = 13.0f;
    JCOUPLEXXPRIME = 13.0f;
    JCOUPLEAXPRIME = 12.0f;
    JCOUPLEAX = 0.0f;
    JCOUPLEBX = 0.0f;
    MHZ = 60;
    SPECWIDTH = 8.0f;
}

}  // namespace Module1
