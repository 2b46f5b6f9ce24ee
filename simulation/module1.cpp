/*
 * Gives the start-up solver inputs and turns the program's CR line breaks into line feeds.
 */
#include "simulation/module1.h"

namespace Module1 {

Parameters defaultParameters()
{
    Parameters p;
    p.CSA = 1.0f;
    p.CSB = 2.0f;
    p.CSX = 6.0f;
    p.JCOUPLE = 7.0f;
    p.JCOUPLEAAPRIME = 13.0f;
    p.JCOUPLEXXPRIME = 13.0f;
    p.JCOUPLEAXPRIME = 12.0f;
    p.JCOUPLEAX = 0.0f;
    p.JCOUPLEBX = 0.0f;
    p.MHZ = 60;
    return p;
}

std::string withLineFeeds(std::string text)
{
    // Each CR becomes one LF in place, so a CRLF pair becomes two line feeds.
    for (char &c : text)
        if (c == '\r')
            c = '\n';
    return text;
}

}  // namespace Module1
