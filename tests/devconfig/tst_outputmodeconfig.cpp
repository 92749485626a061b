// The overlay page: tags and masks placed from the record and saved back in picture
// units, the channel name and its editor, and the date-and-time text.
#include "tests/devconfig/mediafixture.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/cchannelnameset.h"
#include "devconfig/media/coutputmodeconfig.h"
#include "devconfig/media/coverplayosdwidget.h"
#include "devconfig/framework/cregionalcoveragewidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>

#include <cstddef>

namespace {

constexpr int kFunction = 41;

// Each event goes straight to the widget through sendEvent, so the widget has handled the whole
// press, move and release before drag returns. The press starts 5 pixels inside the top-left
// corner, and every later point is offset by the same amount in local and in global coordinates.
// The move event reports no button of its own and the left button held, which is how Qt describes
// a drag move. The release reports no buttons held.
void drag(QWidget *w, QPoint by)
{
    // The global start is mapped from the same local point as the press, so the widget sees the
    // same offset whichever position it reads.
    const QPoint start = w->mapToGlobal(QPoint(5, 5));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5) + by, QPointF(start + by), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5) + by, QPointF(start + by), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

} // namespace

class TestOutputModeConfig : public QObject, public MediaFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void unitsAndPixels_data();
    void unitsAndPixels();
    void dateTimeText_data();
    void dateTimeText();
    void movedTagsAndMasksSaveNewUnits();
    void tagsAreAsWideAsTheirText();
    void namesBecomeTheDevicesNames();
    void nameCheckKeepsTheChannelsOwnName();
    void editorRefusesLongNames();

private:
    // Builds a new screen holding one device and binds the given channel to it. The screen is
    // handed back through screenOut so that callers can return to its main panel and open the page
    // again. The result is null when the opened page is not a COutputModeConfig.
    COutputModeConfig *openOverlay(CDeviceConfigWidget **screenOut, int channel)
    {
        CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
        bind(screen, deviceId("Lobby DVR"), channel);
        *screenOut = screen;
        return qobject_cast<COutputModeConfig *>(open(screen, kFunction));
    }
};

// Each row converts units to pixels with origin 10 and width 650, truncating toward zero. For
// example, 4096 gives 10 + 4096*650/8192 = 335, and -100 gives 10 + (-65000/8192 → -7) = 3. Values
// outside 0..8192 are not clamped: 9000 lands at 724, past the right edge at 660.
void TestOutputModeConfig::unitsAndPixels_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("pixels");
    QTest::newRow("left edge") << 0 << 10;
    QTest::newRow("right edge") << 8192 << 660;
    QTest::newRow("half") << 4096 << 335;
    QTest::newRow("beyond") << 9000 << 724;
    QTest::newRow("before") << -100 << 3;
}

void TestOutputModeConfig::unitsAndPixels()
{
    QFETCH(int, units);
    QFETCH(int, pixels);
    // toUnits undoes only what the pixel kept. For example, 3 pixels gives (3-10)*8192/650 = -88,
    // not the -100 it came from.
    QCOMPARE(COutputModeConfig::toPixels(10, 650, units), pixels);
    // Back to units, truncated toward zero (no drift for what pixels can hold).
    QCOMPARE(COutputModeConfig::toUnits(10, 650, pixels), (pixels - 10) * 8192 / 650);
}

// The rows' expected texts show how each field is read. Order 0 gives y-m-d, 1 gives m-d-y and 2
// gives d-m-y. Separator 0 gives '.', 1 gives '-' and 2 gives '/'. Format 0 gives a 24-hour clock
// and 1 a 12-hour clock with AM or PM.
void TestOutputModeConfig::dateTimeText_data()
{
    QTest::addColumn<QList<int>>("fields"); // order, separator, format, hour
    QTest::addColumn<QString>("text");
    // Every number zero-padded; the 12-hour clock runs 12, 1, ... 11.
    QTest::newRow("y-m-d 24 h") << QList<int>{0, 1, 0, 9} << "2026-03-05 09:07:00";
    QTest::newRow("y-m-d 24 h afternoon") << QList<int>{0, 1, 0, 16} << "2026-03-05 16:07:00";
    QTest::newRow("d/m/y 12 h noon") << QList<int>{2, 2, 1, 12} << "05/03/2026 12:07:00 PM";
    QTest::newRow("m.d.y 12 h evening") << QList<int>{1, 0, 1, 19} << "03.05.2026 07:07:00 PM";
    // Hour 0 on the 12-hour clock shows as 12 AM.
    QTest::newRow("midnight") << QList<int>{0, 1, 1, 0} << "2026-03-05 12:07:00 AM";
    // When every code is outside the ranges used above, the expected text is a single space.
    QTest::newRow("unknown parts") << QList<int>{3, 3, 2, 9} << " ";
}

void TestOutputModeConfig::dateTimeText()
{
    QFETCH(QList<int>, fields);
    QFETCH(QString, text);
    // make_unique value-initialises the record, so every field not set below is zero.
    auto r = std::make_unique<PYX_OverlayConfigAll>();
    r->year = 2026;
    r->month = 3;
    r->day = 5;
    r->hour = fields[3];
    r->minute = 7;
    r->second = 0;
    r->dateOrder = fields[0];
    r->dateSeparator = fields[1];
    r->timeFormat = fields[2];
    QCOMPARE(COutputModeConfig::dateTimeText(*r), text);
}

// The served bytes are copied before any edit, so the later checks compare against what the device
// sent and not against the page's live record.
void TestOutputModeConfig::movedTagsAndMasksSaveNewUnits()
{
    CDeviceConfigWidget *screen = nullptr;
    COutputModeConfig *page = openOverlay(&screen, 0);
    QVERIFY(page);
    COverplayOSDWidget *title = page->tag(0);
    QVERIFY(title && !title->isHidden());
    QCOMPARE(title->text(), QStringLiteral("CAM01"));
    const QByteArray served(page->record(), page->recordSize());
    const auto *before = reinterpret_cast<const PYX_OverlayConfigAll *>(served.constData());
    // The title moves 40 pixels right; the time tag stays; one mask is added and sized.
    drag(title, QPoint(40, 0));
    // The mask checkbox is switched on before onAddReginMask is called.
    child<QCheckBox>(page, "checkBoxReginMaskOverLay")->setChecked(true);
    page->onAddReginMask();
    const QRect p = page->pictureRect();
    // The mask is placed relative to the picture rectangle: 65 px from its left edge and 50 px
    // down, 130 by 100 px in size.
    page->mask(0)->setArea(QRect(p.x() + 65, p.y() + 50, 130, 100));
    // sends collects every payload sent while the lambda runs, and exactly one save is expected.
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    QCOMPARE(sent.size(), 1);
    const auto *after = reinterpret_cast<const PYX_OverlayConfigAll *>(sent.first().constData());
    // The expectation comes from where the title ended up, so it does not depend on the title's
    // start position. The check after it confirms the drag really changed the stored value.
    const int expectedLeft = COutputModeConfig::toUnits(p.x(), p.width(), title->pos().x());
    QCOMPARE(after->channels[0].channelTitle.left, expectedLeft);
    QVERIFY(after->channels[0].channelTitle.left != before->channels[0].channelTitle.left);
    QCOMPARE(after->channels[0].channelTitle.top, before->channels[0].channelTitle.top);
    QCOMPARE(after->channels[0].timeTitle.left, before->channels[0].timeTitle.left);
    QCOMPARE(after->channels[0].timeTitle.top, before->channels[0].timeTitle.top);
    QCOMPARE(int(after->channels[0].masks[0].enabled), 1);
    // The divisors 650 and 500 are the picture's width and height here. Left: 65*8192/650 = 819.
    // Bottom: (50+100)*8192/500 = 2457.
    QCOMPARE(after->channels[0].masks[0].left, 65 * 8192 / 650);
    QCOMPARE(after->channels[0].masks[0].bottom, 150 * 8192 / 500);
    // Only one mask was added, so the second mask slot stays off.
    QCOMPARE(int(after->channels[0].masks[1].enabled), 0);
    // Nothing of the other channels changed.
    const int second = offsetof(PYX_OverlayConfigAll, channels) + sizeof(PYX_OverlayChannelInfo);
    QCOMPARE(sent.first().mid(second, 63 * int(sizeof(PYX_OverlayChannelInfo))),
             served.mid(second, 63 * int(sizeof(PYX_OverlayChannelInfo))));
}

void TestOutputModeConfig::tagsAreAsWideAsTheirText()
{
    CDeviceConfigWidget *screen = nullptr;
    COutputModeConfig *page = openOverlay(&screen, 0);
    QVERIFY(page);
    // Wide letters: the tag is sized in the font its text is drawn in, so no letter is cut
    // (nor left out of the title picture the device gets, a picture of the tag).
    child<QLineEdit>(page, "lineEditChannelName")->setText(QString(20, QLatin1Char('W')));
    // Kind 0 is the channel title tag and kind 1 is the time tag. Both must come out strictly
    // wider than their text.
    for (int kind : {0, 1}) {
        COverplayOSDWidget *tag = page->tag(kind);
        QVERIFY(tag);
        QVERIFY2(tag->width() > tag->textWidth(), qPrintable(QStringLiteral("%1: %2 px for %3 px of text")
                                                                 .arg(tag->text())
                                                                 .arg(tag->width())
                                                                 .arg(tag->textWidth())));
    }
}

void TestOutputModeConfig::namesBecomeTheDevicesNames()
{
    CDeviceConfigWidget *screen = nullptr;
    COutputModeConfig *page = openOverlay(&screen, 0);
    child<QLineEdit>(page, "lineEditChannelName")->setText(QStringLiteral("Front door"));
    // The callback is registered before the call that shows the editor. It fills the third name
    // field and confirms, and done() checks afterwards that the callback ran.
    WhenShown editor(QStringLiteral("BoxDialog_CChannelNameSet"), [](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("lineEditChannelName3"))->setText(QStringLiteral("Yard"));
        qobject_cast<CChannelNameSet *>(w)->onBtnOk();
    });
    page->onChannelNameSetting();
    QVERIFY(editor.done());
    page->onApply();
    // Waits for the save reply. The toast text, including its leading space, is compared exactly.
    settle(1000);
    QCOMPARE(toastText(), QStringLiteral(" Save Config Success"));
    // The next read shows the saved names, and the title follows the name.
    screen->onReturnMainPanel();
    open(screen, kFunction);
    // The reloaded record is read through the page pointer kept from the first opening.
    const auto *r = reinterpret_cast<const PYX_OverlayConfigAll *>(page->record());
    QCOMPARE(QByteArray(r->channelNames[0]), QByteArray("Front door"));
    QCOMPARE(QByteArray(r->channelNames[2]), QByteArray("Yard"));
    QCOMPARE(page->tag(0)->text(), QStringLiteral("Front door"));
    // A bitmap of the title went with it: 8 pixels a byte, twice the tag's width.
    QCOMPARE(r->titleBitmapHeight, 24);
    QVERIFY(r->titleBitmapWidth > 0 && r->titleBitmapWidth % 16 == 0);
}

void TestOutputModeConfig::nameCheckKeepsTheChannelsOwnName()
{
    CDeviceConfigWidget *screen = nullptr;
    COutputModeConfig *page = openOverlay(&screen, 0);
    auto *name = child<QLineEdit>(page, "lineEditChannelName");
    QCOMPARE(name->text(), QStringLiteral("CAM01"));
    screen->onReturnMainPanel();
    // Binding channel 1 and reopening must refill the name field with that channel's own name.
    bind(screen, deviceId("Lobby DVR"), 1);
    open(screen, kFunction);
    QCOMPARE(name->text(), QStringLiteral("CAM02"));
    // A double quote is refused. The toast appears at once and the field falls back to the name it
    // had.
    name->setText(QStringLiteral("bad\"name"));
    QCOMPARE(toastText(), QStringLiteral("Unsupport character"));
    QCOMPARE(name->text(), QStringLiteral("CAM02"));
    // Unedited, the name goes back byte for byte.
    const QByteArray served(page->record(), page->recordSize());
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    const int names = offsetof(PYX_OverlayConfigAll, channelNames);
    // The 4096-byte name block must go back unchanged when no name was edited.
    QCOMPARE(sent.first().mid(names, 4096), served.mid(names, 4096));
}

void TestOutputModeConfig::editorRefusesLongNames()
{
    // The block is zero-filled, so every name after "CAM01" is empty.
    char block[4096] = {};
    std::strcpy(block, "CAM01");
    CChannelNameSet dialog;
    dialog.setChannelNames(block, 3);
    auto *first = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditChannelName1"));
    // 63 characters is accepted.
    first->setText(QString(63, QLatin1Char('n')));
    dialog.onBtnOk();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The result is reset to 0 (Rejected), so the earlier Accepted cannot hide the outcome of the
    // second OK.
    dialog.setResult(0);
    // 64 characters is refused. The toast appears as soon as the text is set, and OK then leaves
    // the dialog rejected.
    first->setText(QString(64, QLatin1Char('n')));
    QCOMPARE(toastText(), QStringLiteral("The channel name is too long!"));
    dialog.onBtnOk();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestOutputModeConfig)
#include "tst_outputmodeconfig.moc"
