#include "core/cboundedfile.h"
#include "core/cinifile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <tinyxml.h>

// Files from outside read within bounds: sizes, XML nesting, damaged settings set aside.
class TestBoundedFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir->filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
        return path;
    }

    static QByteArray nested(int depth)
    {
        return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void depth_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("within");
        QTest::newRow("at the limit") << nested(64) << true;
        QTest::newRow("one deeper") << nested(65) << false;
        QTest::newRow("never closed") << QByteArray("<a>").repeated(65) << false;
        QTest::newRow("siblings do not add up") << QByteArray("<a></a>").repeated(1000) << true;
        QTest::newRow("self-closed") << QByteArray("<a/>").repeated(1000) << true;
        QTest::newRow("quoted >") << (QByteArray("<a b=\"/>\" c='>'>").repeated(65)) << false;
        QTest::newRow("comment, CDATA, declaration")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x><r><!--<a><a>--><![CDATA[<a><a>]]></r>")
                   + nested(63)
            << true;
        QTest::newRow("unterminated comment") << QByteArray("<!--") + nested(100) << true;
        QTest::newRow("empty") << QByteArray() << true;
    }

    void depth()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, within);
        QCOMPARE(CBoundedFile::xmlDepthWithin(xml, CBoundedFile::XmlDepthLimit), within);
    }

    void xmlBeyondALimitIsDamaged_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("warning");
        QTest::newRow("fine, CR LF") << QByteArray("<r>\r\n<i v=\"1\"/>\r</r>") << true << QString();
        QTest::newRow("deep") << nested(2000) << false << QStringLiteral("nested deeper");
        QTest::newRow("large") << (QByteArray("<r>") + QByteArray(CBoundedFile::XmlLimit, ' ')
                                   + QByteArray("</r>"))
                               << false << QStringLiteral("larger than");
        QTest::newRow("not well formed") << QByteArray("<r><i></r>") << false << QString();
    }

    void xmlBeyondALimitIsDamaged()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, loads);
        QFETCH(QString, warning);
        const QString path = write(QStringLiteral("f.xml"), xml);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path)
                                                                  + QStringLiteral(".*") + warning));
        TiXmlDocument doc;
        QCOMPARE(CBoundedFile::loadXml(doc, path), loads);
        if (loads) {
            const TiXmlElement *item = doc.RootElement()->FirstChildElement("i");
            QVERIFY(item);
            QCOMPARE(QByteArray(item->Attribute("v")), QByteArray("1"));
        }
    }

    void readStopsAtTheLimit()
    {
        QByteArray out = "old";
        const QString path = write(QStringLiteral("t"), QByteArray(11, 'x'));
        QCOMPARE(CBoundedFile::read(path, 10, &out), CBoundedFile::Result::TooLarge);
        QVERIFY(out.isEmpty());
        QCOMPARE(CBoundedFile::read(path, 11, &out), CBoundedFile::Result::Ok);
        QCOMPARE(out.size(), 11);
        QCOMPARE(CBoundedFile::read(m_dir->filePath(QStringLiteral("none")), 10, &out),
                 CBoundedFile::Result::Missing);
    }

    // An oversized settings file is kept aside whole and the settings start afresh.
    void oversizedIniIsSetAside()
    {
        QByteArray content = "[GUI]\nwidth=800\n";
        content += QByteArray("#").repeated(CBoundedFile::SettingsLimit) + '\n';
        const QString path = write(QStringLiteral("config.ini"), content);
        write(QStringLiteral("config.ini.bad"), "older");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("config.ini.*larger than")));
        {
            CIniFile ini(path);
            QCOMPARE(ini.intValue(QStringLiteral("GUI/width"), 1080), 1080);
            ini.setValue(QStringLiteral("GUI/height"), 700);
            QVERIFY(ini.sync());
        }
        QFile bad(path + QStringLiteral(".bad"));
        QVERIFY(bad.open(QIODevice::ReadOnly));
        QCOMPARE(bad.readAll(), content);
        CIniFile again(path);
        QCOMPARE(again.intValue(QStringLiteral("GUI/height"), 0), 700);
        QVERIFY(!again.contains(QStringLiteral("GUI/width")));
    }
};

QTEST_GUILESS_MAIN(TestBoundedFile)
#include "tst_boundedfile.moc"
