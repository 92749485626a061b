// Tests on screens of the offscreen platform, as its configuration file sets them.
#ifndef OFFSCREENSCREENS_H
#define OFFSCREENSCREENS_H

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace OffscreenScreens {

// Runs the test class on the screens the configuration (JSON) describes; 1 when it
// cannot be written.
template <typename Test>
int run(QByteArrayView screens, int argc, char *argv[])
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(screens.data(), screens.size()) != screens.size())
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace OffscreenScreens

#endif // OFFSCREENSCREENS_H
