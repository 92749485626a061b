// Whether the tests run where CI runs them: as root (with every tool of
// scripts/install-deps.sh installed) or with CI set. There a missing tool or a mount that
// fails is a failure, never a skip that turns a check off unseen.
#ifndef CIRUN_H
#define CIRUN_H

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

inline bool whereCiRuns()
{
    const QByteArray ci = qgetenv("CI");
    return ::geteuid() == 0 || (!ci.isEmpty() && ci != "false" && ci != "0");
}

#endif // CIRUN_H
