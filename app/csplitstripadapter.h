#ifndef CSPLITSTRIPADAPTER_H
#define CSPLITSTRIPADAPTER_H

#include "mainwindow/csplitstripport.h"

#include <QList>

class CVToolBtnPanel;

// A live-view split strip behind the port that other pages use.
class CSplitStripAdapter : public CSplitStripPort
{
    Q_OBJECT

public:
    CSplitStripAdapter(const QList<int> &paneCounts, QWidget *parent, int mode);

    QWidget *widget() const override;

private:
    CVToolBtnPanel *m_strip;
};

#endif // CSPLITSTRIPADAPTER_H
