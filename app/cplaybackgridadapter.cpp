/*
 * Puts a CDisplayWidget behind CPlaybackGridPort. The constructor creates it with the window type,
 * first window number and count, and relays three of its signals out through the port. It also
 * feeds the port's changeWindowMode signal into the display. Every other override forwards one
 * call to the display.
 */
#include "app/cplaybackgridadapter.h"

#include "liveview/cdisplaywidget.h"

CPlaybackGridAdapter::CPlaybackGridAdapter(QWidget *parent, int wndType, int firstWndNo, int count)
    : CPlaybackGridPort(parent)
    , m_display(new CDisplayWidget(parent, wndType, firstWndNo, count))
{
    connect(m_display, &CDisplayWidget::activeWnd, this, &CPlaybackGridPort::activeWnd);
    connect(m_display, &CDisplayWidget::stop, this, &CPlaybackGridPort::stop);
    connect(m_display, &CDisplayWidget::setWndModeNum, this, &CPlaybackGridPort::setWndModeNum);
    // Unlike the three connections above, this one runs inward: when the port emits
    // changeWindowMode, the display's slot of that name runs.
    connect(this, &CPlaybackGridPort::changeWindowMode, m_display, &CDisplayWidget::changeWindowMode);
}

QWidget *CPlaybackGridAdapter::widget() const
{
    return m_display;
}

bool CPlaybackGridAdapter::isChannelPlaying(long deviceId, int channel) const
{
    return m_display->isChannelPlaying(deviceId, channel);
}

bool CPlaybackGridAdapter::isActiveWndPlaying() const
{
    return m_display->isActiveWndPlaying();
}

void CPlaybackGridAdapter::activeNext()
{
    // The port's activeNext takes no argument, and here it always passes true to the display.
    m_display->activeNext(true);
}

void CPlaybackGridAdapter::setWindowMode(int n)
{
    m_display->setWindowMode(n);
}

void CPlaybackGridAdapter::onOpenVideo(int wndNo, long info)
{
    m_display->onOpenVideo(wndNo, info);
}

void CPlaybackGridAdapter::onCloseVideo(int wndNo)
{
    m_display->onCloseVideo(wndNo);
}

void CPlaybackGridAdapter::onActiveWnd(int index)
{
    m_display->onActiveWnd(index);
}

void CPlaybackGridAdapter::onShowFullScreen(bool on)
{
    m_display->onShowFullScreen(on);
}
