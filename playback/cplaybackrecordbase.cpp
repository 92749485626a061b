/*
 * Keeps the first play-window number that the panel's panes count from.
 */
#include "playback/cplaybackrecordbase.h"

CPlaybackRecordBase::CPlaybackRecordBase(int firstWndNo, QWidget *parent)
    : QWidget(parent)
    , m_firstWndNo(firstWndNo)
{
}
