// Every dialog and panel window the program's windows open, built as its page builds it over
// the main window, and a question box (the plate, lighting and alarm-link dialogs that no
// window opens are shown by zul_components), in English, German and Chinese at 1280x720 and
// 1920x1080 on a real X server: every caption, tab, column heading and cell whole, every
// check box labelled, tab scroll arrows visible; the dialogs keep their given sizes in
// English and only grow in another language. Pictures of the dialogs whose captions
// were once cut are saved next to the test in German and Chinese at 1280x720.
#include "tests/devconfig/devconfigfixture.h"

#include "app/cfiledialogfit.h"

#include "devconfig/alarm/careaselect.h"
#include "devconfig/alarm/cdqareaselect.h"
#include "devconfig/framework/calarmperiod.h"
#include "devconfig/intelligent/cdomecamerapresetpoint.h"
#include "devconfig/intelligent/cfacedetectselectareaconfig.h"
#include "devconfig/intelligent/clprconfig.h"
#include "devconfig/intelligent/cregulationdiagnosis.h"
#include "devconfig/intelligent/cregulationdomecamera.h"
#include "devconfig/intelligent/cregulationgoods.h"
#include "devconfig/intelligent/cregulationpainting.h"
#include "devconfig/maintenance/crebootdialog.h"
#include "devconfig/maintenance/cusermanageraddgroup.h"
#include "devconfig/maintenance/cusermanageradduser.h"
#include "devconfig/maintenance/cusermanagerdeletegroup.h"
#include "devconfig/maintenance/cusermanagermodifypassword.h"
#include "devconfig/maintenance/cusermanagermodifyuser.h"
#include "devconfig/maintenance/cusermanagersafequestion.h"
#include "devconfig/media/cchannelnameset.h"
#include "devconfig/media/cdiskpartitionwidget.h"
#include "devconfig/media/cmultichannelconfig.h"
#include "devconfig/system/cdstsettingdlg.h"
#include "devconfig/system/cremotechanneldlg.h"
#include "devconfig/system/cremotenetsetdlg.h"
#include "devices/caddgroupdlg.h"
#include "devices/cchoicegroupdlg.h"
#include "devices/cdeviceeditdlg.h"
#include "devices/cmodifydeviceip.h"
#include "devices/cshowdimencode.h"
#include "emap/ceditmapsources.h"
#include "emap/cmappreviewframe.h"
#include "liveview/caddviewprojectdlg.h"
#include "liveview/ccapturedialog.h"
#include "liveview/cpointtourdialog.h"
#include "liveview/cptzctrlpanel.h"
#include "liveview/ctourschemedlg.h"
#include "logs/clogstorage.h"
#include "logs/cuserauthoritywidget.h"
#include "mainwindow/caboutdialog.h"
#include "mainwindow/cdqlogindlg.h"
#include "mainwindow/clogindlg.h"
#include "mainwindow/cplaceholdercapturedialog.h"
#include "mainwindow/cwaitingwidget.h"
#include "mainwindow/cwizarddlg.h"
#include "playback/cdownloadbytimedialog.h"
#include "playback/cdownloadbytimefinisheddialog.h"
#include "schedule/ckalendoperiodwidget.h"
#include "tests/devconfig/xvfbmainwindow.h"
#include "tests/formcheck.h"
#include "tests/scopedlanguage.h"
#include "tours/cdigichannelcfgpanel.h"
#include "tours/cinputdialog.h"
#include "tours/cremotechannelcfgpanel.h"
#include "tours/ctourprojectconfig.h"
#include "widgets/cmessagebox.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>

#include <functional>

namespace {

// Names the file chooser's row a child run of this program measures.
constexpr char kChooserChild[] = "ZUL_CHOOSER_ROW";

struct DialogRow
{
    const char *name;
    std::function<QWidget *(QWidget *parent)> make;
};

template <typename Dialog>
DialogRow plain(const char *name)
{
    return {name, [](QWidget *parent) { return new Dialog(parent); }};
}

// The dialogs whose pictures are saved (their captions were once cut, or their sizes once
// wrong in English).
const char *const kShot[] = {
    "CTourProjectConfig",  "CShowDimenCode",       "CAreaSelect",           "CAddGroupDlg",
    "CAddViewProjectDlg",  "CChoiceGroupdlg",      "CModifyDeviceIP",       "CDigiChannelCfgPanel",
    "CLogStorage",         "CUserAuthorityWidget", "CDownloadByTimeDialog", "CDownloadByTimeFinishedDialog",
    "CAlarmPeriod",        "CLPRConfig",           "CRegulationdiagnosis",  "CRegulationGoods",
    "CUserManagerAddUser", "CRemoteChannelDlg",    "CDSTSettingDlg",        "CDomeCameraPresetPoint",
    "CAboutDialog",        "CChannelNameSet",      "CEditMapSources"};

// The sizes the dialogs are given, the channel name dialog's as the overlay page computes it
// for 8 channels: English shows them exactly (its texts fit), another language may only grow
// them where its texts need the room. Left out: the QR code dialog, whose skinned fields need
// more than its given height in every language, the countdown, whose English message
// takes two lines in the program's font, and the PTZ panel and the waiting box, which take
// the size their contents need.
const struct
{
    const char *name;
    QSize size;
} kGivenSizes[] = {{"CAboutDialog", {360, 350}},
                   {"CDQLoginDlg", {501, 350}},
                   {"CWizardDlg", {500, 300}},
                   {"CDeviceEditDlg", {450, 510}},
                   {"CAddGroupDlg", {400, 200}},
                   {"CChoiceGroupdlg", {400, 200}},
                   {"CModifyDeviceIP", {420, 369}},
                   {"CAddViewProjectDlg", {350, 200}},
                   {"CCaptureDialog", {800, 500}},
                   {"CPointTourDialog", {278, 177}},
                   {"CTourSchemeDlg", {362, 283}},
                   {"CTourProjectConfig", {800, 480}},
                   {"CInputDialog", {243, 175}},
                   {"CRemoteChannelCfgPanel", {300, 280}},
                   {"CLogStorage", {340, 200}},
                   {"CUserAuthorityWidget", {450, 434}},
                   {"CDownloadByTimeFinishedDialog", {185, 165}},
                   {"CAlarmPeriod", {785, 615}},
                   {"CAreaSelect", {710, 520}},
                   {"CDQAreaSelect", {710, 520}},
                   {"CFaceDetectSelectAreaConfig", {711, 476}},
                   {"CLPRConfig", {784, 564}},
                   {"CRegulationdiagnosis", {475, 415}},
                   {"CRegulationDomeCamera", {468, 406}},
                   {"CRegulationPainting", {828, 687}},
                   {"CUserManagerAddGroup", {522, 647}},
                   {"CUserManagerAddUser", {630, 679}},
                   {"CUserManagerDeleteGroup", {484, 267}},
                   {"CUserManagerModifyPassword", {448, 314}},
                   {"CUserManagerModifyUser", {590, 677}},
                   {"CDiskPartitionWidget", {365, 180}},
                   {"CDSTSettingDlg", {521, 234}},
                   {"CRemoteChannelDlg", {586, 687}},
                   {"CRemoteNetSetDlg", {389, 357}},
                   {"CDigiChannelCfgPanel", {361, 401}},
                   {"CDomeCameraPresetPoint", {661, 457}},
                   {"CRegulationGoods", {825, 633}},
                   {"CLoginDlg", {500, 310}},
                   {"CUserManagerSafeQuestion", {630, 380}},
                   {"CChannelNameSet", {550, 240}},
                   {"CEditMapSources", {420, 150}},
                   {"CKalendoPeriodWidget", {620, 460}},
                   {"CMultiChannelConfig", {516, 430}},
                   {"CPlaceholderCaptureDialog", {800, 500}}};

QSize givenSize(const QString &name)
{
    for (const auto &given : kGivenSizes)
        if (name == QLatin1String(given.name))
            return given.size;
    return QSize();
}

} // namespace

class TestWindowCaptionsXvfb : public QObject
{
    Q_OBJECT

    DevConfigFixture f;
    XvfbMainWindow window;
    PYX_KalendoTimeInfo m_kalendo{};
    PYX_RecordInfo m_record{};
    // A device whose name is longer than the fields that show it.
    long m_namedDevice = 0;

    QList<DialogRow> dialogs()
    {
        return {
            plain<CAboutDialog>("CAboutDialog"),
            plain<CLoginDlg>("CLoginDlg"),
            plain<CDQLoginDlg>("CDQLoginDlg"),
            plain<CWizardDlg>("CWizardDlg"),
            {"CWaitingWidget",
             [](QWidget *parent) {
                 return new CWaitingWidget(
                     5,
                     QCoreApplication::translate(
                         "CWizardDlg", "Please wait for the program to automatically add nearby devices"),
                     parent);
             }},
            plain<CPlaceholderCaptureDialog>("CPlaceholderCaptureDialog"),
            {"CDeviceEditDlg",
             [](QWidget *parent) {
                 auto *d = new CDeviceEditDlg(parent);
                 d->setDeviceId(-1);
                 return d;
             }},
            plain<CAddGroupDlg>("CAddGroupDlg"),
            plain<CChoiceGroupdlg>("CChoiceGroupdlg"),
            plain<CModifyDeviceIP>("CModifyDeviceIP"),
            {"CShowDimenCode",
             [this](QWidget *parent) {
                 auto *d = new CShowDimenCode(parent);
                 d->setDeviceId(m_namedDevice);
                 return d;
             }},
            plain<CAddViewProjectDlg>("CAddViewProjectDlg"),
            plain<CCaptureDialog>("CCaptureDialog"),
            plain<CPointTourDialog>("CPointTourDialog"),
            plain<CPtzCtrlPanel>("CPtzCtrlPanel"),
            plain<CTourSchemeDlg>("CTourSchemeDlg"),
            plain<CTourProjectConfig>("CTourProjectConfig"),
            plain<CInputDialog>("CInputDialog"),
            plain<CDigiChannelCfgPanel>("CDigiChannelCfgPanel"),
            plain<CRemoteChannelCfgPanel>("CRemoteChannelCfgPanel"),
            plain<CLogStorage>("CLogStorage"),
            plain<CUserAuthorityWidget>("CUserAuthorityWidget"),
            plain<CEditMapSources>("CEditMapSources"),
            {"CMapPreviewFrame", [](QWidget *parent) { return new CMapPreviewFrame(parent, 0); }},
            {"CKalendoPeriodWidget",
             [this](QWidget *parent) { return new CKalendoPeriodWidget(&m_kalendo, 0, parent); }},
            {"CDownloadByTimeDialog",
             [this](QWidget *parent) { return new CDownloadByTimeDialog(&m_record, parent); }},
            plain<CDownloadByTimeFinishedDialog>("CDownloadByTimeFinishedDialog"),
            plain<CAlarmPeriod>("CAlarmPeriod"),
            plain<CAreaSelect>("CAreaSelect"),
            plain<CDQAreaSelect>("CDQAreaSelect"),
            plain<CDomeCameraPresetPoint>("CDomeCameraPresetPoint"),
            plain<CFaceDetectSelectAreaConfig>("CFaceDetectSelectAreaConfig"),
            plain<CLPRConfig>("CLPRConfig"),
            plain<CRegulationdiagnosis>("CRegulationdiagnosis"),
            plain<CRegulationDomeCamera>("CRegulationDomeCamera"),
            plain<CRegulationGoods>("CRegulationGoods"),
            plain<CRegulationPainting>("CRegulationPainting"),
            plain<CRebootDialog>("CRebootDialog"),
            plain<CUserManagerAddGroup>("CUserManagerAddGroup"),
            plain<CUserManagerAddUser>("CUserManagerAddUser"),
            plain<CUserManagerDeleteGroup>("CUserManagerDeleteGroup"),
            plain<CUserManagerModifyPassword>("CUserManagerModifyPassword"),
            plain<CUserManagerModifyUser>("CUserManagerModifyUser"),
            plain<CUserManagerSafeQuestion>("CUserManagerSafeQuestion"),
            {"CChannelNameSet",
             [](QWidget *parent) {
                 auto *d = new CChannelNameSet(parent);
                 static const char names[64 * 64] = {};
                 d->setChannelNames(names, 8);
                 d->resize(550, 8 / 2 * 35 + 100);
                 return d;
             }},
            plain<CDiskPartitionWidget>("CDiskPartitionWidget"),
            plain<CMultiChannelConfig>("CMultiChannelConfig"),
            plain<CDSTSettingDlg>("CDSTSettingDlg"),
            {"CRemoteChannelDlg", [](QWidget *parent) { return new CRemoteChannelDlg(parent); }},
            plain<CRemoteNetSetDlg>("CRemoteNetSetDlg"),
        };
    }

    // The window shown and checked, its picture saved when asked; false when it does not show.
    static bool showAndCheck(QWidget *shown, QWidget *checked, const QString &where, const QString &shot,
                             QStringList &faults)
    {
        shown->show();
        if (!QTest::qWaitForWindowExposed(checked, ZUL_TRY_TIMEOUT))
            return false;
        DevicesFixture::settle();
        const QImage image = checked->grab().toImage();
        faults << FormCheck::check(checked, where, image);
        if (!shot.isEmpty()) {
            const QString file =
                QCoreApplication::applicationDirPath() + QStringLiteral("/dialogs_%1.png").arg(shot);
            image.save(file);
            qInfo("screenshot: %s", qPrintable(file));
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        XvfbMainWindow::registerPages();
        // Measured in the program's own font, as an operator sees them.
        applyProgramFont();
    }
    void init() { f.resetState(); }
    void cleanup() { window.close(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void everyDialog_data() { FormCheck::languageSizeRows(); }

    void everyDialog()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        m_namedDevice = DevicesFixture::addByAddress(
            QStringLiteral("192.0.2.10"), QStringLiteral("Lobby recorder of the second floor, east wing"));
        QVERIFY(window.open(size.width(), size.height()));
        const bool shots = size.width() == 1280;

        QStringList faults;
        for (const DialogRow &dialog : dialogs()) {
            const QString name = QString::fromLatin1(dialog.name);
            std::unique_ptr<QWidget> shown(dialog.make(window.get()));
            const bool shoot =
                shots && std::find(std::begin(kShot), std::end(kShot), name) != std::end(kShot);
            QVERIFY2(showAndCheck(shown.get(), shown.get(), row + QLatin1Char(' ') + name,
                                  shoot ? QStringLiteral("%1_%2").arg(name, language) : QString(), faults),
                     qPrintable(name));
            const QSize given = givenSize(name);
            // English shows the given size; another language may only grow it.
            const bool english = language == QLatin1String("English");
            const bool smaller = shown->width() < given.width() || shown->height() < given.height();
            if (given.isValid() && (smaller || (english && shown->size() != given)))
                faults << QStringLiteral("%1 %2: %3x%4, %5 %6x%7")
                              .arg(row, name)
                              .arg(shown->width())
                              .arg(shown->height())
                              .arg(english ? QStringLiteral("given") : QStringLiteral("less than the given"))
                              .arg(given.width())
                              .arg(given.height());
            // The title band shows the window title: a translated dialog never shows its class name.
            if (language != QLatin1String("English") && shown->isWindow()
                && shown->windowTitle() == QLatin1String(shown->metaObject()->className()))
                faults << QStringLiteral("%1 %2: title shows the class name").arg(row, name);
        }

        // A question as the pages ask it: its panel is a window of its own.
        CMessageBox box(
            QMessageBox::Question, QCoreApplication::translate("CDeviceManagerWidget", "Prompt"),
            QCoreApplication::translate("CDeviceManagerWidget", "Are you sure to remove the devices?"),
            QDialogButtonBox::NoButton, window.get(), Qt::Dialog | Qt::FramelessWindowHint, true);
        box.addButton(QCoreApplication::translate("CDeviceManagerWidget", "Yes"),
                      QDialogButtonBox::ActionRole);
        box.addButton(QCoreApplication::translate("CDeviceManagerWidget", "No"),
                      QDialogButtonBox::ActionRole);
        auto *panel = box.findChild<QFrame *>(QStringLiteral("CMessageBox"));
        QVERIFY(panel);
        QVERIFY(showAndCheck(&box, panel, row + QStringLiteral(" CMessageBox"), QString(), faults));
        box.hide();

        for (const QString &fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
    }

    void fileChooser_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale"); // the system's, which Qt's dates and sizes follow
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("type");   // the type column's heading
        QTest::addColumn<QString>("folder"); // a folder's type
        QTest::addColumn<QString>("cancel");
        const struct
        {
            const char *language;
            const char *type;
            const char *folder;
            const char *cancel;
        } languages[] = {{"German", "Typ", "Verzeichnis", "Abbrechen"},
                         {"SimpChinese", "类型", "文件夹", "取消"}};
        const char *const locales[] = {"C.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "zh_CN.UTF-8"};
        for (const auto &l : languages) {
            for (int i = 0; i < int(std::size(locales)); ++i) {
                const QSize screen = i % 2 ? QSize(1080, 720) : QSize(1280, 720);
                QTest::addRow("%s %s %dx%d", l.language, locales[i], screen.width(), screen.height())
                    << QString::fromUtf8(l.language) << QString::fromUtf8(locales[i]) << screen
                    << QString::fromUtf8(l.type) << QString::fromUtf8(l.folder)
                    << QString::fromUtf8(l.cancel);
            }
        }
    }

    // Qt's own file chooser as the program shows it, on a screen of the row's size under the
    // row's system locale (each row runs in a program of its own, with a home of its own):
    // Qt's texts in the language, and its detail columns as wide as what they show - an
    // empty file, a file of a type no one knows, a date - even where an earlier chooser
    // saved narrow columns. Saved as dialogs_filechooser_<language>_<locale>_<screen>.png.
    void fileChooser()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QSize, screen);
        QFETCH(QString, type);
        QFETCH(QString, folder);
        QFETCH(QString, cancel);
        if (qEnvironmentVariable(kChooserChild) != QLatin1String(QTest::currentDataTag())) {
            QTemporaryDir home;
            QVERIFY(home.isValid());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kChooserChild), QString::fromUtf8(QTest::currentDataTag()));
            env.insert(QStringLiteral("LC_ALL"), locale);
            env.insert(QStringLiteral("HOME"), home.path());
            for (const char *xdg : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
                env.insert(QString::fromLatin1(xdg), home.filePath(QString::fromLatin1(xdg)));
            env.insert(QStringLiteral("ZUL_XVFB_SCREEN"),
                       QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()));
            QVERIFY2(rowPassesElsewhere(*this, QStringLiteral("fileChooser"), env, home.path()),
                     "the row failed in its own program, its output above");
            return;
        }
        // Dates and sizes in the row's locale (Qt reads it, installed or not).
        QCOMPARE(QLocale::system().name(), QLocale(locale.section(QLatin1Char('.'), 0, 0)).name());
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        QTranslator qt;
        QVERIFY(CLanguage::loadQtCatalogue(qt, qEnvironmentVariable("ZUL_PROGRAM_DIR"), language));
        QCoreApplication::installTranslator(&qt);
        const auto removeQt = qScopeGuard([&qt] { QCoreApplication::removeTranslator(&qt); });
        CFileDialogFit::install();
        QVERIFY(window.open(screen.width(), screen.height()));

        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Aufnahmen vom Dezember")));
        // An empty file, a file of a type no one knows, both changed at a date whose
        // written form is among the longest of its locale.
        const QDateTime changed(QDate(2026, 12, 28), QTime(23, 58, 59));
        const struct
        {
            const char *name;
            QByteArray content;
        } files[] = {{"ch00_20261214.h264", QByteArray()},
                     {"ch01_20261228.zulclip", QByteArray("ZULCLIP").append(1536 * 1024, char(0))}};
        for (const auto &f : files) {
            QFile file(dir.filePath(QString::fromLatin1(f.name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(f.content), f.content.size());
            QVERIFY(file.setFileTime(changed, QFileDevice::FileModificationTime));
        }
        // Entered next: a folder whose name cell is longer than any of the first, and in
        // it one whose name is wider than the screen (as long as a name may be).
        const QString second = dir.filePath(QStringLiteral("Aufnahmen vom Dezember"));
        const QString longer = QStringLiteral("Kanal 01 Lobby Eingang Ost, Bewegungsalarm 2026-12-28.h264");
        const QString third = second + QStringLiteral("/Sicherung");
        const QString widest =
            QStringLiteral("Kanal 01 Lobby Eingang Ost ").repeated(9) + QStringLiteral(".h264");
        QVERIFY(QDir().mkpath(third));
        for (const QString &name : {second + QLatin1Char('/') + longer, third + QLatin1Char('/') + widest}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(changed, QFileDevice::FileModificationTime));
        }
        {
            // An earlier chooser that left its columns narrow in Qt's settings.
            QFileDialog earlier(window.get(), QString(), dir.path());
            earlier.setOption(QFileDialog::DontUseNativeDialog);
            auto *header = earlier.findChild<QTreeView *>(QStringLiteral("treeView"))->header();
            for (int column = 0; column < header->count(); ++column)
                header->resizeSection(column, header->minimumSectionSize());
        }
        QVERIFY(QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
                    .contains(QStringLiteral("FileDialog/treeViewHeader")));
        QFileDialog dialog(window.get(), QString(), dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        auto *model = dialog.findChild<QFileSystemModel *>();
        QVERIFY(model);
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(tree);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(loaded.count() > 0 || loaded.wait(ZUL_TRY_TIMEOUT));
        DevicesFixture::settle();

        QVERIFY(tree->isVisible());
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), type);
        QVERIFY(DevicesFixture::buttonByText(&dialog, cancel));
        const QModelIndex root = tree->rootIndex();
        QTRY_COMPARE(model->rowCount(root), 3);
        QStringList types;
        for (int row = 0; row < model->rowCount(root); ++row)
            types << model->index(row, 2, root).data().toString();
        QVERIFY2(types.contains(folder), qPrintable(types.join(QLatin1Char(','))));
        // Each column as wide as its heading and its cells ask (their text and margins),
        // and none runs past the view's edge.
        QHeaderView *header = tree->header();
        const auto faults = [&] {
            QStringList found;
            for (int column = 0; column < header->count(); ++column) {
                const int wanted = qMax(static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(column),
                                        header->sectionSizeHint(column));
                if (header->sectionSize(column) < wanted)
                    found << QStringLiteral("column %1: %2 px for %3 px")
                                 .arg(column)
                                 .arg(header->sectionSize(column))
                                 .arg(wanted);
            }
            if (header->length() > tree->viewport()->width())
                found << QStringLiteral("columns %1 px in %2 px")
                             .arg(header->length())
                             .arg(tree->viewport()->width());
            return found.join(QStringLiteral("; "));
        };
        // The chooser fits them as soon as the folder is in: a fit that holds ends the wait
        // at once.
        QTRY_VERIFY2_WITH_TIMEOUT(
            faults().isEmpty(),
            qPrintable(faults() + QStringLiteral(" (") + types.join(QLatin1Char(',')) + QLatin1Char(')')),
            10000);
        const QString shot = QCoreApplication::applicationDirPath()
                             + QStringLiteral("/dialogs_filechooser_%1_%2_%3x%4.png")
                                   .arg(language, locale.section(QLatin1Char('.'), 0, 0))
                                   .arg(screen.width())
                                   .arg(screen.height());
        dialog.grab().save(shot);
        qInfo("screenshot: %s", qPrintable(shot));

        // A folder entered as the operator does, by a double click: fitted again once its
        // entries are in, the longer name whole.
        const auto enter = [&](const QString &name, int entries) {
            const QModelIndex folderIndex = model->index(
                tree->rootIndex().data(QFileSystemModel::FilePathRole).toString() + QLatin1Char('/') + name);
            QVERIFY(folderIndex.isValid());
            const QPoint at = tree->visualRect(folderIndex).center();
            QSignalSpy entered(&dialog, &QFileDialog::directoryEntered);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QVERIFY(entered.count() > 0 || entered.wait(ZUL_TRY_TIMEOUT));
            QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(tree->rootIndex()), entries, 10000);
        };
        enter(QStringLiteral("Aufnahmen vom Dezember"), 2);
        QTRY_VERIFY2_WITH_TIMEOUT(faults().isEmpty(), qPrintable(faults()), 10000);
        enter(QStringLiteral("Sicherung"), 1);
        // A name wider than the screen: every other column whole, the name column taking
        // what they leave (at least its heading), none past the view's edge.
        const auto sharedFaults = [&] {
            QStringList found;
            for (int column = 1; column < header->count(); ++column) {
                const int wanted = qMax(static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(column),
                                        header->sectionSizeHint(column));
                if (!header->isSectionHidden(column) && header->sectionSize(column) < wanted)
                    found << QStringLiteral("column %1: %2 px for %3 px")
                                 .arg(column)
                                 .arg(header->sectionSize(column))
                                 .arg(wanted);
            }
            if (header->sectionSize(0) < header->sectionSizeHint(0))
                found << QStringLiteral("name column %1 px, its heading %2 px")
                             .arg(header->sectionSize(0))
                             .arg(header->sectionSizeHint(0));
            if (header->length() > tree->viewport()->width())
                found << QStringLiteral("columns %1 px in %2 px")
                             .arg(header->length())
                             .arg(tree->viewport()->width());
            return found.join(QStringLiteral("; "));
        };
        QVERIFY(static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(0)
                > dialog.screen()->size().width());
        QTRY_VERIFY2_WITH_TIMEOUT(sharedFaults().isEmpty(), qPrintable(sharedFaults()), 10000);
        const QString longShot =
            QString(shot).replace(QStringLiteral(".png"), QStringLiteral("_longname.png"));
        dialog.grab().save(longShot);
        qInfo("screenshot: %s", qPrintable(longShot));
    }
};

int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestWindowCaptionsXvfb>(argc, argv);
}

#include "tst_windowcaptionsxvfb.moc"
