// The file and folder choosers a page opens (QFileDialog, run modally): the folder one
// opens at and the width its tool-bar buttons give their icons under the skin, with the
// home folder and the skin set for the test.
#ifndef FILECHOOSERPROBE_H
#define FILECHOOSERPROBE_H

#include "core/skin.h"
#include "tests/skinfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>

class FileChooserProbe : public QObject
{
public:
    struct Seen
    {
        bool shown = false;
        QString folder;
        // The narrowest icon drawn by a tool-bar button, and how many were measured.
        int narrowestIcon = -1;
        int iconButtons = 0;
    };

    // Runs open(), which opens a chooser; the chooser is measured and cancelled.
    static Seen run(const std::function<void()> &open)
    {
        FileChooserProbe probe;
        open();
        return probe.m_seen;
    }

    // The width of the icon a button draws: its icon replaced by a plain 16 x 16 square.
    static int drawnIconWidth(QToolButton *button)
    {
        QPixmap red(16, 16);
        red.fill(Qt::red);
        QIcon plain(red);
        plain.addPixmap(red, QIcon::Disabled); // back and forward start disabled
        button->setIcon(plain);
        const QImage image = button->grab().toImage();
        int left = image.width();
        int right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == QColor(Qt::red).rgb()) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right < left ? 0 : right - left + 1;
    }

    // A chooser opened by pressing browse for field.
    static QStringList check(const QString &name, QLineEdit *field, QAbstractButton *browse, bool file,
                             const QString &home)
    {
        if (!browse)
            return {name + QStringLiteral(": no button")};
        return check(
            name, field, [browse] { browse->click(); }, file, home);
    }

    // A chooser opened by open() for field: at the value's folder when it exists (a file in
    // it for a file chooser, the folder itself else), at home when it does not, and with
    // whole icons in its tool bar. The faults found, each named.
    static QStringList check(const QString &name, QLineEdit *field, const std::function<void()> &open,
                             bool file, const QString &home)
    {
        if (!field)
            return {name + QStringLiteral(": no field")};
        QTemporaryDir values;
        const QString folder = values.filePath(QStringLiteral("chosen"));
        QDir().mkpath(folder);
        QFile(folder + QStringLiteral("/value.bin")).open(QIODevice::WriteOnly);
        const struct
        {
            QString value;
            QString start;
        } cases[] = {{file ? folder + QStringLiteral("/value.bin") : folder, folder},
                     {values.filePath(QStringLiteral("gone/value.bin")), home}};
        QStringList faults;
        for (const auto &c : cases) {
            field->setText(c.value);
            const Seen seen = run(open);
            if (!seen.shown)
                faults << name + QStringLiteral(": no chooser");
            else if (QFileInfo(seen.folder).canonicalFilePath() != QFileInfo(c.start).canonicalFilePath())
                faults << QStringLiteral("%1: value %2 opens at %3, not %4")
                              .arg(name, c.value, seen.folder, c.start);
            if (seen.iconButtons < 4 || seen.narrowestIcon < 16)
                faults << QStringLiteral("%1: %2 tool-bar icons, the narrowest %3 px wide")
                              .arg(name)
                              .arg(seen.iconButtons)
                              .arg(seen.narrowestIcon);
        }
        return faults;
    }

protected:
    FileChooserProbe() { qApp->installEventFilter(this); }
    ~FileChooserProbe() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QFileDialog *>(watched);
        if (dialog && event->type() == QEvent::Show && !m_seen.shown) {
            m_seen.shown = true;
            // Looked at from inside the dialog's own loop, once it is laid out.
            QTimer::singleShot(0, dialog, [this, dialog] {
                m_seen.folder = dialog->directory().absolutePath();
                for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
                    if (!button->isVisible() || button->icon().isNull())
                        continue;
                    const int width = drawnIconWidth(button);
                    m_seen.narrowestIcon =
                        m_seen.iconButtons == 0 ? width : std::min(m_seen.narrowestIcon, width);
                    ++m_seen.iconButtons;
                }
                dialog->reject();
            });
        }
        return false;
    }

private:
    Seen m_seen;
};

// A home folder of the test's own and the skin's style sheet on the application, for the
// object's life.
class ChooserSetting
{
public:
    ChooserSetting()
        : m_oldHome(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        m_skin = copySkinFiles();
        loadSkin();
        applySkinStyle(qApp);
    }
    ~ChooserSetting()
    {
        qputenv("HOME", m_oldHome);
        qApp->setStyleSheet(QString());
    }
    ChooserSetting(const ChooserSetting &) = delete;
    ChooserSetting &operator=(const ChooserSetting &) = delete;

    bool ok() const { return m_skin && m_home.isValid(); }
    QString home() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    const QByteArray m_oldHome;
    bool m_skin = false;
};

#endif // FILECHOOSERPROBE_H
