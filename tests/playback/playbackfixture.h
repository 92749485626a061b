// Shared set-up of the playback tests: the device fixture (program folder, simulated
// library, logged-in administrator), the playback page built with the program's grid
// and trees, ticks in the shared check tree, injected search replies and a replaced
// folder opener.
#ifndef PLAYBACKFIXTURE_H
#define PLAYBACKFIXTURE_H

#include "tests/mainwindow/devicesfixture.h"

#include "app/pageregistry.h"
#include "liveview/cdevicetreeview.h"
#include "liveview/cdisplaywidget.h"
#include "liveview/cvideownd.h"
#include "platform/cfolderopener.h"
#include "playback/cplaybackrecordlist.h"
#include "playback/cplaybackrecordtime.h"
#include "playback/cplaybacksearchdevice.h"
#include "playback/cplaybacktoolbtnpanel.h"
#include "playback/cplaybackwidget.h"

#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QSlider>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

class PlaybackFixture : public DevicesFixture
{
public:
    void initLibrary()
    {
        DevicesFixture::initLibrary();
        registerFunctionPages();
        recordOpens();
    }

    // Folders the page opens are noted in opened, not shown; starts answers whether
    // the start succeeds.
    void recordOpens(bool starts = true)
    {
        CFolderOpener::setStarter([this, starts](const QString &program, const QStringList &arguments) {
            opened << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
            return starts;
        });
    }

    void resetState()
    {
        page.reset();
        DevicesFixture::resetState();
        // Today's recordings run up to the library's noon, whatever the hour of the run.
        PYXSim_SetNow(QDateTime(QDate::currentDate(), QTime(12, 0)).toSecsSinceEpoch());
        opened.clear();
        CPlaybackToolBtnPanel::setFileChooser(nullptr);
    }

    void cleanupLibrary()
    {
        page.reset();
        CFolderOpener::setStarter(nullptr);
        DevicesFixture::cleanupLibrary();
    }

    // The page, shown; searched: it has made the search that injected replies answer.
    CPlaybackWidget *openPage(bool searched = true)
    {
        page = std::make_unique<CPlaybackWidget>(nullptr, 256);
        page->resize(1280, 800);
        page->show();
        settle();
        if (searched)
            searchOf(page.get());
        PYXSim_JournalClear();
        return page.get();
    }

    // A device search of that page that the library refuses (its span is empty): replies
    // injected afterwards answer it. Returns its number.
    static int searchOf(CPlaybackWidget *searcher)
    {
        s_search = CPlaybackSearchDevice::newSearchNumber();
        const QDateTime at(QDate(2026, 3, 1), QTime(0, 0));
        searcher->onQueryDeviceRecord(0, 0, at, at, 0, s_search);
        return s_search;
    }

    // Waits until no device tree under root still slides rows in after an expand.
    static bool treesSettled(const QWidget *root)
    {
        const QList<CDeviceTreeView *> trees = root->findChildren<CDeviceTreeView *>();
        return QTest::qWaitFor([&trees] {
            return std::none_of(trees.begin(), trees.end(),
                                [](const CDeviceTreeView *t) { return t->isAnimating(); });
        });
    }

    CPlaybackRecordList *list() const { return page->findChild<CPlaybackRecordList *>(); }
    CPlaybackRecordTime *timeView() const { return page->findChild<CPlaybackRecordTime *>(); }
    CPlaybackToolBtnPanel *strip() const { return page->findChild<CPlaybackToolBtnPanel *>(); }
    CDisplayWidget *display() const { return page->findChild<CDisplayWidget *>(); }
    QSlider *slider() const { return page->findChild<QSlider *>(QStringLiteral("sliderPlayback")); }
    QWidget *panel(const char *name) const { return page->findChild<QWidget *>(QLatin1String(name)); }

    // Ticks channels of a device in the shared check tree (all of them for an empty list).
    static void tick(long deviceId, const QList<int> &channels)
    {
        QStandardItemModel *tree = model(CheckTree);
        for (int g = 0; g < tree->rowCount(); ++g) {
            QStandardItem *group = tree->item(g);
            for (int d = 0; d < group->rowCount(); ++d) {
                QStandardItem *device = group->child(d);
                if (device->data(IdRole).toLongLong() != deviceId)
                    continue;
                for (int k = 0; k < device->rowCount(); ++k)
                    if (channels.isEmpty() || channels.contains(k))
                        device->child(k)->setCheckState(Qt::Checked);
            }
        }
    }

    static void untickAll()
    {
        QStandardItemModel *tree = model(CheckTree);
        std::function<void(QStandardItem *)> walk = [&](QStandardItem *item) {
            item->setCheckState(Qt::Unchecked);
            for (int r = 0; r < item->rowCount(); ++r)
                walk(item->child(r));
        };
        for (int g = 0; g < tree->rowCount(); ++g)
            walk(tree->item(g));
    }

    static PYX_RecordInfo record(long deviceId, int channel, const QDateTime &begin, int seconds,
                                 int type = 3, int sizeKB = 2048, const char *name = nullptr, int remote = 1)
    {
        PYX_RecordInfo r;
        std::memset(&r, 0, sizeof r);
        r.deviceId = deviceId;
        r.channel = channel;
        r.remote = remote;
        r.recordType = type;
        r.sizeKB = sizeKB;
        r.begin = begin.toSecsSinceEpoch();
        r.end = r.begin + seconds;
        const QByteArray n = name ? QByteArray(name)
                                  : QStringLiteral("ch%1_%2.h264")
                                        .arg(channel, 2, 10, QLatin1Char('0'))
                                        .arg(begin.toString(QStringLiteral("yyyyMMddhhmmss")))
                                        .toLatin1();
        std::strncpy(r.fileName, n.constData(), sizeof r.fileName - 1);
        return r;
    }

    // One search reply as the library sends it (event 1/12), to the search of that number
    // (by default the last one searchOf made).
    static void reply(const PYX_RecordInfo &r, int state = 0, long deviceId = -1, int channel = -1,
                      std::optional<int> search = std::nullopt)
    {
        PYXSim_InjectEvent(1, 12, deviceId < 0 ? r.deviceId : deviceId, channel < 0 ? r.channel : channel,
                           state, &r, sizeof r, search.value_or(s_search), 0);
    }

    // The record panel open, as its arrow opens it: the list's rows in sight get their buttons.
    void showRecords() { page->onToggleRecordPannel(true); }

    static QString cell(QTableView *table, int row, int column)
    {
        return table->model()->index(row, column).data().toString();
    }

    // Journal lines of one entry point, from the call name on.
    static QStringList callTexts(const QString &function)
    {
        QStringList out;
        for (const QString &line : calls(function))
            out << line.mid(line.indexOf(QLatin1Char(' ') + function + QLatin1Char('(')) + 1);
        return out;
    }

    std::unique_ptr<CPlaybackWidget> page;
    QStringList opened;
    static inline int s_search = 0;
};

#endif // PLAYBACKFIXTURE_H
