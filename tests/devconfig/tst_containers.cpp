// The two tab containers and the page base's byte helpers.
#include "tests/devconfig/devconfigfixture.h"

#include "devconfig/framework/cchannelmanagerconfig.h"
#include "devconfig/framework/ctoolmanagerconfig.h"

#include <QComboBox>
#include <QTabWidget>

// Container and page base tests, with screen and library setup from DevConfigFixture.
class TestContainers : public QObject, public DevConfigFixture
{
    Q_OBJECT

    static QStringList tabTexts(QTabWidget *tabs)
    {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void channelTabsFollowTheDevice_data()
    {
        // type and digital drive the tabs: a type 0 device shows status and mode, and type 3 adds
        // Digital Channel only when it has digital channels.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("digital");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("DVR with digital channels")
            << 0 << 4 << QStringList{QStringLiteral("Channel Status"), QStringLiteral("Channel Mode")};
        QTest::newRow("decoder without digital channels")
            << 3 << 0 << QStringList{QStringLiteral("Channel Mode")};
        QTest::newRow("decoder with digital channels")
            << 3 << 16
            << QStringList{QStringLiteral("Digital Channel"), QStringLiteral("Channel Status"),
                           QStringLiteral("Channel Mode")};
    }

    void channelTabsFollowTheDevice()
    {
        QFETCH(int, type);
        QFETCH(int, digital);
        QFETCH(QStringList, tabs);
        CBoundDevice device;
        device.setDeviceType(type);
        device.setCounts(0, digital, 0, 0);
        CChannelManagerConfig container;
        // The device is handed to the container before show() so the tabs are built with it in
        // place; the first tab must be current.
        device.handTo(&container);
        container.show();
        QCOMPARE(tabTexts(container.tabs()), tabs);
        QCOMPARE(container.tabs()->currentIndex(), 0);
    }

    void toolApplySavesTheCurrentTabOnly()
    {
        CToolManagerConfig container;
        container.show();
        QCOMPARE(tabTexts(container.tabs()),
                 (QStringList{QStringLiteral("Resume Default"), QStringLiteral("User Manager"),
                              QStringLiteral("Other Function")}));
        container.tabs()->setCurrentIndex(2);
        // Tab 2 is current, so only its page attempts a save.
        container.onApply();
        for (int i = 0; i < 3; ++i) {
            auto *page = qobject_cast<CConfigPageBase *>(container.tabs()->widget(i));
            QVERIFY(page);
            // Only the current tab tried a save (refused: it read nothing).
            QCOMPARE(page->saveRefused(), i == 2);
        }
    }

    void byteHelpers()
    {
        // The bytes are reversed, and swapping twice gives back the value, sign included.
        QCOMPARE(CConfigPageBase::toBigEndian(0x0A0B0C0D), 0x0D0C0B0A);
        QCOMPARE(CConfigPageBase::toBigEndian(CConfigPageBase::toBigEndian(-123456)), -123456);
        CConfigPageBase page;
        char mask[128];
        // The mask is filled with non-zero bytes to prove that a call without a box clears all 128
        // and returns false.
        std::memset(mask, 0x55, sizeof(mask));
        QVERIFY(!page.fillChannelMask(mask, nullptr));
        QCOMPARE(QByteArray(mask, 128), QByteArray(128, '\0'));
        QComboBox box;
        // Of 200 items only item 150 is set, past the mask's 128 bytes, so nothing is written and
        // the call returns false.
        for (int i = 0; i < 200; ++i)
            box.addItem(QString::number(i), i == 150 ? 1 : 0);
        // Items past the mask's 128 bytes are not written.
        QVERIFY(!page.fillChannelMask(mask, &box));
        // Setting item 3 makes the call return true with mask byte 3 set to 1.
        box.setItemData(3, 1);
        QVERIFY(page.fillChannelMask(mask, &box));
        QCOMPARE(mask[3], char(1));
    }
};

QTEST_MAIN(TestContainers)
#include "tst_containers.moc"
