#include "app/cstartupframe.h"

int main(int argc, char *argv[])
{
    return CStartupFrame::run(argc, argv);
}
