#include "mainwindow/csearchdevicethread.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"

CSearchDeviceThread::CSearchDeviceThread(QObject *parent)
    : QThread(parent)
{
    connect(this, &CSearchDeviceThread::searchStarted, CModelManager::Instance(),
            &CModelManager::onStartSearchDevice);
}

// A search is bounded by the library; ending it by force could leave the library's
// lock held, so the thread is always waited for.
CSearchDeviceThread::~CSearchDeviceThread()
{
    wait();
}

void CSearchDeviceThread::run()
{
    emit searchStateChanged(true);
    emit searchStarted();
    CGlobalLogic::Instance()->searchDevice(m_timeout, m_showAdded, m_ipv6);
    emit searchStateChanged(false);
    emit searchEnded();
}
