// What an operator must be able to read and reach on a window, measured on the window as
// shown: every caption whole (buttons, check boxes, labels, combo boxes, group titles),
// every check box labelled (its own text or a label whose buddy it is), and every tree
// that holds children with a visible expand arrow.
#ifndef FORMCHECK_H
#define FORMCHECK_H

#include "tests/contrastcheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QTreeView>
#include <QWidget>

namespace FormCheck {

// The window's widgets that it shows, itself included.
inline QList<QWidget *> shownWidgets(QWidget *window)
{
    QList<QWidget *> shown;
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        if (w->window() == window->window() && w->isVisibleTo(window) && w->width() > 0 && w->height() > 0)
            shown << w;
    }
    return shown;
}

// A widget inside a table's or tree's cell: its column header names it.
inline bool inItemView(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(p))
            return true;
    }
    return false;
}

// The width a widget's caption needs, or 0 when it shows no caption of its own.
inline int neededWidth(const QWidget *w)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text().trimmed().isEmpty() ? 0 : button->sizeHint().width();
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().trimmed().isEmpty() || label->wordWrap())
            return 0;
        // Blanks around the text may fall outside: only its letters must show.
        const QFontMetrics metrics = label->fontMetrics();
        return label->minimumSizeHint().width() - metrics.horizontalAdvance(label->text())
               + metrics.horizontalAdvance(label->text().trimmed());
    }
    if (auto *combo = qobject_cast<const QComboBox *>(w)) {
        if (combo->isEditable() || combo->currentText().isEmpty())
            return 0;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        const QFontMetrics metrics = combo->fontMetrics();
        QSize contents(metrics.horizontalAdvance(combo->currentText()), metrics.height());
        if (!combo->itemIcon(combo->currentIndex()).isNull())
            contents.rwidth() += combo->iconSize().width() + 4;
        // Qt's own hint for its longest entry may round a pixel below this measure.
        return std::min(
            combo->sizeHint().width(),
            combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width());
    }
    if (auto *box = qobject_cast<const QGroupBox *>(w)) {
        if (box->title().isEmpty())
            return 0;
        return box->fontMetrics().horizontalAdvance(box->title()) + 16;
    }
    return 0;
}

inline QString captionOf(const QWidget *w)
{
    QString text = ContrastCheck::shownText(w);
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).left(40);
}

// Captions cut by a widget narrower than its text, or a wrapped label too short for it.
inline QStringList captions(QWidget *window, const QString &where)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        const int needed = neededWidth(w);
        if (needed > w->width())
            faults << QStringLiteral("%1: %2 %3 \"%4\" cut: %5 of %6 px")
                          .arg(where, QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                               captionOf(w))
                          .arg(w->width())
                          .arg(needed);
        auto *label = qobject_cast<const QLabel *>(w);
        if (label && label->wordWrap() && !label->text().trimmed().isEmpty()
            && label->heightForWidth(label->width()) > label->height())
            faults << QStringLiteral("%1: QLabel %2 \"%3\" cut: %4 of %5 px high")
                          .arg(where, label->objectName(), captionOf(label))
                          .arg(label->height())
                          .arg(label->heightForWidth(label->width()));
    }
    return faults;
}

// Whether a widget is a cell of a grid whose column has a text label above it (a column
// heading). Widgets sharing a cell through a layout of their own are not named by it.
inline bool headedColumn(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    if (!parent)
        return false;
    QList<QGridLayout *> grids = parent->findChildren<QGridLayout *>();
    if (auto *own = qobject_cast<QGridLayout *>(parent->layout()))
        grids.prepend(own);
    for (const QGridLayout *grid : std::as_const(grids)) {
        const int index = grid->indexOf(w);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        for (int above = 0; above < row; ++above) {
            const QLayoutItem *item = grid->itemAtPosition(above, column);
            const auto *heading = item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
            if (heading && heading->isVisible() && !heading->text().trimmed().isEmpty())
                return true;
        }
    }
    return false;
}

// Check boxes without a text of their own and without a label naming them: a label whose
// buddy the box is, or the heading of its grid column (cells of a table are named by their
// column too).
inline QStringList checkBoxLabels(QWidget *window, const QString &where)
{
    QStringList faults;
    const QList<QWidget *> shown = shownWidgets(window);
    for (QWidget *w : shown) {
        auto *box = qobject_cast<QCheckBox *>(w);
        if (!box || !box->text().trimmed().isEmpty() || inItemView(box))
            continue;
        const bool named = std::any_of(shown.cbegin(), shown.cend(), [box](QWidget *other) {
            auto *label = qobject_cast<QLabel *>(other);
            return label && label->buddy() == box && !label->text().trimmed().isEmpty();
        });
        if (!named && !headedColumn(box))
            faults << QStringLiteral("%1: QCheckBox %2 has no label").arg(where, box->objectName());
    }
    return faults;
}

// Trees whose rows hold children without an expand arrow that can be seen (3:1 against
// the row, as a drawing must be).
inline QStringList treeArrows(QWidget *window, const QString &where, const QImage &image)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        auto *tree = qobject_cast<QTreeView *>(w);
        if (!tree || !tree->model())
            continue;
        QModelIndex parent;
        for (int row = 0; row < tree->model()->rowCount() && !parent.isValid(); ++row) {
            const QModelIndex index = tree->model()->index(row, 0);
            if (tree->model()->hasChildren(index) && !tree->isRowHidden(row, QModelIndex()))
                parent = index;
        }
        if (!parent.isValid())
            continue;
        const QString name = QStringLiteral("%1: tree %2").arg(where, tree->objectName());
        if (!tree->rootIsDecorated() || !tree->itemsExpandable()) {
            faults << name + QStringLiteral(" shows no expand arrow");
            continue;
        }
        const QRect row = tree->visualRect(parent);
        if (row.isEmpty() || row.left() <= 0 || !tree->viewport()->rect().intersects(row))
            continue;
        const QRect branch(tree->viewport()->mapTo(window, QPoint(0, row.top())),
                           QSize(row.left(), row.height()));
        const double c = ContrastCheck::areaContrast(image, QRegion(branch & image.rect()));
        if (c < ContrastCheck::GraphicContrast)
            faults << name + QStringLiteral(" expand arrow %1:1").arg(c, 0, 'f', 2);
    }
    return faults;
}

// Every fault of the window in its picture (grabbed when none is given).
inline QStringList check(QWidget *window, const QString &where, QImage image = QImage())
{
    if (image.isNull())
        image = window->grab().toImage();
    return captions(window, where) + checkBoxLabels(window, where) + treeArrows(window, where, image);
}

} // namespace FormCheck

#endif // FORMCHECK_H
