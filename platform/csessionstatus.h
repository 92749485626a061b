#ifndef CSESSIONSTATUS_H
#define CSESSIONSTATUS_H

// How a program ended, for the session that runs it in a virtual X server
// (scripts/xvfb-session.sh). The session names a folder of its own in ZUL_SESSION; the
// copies ZUL and Quillon start of each other inherit it, so the session follows them past
// the program it started and ends with the status of the last one. Each appends a line
// "PID STATUS" to the folder's file "status" as it ends; nothing is written outside a
// session, and a pipe or device in the file's place is left alone.
class CSessionStatus
{
public:
    static constexpr char Variable[] = "ZUL_SESSION";

    // Appends this process's line with status; false when there is no session or the
    // line cannot be written.
    static bool tell(int status);

private:
    CSessionStatus() = delete;
};

#endif // CSESSIONSTATUS_H
