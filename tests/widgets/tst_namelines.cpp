// A name fitted on one line of a fixed width: whole where it fits, else without its middle;
// a kept end (a channel and its stream after a device's name) stays whole as long as it fits
// behind an ellipsis, then follows one, its start kept.
#include "widgets/captionfit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtTest>

namespace {

const QChar kEllipsis(0x2026);

} // namespace

class TestNameLines : public QObject
{
    Q_OBJECT

private slots:
    void keptEndStaysWhole_data()
    {
        QTest::addColumn<QString>("room"); // what the width holds: "whole", "end" or "less"
        QTest::addColumn<int>("keptEnd");
        QTest::newRow("room for the whole text") << "whole" << 18;
        QTest::newRow("room for the end and part of the name") << "end" << 18;
        QTest::newRow("less room than the end needs") << "less" << 18;
        QTest::newRow("nothing kept") << "end" << 0;
    }

    void keptEndStaysWhole()
    {
        QFETCH(QString, room);
        QFETCH(int, keptEnd);
        const QString name = QStringLiteral("5A1D000000000010");
        const QString end = QStringLiteral(" - 7 - Hauptstream");
        QCOMPARE(end.size(), 18);
        const QString text = name + end;
        QFont font = QApplication::font();
        font.setPointSize(7);
        const QFontMetrics metrics(font);
        const int width =
            room == QLatin1String("whole") ? metrics.horizontalAdvance(text)
            : room == QLatin1String("end")
                ? metrics.horizontalAdvance(kEllipsis + name.left(4) + name.right(4) + end)
                : metrics.horizontalAdvance(kEllipsis + end) - metrics.horizontalAdvance(end.right(6));
        const FittedLine line = fitLine(text, font, width, 7, Qt::ElideMiddle, keptEnd);
        QCOMPARE(line.font.pointSize(), 7);
        QVERIFY2(metrics.horizontalAdvance(line.text) <= width, qPrintable(line.text));
        QCOMPARE(line.whole, room == QLatin1String("whole"));
        if (room == QLatin1String("whole")) {
            QCOMPARE(line.text, text);
        } else if (keptEnd == 0) {
            // Without its middle: the channel with it.
            QVERIFY2(line.text.startsWith(QLatin1String("5A1D"))
                         && line.text.endsWith(QLatin1String("stream"))
                         && !line.text.contains(QLatin1String(" - 7 - ")),
                     qPrintable(line.text));
        } else if (room == QLatin1String("end")) {
            // The name keeps both its ends, the channel and the stream stay whole.
            QVERIFY2(line.text.endsWith(end) && line.text.startsWith(QLatin1String("5A1D"))
                         && line.text.contains(QStringLiteral("0010") + end) && line.text.contains(kEllipsis),
                     qPrintable(line.text));
        } else {
            // The channel after an ellipsis, the stream's end cut.
            QVERIFY2(line.text.startsWith(kEllipsis + QStringLiteral(" - 7 - "))
                         && line.text.endsWith(kEllipsis),
                     qPrintable(line.text));
        }
    }
};

QTEST_MAIN(TestNameLines)
#include "tst_namelines.moc"
