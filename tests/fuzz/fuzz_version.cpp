// version.txt of the program folder.
#include "fuzzcommon.h"

#include "core/cappversioninfo.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::programFolder(argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("version.txt"), data, size);
    AppVersionRecord own;
    AppVersionRecord kalendo;
    // One file fills two records, own and kalendo; parseVersionNumbers then gets the raw input as
    // UTF-8 text directly, without the file.
    CAppVersionInfo::readVersionFile(path, &own, &kalendo);
    qint64 sink = own.version.size() + kalendo.version.size() + own.package.size();
    for (quint32 n : CAppVersionInfo::parseVersionNumbers(QString::fromUtf8(fuzz::bytes(data, size))))
        sink += n;
    sink += CAppVersionInfo::isPlainPackageName(own.package) ? 1 : 0;
    fuzz::keep(sink);
    return 0;
}
