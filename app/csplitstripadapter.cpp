/*
 * Puts a CVToolBtnPanel behind CSplitStripPort and relays its changeWindowMode signal.
 */
#include "app/csplitstripadapter.h"

#include "liveview/cvtoolbtnpanel.h"

#include <QWidget>

CSplitStripAdapter::CSplitStripAdapter(const QList<int> &paneCounts, QWidget *parent, int mode)
    : CSplitStripPort(parent)
    , m_strip(new CVToolBtnPanel(paneCounts.constData(), int(paneCounts.size()), parent, mode))
{
    connect(m_strip, &CVToolBtnPanel::changeWindowMode, this, &CSplitStripPort::changeWindowMode);
}

QWidget *CSplitStripAdapter::widget() const
{
    return m_strip;
}
