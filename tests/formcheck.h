// What an operator must be able to read and reach on a window, measured on the window as
// shown: every caption whole (buttons, check boxes, labels, combo boxes, group titles, tabs,
// column headings, the cells of tables and trees on one line, and the text or hint of a line
// edit), every column and every button of a row in its view without a sideways scroll, no
// label's text under or over another control, no word broken where its language does not
// break it, a cell shortened in the middle naming its whole text in its tooltip, every check
// box labelled (its own text or a label whose buddy it is), every tab bar's scroll arrows
// visible, every tree that holds children with a visible expand arrow, and no label reading
// its text as markup unless it is rich on purpose.
#ifndef FORMCHECK_H
#define FORMCHECK_H

#include "tests/contrastcheck.h"
#include "tests/plaintextcheck.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSpinBox>
#include <QAbstractScrollArea>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

namespace FormCheck {

// The rows of a check in English, German and Chinese at each size (1280x720 and 1920x1080
// unless told): columns "language" (as tests/scopedlanguage.h takes it) and "size".
inline void languageSizeRows(const QList<QSize> &sizes = {QSize(1280, 720), QSize(1920, 1080)})
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const QSize size : sizes) {
        for (const char *language : {"English", "German", "SimpChinese"})
            QTest::newRow(qPrintable(
                QStringLiteral("%1 %2x%3").arg(QLatin1String(language)).arg(size.width()).arg(size.height())))
                << QString::fromLatin1(language) << size;
    }
}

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
    // A tool button that shows only its icon shows no caption, whatever its text.
    auto *tool = qobject_cast<const QToolButton *>(w);
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return 0;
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

// A line edit's text (its hint while empty) wider than the room its frame leaves: the start
// or the end of it cannot be seen; or shown with an input mask's blanks inside it. Hidden
// input is not measured.
inline QStringList lineEdits(QWidget *window, const QString &where)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (!edit || edit->echoMode() != QLineEdit::Normal || inItemView(edit))
            continue;
        // An input mask's blanks standing inside the text ("192.0  .2  .202").
        if (!edit->text().isEmpty() && edit->displayText() != edit->text())
            faults << QStringLiteral("%1: QLineEdit %2 shows \"%3\" for \"%4\"")
                          .arg(where, edit->objectName(), edit->displayText(), edit->text());
        const bool hint = edit->text().isEmpty();
        const QString text = hint ? edit->placeholderText() : edit->text();
        if (text.isEmpty())
            continue;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QMargins margins = edit->textMargins();
        // Qt keeps 2 px on each side of the text inside the contents.
        const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width()
                         - margins.left() - margins.right() - 4;
        const int needed = edit->fontMetrics().horizontalAdvance(text);
        if (needed > room)
            faults << QStringLiteral("%1: QLineEdit %2 %3 \"%4\" cut: %5 of %6 px")
                          .arg(where, edit->objectName(),
                               hint ? QStringLiteral("hint") : QStringLiteral("text"), text.left(40))
                          .arg(room)
                          .arg(needed);
    }
    return faults;
}

// Where a label draws its text, in the window's coordinates (empty for no text).
inline QRect labelTextRect(const QLabel *label, const QWidget *window)
{
    const QString text = ContrastCheck::shownText(label).trimmed();
    if (text.isEmpty())
        return QRect();
    const QRect contents = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect text_ = label->fontMetrics().boundingRect(contents, flags, text) & label->rect();
    return QRect(label->mapTo(window, text_.topLeft()), text_.size());
}

// Controls an operator reads or works: a label's text must not lie under or over one.
inline bool isControl(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !ContrastCheck::shownText(label).trimmed().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractItemView *>(w)
           || w->inherits("CMyIpAddrEdit");
}

// A widget inside a control made of several (an address field's dots): the control's own.
inline bool partOfControl(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (isControl(p))
            return true;
    }
    return false;
}

// Labels whose text another control covers or that are drawn over one (a tile's caption
// lies over its own tile by design; a label inside a control is the control's own).
inline QStringList overlaps(QWidget *window, const QString &where)
{
    QStringList faults;
    const QList<QWidget *> shown = shownWidgets(window);
    for (QWidget *w : shown) {
        auto *label = qobject_cast<QLabel *>(w);
        if (!label || inItemView(label) || partOfControl(label, window))
            continue;
        const QRect text = labelTextRect(label, window);
        if (text.isEmpty())
            continue;
        for (QWidget *other : shown) {
            if (other == label || !isControl(other) || other->isAncestorOf(label)
                || label->isAncestorOf(other) || partOfControl(other, window))
                continue;
            // A picture tile's own caption lies over its picture.
            if (other->inherits("CFunToolButton") && other->property("caption").value<QWidget *>() == label)
                continue;
            const QRect area(other->mapTo(window, QPoint(0, 0)), other->size());
            const QRect common = text & area;
            if (common.width() < 2 || common.height() < 2)
                continue;
            faults << QStringLiteral("%1: QLabel %2 \"%3\" overlaps %4 %5 \"%6\" by %7x%8 px")
                          .arg(where, label->objectName(), captionOf(label),
                               QString::fromLatin1(other->metaObject()->className()), other->objectName(),
                               captionOf(other))
                          .arg(common.width())
                          .arg(common.height());
        }
    }
    return faults;
}

// German compounds of the captions broken between their parts, as German hyphenates them:
// the check's own witness, kept apart from the soft hyphens the texts carry.
inline bool germanBreak(const QString &head, const QString &tail)
{
    static const char *const kCompounds[] = {
        "Aufnahme-plan", "Alarm-eingang", "Alarm-ausgang",       "Ausnahme-behandlung",    "Video-analyse",
        "Digital-kanal", "Kanal-modus",   "Kanal-status",        "Speicher-einstellungen", "System-werkzeuge",
        "Fest-platten",  "Netz-werk",     "Benutzer-verwaltung", "Aufnahme-typ",           "Aufnahme-länge",
        "Geräte-name",   "Kanal-name"};
    const QString broken = head + QLatin1Char('-') + tail;
    return std::any_of(std::begin(kCompounds), std::end(kCompounds), [&broken](const char *compound) {
        return broken.compare(QString::fromUtf8(compound), Qt::CaseInsensitive) == 0;
    });
}

// Whether a line break between first and next breaks a word where its language does not: a
// line may end at a blank, after a hyphen of the text's own or between two Chinese characters
// (a break there stands for a blank or for nothing); a hyphen that ends a line before a small
// letter was put there and must part a compound as German does (germanBreak()); a soft hyphen
// that ends a line breaks its word without showing the hyphen.
inline bool brokenInsideWord(const QString &first, const QString &next)
{
    if (first.isEmpty() || next.isEmpty() || next.front().isSpace())
        return false;
    if (first.back() == QChar::SoftHyphen)
        return true;
    if (first.size() < 2 || first.back() != QLatin1Char('-') || !first.at(first.size() - 2).isLetter()
        || !next.front().isLower())
        return false;
    return !germanBreak(first.chopped(1).section(QLatin1Char(' '), -1), next.section(QLatin1Char(' '), 0, 0));
}

// Captions whose lines break inside a word where the language does not (brokenInsideWord()).
inline QStringList wordBreaks(QWidget *window, const QString &where)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        const QStringList lines = ContrastCheck::shownText(w).split(QLatin1Char('\n'));
        for (int i = 0; i + 1 < lines.size(); ++i) {
            if (brokenInsideWord(lines.at(i), lines.at(i + 1)))
                faults << QStringLiteral("%1: %2 %3 \"%4\" broken inside a word")
                              .arg(where, QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                   captionOf(w));
        }
    }
    return faults;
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

// What Qt's own tab bars and headers ask for a tab and a section (protected members, read
// through a derived class's name for them).
struct TabHint : QTabBar
{
    static QSize of(const QTabBar *bar, int index) { return (bar->*&TabHint::tabSizeHint)(index); }
};
struct SectionHint : QHeaderView
{
    // Qt's hint keeps room for a sort arrow in every section; only the sorted one shows it.
    static int width(const QHeaderView *header, int logical)
    {
        const QSize hint = (header->*&SectionHint::sectionSizeFromContents)(logical);
        if (!header->isSortIndicatorShown() || header->sortIndicatorSection() == logical)
            return hint.width();
        return hint.width() - hint.height()
               - header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    }
};

// Tabs narrower than their text (elided or clipped), and a tab bar's scroll arrows whose
// drawing cannot be seen (3:1 against the button, as a drawing must be).
inline QStringList tabBars(QWidget *window, const QString &where, const QImage &image)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        auto *bar = qobject_cast<QTabBar *>(w);
        if (!bar)
            continue;
        const bool vertical = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast
                              || bar->shape() == QTabBar::TriangularWest
                              || bar->shape() == QTabBar::TriangularEast;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
                continue;
            const QSize needed = TabHint::of(bar, i);
            const QSize shown = bar->tabRect(i).size();
            const int lacking = vertical ? needed.height() - shown.height() : needed.width() - shown.width();
            if (lacking > 0)
                faults << QStringLiteral("%1: tab \"%2\" cut: %3 px short")
                              .arg(where, bar->tabText(i))
                              .arg(lacking);
        }
        for (QToolButton *arrow : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
            if (!arrow->isVisibleTo(window) || !arrow->isEnabled() || arrow->width() <= 0)
                continue;
            const QRect area(arrow->mapTo(window, QPoint(0, 0)), arrow->size());
            const double c = ContrastCheck::areaContrast(image, QRegion(area & image.rect()));
            if (c < ContrastCheck::GraphicContrast)
                faults << QStringLiteral("%1: tab bar %2 scroll arrow %3:1")
                              .arg(where, bar->objectName())
                              .arg(c, 0, 'f', 2);
        }
    }
    return faults;
}

// The rows of a view that its viewport shows, in order (at most a screenful).
inline QModelIndexList shownRows(const QAbstractItemView *view)
{
    QModelIndexList rows;
    const QAbstractItemModel *model = view->model();
    const int bottom = view->viewport()->height();
    if (auto *tree = qobject_cast<const QTreeView *>(view)) {
        for (QModelIndex index = model->index(0, 0); index.isValid() && rows.size() < 500;
             index = tree->indexBelow(index)) {
            const QRect r = tree->visualRect(index);
            if (r.top() >= bottom)
                break;
            if (r.bottom() >= 0)
                rows << index;
        }
    } else if (auto *table = qobject_cast<const QTableView *>(view)) {
        const int first = std::max(0, table->rowAt(0));
        int last = table->rowAt(bottom - 1);
        if (last < 0)
            last = model->rowCount() - 1;
        for (int row = first; row <= last; ++row) {
            if (!table->isRowHidden(row))
                rows << model->index(row, 0);
        }
    }
    return rows;
}

// The buttons of the cells' own widgets (a row's operations) that the view does not show
// whole without a sideways scroll: past the edge of the viewport or of their cell. Asked of
// the views whose last column stretches to their edge (made to show all their columns).
inline QStringList cellButtons(const QAbstractItemView *view, const QString &name,
                               const QModelIndexList &rows)
{
    QStringList faults;
    const QRect viewport = view->viewport()->rect();
    const int columns = view->model()->columnCount(view->rootIndex());
    for (const QModelIndex &row : rows) {
        for (int column = 0; column < columns; ++column) {
            const QWidget *cell = view->indexWidget(row.siblingAtColumn(column));
            if (!cell)
                continue;
            const QRect inCell = viewport & QRect(cell->mapTo(view->viewport(), QPoint(0, 0)), cell->size());
            for (const QAbstractButton *button : cell->findChildren<QAbstractButton *>()) {
                if (!button->isVisibleTo(cell))
                    continue;
                const QRect whole(button->mapTo(view->viewport(), QPoint(0, 0)), button->size());
                const QRect seen = whole & inCell;
                if (seen.left() != whole.left() || seen.right() != whole.right())
                    faults << QStringLiteral("%1 row %2 column \"%3\" button %4 \"%5\" not shown whole "
                                             "without scrolling: %6 of %7 px")
                                  .arg(name)
                                  .arg(row.row())
                                  .arg(view->model()->headerData(column, Qt::Horizontal).toString(),
                                       button->objectName(), button->toolTip().left(40))
                                  .arg(seen.width())
                                  .arg(whole.width());
            }
        }
    }
    return faults;
}

// Column headings and cells of the tables and trees narrower than their text. The cells of a
// view that elides in the middle show both ends of their texts by design and name themselves
// whole in their tooltips; a cell without words (an address, a time) is measured all the same.
inline QStringList itemViews(QWidget *window, const QString &where)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        auto *view = qobject_cast<QAbstractItemView *>(w);
        if (!view || !view->model())
            continue;
        auto *tree = qobject_cast<QTreeView *>(view);
        auto *table = qobject_cast<QTableView *>(view);
        QHeaderView *header = tree ? tree->header() : table ? table->horizontalHeader() : nullptr;
        if (!header)
            continue;
        const QString name =
            QStringLiteral("%1: %2 %3")
                .arg(where, QString::fromLatin1(view->metaObject()->className()), view->objectName());
        const int columns = view->model()->columnCount(view->rootIndex());
        if (header->isVisibleTo(window)) {
            for (int column = 0; column < columns; ++column) {
                const int size = header->sectionSize(column);
                if (header->isSectionHidden(column) || size <= 0
                    || view->model()->headerData(column, Qt::Horizontal).toString().isEmpty())
                    continue;
                const int needed = SectionHint::width(header, column);
                // A column the view shows only after a sideways scroll, where the last column
                // stretches to the view's edge: a view made to show all its columns.
                const int right = header->sectionPosition(column) + size;
                if (header->stretchLastSection() && right > header->viewport()->width() + 1)
                    faults << QStringLiteral("%1 column \"%2\" past the view's edge: %3 of %4 px")
                                  .arg(name, view->model()->headerData(column, Qt::Horizontal).toString())
                                  .arg(header->viewport()->width())
                                  .arg(right);
                if (needed > size)
                    faults << QStringLiteral("%1 heading \"%2\" cut: %3 of %4 px")
                                  .arg(name, view->model()->headerData(column, Qt::Horizontal).toString())
                                  .arg(size)
                                  .arg(needed);
            }
        }
        // A cell shortened in the middle shows both ends; its tooltip names it whole.
        const bool middle = view->textElideMode() == Qt::ElideMiddle;
        const bool wraps = table ? table->wordWrap() : tree->wordWrap();
        for (const QModelIndex &row : shownRows(view)) {
            for (int column = 0; column < columns; ++column) {
                const QModelIndex index = row.siblingAtColumn(column);
                if (header->isSectionHidden(column) || view->indexWidget(index)
                    || index.data(Qt::DisplayRole).toString().isEmpty())
                    continue;
                const int shown = view->visualRect(index).width();
                const int needed = view->sizeHintForIndex(index).width();
                // An address, a time or a number is read whole: its middle is never left out.
                const QString text = index.data(Qt::DisplayRole).toString();
                const bool words =
                    std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
                if (middle && !words && needed > shown)
                    faults << QStringLiteral(
                                  "%1 cell \"%2\" shortened, it has no words to spare: %3 of %4 px")
                                  .arg(name, text.left(40))
                                  .arg(shown)
                                  .arg(needed);
                if (middle && words && needed > shown
                    && index.data(Qt::ToolTipRole).toString() != index.data(Qt::DisplayRole).toString())
                    faults << QStringLiteral("%1 cell \"%2\" shortened without its tooltip: %3 of %4 px")
                                  .arg(name, index.data(Qt::DisplayRole).toString().left(40))
                                  .arg(shown)
                                  .arg(needed);
                // A view that wraps breaks a text wider than its cell (measured on one line) onto a
                // second line, whatever it elides; the row shows a stray piece of it or nothing.
                if (wraps && shown > 0 && needed > shown)
                    faults << QStringLiteral("%1 cell \"%2\" breaks onto a second line: %3 of %4 px")
                                  .arg(name, text.left(40))
                                  .arg(shown)
                                  .arg(needed);
                else if (!middle && shown > 0 && needed > shown)
                    faults << QStringLiteral("%1 cell \"%2\" cut: %3 of %4 px")
                                  .arg(name, index.data(Qt::DisplayRole).toString().left(40))
                                  .arg(shown)
                                  .arg(needed);
            }
        }
        if (header->stretchLastSection())
            faults << cellButtons(view, name, shownRows(view));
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

// Whether a widget lies in a scrolled area (a scroll area's or a view's viewport): its
// ancestors show the part of it scrolled into view by design.
inline bool scrolled(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        if (area && area->viewport() == p)
            return true;
    }
    return false;
}

// What may cut a control: the frames of the group boxes it lies in, or every parent.
enum class ClipBy
{
    GroupFrames,
    Parents,
};

// The part of a widget that its ancestors leave to be seen, in the window's coordinates: a
// group box shows its children inside its frame, another parent inside its rectangle.
inline QRect visibleRect(const QWidget *w, const QWidget *window, ClipBy by)
{
    QRect visible(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        QRect inside = p->rect();
        auto *box = qobject_cast<const QGroupBox *>(p);
        if (box && !box->isFlat()) {
            // The frame runs along the box's edges below its title.
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect frame =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
            if (frame.isValid())
                inside = frame.marginsRemoved(QMargins(1, 0, 1, 1));
        } else if (by == ClipBy::GroupFrames) {
            inside = QRect();
        }
        if (inside.isValid())
            visible &= QRect(p->mapTo(window, inside.topLeft()), inside.size());
        if (p == window)
            break;
    }
    return visible;
}

// Controls cut off by a group box's frame (a tile reaching out of its group), or by any parent
// when asked (a button past the edge of a pane's title bar); the contents of scrolled areas are
// left alone, they show what is scrolled into view. A label's text is measured, not its box.
inline QStringList clipped(QWidget *window, const QString &where, ClipBy by = ClipBy::GroupFrames)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        if (w == window || !isControl(w) || partOfControl(w, window) || scrolled(w, window))
            continue;
        auto *label = qobject_cast<QLabel *>(w);
        const QRect whole = label && label->pixmap().isNull()
                                ? labelTextRect(label, window)
                                : QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        const QRect visible = visibleRect(w, window, by) & whole;
        if (visible != whole)
            faults << QStringLiteral("%1: %2 %3 \"%4\" clipped: %5x%6 of %7x%8 px shown")
                          .arg(where, QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                               captionOf(w))
                          .arg(visible.width())
                          .arg(visible.height())
                          .arg(whole.width())
                          .arg(whole.height());
    }
    return faults;
}

// Group boxes given less room than their contents need at least: their frame cuts their
// controls or presses them onto its line (a group of tiles in a window too low for it).
inline QStringList squeezed(QWidget *window, const QString &where)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        const QLayout *layout = w->layout();
        if (!layout || !qobject_cast<QGroupBox *>(w) || scrolled(w, window))
            continue;
        const QSize needed = layout->totalMinimumSize();
        if (w->width() < needed.width() || w->height() < needed.height())
            faults << QStringLiteral("%1: %2 %3 \"%4\" squeezed: %5x%6 of %7x%8 px")
                          .arg(where, QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                               captionOf(w))
                          .arg(w->width())
                          .arg(w->height())
                          .arg(needed.width())
                          .arg(needed.height());
    }
    return faults;
}

// Spin boxes (dates and times among them) whose step buttons are too small to hold an arrow
// or show none that can be seen (3:1 inside the button, as a drawing must be).
inline QStringList spinButtons(QWidget *window, const QString &where, const QImage &image)
{
    // The least room an arrow of a step button needs.
    constexpr QSize kArrowRoom(12, 8);
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        auto *spin = qobject_cast<QAbstractSpinBox *>(w);
        if (!spin || spin->buttonSymbols() == QAbstractSpinBox::NoButtons || inItemView(spin))
            continue;
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = spin->buttonSymbols();
        option.frame = spin->hasFrame();
        for (const QStyle::SubControl button : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            const QRect r = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, button, spin);
            const QString name =
                QStringLiteral("%1: %2 %3 %4 button")
                    .arg(where, QString::fromLatin1(spin->metaObject()->className()), spin->objectName(),
                         button == QStyle::SC_SpinBoxUp ? QStringLiteral("up") : QStringLiteral("down"));
            if (r.width() < kArrowRoom.width() || r.height() < kArrowRoom.height()) {
                faults << name
                              + QStringLiteral(" %1x%2 px, too small for its arrow")
                                    .arg(r.width())
                                    .arg(r.height());
                continue;
            }
            const QRect inside =
                QRect(spin->mapTo(window, r.topLeft()), r.size()).marginsRemoved(QMargins(2, 1, 2, 1));
            const double c = ContrastCheck::areaContrast(image, QRegion(inside & image.rect()));
            if (c < ContrastCheck::GraphicContrast)
                faults << name + QStringLiteral(" arrow %1:1").arg(c, 0, 'f', 2);
        }
    }
    return faults;
}

// Prints each fault on a line of its own; true when there is none.
inline bool noneOf(const QStringList &faults)
{
    for (const QString &fault : faults)
        qWarning("%s", qPrintable(fault));
    return faults.isEmpty();
}

// Every fault of the window in its picture (grabbed when none is given).
inline QStringList check(QWidget *window, const QString &where, QImage image = QImage())
{
    if (image.isNull())
        image = window->grab().toImage();
    return captions(window, where) + lineEdits(window, where) + overlaps(window, where)
           + wordBreaks(window, where) + tabBars(window, where, image) + itemViews(window, where)
           + checkBoxLabels(window, where) + treeArrows(window, where, image) + clipped(window, where)
           + squeezed(window, where) + spinButtons(window, where, image)
           + PlainTextCheck::labels(window, where);
}

} // namespace FormCheck

#endif // FORMCHECK_H
