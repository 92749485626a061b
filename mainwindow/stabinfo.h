#ifndef STABINFO_H
#define STABINFO_H

#include <QIcon>
#include <QString>

class QWidget;

// One registered function or tab: its number, label, icon, whether it can be closed (and
// dragged out of its window) and its page (null until the page is first built; shared,
// not owned).
struct sTabInfo
{
    int index = 0;
    QString name;
    QIcon icon;
    bool closable = false;
    QWidget *widget = nullptr;
};

#endif // STABINFO_H
