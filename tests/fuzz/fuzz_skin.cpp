// skin.xml and the style sheet the skin's values go into.
#include "fuzzcommon.h"

#include "core/cboundedfile.h"
#include "core/skin.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::programFolder(argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The input is skin.xml; its text read back through the bounded reader also
    // serves as the style sheet.
    const QString path = fuzz::writeInput(QStringLiteral("skin/default/skin.xml"), data, size);
    clearSkinTables();
    loadSkin();
    QByteArray styleBytes;
    CBoundedFile::read(path, CBoundedFile::SettingsLimit, &styleBytes);
    QString style = QString::fromLocal8Bit(styleBytes);
    replaceSkinValues(style);
    int sink = style.size();
    for (int role = 0; role < 40; ++role)
        sink += skinColor(role).red();
    QColor colour;
    parseSkinColor(QString::fromUtf8(fuzz::bytes(data, qMin<size_t>(size, 64))), colour);
    fuzz::keep(sink);
    return 0;
}
