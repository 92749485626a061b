// The live view's small dialogs: the view name check, the snapshot viewer and
// the tour plan form.
#include "tests/bridge/bridgefixture.h"
#include "tests/filechooserprobe.h"

#include "liveview/caddviewprojectdlg.h"
#include "liveview/ccapturedialog.h"
#include "liveview/ctourschemedlg.h"
#include "widgets/fancymessagebox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QToolButton>

// Qt Test runs these private slots in declaration order: initTestCase registers one simulated
// device whose id every capture test passes on, each _data slot feeds its table rows to the slot
// of the same name, and cleanupTestCase releases the message box singleton and the fixture.
class TestLiveViewDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void viewNameCheck_data();
    void viewNameCheck();
    void viewDialogCancel();
    void captureInfo_data();
    void captureInfo();
    void capturePictureScaledToLabelWidth();
    void captureUnloadableKeepsTexts();
    void captureButtons();
    void captureFolderChooser();
    void tourSchemeAcceptsAnything();

private:
    // Writes a flat dark cyan picture under the program folder and returns its full path, or an
    // empty string when saving fails.
    QString writePicture(const QString &relative, int width, int height);
    BridgeFixture f;
    // Device id from addDevice; the capture tests expect its name, "Yard Cam", in the dialog.
    long m_device = 0;
};

void TestLiveViewDialogs::initTestCase()
{
    f.setUp();
    // The fleet must hold at least one device before the bridge can add one at the same address.
    QVERIFY(PYXSim_LoadFleet(R"({"version": 1, "devices": [
        {"name": "Yard", "kind": "IPC", "ipv4": "192.0.2.41", "serial": "5A1D0000000000B1"}]})")
            > 0);
    // Registers the fleet's address with the display name the capture dialog later shows; a result
    // above zero means it was added.
    m_device =
        f.bridge->addDevice(0, 0, QStringLiteral("192.0.2.41"), 34567, QString(), QStringLiteral("admin"),
                            QString(), QStringLiteral("Yard Cam"), 0, 0, 0, 0);
    QVERIFY(m_device > 0);
}

void TestLiveViewDialogs::cleanupTestCase()
{
    // Releases the message box singleton that viewNameCheck fills, before the fixture is torn
    // down.
    FancyMessageBox::UnInstance();
    f.tearDown();
}

QString TestLiveViewDialogs::writePicture(const QString &relative, int width, int height)
{
    const QString path = CAppPaths::programFolder() + QLatin1Char('/') + relative;
    // Creates intermediate folders such as "pic" or "bmpshots" so that saving into them can
    // succeed.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The suffix test is case-sensitive, so "shots/C.BMP" and "pic/20150112_0101.jpeg" are both
    // written as PNG bytes.
    const char *format = relative.endsWith(QLatin1String(".bmp")) ? "BMP" : "PNG";
    return image.save(path, format) ? path : QString();
}

void TestLiveViewDialogs::viewNameCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toast"); // empty: accepted

    const QString tooLong = QStringLiteral("View name Maximum character limit is 64");
    QTest::newRow("empty") << ""
                           << "Input view name!";
    // The limit counts UTF-8 bytes: 63 one-byte characters fit, 64 do not.
    QTest::newRow("63 bytes") << QString(63, QLatin1Char('v')) << "";
    QTest::newRow("64 bytes: the record holds 63") << QString(64, QLatin1Char('v')) << tooLong;
    // U+5927 takes three bytes in UTF-8, so 21 of them make 63 bytes and pass, while 22 make 66
    // and fail.
    QTest::newRow("21 three-byte characters") << QString(21, QChar(0x5927)) << "";
    QTest::newRow("22 three-byte characters") << QString(22, QChar(0x5927)) << tooLong;
    QTest::newRow("apostrophe") << "Gate's view"
                                << "View name can't contains American single quotes!";
    QTest::newRow("double quote") << "The \"gate\""
                                  << "";
    // Blanks are not trimmed to an empty name, so this row is accepted.
    QTest::newRow("blanks only") << "   "
                                 << "";
}

void TestLiveViewDialogs::viewNameCheck()
{
    QFETCH(QString, name);
    QFETCH(QString, toast);
    // Clears the shared singleton so a toast left from an earlier row cannot match this one.
    FancyMessageBox::Instance()->clear();
    CAddViewProjectDlg dialog;
    QSignalSpy saved(&dialog, &CAddViewProjectDlg::viewSaved);
    dialog.show();
    dialog.findChild<QLineEdit *>()->setText(name);
    // The first CommonToolButton saves; viewDialogCancel uses the second one to cancel.
    QTest::mouseClick(dialog.findChildren<QToolButton *>(QStringLiteral("CommonToolButton")).at(0),
                      Qt::LeftButton);

    QCOMPARE(FancyMessageBox::Instance()->text(), toast);
    QCOMPARE(saved.size(), toast.isEmpty() ? 1 : 0);
    // A rejected name keeps the dialog open, while an accepted one closes it after a single
    // viewSaved.
    QCOMPARE(dialog.isVisible(), !toast.isEmpty());
    if (!toast.isEmpty())
        return;
    // The signal carries the name unchanged, quotes and blanks included.
    QCOMPARE(saved.at(0).at(0).toString(), name);
}

void TestLiveViewDialogs::viewDialogCancel()
{
    CAddViewProjectDlg dialog;
    QSignalSpy saved(&dialog, &CAddViewProjectDlg::viewSaved);
    QCOMPARE(dialog.objectName(), QStringLiteral("BoxDialog_CAddViewProjectDlg"));
    // isVisibleTo asks about visibility relative to the dialog, so this check works without
    // showing it.
    QVERIFY(!dialog.closeButton()->isVisibleTo(&dialog));
    dialog.findChild<QLineEdit *>()->setText(QStringLiteral("Kept"));
    // The zero-delay timer fires inside exec's event loop; clicking before exec would leave exec
    // blocked.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::mouseClick(dialog.findChildren<QToolButton *>(QStringLiteral("CommonToolButton")).at(1),
                          Qt::LeftButton);
    });
    // Cancel rejects the dialog and emits nothing, even though the edit holds text.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(saved.size(), 0);
}

void TestLiveViewDialogs::captureInfo_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("folder");

    // The format follows the name: a jpeg name shows JPG, and "bmp" anywhere in the path, in
    // either case, shows BMP even for a .png file.
    QTest::newRow("jpeg name") << "pic/20150112_0101.jpeg" << 0 << "JPG"
                               << "20150112_0101.jpeg"
                               << "pic";
    QTest::newRow("bmp anywhere in the path") << "bmpshots/a.png" << 3 << "BMP"
                                              << "a.png"
                                              << "bmpshots";
    QTest::newRow("png") << "shots/b.png" << 15 << "PNG"
                         << "b.png"
                         << "shots";
    QTest::newRow("upper-case BMP") << "shots/C.BMP" << 1 << "BMP"
                                    << "C.BMP"
                                    << "shots";
}

void TestLiveViewDialogs::captureInfo()
{
    QFETCH(QString, file);
    QFETCH(int, channel);
    QFETCH(QString, format);
    QFETCH(QString, title);
    QFETCH(QString, folder);
    // The jpeg case is written as PNG bytes: the format shown follows the name only.
    const QString path = writePicture(file, 64, 48);
    QVERIFY(!path.isEmpty());

    CCaptureDialog dialog;
    // Zero means the picture loaded.
    QCOMPARE(dialog.setCaptureInfo(m_device, channel, 0, path), 0);
    auto text = [&](const char *name) { return dialog.findChild<QLabel *>(QLatin1String(name))->text(); };
    QCOMPARE(text("labelDeviceName"), QStringLiteral("Yard Cam"));
    // Channels are zero-based in the call and one-based on screen, so channel 15 shows as "16".
    QCOMPARE(text("labelChannel"), QString::number(channel + 1));
    QCOMPARE(text("labelFormat"), format);
    QCOMPARE(text("labelSize"), QStringLiteral("64*48"));
    QCOMPARE(dialog.findChild<QGroupBox *>(QStringLiteral("groupBoxPic"))->title(), title);
    // The save path is the folder that holds the picture.
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEditSavePath"))->text(),
             CAppPaths::programFolder() + QLatin1Char('/') + folder);
    QVERIFY(QDateTime::fromString(text("labelDateTime"), QStringLiteral("yyyy-MM-dd,hh:mm:ss")).isValid());
}

void TestLiveViewDialogs::capturePictureScaledToLabelWidth()
{
    CCaptureDialog dialog;
    QCOMPARE(dialog.setCaptureInfo(m_device, 0, 0, writePicture(QStringLiteral("big.png"), 704, 576)), 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, ZUL_TRY_TIMEOUT));
    auto *picture = dialog.findChild<QLabel *>(QStringLiteral("Picture"));
    // The picture is scaled to the label width of 471 and keeps its 704:576 aspect: 576 × 471 /
    // 704 ≈ 385.4 gives 385.
    QCOMPARE(picture->size(), QSize(471, 385));
    QCOMPARE(picture->pixmap().size(), QSize(471, 385));
    QVERIFY(dialog.findChild<QTextEdit *>(QStringLiteral("textEditReason"))->isHidden());
}

void TestLiveViewDialogs::captureUnloadableKeepsTexts()
{
    CCaptureDialog dialog;
    // A valid 32×24 picture is loaded first, so the failed call below shows which labels it leaves
    // alone.
    QCOMPARE(dialog.setCaptureInfo(m_device, 0, 0, writePicture(QStringLiteral("first.png"), 32, 24)), 0);
    const QString broken = CAppPaths::programFolder() + QStringLiteral("/broken.bmp");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    // An unknown device id and an unreadable file give -1.
    QCOMPARE(dialog.setCaptureInfo(987654, 6, 0, broken), -1);
    auto text = [&](const char *name) { return dialog.findChild<QLabel *>(QLatin1String(name))->text(); };
    // The device name and channel follow the new call, but format and size still show the first
    // picture's "PNG" and "32*24".
    QCOMPARE(text("labelDeviceName"), QString()); // unknown device
    QCOMPARE(text("labelChannel"), QStringLiteral("7"));
    QCOMPARE(text("labelFormat"), QStringLiteral("PNG"));
    QCOMPARE(text("labelSize"), QStringLiteral("32*24"));
}

void TestLiveViewDialogs::captureButtons()
{
    CCaptureDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("BoxDialog_CCaptureDlg"));
    QCOMPARE(dialog.setCaptureInfo(m_device, 0, 0, writePicture(QStringLiteral("c.png"), 32, 24)), 0);
    // Each exec needs its own queued click: the first button accepts and the second rejects.
    for (int button : {0, 1}) {
        QTimer::singleShot(0, &dialog, [&] {
            QTest::mouseClick(
                dialog.findChildren<QToolButton *>(QStringLiteral("CommonToolButton")).at(button),
                Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), button == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}

// Browse opens at the save folder, else at home, with whole tool-bar icons under the skin.
void TestLiveViewDialogs::captureFolderChooser()
{
    // Makes Qt use its own widget dialog instead of the platform one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const ChooserSetting setting;
    QVERIFY(setting.ok());
    CCaptureDialog dialog;
    // An empty list means every check passed; otherwise the faults are joined one per line into
    // the failure message.
    const QStringList faults = FileChooserProbe::check(
        QStringLiteral("save folder"), dialog.findChild<QLineEdit *>(QStringLiteral("lineEditSavePath")),
        [&dialog] { dialog.onBrowseSavePath(); }, false, setting.home());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLiveViewDialogs::tourSchemeAcceptsAnything()
{
    CTourSchemeDlg dialog;
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lbPlanName"))->text(), QStringLiteral("Plan name:"));
    // OK accepts even when the plan name is empty.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The same dialog can be executed again, and close() during exec ends it as rejected.
    QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLiveViewDialogs)
#include "tst_liveviewdialogs.moc"
