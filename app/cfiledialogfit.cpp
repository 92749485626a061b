#include "cfiledialogfit.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QTreeView>

namespace {

// Texts of Qt's file chooser that the Qt catalogue of a shipped language lacks (its
// Chinese one has them only under a context Qt no longer reads): ours carries them.
[[maybe_unused]] const char *const kChooserTexts[] = {
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Shortcut"),
};

// Set on a chooser once it is watched.
constexpr char kFitted[] = "zulColumnsFitted";

QTreeView *detailView(QFileDialog *dialog)
{
    return dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
}

// Widens the chooser, within its screen, by what its columns need beyond the view.
void grow(QFileDialog *dialog)
{
    QTreeView *tree = detailView(dialog);
    const QScreen *screen = dialog->screen();
    if (!tree || !screen)
        return;
    const int missing = tree->header()->length() - tree->viewport()->width();
    const int room = screen->availableGeometry().width() - dialog->frameGeometry().width();
    if (missing > 0 && room > 0)
        dialog->resize(dialog->width() + qMin(missing, room), dialog->height());
}

} // namespace

void CFileDialogFit::install()
{
    static CFileDialogFit *fit = nullptr;
    if (fit || !qApp)
        return;
    fit = new CFileDialogFit(qApp);
    qApp->installEventFilter(fit);
}

bool CFileDialogFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *dialog = qobject_cast<QFileDialog *>(watched);
        QTreeView *tree = dialog ? detailView(dialog) : nullptr;
        if (tree && !dialog->property(kFitted).toBool()) {
            dialog->setProperty(kFitted, true);
            tree->header()->viewport()->setProperty(kFitted, true);
        }
    } else if (event->type() == QEvent::Paint && watched->property(kFitted).toBool()) {
        // The header paints its sections as the rows made them: once laid out, the
        // chooser grows until every column shows.
        if (auto *dialog = qobject_cast<QFileDialog *>(static_cast<QWidget *>(watched)->window())) {
            QMetaObject::invokeMethod(
                dialog,
                [chooser = QPointer<QFileDialog>(dialog)] {
                    if (chooser)
                        grow(chooser);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}
