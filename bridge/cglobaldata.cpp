/*
 * Holds the program's shared run-time state as one lazily created instance, and saves and restores
 * the live view through preview.xml in the user folder. Pane records live in three
 * insertion-ordered lists (playing, to resume, closed), searched with firstIndex, which yields the
 * first match or -1, so each removal takes out one entry only. Device records live in a std::map
 * keyed by id. savePreviewXml writes the playing panes of each open page; loadPreviewXml fills the
 * resume list and, given a host, switches its live pages; the start and exit wrappers act only
 * when the user's ResumePreview setting is on.
 */
#include "cglobaldata.h"

#include "cviewhost.h"

#include "core/capppaths.h"
#include "core/cboundedfile.h"
#include "core/cinifile.h"
#include "core/csavecheck.h"

#include <QDir>

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

CGlobalData *CGlobalData::s_instance = nullptr;

namespace {

// Live page index 0 is function page 2; this offset converts between the two numberings.
constexpr int kFirstLiveFunction = 2;

// Accepts 0 to LivePageCount - 1; setters ignore other indexes and getters read them as closed or
// zero.
bool validPage(int index)
{
    return index >= 0 && index < CGlobalData::LivePageCount;
}

// Position of the first element matching pred, or -1 when none does: a list whose third entry
// matches gives 2.
template <typename Pred>
int firstIndex(const QList<PlayWndInfo> &list, Pred pred)
{
    const auto it = std::find_if(list.cbegin(), list.cend(), pred);
    return it == list.cend() ? -1 : static_cast<int>(it - list.cbegin());
}

// Matches one device's channel; both fields must be equal.
auto sameChannel(int deviceId, int channel)
{
    return [=](const PlayWndInfo &p) { return p.deviceId == deviceId && p.channel == channel; };
}

// A decimal attribute; missing or not a number reads as 0. Numbers beyond the
// 32-bit range wrap, so an identifier written unsigned reads back unchanged.
int intAttribute(const TiXmlElement *e, const char *name)
{
    const char *text = e->Attribute(name);
    if (!text)
        return 0;
    const long long v = std::strtoll(text, nullptr, 10);
    // The two casts keep the low 32 bits: "4294967295" reads as -1, the value savePreviewXml wrote
    // unsigned for an id of -1.
    return static_cast<int>(static_cast<unsigned int>(v));
}

QString previewFile(const QString &userFolder)
{
    return CAppPaths::resolve(userFolder, QStringLiteral("preview.xml"));
}

bool resumePreviewSetting(const QString &userFolder)
{
    // Read from config.ini on each call; a missing key counts as off.
    const CIniFile file(CAppPaths::resolve(userFolder, QStringLiteral("config.ini")));
    return file.boolValue(QStringLiteral("Monitor/ResumePreview"), false);
}

} // namespace

CGlobalData *CGlobalData::Instance()
{
    if (!s_instance)
        s_instance = new CGlobalData;
    return s_instance;
}

void CGlobalData::UnInstance()
{
    // After this, the next Instance() starts from an empty state.
    delete s_instance;
    s_instance = nullptr;
}

CGlobalData::CGlobalData()
    : QObject(nullptr)
{
}

void CGlobalData::setSoundPath(const QString &path)
{
    m_soundPath = path;
}

QString CGlobalData::getSoundPath() const
{
    return m_soundPath;
}

void CGlobalData::setResumePreview(bool on)
{
    m_resumePreview = on;
}

bool CGlobalData::isResumePreview() const
{
    return m_resumePreview;
}

void CGlobalData::setPageOpen(int index, bool open)
{
    if (validPage(index))
        m_pageOpen[index] = open;
}

bool CGlobalData::isPageOpen(int index) const
{
    return validPage(index) && m_pageOpen[index];
}

void CGlobalData::setPageWndCount(int index, int count)
{
    if (validPage(index))
        m_pageWndCount[index] = count;
}

int CGlobalData::getPageWndCount(int index) const
{
    return validPage(index) ? m_pageWndCount[index] : 0;
}

void CGlobalData::addPlayWnd(int deviceId, int channel, int wndNo, int stream, bool record, bool audio)
{
    // Appends without looking for an existing entry of the same pane or channel.
    m_playList.append(PlayWndInfo{deviceId, channel, wndNo, stream, record, audio});
}

void CGlobalData::removePlayWndByWnd(int wndNo)
{
    // Only the first entry on that window is removed.
    const int i = firstIndex(m_playList, [=](const PlayWndInfo &p) { return p.wndNo == wndNo; });
    if (i >= 0)
        m_playList.removeAt(i);
}

void CGlobalData::removePlayWnd(int deviceId, int channel)
{
    const int i = firstIndex(m_playList, sameChannel(deviceId, channel));
    if (i >= 0)
        m_playList.removeAt(i);
}

bool CGlobalData::findPlayWnd(int deviceId, int channel, PlayWndInfo *out) const
{
    const int i = firstIndex(m_playList, sameChannel(deviceId, channel));
    if (i < 0)
        return false;
    if (out)
        *out = m_playList.at(i);
    return true;
}

QList<PlayWndInfo> CGlobalData::getPlayWndList() const
{
    return m_playList;
}

void CGlobalData::addResumeWnd(int deviceId, int channel, int wndNo, int stream, bool record, bool audio)
{
    m_resumeList.append(PlayWndInfo{deviceId, channel, wndNo, stream, record, audio});
}

bool CGlobalData::takeResumeWnd(int deviceId, int channel, int *wndNo, int *stream)
{
    // The entry is removed as it is reported, so each saved pane is handed out once; null out
    // pointers skip that value.
    const int i = firstIndex(m_resumeList, sameChannel(deviceId, channel));
    if (i < 0)
        return false;
    const PlayWndInfo p = m_resumeList.takeAt(i);
    if (wndNo)
        *wndNo = p.wndNo;
    if (stream)
        *stream = p.stream;
    return true;
}

QList<PlayWndInfo> CGlobalData::getResumeWndList() const
{
    return m_resumeList;
}

void CGlobalData::addClosedWnd(const PlayWndInfo &info)
{
    m_closedList.append(info);
}

void CGlobalData::addClosedWnd(PlayWndInfo *info)
{
    if (!info)
        return;
    // The record is copied and info deleted, so the caller must not use it afterwards.
    m_closedList.append(*info);
    delete info;
}

// Leaves the entry in place; removeClosedWnd takes it out.
bool CGlobalData::findClosedWnd(int deviceId, int channel, int *wndNo, int *stream) const
{
    const int i = firstIndex(m_closedList, sameChannel(deviceId, channel));
    if (i < 0)
        return false;
    if (wndNo)
        *wndNo = m_closedList.at(i).wndNo;
    if (stream)
        *stream = m_closedList.at(i).stream;
    return true;
}

void CGlobalData::removeClosedWnd(int deviceId, int channel)
{
    const int i = firstIndex(m_closedList, sameChannel(deviceId, channel));
    if (i >= 0)
        m_closedList.removeAt(i);
}

bool CGlobalData::hasWndToReopen(int deviceId) const
{
    // Closed panes always count; saved-view panes count only while resume is on.
    const auto ofDevice = [=](const PlayWndInfo &p) { return p.deviceId == deviceId; };
    return firstIndex(m_closedList, ofDevice) >= 0
           || (m_resumePreview && firstIndex(m_resumeList, ofDevice) >= 0);
}

void CGlobalData::insertDeviceState(const DeviceState &state)
{
    // emplace keeps an existing record with the same id and drops the new one.
    m_deviceStates.emplace(state.deviceId, state);
}

void CGlobalData::insertDeviceState(DeviceState *state)
{
    if (!state)
        return;
    insertDeviceState(*state);
    // Deleted even when its copy was dropped as a duplicate.
    delete state;
}

void CGlobalData::removeDeviceState(int deviceId)
{
    m_deviceStates.erase(deviceId);
}

DeviceState *CGlobalData::getDeviceState(int deviceId)
{
    const auto it = m_deviceStates.find(deviceId);
    // The pointer stays valid until that device's record is removed, since map nodes never move.
    return it == m_deviceStates.end() ? nullptr : &it->second;
}

void CGlobalData::setTalkDevice(int deviceId)
{
    m_talkDevice = deviceId;
}

int CGlobalData::getTalkDevice() const
{
    return m_talkDevice;
}

void CGlobalData::setDownloading(const QObject *list, bool running)
{
    // A set: marking one list running twice needs only one stop to clear it.
    if (running)
        m_downloading.insert(list);
    else
        m_downloading.remove(list);
}

bool CGlobalData::hasDownloads() const
{
    return !m_downloading.isEmpty();
}

// ---------------------------------------------------------------- saved view

bool CGlobalData::savePreviewXml(const QString &userFolder)
{
    CGlobalData *data = Instance();
    const QList<PlayWndInfo> playing = data->getPlayWndList();

    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("preview");
    doc.LinkEndChild(root);

    // Only open pages get a page element; each takes the playing panes in its block of
    // PanesPerPage, so window 70 goes to page 1 (70 / 64).
    for (int index = 0; index < LivePageCount; ++index) {
        if (!data->isPageOpen(index))
            continue;
        auto *page = new TiXmlElement("page");
        page->SetAttribute("PageNo", index);
        page->SetAttribute("WndCount", data->getPageWndCount(index));
        // Detach and Actived are always written as 0.
        page->SetAttribute("Detach", 0);
        page->SetAttribute("Actived", 0);
        root->LinkEndChild(page);
        for (const PlayWndInfo &p : playing) {
            if (p.wndNo < 0 || p.wndNo / PanesPerPage != index)
                continue;
            auto *monitor = new TiXmlElement("Monitor");
            monitor->SetAttribute("WndNo", p.wndNo);
            // Written unsigned so that intAttribute reads the same int back.
            monitor->SetAttribute("DeviceID",
                                  QByteArray::number(static_cast<unsigned int>(p.deviceId)).constData());
            monitor->SetAttribute("Channel", p.channel);
            monitor->SetAttribute("Stream", p.stream);
            // Record and Audio are written as 0 whatever the pane's flags.
            monitor->SetAttribute("Record", 0);
            monitor->SetAttribute("Audio", 0);
            page->LinkEndChild(monitor);
        }
    }

    TiXmlPrinter printer;
    doc.Accept(&printer);
    // Written aside and renamed: a failed write leaves the old file.
    CAppPaths::makePrivateFolder(userFolder);
    const QString file = previewFile(userFolder);
    QString reason;
    if (CSaveCheck::writeFile(file, QByteArray(printer.CStr(), static_cast<qsizetype>(printer.Size())),
                              &reason)) {
        // A written save clears the last failure told, so a later failure is told again.
        data->m_toldViewFailure.clear();
        return true;
    }
    const QString message = CSaveCheck::message(file, reason);
    // exchange stores the new message and returns the old one: the signal fires only when the
    // message differs from the one told last.
    if (message != std::exchange(data->m_toldViewFailure, message))
        emit data->viewNotSaved(message);
    return false;
}

void CGlobalData::loadPreviewXml(const QString &userFolder, CViewHost *host)
{
    TiXmlDocument doc;
    // A missing or unreadable file leaves the state untouched.
    if (!CBoundedFile::loadXml(doc, previewFile(userFolder)))
        return;
    const TiXmlElement *root = doc.FirstChildElement("preview");
    if (!root)
        return;
    CGlobalData *data = Instance();
    for (const TiXmlElement *page = root->FirstChildElement("page"); page;
         page = page->NextSiblingElement()) {
        const int pageNo = intAttribute(page, "PageNo");
        const int wndCount = intAttribute(page, "WndCount");
        // Pages with an index outside 0 to 3 are skipped with all their panes.
        if (!validPage(pageNo))
            continue;
        if (host) {
            // Each page is selected and its pane count set before its panes are queued; without a
            // host only the resume list is filled.
            host->selectFunction(pageNo + kFirstLiveFunction);
            host->setLiveWindowMode(pageNo + kFirstLiveFunction, wndCount);
        }
        // Panes are only queued for resume here, not started.
        for (const TiXmlElement *m = page->FirstChildElement("Monitor"); m; m = m->NextSiblingElement())
            data->addResumeWnd(intAttribute(m, "DeviceID"), intAttribute(m, "Channel"),
                               intAttribute(m, "WndNo"), intAttribute(m, "Stream"),
                               intAttribute(m, "Record") != 0, intAttribute(m, "Audio") != 0);
    }
}

bool CGlobalData::restoreViewAtStart(const QString &userFolder, CViewHost *host)
{
    // With the setting off nothing is read and resume stays off.
    if (!resumePreviewSetting(userFolder))
        return false;
    // Set before loading, so hasWndToReopen already counts the saved panes.
    Instance()->setResumePreview(true);
    loadPreviewXml(userFolder, host);
    return true;
}

bool CGlobalData::saveViewAtExit(const QString &userFolder)
{
    if (!resumePreviewSetting(userFolder))
        return false;
    // The save's own result is dropped; true only means the setting is on.
    savePreviewXml(userFolder);
    return true;
}

void CGlobalData::autoStartTour(CViewHost *host)
{
    if (!host)
        return;
    // The first live function page is selected before triggerLiveFunction runs on it.
    host->selectFunction(kFirstLiveFunction);
    host->triggerLiveFunction(kFirstLiveFunction, 2);
}
