/*
 * Places a single date edit in a horizontal layout that fills this widget.
 */
#include "playback/cplaybacktooldate.h"

#include <QDateEdit>
#include <QHBoxLayout>

CPlaybacktoolDate::CPlaybacktoolDate(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    m_dateEdit = new QDateEdit(this);
    layout->addWidget(m_dateEdit);
}
