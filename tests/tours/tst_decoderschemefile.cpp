// The decoder scheme file: what is written is read back whole, damaged files lose no
// readable scheme, and a damaged file is kept aside before it is first replaced.
#include "tours/cxmldecoderpreprogrammanager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns an empty array when the file cannot be opened, so a missing backup compares equal only
// to empty text.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns only from this helper on failure. Truncate matters because rows reuse one file,
// and a shorter row must not keep the tail of a longer one.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// "id:name" of every scheme held, in map order.
QStringList schemes(const CXmlDecoderPreProgramManager &m)
{
    QStringList out;
    for (const sPreProgram *s : m.preProgramMap())
        out << QStringLiteral("%1:%2").arg(s->id).arg(s->name);
    return out;
}

// Builds a window on the heap for the caller to append to a scheme's window list. The helper keeps
// no pointer to it.
sPreProgramWnd *window(long deviceId, const QString &name, QRect rect)
{
    auto *w = new sPreProgramWnd;
    w->deviceId = deviceId;
    w->name = name;
    w->rect = rect;
    return w;
}

} // namespace

// Each slot works on its own file name inside one temporary directory, which lasts as long as the
// test object.
class TestDecoderSchemeFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    // Writes two schemes, drops the manager, then reads the file back into a fresh manager and
    // checks every stored field.
    void roundTripKeepsEveryField()
    {
        const QString file = path("round.xml");
        {
            CXmlDecoderPreProgramManager m;
            // The file does not exist yet, so loading reports NotXml and the manager stays empty
            // but usable.
            QCOMPARE(m.loadFromFile(file.toLocal8Bit().constData()),
                     int(CXmlDecoderPreProgramManager::NotXml));
            // The ampersand, quotes and angle brackets only survive the round trip if attribute
            // escaping works.
            sPreProgram *a = m.addPreProgram(QStringLiteral("Lobby & \"Hall\" <Wall>"));
            a->used = true;
            a->windows << window(7, QStringLiteral("Wall Decoder"), QRect(1950, 990, 100, 80))
                       << window(9, QStringLiteral("Décodeur 东"), QRect(-5, 0, 32, 32));
            sPreProgram *b = m.addPreProgram(QStringLiteral("Night"));
            // Left out of the file, kept in memory.
            b->windows << window(3, QStringLiteral("null"), QRect())
                       << window(-1, QStringLiteral("gone"), QRect(0, 0, 50, 50));
            // Saving returns 0 on success. The two windows left out of the file still stay on the
            // scheme in memory.
            QCOMPARE(m.saveToFile(), 0);
            QCOMPARE(b->windows.size(), 2);
        }
        // The manager above has been destroyed by this point, so only the file carries the data.
        const QByteArray text = readAll(file);
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"));
        QVERIFY(
            text.contains("<WND devID=\"7\" name=\"Wall Decoder\" left=\"1950\" top=\"990\" right=\"2049\" "
                          "bottom=\"1069\" />"));
        // The two schemes took ids 1 and 2, so the stored next id is 3.
        QVERIFY(text.contains("<GLOBAL index=\"3\" />"));
        // Neither window with an empty rect nor window with device -1 reaches the file.
        QVERIFY(!text.contains("null") && !text.contains("gone"));

        CXmlDecoderPreProgramManager m;
        QCOMPARE(m.loadFromFile(file.toLocal8Bit().constData()), 0);
        // Ids follow the order of addPreProgram calls, starting at 1.
        QCOMPARE(schemes(m),
                 QStringList({QStringLiteral("1:Lobby & \"Hall\" <Wall>"), QStringLiteral("2:Night")}));
        const sPreProgram *a = m.preProgramMap().value(1);
        QVERIFY(a->used);
        QVERIFY(!m.preProgramMap().value(2)->used);
        QCOMPARE(a->windows.size(), 2);
        QCOMPARE(a->windows[0]->rect, QRect(1950, 990, 100, 80));
        QCOMPARE(a->windows[1]->rect, QRect(-5, 0, 32, 32));
        QCOMPARE(a->windows[1]->name, QStringLiteral("Décodeur 东"));
        // Night comes back with no windows, because both of its windows were left out.
        QCOMPARE(m.preProgramMap().value(2)->windows.size(), 0);
        QCOMPARE(m.nextId(), 3);
        // The first save, made over a file that did not exist, leaves no backup.
        QVERIFY(!QFile::exists(file + QStringLiteral(".bak")));
    }

    // Each row gives the raw file text, the "id:name" list that must survive, and the next id
    // expected after loading.
    void damagedFilesLoseNoReadableScheme_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<int>("nextId");

        // This is a shared prefix with no closing tag. Each row appends its own schemes and the
        // closing tag.
        const QByteArray head = "<?xml version=\"1.0\" ?><PPRPROGRAM>";
        // Only the scheme with the empty name is dropped. The ones before and after it still load,
        // and GLOBAL sets the next id to 4.
        QTest::newRow("empty name mid-file")
            << head
                   + "<PROGRAM id=\"1\" name=\"A\" used=\"0\"/><PROGRAM id=\"2\" name=\"\" used=\"0\"/>"
                     "<PROGRAM id=\"3\" name=\"C\" used=\"1\"/><GLOBAL index=\"4\"/></PPRPROGRAM>"
            << QStringList({"1:A", "3:C"}) << 4;
        // The scheme without an id is dropped, and so is scheme 3, because its WND lacks
        // attributes. One broken window costs its whole scheme.
        QTest::newRow("missing attribute")
            << head
                   + "<PROGRAM id=\"1\" name=\"A\" used=\"0\"/><PROGRAM name=\"B\" used=\"0\"/>"
                     "<PROGRAM id=\"3\" name=\"C\" used=\"0\"><WND devID=\"2\" name=\"D\" "
                     "left=\"0\"/></PROGRAM>"
                     "<PROGRAM id=\"4\" name=\"E\" used=\"0\"/><GLOBAL index=\"5\"/></PPRPROGRAM>"
            << QStringList({"1:A", "4:E"}) << 5;
        // The second holder of id 2 is given GLOBAL's index 3, so the next id moves on to 4.
        QTest::newRow("duplicate id")
            << head
                   + "<PROGRAM id=\"2\" name=\"A\" used=\"0\"/><PROGRAM id=\"2\" name=\"B\" used=\"0\"/>"
                     "<GLOBAL index=\"3\"/></PPRPROGRAM>"
            << QStringList({"2:A", "3:B"}) << 4;
        // With no GLOBAL, the next id is one past the highest id held: 9 + 1 = 10.
        QTest::newRow("no GLOBAL")
            << head
                   + "<PROGRAM id=\"5\" name=\"A\" used=\"0\"/><PROGRAM id=\"9\" name=\"B\" used=\"0\"/>"
                     "</PPRPROGRAM>"
            << QStringList({"5:A", "9:B"}) << 10;
        // A GLOBAL index of 2 is below the held id 5, so the next id is raised to 5 + 1 = 6.
        QTest::newRow("GLOBAL behind the schemes")
            << head + "<PROGRAM id=\"5\" name=\"A\" used=\"0\"/><GLOBAL index=\"2\"/></PPRPROGRAM>"
            << QStringList({"5:A"}) << 6;
        // Identifiers at the end of int: a second scheme there takes the lowest free one.
        QTest::newRow("duplicate id at the end of int")
            << head
                   + "<PROGRAM id=\"2147483647\" name=\"A\" used=\"0\"/>"
                     "<PROGRAM id=\"2147483647\" name=\"B\" used=\"0\"/><GLOBAL index=\"5\"/></PPRPROGRAM>"
            << QStringList({"1:B", "2147483647:A"}) << 5;
        // GLOBAL points at 2147483647, which A holds, and one past it would overflow int. The next
        // id becomes 2, the lowest value not held, since 1 is taken.
        QTest::newRow("next id held at the end of int")
            << head
                   + "<PROGRAM id=\"2147483647\" name=\"A\" used=\"0\"/><PROGRAM id=\"1\" name=\"B\" "
                     "used=\"0\"/><GLOBAL index=\"2147483647\"/></PPRPROGRAM>"
            << QStringList({"1:B", "2147483647:A"}) << 2;
        // The text is cut off mid-tag: nothing is held and numbering starts at 1.
        QTest::newRow("not XML") << QByteArray("<PPRPROGRAM><PROGRAM id=\"1\" name=\"A\"") << QStringList()
                                 << 1;
        // The PROGRAM element is well formed but sits under the wrong root, so it is not read.
        QTest::newRow("other root") << QByteArray(
            "<?xml version=\"1.0\" ?><MAP><PROGRAM id=\"1\" name=\"A\" used=\"0\"/></MAP>")
                                    << QStringList() << 1;
    }

    void damagedFilesLoseNoReadableScheme()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, held);
        QFETCH(int, nextId);
        const QString file = path("damaged.xml");
        QFile::remove(file + QStringLiteral(".bak"));
        writeAll(file, text);

        CXmlDecoderPreProgramManager m;
        // The result is ignored because some rows load only in part. The held list and next id are
        // what get checked.
        m.loadFromFile(file.toLocal8Bit().constData());
        QCOMPARE(schemes(m), held);
        QCOMPARE(m.nextId(), nextId);

        // A new scheme never lands on one held; the first save keeps the damaged file.
        const sPreProgram *added = m.addPreProgram(QStringLiteral("New"));
        QCOMPARE(added->id, nextId);
        QCOMPARE(m.saveToFile(), 0);
        // The backup holds the damaged bytes exactly as they were written.
        QCOMPARE(readAll(file + QStringLiteral(".bak")), text);
        CXmlDecoderPreProgramManager again;
        // The rewritten file now loads cleanly and yields the same list, including "New".
        QCOMPARE(again.loadFromFile(file.toLocal8Bit().constData()), 0);
        QCOMPARE(schemes(again), schemes(m));
    }

    void namesAndRemoval()
    {
        const QString file = path("names.xml");
        // Starts from no file. The load result is not needed here.
        QFile::remove(file);
        CXmlDecoderPreProgramManager m;
        m.loadFromFile(file.toLocal8Bit().constData());
        m.addPreProgram(QStringLiteral("Wall"));
        m.addPreProgram(QStringLiteral("Wall 1"));
        // "Wall" and "Wall 1" are taken, so a third "Wall" is given the suffix 2.
        QCOMPARE(m.addPreProgram(QStringLiteral("Wall"))->name, QStringLiteral("Wall 2"));
        QVERIFY(m.preProgramNameExists(QStringLiteral("Wall 1")));
        // Name lookup is case-sensitive: "wall" is not found.
        QVERIFY(!m.preProgramNameExists(QStringLiteral("wall")));

        // Removing an unknown scheme writes nothing; a known one writes the file without it.
        QVERIFY(!m.removePreProgram(42));
        // The file is still absent, so neither the three adds nor the refused removal saved
        // anything.
        QVERIFY(!QFile::exists(file));
        // Removing id 2 ("Wall 1") saves the remaining schemes.
        QVERIFY(m.removePreProgram(2));
        CXmlDecoderPreProgramManager again;
        QCOMPARE(again.loadFromFile(file.toLocal8Bit().constData()), 0);
        QCOMPARE(schemes(again), QStringList({"1:Wall", "3:Wall 2"}));
        // The next id stays at 4: removing id 2 does not make it available again.
        QCOMPARE(again.nextId(), 4);
    }

    void stringForms()
    {
        CXmlDecoderPreProgramManager m;
        // A null pointer is rejected before any parsing is attempted.
        QCOMPARE(m.loadFromString(nullptr), int(CXmlDecoderPreProgramManager::InvalidParam));
        QCOMPARE(m.loadFromString("<PPRPROGRAM"), int(CXmlDecoderPreProgramManager::NotXml));
        QCOMPARE(m.lastError(), QStringLiteral("Document Parse Data Failed, Maybe Invalid XML Format"));
        // A document without an XML declaration is accepted. A used value of 7 reads as true.
        QCOMPARE(m.loadFromString("<PPRPROGRAM><PROGRAM id=\"4\" name=\"S\" used=\"7\"/></PPRPROGRAM>"), 0);
        QVERIFY(m.preProgramMap().value(4)->used);

        // 16 bytes cannot hold the document, so saving fails with NotXml and its own error text.
        char small[16];
        int length = 0;
        QCOMPARE(m.saveToString(small, sizeof small, &length), int(CXmlDecoderPreProgramManager::NotXml));
        QCOMPARE(m.lastError(), QStringLiteral("Document to String Failed"));
        char big[1024];
        QCOMPARE(m.saveToString(big, sizeof big, &length), 0);
        // The reported length is the string length, not counting the terminating zero.
        QCOMPARE(length, int(qstrlen(big)));
        CXmlDecoderPreProgramManager back;
        QCOMPARE(back.loadFromString(big), 0);
        QCOMPARE(schemes(back), QStringList({"4:S"}));
    }
};

QTEST_GUILESS_MAIN(TestDecoderSchemeFile)
#include "tst_decoderschemefile.moc"
