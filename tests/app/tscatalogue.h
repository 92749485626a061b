// The messages of a translation catalogue (.ts), as lupdate writes them.
#ifndef TSCATALOGUE_H
#define TSCATALOGUE_H

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// One message of the catalogue; context is taken from the last name element seen before it.
struct TsMessage
{
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    bool unfinished = false;
    bool numerus = false;
};

// Streams the XML once. If the file cannot be opened, error is set and an empty list returned; on
// an XML error, the messages read so far are returned with error set. error must be non-null.
inline QList<TsMessage> readCatalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A message is appended at its start tag; the source, translation and numerusform
            // elements that follow fill in messages.last().
            messages.append({context,
                             {},
                             {},
                             false,
                             xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
        } else if (messages.isEmpty()) {
            // Elements before the first message are skipped, so last() is never called on an empty
            // list.
            continue;
        } else if (name == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            // Unfinished, vanished and obsolete translations all count as unfinished.
            messages.last().unfinished = type == QLatin1String("unfinished")
                                         || type == QLatin1String("vanished")
                                         || type == QLatin1String("obsolete");
            // Plural forms come as numerusform elements inside.
            if (!messages.last().numerus)
                messages.last().translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            messages.last().translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

#endif // TSCATALOGUE_H
