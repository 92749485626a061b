#include "quillon.h"

#include "core/capppaths.h"
#include "core/cboundedfile.h"
#include "core/cinifile.h"
#include "core/clanguage.h"
#include "core/corelog.h"
#include "platform/csessionstatus.h"
#include "platform/cx11display.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

// The data-restore program: waits until ZUL has ended, restores the backup folder into
// ZUL's user folder and starts ZUL again.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quietDebugByDefault();
    showMessagesVisibly();
    CX11Display::shareDefaultColormap();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Quillon/Backup.png")));

    const QString folder = CAppPaths::programFolder();
    const CIniFile settings(CAppPaths::resolve(folder, QStringLiteral("config.ini")));
    const QString language = settings.textValue(QStringLiteral("Local/Language"));
    QTranslator translator;
    if (!language.isEmpty()
        && CBoundedFile::loadTranslator(translator,
                                        CAppPaths::resolve(folder, QStringLiteral("translations/Mordane/")
                                                                       + language + QStringLiteral(".qm"))))
        QCoreApplication::installTranslator(&translator);
    // The program's texts that the restore shares (why a file cannot be taken or written).
    QTranslator shared;
    if (!language.isEmpty()
        && CBoundedFile::loadTranslator(
            shared,
            CAppPaths::resolve(folder, QStringLiteral("translations/") + language + QStringLiteral(".qm"))))
        QCoreApplication::installTranslator(&shared);
    QTranslator qtTranslator; // Qt's own texts (dialogs, standard buttons)
    if (CLanguage::loadQtCatalogue(qtTranslator, folder, language))
        QCoreApplication::installTranslator(&qtTranslator);

    Quillon window;
    window.show();
    window.setArguments(app.arguments().mid(1));
    window.startRestore();
    const int status = QApplication::exec();
    CSessionStatus::tell(status);
    return status;
}
