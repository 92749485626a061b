#include "tscatalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Every string lupdate finds in the sources is in each catalogue and translated, with the
// placeholders of its source. lupdate runs on copies of the catalogues, so the sources as
// they are now count, not the catalogues' last update (`ninja translations` updates them).
class TestTranslations : public QObject
{
    Q_OBJECT

    static QStringList list(const char *joined)
    {
        return QString::fromUtf8(joined).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    static QString sourceDir() { return qEnvironmentVariable("ZUL_SOURCE_DIR"); }

    // %1..%99 and %n as a sorted list.
    static QStringList placeholders(const QString &text)
    {
        static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
        QStringList found;
        for (const QRegularExpressionMatch &m : marker.globalMatch(text))
            found << m.captured();
        found.sort();
        found.removeDuplicates();
        return found;
    }

private slots:
    void catalogues_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("folders");
        const QString translations = sourceDir() + QStringLiteral("/resources/translations");
        const struct
        {
            QString folder;
            QStringList sources;
        } programs[] = {{translations, list(ZUL_TRANSLATED_FOLDERS)},
                        {translations + QStringLiteral("/Mordane"), list(ZUL_QUILLON_TRANSLATED_FOLDERS)}};
        for (const auto &program : programs) {
            const QStringList files = QDir(program.folder).entryList({QStringLiteral("*.ts")}, QDir::Files);
            QVERIFY2(files.size() >= 2, qPrintable(program.folder));
            for (const QString &name : files) {
                const QString path = program.folder + QLatin1Char('/') + name;
                QTest::newRow(qPrintable(QDir(sourceDir()).relativeFilePath(path)))
                    << path << program.sources;
            }
        }
    }

    void catalogues()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, folders);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QFileInfo(catalogue).fileName());
        QVERIFY(QFile::copy(catalogue, copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));

        QProcess lupdate;
        lupdate.setWorkingDirectory(sourceDir());
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(ZUL_LUPDATE),
                      list(ZUL_LUPDATE_OPTIONS) + folders + QStringList{QStringLiteral("-ts"), copy});
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());

        QString error;
        const QList<TsMessage> messages = readCatalogue(copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        QStringList faults;
        for (const TsMessage &m : messages) {
            const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
            const bool empty = std::any_of(m.translations.cbegin(), m.translations.cend(),
                                           [](const QString &t) { return t.isEmpty(); });
            if (m.unfinished || m.translations.isEmpty() || empty) {
                faults << QStringLiteral("untranslated ") + where;
                continue;
            }
            for (const QString &t : m.translations) {
                if (!m.source.contains(QLatin1String("%n")) && placeholders(t) != placeholders(m.source))
                    faults << QStringLiteral("placeholders differ in ") + where + QStringLiteral(" -> ") + t;
            }
        }
        if (!faults.isEmpty()) {
            qInfo().noquote() << faults.size() << "of" << messages.size() << "messages in" << catalogue
                              << "need work (run `ninja translations`, then translate):\n "
                              << faults.mid(0, 200).join(QStringLiteral("\n  "));
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 untranslated or faulty").arg(faults.size())));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
