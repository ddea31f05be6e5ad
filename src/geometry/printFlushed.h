#pragma once
// A diagnostic line on standard output, flushed at once: the lines of the
// start-up road and of the world builders are read as they come (by a user
// watching the terminal, by the tests) and must not wait in a buffer.

#include <cstdio>

inline void printFlushed(const char* line)
{
    std::fputs(line, stdout);
    std::fflush(stdout);
}
