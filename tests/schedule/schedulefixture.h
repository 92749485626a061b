// Shared set-up of the local-settings page tests: the main-window fixture plus a private
// autostart folder, settings files cleared before each test, and helpers that find
// buttons by text and answer the file dialogs.
#ifndef SCHEDULEFIXTURE_H
#define SCHEDULEFIXTURE_H

#include "tests/mainwindow/mainwindowfixture.h"

#include "bridge/csqllogmanager.h"
#include "core/cinifile.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QToolButton>

class ScheduleFixture : public MainWindowFixture
{
public:
    void init()
    {
        QVERIFY(m_config.isValid());
        // The client log lives elsewhere, so the tests own the user's logs.db.
        CSqlLogManager::setDatabaseFile(m_config.path() + QStringLiteral("/client-log.db"));
        initLibrary();
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

    // Both settings files and the autostart entry gone, the settings cache dropped.
    void clearSettings()
    {
        QFile::remove(CMainIni::configFilePath());
        QFile::remove(userConfig());
        QDir(m_config.path()).removeRecursively();
        QDir().mkpath(m_config.path());
        CMainIni::reset();
        resetState();
    }

    static QString userFolder() { return CMainIni::userFolder(QStringLiteral("admin")); }
    static QString userConfig() { return CMainIni::userConfigFilePath(QStringLiteral("admin")); }
    static QVariant userValue(const QString &key) { return CIniFile(userConfig()).value(key); }
    static void setUserValue(const QString &key, const QVariant &value)
    {
        QDir().mkpath(userFolder());
        CIniFile file(userConfig());
        file.setValue(key, value);
        file.sync();
    }
    static QVariant programValue(const QString &key)
    {
        return CIniFile(CMainIni::configFilePath()).value(key);
    }

    QString autostartFolder() const { return m_config.path() + QStringLiteral("/autostart"); }

private:
    QTemporaryDir m_config;
};

// The visible button of a widget with the given text (the pages share one object name
// for their common buttons).
template <typename Button = QAbstractButton>
Button *buttonByText(QWidget *page, const QString &text, int nth = 0)
{
    for (Button *b : page->findChildren<Button *>())
        if (b->text() == text && nth-- == 0)
            return b;
    return nullptr;
}

// Answers the next file dialog with path (an empty path cancels it).
class FileDialogAnswerer : public QObject
{
public:
    explicit FileDialogAnswerer(const QString &path)
        : m_path(path)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QFileDialog *>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                ++answered;
                title = dialog->windowTitle();
                if (m_path.isEmpty()) {
                    dialog->reject();
                } else {
                    if (dialog->fileMode() == QFileDialog::Directory) {
                        // A folder dialog answers the folder it shows when nothing is typed.
                        dialog->setDirectory(m_path);
                        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                            name->clear();
                    } else {
                        dialog->selectFile(m_path);
                    }
                    // Done without the dialog's own checks, which may open boxes.
                    static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
                }
            }
        });
        m_timer.start(10);
    }

    int answered = 0;
    QString title;

private:
    QString m_path;
    QTimer m_timer;
};

#endif // SCHEDULEFIXTURE_H
