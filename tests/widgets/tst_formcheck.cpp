// The caption check finds what it is there for, on small planted windows: a tab cut by its
// row, a tab row's scroll arrows that cannot be seen, a column heading and a cell narrower
// than their text (the sort arrow's room counted in the sorted heading only), and it leaves
// alone what shows whole and the cells of a view that elides in the middle.
#include "tests/formcheck.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

class TestFormCheck : public QObject
{
    Q_OBJECT

    static QStringList faultsOf(QWidget *window)
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return {QStringLiteral("not shown")};
        return FormCheck::check(window, QStringLiteral("w"));
    }

private slots:
    void tabs_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<Qt::TextElideMode>("elide");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<QString>("fault");
        const QString dark =
            QStringLiteral("QTabBar QToolButton{background:#202020;color:#202020;border:none;}");
        const QString light = QStringLiteral("QTabBar QToolButton{background:#202020;color:#ffffff;}");
        QTest::newRow("room for every tab") << 900 << Qt::ElideRight << light << QString();
        QTest::newRow("tabs elided") << 200 << Qt::ElideRight << light
                                     << QStringLiteral("tab \"Alarmzentrale");
        QTest::newRow("scrolled, arrows seen") << 200 << Qt::ElideNone << light << QString();
        QTest::newRow("scrolled, arrows blank")
            << 200 << Qt::ElideNone << dark << QStringLiteral("scroll arrow");
    }

    void tabs()
    {
        QFETCH(int, width);
        QFETCH(Qt::TextElideMode, elide);
        QFETCH(QString, styleSheet);
        QFETCH(QString, fault);
        QTabWidget tabs;
        tabs.setStyleSheet(styleSheet);
        tabs.setElideMode(elide);
        tabs.setUsesScrollButtons(true);
        for (const char *text : {"TCP/IP", "Alarmzentrale", "Transfunktion", "Fernüberwachung"})
            tabs.addTab(new QWidget, QString::fromUtf8(text));
        tabs.resize(width, 120);
        const QString faults = faultsOf(&tabs).join(QLatin1Char('\n'));
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        else
            QVERIFY2(faults.contains(fault), qPrintable(faults));
    }

    void tables_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<Qt::TextElideMode>("elide");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("whole") << 200 << false << Qt::ElideRight << QStringList();
        QTest::newRow("narrow") << 40 << false << Qt::ElideRight
                                << QStringList{"heading \"Gesamtgröße\" cut", "cell \"Schnappschuss\" cut"};
        QTest::newRow("narrow, elided in the middle")
            << 40 << false << Qt::ElideMiddle << QStringList{"heading \"Gesamtgröße\" cut"};
        // The text's own width: whole while unsorted, cut once the arrow shows in it.
        QTest::newRow("fits, unsorted") << -1 << false << Qt::ElideRight << QStringList();
        QTest::newRow("fits, sorted")
            << -1 << true << Qt::ElideRight << QStringList{"heading \"Gesamtgröße\" cut"};
    }

    void tables()
    {
        QFETCH(int, width);
        QFETCH(bool, sorted);
        QFETCH(Qt::TextElideMode, elide);
        QFETCH(QStringList, faults);
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Gesamtgröße")});
        model.appendRow(
            {new QStandardItem(QStringLiteral("1")), new QStandardItem(QStringLiteral("Schnappschuss"))});
        QTableView table;
        table.setModel(&model);
        table.setWordWrap(false);
        table.setTextElideMode(elide);
        table.horizontalHeader()->setSortIndicatorShown(true);
        table.horizontalHeader()->setSortIndicator(sorted ? 1 : 0, Qt::AscendingOrder);
        table.resize(400, 200);
        table.setColumnWidth(1, width > 0
                                    ? width
                                    : std::max(table.horizontalHeader()->sectionSizeHint(1)
                                                   - table.horizontalHeader()->sizeHint().height() - 4,
                                               static_cast<QAbstractItemView &>(table).sizeHintForColumn(1)));
        const QString found = faultsOf(&table).join(QLatin1Char('\n'));
        QCOMPARE(int(found.count(QLatin1String(" cut"))), int(faults.size()));
        for (const QString &fault : std::as_const(faults))
            QVERIFY2(found.contains(fault), qPrintable(found));
    }
};

QTEST_MAIN(TestFormCheck)

#include "tst_formcheck.moc"
