// The cut of a long text before it is broken into lines (the toast, the message box and
// Quillon's tool tip show at most that many characters): a text of the bound or shorter stays
// whole, a longer one keeps the bound's characters and ends in "…", and a character written in
// two halves is never split.
#include "core/linebreaks.h"

#include <QtTest>

class TestLineBreaks : public QObject
{
    Q_OBJECT

private slots:
    void cutKeepsTheBound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("most");
        QTest::addColumn<QString>("shown");
        const QString ellipsis(QChar(0x2026));
        // U+1F46A (family), two halves.
        const QString family = QStringLiteral("\U0001F46A");
        QTest::newRow("shorter") << "restored" << 10 << "restored";
        QTest::newRow("exactly the bound") << "restored" << 8 << "restored";
        QTest::newRow("one over the bound") << "restored" << 7 << "restore" + ellipsis;
        QTest::newRow("empty at a bound of 0") << "" << 0 << "";
        QTest::newRow("bound of 0") << "restored" << 0 << ellipsis;
        QTest::newRow("two halves over the bound") << "ab" + family << 3 << "ab" + ellipsis;
        QTest::newRow("two halves at the bound") << "ab" + family << 4 << "ab" + family;
    }

    void cutKeepsTheBound()
    {
        QFETCH(QString, text);
        QFETCH(int, most);
        QFETCH(QString, shown);
        QCOMPARE(LineBreaks::cut(text, most), shown);
    }
};

QTEST_GUILESS_MAIN(TestLineBreaks)
#include "tst_linebreaks.moc"
