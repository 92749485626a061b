// The progress cells of a window's tables (CItemProcessbarDelegate): each text measured
// over its bar and beside it, "where: progress cell "text" ratio:1" when below 4.5:1.
#ifndef PROGRESSCELLS_H
#define PROGRESSCELLS_H

#include "tests/contrastcheck.h"
#include "widgets/citemprocessbardelegate.h"

#include <QAbstractItemView>

namespace ProgressCells {

inline QStringList faults(QWidget *window, const QString &where, const QImage &image)
{
    QStringList faults;
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->isVisibleTo(window) || !view->model())
            continue;
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            if (!qobject_cast<CItemProcessbarDelegate *>(view->itemDelegateForColumn(column)))
                continue;
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, column);
                const QRect cell = view->visualRect(index);
                if (cell.isEmpty() || !view->viewport()->rect().contains(cell))
                    continue;
                const int progress = index.data(Qt::UserRole).toInt();
                const QString text =
                    CItemProcessbarDelegate::progressText(index.data(Qt::EditRole).toString(), progress);
                if (text.isEmpty())
                    continue;
                const QRect onWindow(view->viewport()->mapTo(window, cell.topLeft()), cell.size());
                const QRect bar = CItemProcessbarDelegate::barRect(onWindow, progress);
                const QRect box = view->fontMetrics().boundingRect(onWindow, Qt::AlignCenter, text);
                // The bar's edge column is left out: smoothing blends it into the cell.
                const double c = ContrastCheck::progressContrast(image, box, bar.adjusted(0, 0, -1, 0));
                if (c < ContrastCheck::TextContrast)
                    faults
                        << QStringLiteral("%1: progress cell \"%2\" %3:1").arg(where, text).arg(c, 0, 'f', 2);
            }
        }
    }
    return faults;
}

} // namespace ProgressCells

#endif // PROGRESSCELLS_H
