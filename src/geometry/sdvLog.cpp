/*
 * Opens the log file afresh for each message, so sdvLog holds nothing between calls.
 */
#include "geometry/sdvLog.h"

void sdvLog(std::string msg)
{
    std::ofstream out("/prg/sondravela/log/sdv.log", std::ios::app);
    if (out)
        out << "\n" << msg;
}

sdvCoolLog* sdvCoolLog::I()
{
    static sdvCoolLog* instance = new sdvCoolLog;
    return instance;
}
