#pragma once
// Two log facilities that the system keeps but does not call.

#include <fstream>
#include <string>

// Appends "\n" and msg to the fixed log file; fails silently when the folder
// does not exist.
void sdvLog(std::string msg);

// An output file stream singleton that is never opened.
class sdvCoolLog : public std::ofstream {
public:
    static sdvCoolLog* I();

private:
    sdvCoolLog() = default;
};
