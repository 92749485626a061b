/*
 * Reads outside files within fixed size limits, refusing anything CRegularFile reports as missing
 * or not regular. The translator, picture and XML loaders all go through read. They turn every
 * failure into false or a null image, and loadXml adds a warning for a size or nesting beyond its
 * limit. copy and setAside work on files on disk, and copy opens its source through CRegularFile
 * as read does.
 */
#include "cboundedfile.h"
#include "corelog.h"
#include "platform/cregularfile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTranslator>

#include <tinyxml.h>

QString CBoundedFile::settingsPath(const QString &path)
{
    return CRegularFile::absentOrRegular(path) ? path : QString();
}

CBoundedFile::Result CBoundedFile::read(const QString &path, qint64 limit, QByteArray *out)
{
    // Cleared first, so out is empty after every failure.
    out->clear();
    QFile file;
    switch (CRegularFile::open(file, path)) {
    case CRegularFile::Result::Missing: return Result::Missing;
    case CRegularFile::Result::NotRegular: return Result::NotRegular;
    case CRegularFile::Result::Ok: break;
    }
    // The size is checked on what is read, not on what the file claims: a device
    // or a growing file has no trustworthy size.
    QByteArray data = file.read(limit + 1);
    if (data.size() > limit)
        return Result::TooLarge;
    *out = std::move(data);
    return Result::Ok;
}

bool CBoundedFile::copy(const QString &from, const QString &to, CopyMode mode)
{
    QFile source;
    if (CRegularFile::open(source, from) != CRegularFile::Result::Ok)
        return false;
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions permissions =
        mode == CopyMode::OwnerOnly ? ownerOnly : QFileInfo(from).permissions();
    QFile target(to);
    // NewOnly never touches an existing file, and a failed open returns before the removal step,
    // so only a file this call created is ever removed. The final permissions are set after the
    // data is flushed.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        return false;
    constexpr qint64 Chunk = 1 << 20;
    bool ok = true;
    // Reading stops at an empty chunk, which both end of file and a read error give;
    // source.error() then tells them apart.
    for (QByteArray chunk; ok && !(chunk = source.read(Chunk)).isEmpty();)
        ok = target.write(chunk) == chunk.size();
    ok = ok && source.error() == QFileDevice::NoError && target.flush() && target.setPermissions(permissions);
    target.close();
    if (!ok || target.error() != QFileDevice::NoError) {
        target.remove();
        return false;
    }
    return true;
}

bool CBoundedFile::loadTranslator(QTranslator &translator, const QString &path)
{
    QByteArray data;
    if (read(path, CatalogueLimit, &data) != Result::Ok || data.isEmpty())
        return false;
    // The translator reads the bytes where they lie: they stay with it as a property.
    static const char *const Property = "catalogue";
    translator.setProperty(Property, data);
    // kept is read back from the property, so the pointer handed to load points into the bytes the
    // property holds, not into data, which is gone on return.
    const QByteArray kept = translator.property(Property).toByteArray();
    return translator.load(reinterpret_cast<const uchar *>(kept.constData()), int(kept.size()),
                           QFileInfo(path).absolutePath());
}

QImage CBoundedFile::loadImage(const QString &path)
{
    QByteArray data;
    if (read(path, CatalogueLimit, &data) != Result::Ok)
        return QImage();
    return QImage::fromData(data);
}

// Example: "<a x='>'><b/></a>" reaches depth 1. The quoted ">" does not end the tag, "<b/>" is
// closed in place, and "</a>" goes back to 0. An unclosed comment or tag skips to the end. Close
// tags never take the depth below zero, so stray ones cannot make room for deeper nesting.
bool CBoundedFile::xmlDepthWithin(const QByteArray &xml, int limit)
{
    const char *p = xml.constData();
    const char *const end = p + xml.size();
    int depth = 0;
    auto skipPast = [&](const char *from, const char *marker) {
        const qsizetype at = xml.indexOf(marker, from - xml.constData());
        return at < 0 ? end : xml.constData() + at + qstrlen(marker);
    };
    while (p < end) {
        if (*p != '<') {
            ++p;
            continue;
        }
        const char *next = p + 1;
        if (next < end && *next == '?') {
            p = skipPast(next, "?>");
        } else if (end - next >= 3 && qstrncmp(next, "!--", 3) == 0) {
            p = skipPast(next + 3, "-->");
        } else if (end - next >= 8 && qstrncmp(next, "![CDATA[", 8) == 0) {
            p = skipPast(next + 8, "]]>");
        } else if (next < end && *next == '!') {
            p = skipPast(next, ">");
        } else if (next < end && *next == '/') {
            if (depth > 0)
                --depth;
            p = skipPast(next, ">");
        } else {
            // A start tag: find its end outside quoted attribute values.
            char quote = 0;
            const char *q = next;
            for (; q < end; ++q) {
                if (quote) {
                    if (*q == quote)
                        quote = 0;
                } else if (*q == '"' || *q == '\'') {
                    quote = *q;
                } else if (*q == '>') {
                    break;
                }
            }
            const bool selfClosed = q < end && q > next && q[-1] == '/';
            if (!selfClosed && ++depth > limit)
                return false;
            p = q < end ? q + 1 : end;
        }
    }
    return true;
}

bool CBoundedFile::loadXml(TiXmlDocument &doc, const QString &path)
{
    QByteArray data;
    switch (read(path, XmlLimit, &data)) {
    case Result::Missing:
    case Result::NotRegular: return false;
    case Result::TooLarge: warnDamaged(path, "larger than the limit"); return false;
    case Result::Ok: break;
    }
    if (!xmlDepthWithin(data, XmlDepthLimit)) {
        warnDamaged(path, "nested deeper than the limit");
        return false;
    }
    // Line ends as the file loader leaves them: CR LF and lone CR become LF.
    data.replace("\r\n", "\n");
    data.replace('\r', '\n');
    doc.Parse(data.constData());
    return !doc.Error();
}

bool CBoundedFile::setAside(const QString &path)
{
    const QString aside = path + QStringLiteral(".bad");
    // The older copy goes first because QFile::rename does not replace an existing file.
    QFile::remove(aside);
    return QFile::rename(path, aside);
}

void CBoundedFile::warnDamaged(const QString &path, const char *why)
{
    qCWarning(lcCore).noquote() << "damaged file treated as unreadable:" << path << '(' << why << ')';
}
