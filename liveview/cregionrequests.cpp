/*
 * Tracks the live pages' region config requests by buffer address, so the shared
 * deviceConfigUpdated signal can be routed back to the page that asked. Instance creates the table
 * on first use as a child of the bridge, and its QPointer recreates it if that object is
 * destroyed. The reply slot matches the record pointer to a buffer, passes the record to the page
 * while that page lives, and then frees the buffer.
 */
#include "liveview/cregionrequests.h"

#include "bridge/cgloballogic.h"
#include "liveview/crealplaywidget.h"

#include <QCoreApplication>

CRegionRequests *CRegionRequests::Instance()
{
    static QPointer<CRegionRequests> instance;
    if (!instance)
        instance = new CRegionRequests(CGlobalLogic::Instance());
    return instance;
}

CRegionRequests::CRegionRequests(QObject *parent)
    : QObject(parent)
{
    connect(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated, this,
            &CRegionRequests::onDeviceConfigUpdated);
}

char *CRegionRequests::newRequest(CRealPlayWidget *page, int wndNo)
{
    // The () value-initialises the buffer, so the record starts all zero.
    char *buffer = new char[RegionRecordSize]();
    m_requests.insert(buffer, {page, wndNo});
    return buffer;
}

void CRegionRequests::dropRequest(char *buffer)
{
    if (m_requests.remove(buffer))
        delete[] buffer;
}

void CRegionRequests::onDeviceConfigUpdated(long, int, int configId, const char *record, int length,
                                            int result)
{
    if (configId != RegionConfigId)
        return;
    // Replies for other config ids or unknown buffers are left alone; the entry is removed before
    // applyRegionReply runs.
    const auto it = m_requests.constFind(record);
    if (it == m_requests.constEnd())
        return; // a buffer of somebody else
    const Request request = it.value();
    m_requests.erase(it);
    if (request.page)
        request.page->applyRegionReply(request.wndNo, record, length, result);
    delete[] record;
}
