#include "cfiledialogfit.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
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
// The widths the header's columns need, by logical index, kept on the header.
constexpr char kWanted[] = "zulColumnsWanted";

QTreeView *detailView(QFileDialog *dialog)
{
    return dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
}

// What the shown columns need beyond the view: the last one may stretch over what is
// left, yet no narrower than its cells.
int missingWidth(QTreeView *tree)
{
    const QHeaderView *header = tree->header();
    const QVariantList wanted = header->property(kWanted).toList();
    int length = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        length += qMax(header->sectionSize(column), column < wanted.size() ? wanted.at(column).toInt() : 0);
    }
    return length - tree->viewport()->width();
}

// Widens the chooser, within its screen, by what its columns need beyond the view.
void grow(QFileDialog *dialog)
{
    QTreeView *tree = detailView(dialog);
    const QScreen *screen = dialog->screen();
    if (!tree || !screen)
        return;
    const int missing = missingWidth(tree);
    const int room = screen->availableGeometry().width() - dialog->frameGeometry().width();
    if (missing > 0 && room > 0)
        dialog->resize(dialog->width() + qMin(missing, room), dialog->height());
}

// Makes each shown column as wide as its heading and the cells of the folder shown ask,
// whatever widths a header state saved by an earlier run gave them; the name column
// takes no more than the screen leaves beside the others, so that they all show.
void fitColumns(QFileDialog *dialog)
{
    QTreeView *tree = detailView(dialog);
    const QScreen *screen = dialog->screen();
    if (!tree || !tree->model() || !screen)
        return;
    QHeaderView *header = tree->header();
    QVariantList wanted;
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        const int width = qMax(static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(column),
                               header->sectionSizeHint(column));
        wanted << width;
        if (column > 0 && !header->isSectionHidden(column))
            others += qMax(width, header->sectionSize(column));
    }
    if (wanted.isEmpty())
        return;
    const int widest =
        tree->viewport()->width() + screen->availableGeometry().width() - dialog->frameGeometry().width();
    const int name = qMax(header->sectionSizeHint(0), qMin(wanted.at(0).toInt(), widest - others));
    wanted[0] = name;
    header->setProperty(kWanted, wanted);
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column) && header->sectionSize(column) < wanted.at(column).toInt())
            header->resizeSection(column, wanted.at(column).toInt());
    }
    grow(dialog);
}

// Runs step on the chooser from the event loop, once the view has taken what it is given.
void later(QFileDialog *dialog, void (*step)(QFileDialog *))
{
    QMetaObject::invokeMethod(
        dialog,
        [chooser = QPointer<QFileDialog>(dialog), step] {
            if (chooser)
                step(chooser);
        },
        Qt::QueuedConnection);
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
            // A folder is measured once its entries (types, sizes, dates) are in; one the
            // model holds already is measured at once.
            if (auto *model = dialog->findChild<QFileSystemModel *>())
                connect(model, &QFileSystemModel::directoryLoaded, dialog,
                        [dialog] { later(dialog, fitColumns); });
            connect(dialog, &QFileDialog::directoryEntered, dialog, [dialog] { later(dialog, fitColumns); });
        }
        if (tree)
            later(dialog, fitColumns);
    } else if (event->type() == QEvent::Paint && watched->property(kFitted).toBool()) {
        // The header paints its sections as the rows made them: once laid out, the
        // chooser grows until every column shows.
        if (auto *dialog = qobject_cast<QFileDialog *>(static_cast<QWidget *>(watched)->window()))
            later(dialog, grow);
    }
    return QObject::eventFilter(watched, event);
}
