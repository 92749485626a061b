// Devices named by their serial numbers, which differ only in their last digits, as the
// wizard names them: in the live and Device Config trees, the Decoder page's trees and the
// Device Manager's table of ZUL's main window at 1280x720 on a real X server, each name
// is drawn so that two devices can be told apart, and the connection status cell shows its
// whole text or a tooltip of that same text. In English, German and Chinese.
#include "tests/devconfig/devconfigfixture.h"

#include "tests/devconfig/xvfbmainwindow.h"
#include "tests/scopedlanguage.h"
#include "widgets/cdrawerbox.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPainter>
#include <QTreeView>

namespace {

// The devices and their names; Yard NVR is added without its password.
struct NamedDevice
{
    const char *address;
    const char *name;
};
const NamedDevice kDevices[] = {{"192.0.2.10", "5A1D000000000010"},
                                {"192.0.2.20", "5A1D000000000020"},
                                {"192.0.2.31", "5A1D000000000031"},
                                {"192.0.2.32", "5A1D000000000032"},
                                {"192.0.2.50", "5A1D000000000050"}};

// A cell as its view draws it where it is shown (cut by the viewport), on white.
QImage cellPicture(QAbstractItemView *view, const QModelIndex &index)
{
    struct Access : QAbstractItemView
    {
        using QAbstractItemView::initViewItemOption;
    };
    QStyleOptionViewItem option;
    (view->*(&Access::initViewItemOption))(&option);
    const QRect shown = view->visualRect(index) & view->viewport()->rect();
    option.rect = QRect(QPoint(0, 0), shown.size());
    QImage image(shown.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view->itemDelegateForIndex(index)->paint(&painter, option, index);
    return image;
}

// The shown cells of a view whose text is one of the names, by name.
QMap<QString, QModelIndex> namedCells(QAbstractItemView *view, const QStringList &names)
{
    QMap<QString, QModelIndex> cells;
    QList<QModelIndex> todo;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            todo << model->index(row, column);
    while (!todo.isEmpty()) {
        const QModelIndex index = todo.takeFirst();
        for (int row = 0; row < model->rowCount(index); ++row)
            todo << model->index(row, 0, index);
        const QString text = index.data().toString();
        if (names.contains(text) && !(view->visualRect(index) & view->viewport()->rect()).isEmpty())
            cells.insert(text, index);
    }
    return cells;
}

} // namespace

class TestDeviceNamesXvfb : public QObject
{
    Q_OBJECT

    DevConfigFixture f;
    XvfbMainWindow window;
    QStringList m_faults;

    // Every pair of named cells of the view drawn alike is a fault; at least `expected`
    // names must be shown.
    void checkNames(QAbstractItemView *view, const QString &where, int expected)
    {
        QStringList names;
        for (const NamedDevice &d : kDevices)
            names << QString::fromLatin1(d.name);
        if (auto *tree = qobject_cast<QTreeView *>(view))
            tree->expandAll();
        QCoreApplication::processEvents();
        const QMap<QString, QModelIndex> cells = namedCells(view, names);
        if (cells.size() < expected)
            m_faults << QStringLiteral("%1: %2 of %3 names shown").arg(where).arg(cells.size()).arg(expected);
        QMap<QString, QImage> pictures;
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            pictures.insert(it.key(), cellPicture(view, it.value()));
            // A name that runs past the view's edge shows no end to tell it by.
            if (view->visualRect(it.value()).right() > view->viewport()->rect().right())
                m_faults << QStringLiteral("%1: %2 runs past the edge").arg(where, it.key());
        }
        for (auto a = pictures.cbegin(); a != pictures.cend(); ++a)
            for (auto b = std::next(a); b != pictures.cend(); ++b)
                if (a.value() == b.value())
                    m_faults << QStringLiteral("%1: %2 and %3 look the same (%4 px)")
                                    .arg(where, a.key(), b.key())
                                    .arg(a.value().width());
    }

    // The view's cells of a column: text whole, or a tooltip that reads the same.
    void checkWholeOrTold(QAbstractItemView *view, int column, const QString &where)
    {
        const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, column);
            const QString text = index.data().toString();
            const int needed = view->fontMetrics().horizontalAdvance(text) + margin;
            const int width = view->visualRect(index).width();
            const QString tip = index.data(Qt::ToolTipRole).toString();
            if (needed > width && tip != text)
                m_faults << QStringLiteral("%1: \"%2\" cut (%3 of %4 px) with the tooltip \"%5\"")
                                .arg(where, text)
                                .arg(width)
                                .arg(needed)
                                .arg(tip);
        }
    }

    // The shown item view of that name, or inside the widget of that name, on a page.
    static QAbstractItemView *viewIn(QWidget *page, const QString &name)
    {
        for (QWidget *w : page->findChildren<QWidget *>(name)) {
            auto *view = qobject_cast<QAbstractItemView *>(w);
            if (!view)
                view = w->findChild<QAbstractItemView *>();
            if (view && view->isVisible())
                return view;
        }
        return nullptr;
    }

    QAbstractItemView *viewOf(int page, const QString &name)
    {
        window->onSelectedFuction(page);
        DevicesFixture::settle(300);
        return viewIn(CFuncWidgetManager::Instance()->builtPage(page), name);
    }

    void shoot(const QString &name)
    {
        const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        window->grab().save(file);
        qInfo("screenshot: %s", qPrintable(file));
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        XvfbMainWindow::registerPages();
    }
    void init()
    {
        f.resetState();
        m_faults.clear();
    }
    void cleanup() { window.close(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void namesToldApart_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "German", "SimpChinese"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void namesToldApart()
    {
        QFETCH(QString, language);
        const ScopedLanguage shown(language);
        QVERIFY(shown.ok());
        for (const NamedDevice &d : kDevices)
            QVERIFY(DevicesFixture::addByAddress(QLatin1String(d.address), QLatin1String(d.name)) > 0);
        DevicesFixture::settle(300);
        QVERIFY(window.open(1280, 720));
        const QString tag = language;

        auto *live = viewOf(FunctionMonitor1, QStringLiteral("DeviceProjectTable"));
        QVERIFY(live);
        checkNames(live, QStringLiteral("live tree"), 5);
        shoot(QStringLiteral("names_live_%1.png").arg(tag));

        CDeviceConfigWidget *screen = window.openScreen(PYXSim_FleetDeviceId("Lobby DVR"));
        QVERIFY(screen);
        QAbstractItemView *config = viewIn(screen, QStringLiteral("DeviceProjectTable"));
        QVERIFY(config);
        checkNames(config, QStringLiteral("Device Config tree"), 5);

        auto *cameras = viewOf(FunctionDecoder, QStringLiteral("DecoderTree"));
        QVERIFY(cameras);
        checkNames(cameras, QStringLiteral("Decoder page's decoder tree"), 1);
        CFuncWidgetManager::Instance()
            ->builtPage(FunctionDecoder)
            ->findChild<CDrawerBox *>()
            ->setCurrentItem(1);
        cameras = viewOf(FunctionDecoder, QStringLiteral("CameraTree"));
        QVERIFY(cameras);
        checkNames(cameras, QStringLiteral("Decoder page's camera tree"), 3);
        shoot(QStringLiteral("names_decoder_%1.png").arg(tag));

        auto *table = viewOf(FunctionDeviceManager, QStringLiteral("AddedDeviceTable"));
        QVERIFY(table);
        checkNames(table, QStringLiteral("Device Manager"), 5);
        checkWholeOrTold(table, 6, QStringLiteral("Device Manager status"));
        shoot(QStringLiteral("names_devices_%1.png").arg(tag));

        for (const QString &fault : std::as_const(m_faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestDeviceNamesXvfb>(argc, argv);
}

#include "tst_devicenamesxvfb.moc"
