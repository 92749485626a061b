/*
 * Runs the application, reports its exit status to the session, returns it.
 */
#include "app/cstartupframe.h"

#include "platform/csessionstatus.h"

int main(int argc, char *argv[])
{
    const int status = CStartupFrame::run(argc, argv);
    CSessionStatus::tell(status);
    return status;
}
