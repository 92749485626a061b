// Texts from outside the program as the kit is handed them: names and reasons with markup
// in them, a written outcome of about 5 MB and an 8 KiB binary file read as text.
#ifndef HOSTILETEXTS_H
#define HOSTILETEXTS_H

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace HostileTexts {

// Names and reasons that a rich-text reader would show bold, as a picture or as a link.
inline QStringList markup()
{
    return {QStringLiteral("bk<b>BOLD<u>U"), QStringLiteral("<img src=\"file:///etc/x.png\">"),
            QStringLiteral("<a href=\"file:///etc/passwd\">x</a>"),
            QStringLiteral("Lobby &amp; <i>East</i><br>wing"),
            QStringLiteral("<table><tr><td>CAM01</td></tr></table>")};
}

// A written outcome of about 5 MB: one line for each file it names.
inline QString bigOutcome()
{
    const QString line =
        QStringLiteral("restored /media/operator/Sicherung-2026-12-15/ZUL-Daten/records/file-%1.h264\n");
    QString text;
    text.reserve(5 * 1024 * 1024);
    for (int n = 0; text.size() < 5 * 1024 * 1024; ++n)
        text += line.arg(n, 6, 10, QLatin1Char('0'));
    return text;
}

// 8 KiB of bytes of every value read as UTF-8: control characters, line ends, NULs and
// replacement characters.
inline QString binary()
{
    QRandomGenerator bytes(8);
    QByteArray data(8 * 1024, Qt::Uninitialized);
    for (char &c : data)
        c = char(bytes.bounded(256));
    return QString::fromUtf8(data);
}

} // namespace HostileTexts

#endif // HOSTILETEXTS_H
