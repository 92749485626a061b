// WCAG AA contrast measured on a picture of a window: every text a widget shows against
// the background it is painted on (4.5:1), every picture-only button's drawing against
// its own background and every button's icon against the button (3:1). A progress bar's
// text is measured twice: over the bar and beside it. Check and radio indicators (also
// the check cells of tables and trees) are painted by their own style in both states: the
// unchecked box is outlined against what lies behind it, the checked one differs from it
// and carries a mark (a tick, a dot) that stands 3:1 against the box.
#ifndef CONTRASTCHECK_H
#define CONTRASTCHECK_H

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegion>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QTextDocumentFragment>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ContrastCheck {

constexpr double TextContrast = 4.5;
constexpr double GraphicContrast = 3.0;
// The least share of an icon's drawing that must stand 3:1 against its button.
constexpr double IconShare = 0.5;
// The width of a button's border with its rounded corners, left out of its text's background.
constexpr int ButtonFrame = 3;

// Relative luminance of a colour as WCAG 2 defines it.
inline double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of what is painted in an area of a picture: its background is the most
// common colour there, the drawing's colour the strongest pixel against it (smoothing only
// weakens the edges of glyphs and lines; their cores carry the colour).
inline QHash<QRgb, int> colourCounts(const QImage &image, const QRegion &area)
{
    QHash<QRgb, int> counts;
    for (const QRect &r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ++counts[image.pixel(x, y) | 0xff000000];
    }
    return counts;
}

inline QRgb mostCommon(const QHash<QRgb, int> &counts)
{
    QRgb colour = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            colour = it.key();
        }
    }
    return colour;
}

// The colour most of an area of a picture shows: what is painted there lies on it.
inline QColor backgroundOf(const QImage &image, const QRegion &area)
{
    return QColor(mostCommon(colourCounts(image, area)));
}

inline double areaContrast(const QImage &image, const QRegion &area)
{
    const QHash<QRgb, int> counts = colourCounts(image, area);
    if (counts.isEmpty())
        return 21.0;
    const QRgb background = mostCommon(counts);
    double strongest = 1.0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        strongest = std::max(strongest, contrast(QColor(it.key()), QColor(background)));
    return strongest;
}

inline QString shownText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty())
            return QString();
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    return QString();
}

// The contrast of a progress text (its box at textBox) over the bar and beside it: the
// lower of the two, each measured where it covers a few pixels' width.
inline double progressContrast(const QImage &image, const QRect &textBox, const QRect &bar)
{
    constexpr int LeastWidth = 4;
    double lowest = 21.0;
    const QRect over = textBox & bar;
    if (over.width() >= LeastWidth)
        lowest = std::min(lowest, areaContrast(image, QRegion(over & image.rect())));
    const QRegion beside = QRegion(textBox) - QRegion(bar);
    if (beside.boundingRect().width() >= LeastWidth)
        lowest = std::min(lowest, areaContrast(image, beside & image.rect()));
    return lowest;
}

// The progress texts of a window's progress bars, each "where: text ratio:1" when below
// 4.5:1 (the progress cells of tables: tests/widgets/progresscells.h).
inline QStringList progressFaults(QWidget *window, const QString &where, const QImage &image)
{
    QStringList faults;
    auto note = [&](const QString &text, double c) {
        if (c < TextContrast)
            faults << QStringLiteral("%1: progress \"%2\" %3:1").arg(where, text).arg(c, 0, 'f', 2);
    };
    for (QProgressBar *bar : window->findChildren<QProgressBar *>()) {
        if (!bar->isVisibleTo(window) || !bar->isEnabled() || !bar->isTextVisible() || bar->text().isEmpty())
            continue;
        const QPoint at = bar->mapTo(window, QPoint(0, 0));
        const int span = bar->maximum() - bar->minimum();
        const double done = span > 0 ? double(bar->value() - bar->minimum()) / span : 0.0;
        const QRect chunk(at, QSize(int(bar->width() * done), bar->height()));
        const QRect box =
            bar->fontMetrics().boundingRect(QRect(at, bar->size()), Qt::AlignCenter, bar->text());
        note(bar->text(), progressContrast(image, box, chunk.adjusted(2, 2, -2, -2)));
    }
    return faults;
}

// How many pixels of a picture's area stand at least ratio:1 against a colour.
inline int standing(const QImage &picture, const QRect &area, const QColor &against, double ratio)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += contrast(QColor(picture.pixel(x, y)), against) >= ratio ? 1 : 0;
    return n;
}

// An indicator painted by its widget's style in one state (nothing under the mouse, no
// focus) over the colour behind it.
inline QImage indicatorPicture(const QWidget *w, QStyle::PrimitiveElement element, QStyleOption *option,
                               QStyle::State state, const QColor &behind)
{
    constexpr QStyle::State Changing = QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange
                                       | QStyle::State_MouseOver | QStyle::State_HasFocus
                                       | QStyle::State_Sunken;
    option->state = (option->state & ~Changing) | state;
    QImage picture(option->rect.size(), QImage::Format_ARGB32);
    picture.fill(behind);
    QPainter painter(&picture);
    painter.translate(-option->rect.topLeft());
    w->style()->drawPrimitive(element, option, &painter, w);
    return picture;
}

// The faults of an indicator from its pictures unchecked, checked and (when given) partly
// checked: the unchecked box outlined against what lies behind it (pixels for two of its
// sides at 3:1), each other state apart from it (as many pixels 3:1 from one state to the
// other) and marked inside (a tick, a dot or a bar: half a side's pixels at 3:1 against
// the box's colour).
inline QStringList indicatorFaults(const QString &name, const QImage &off, const QImage &on,
                                   const QColor &behind, const QImage &partial = QImage())
{
    QStringList faults;
    const QRect all = off.rect();
    if (all.isEmpty())
        return faults;
    const int sides = all.width() + all.height();
    if (standing(off, all, behind, GraphicContrast) < sides)
        faults << name + QStringLiteral(" unchecked shows no box");
    const int rim = std::max(2, std::min(all.width(), all.height()) / 6);
    const QRect inside = all.adjusted(rim, rim, -rim, -rim);
    const struct
    {
        const QImage &picture;
        const char *state;
    } marked[] = {{on, "checked"}, {partial, "partly checked"}};
    for (const auto &m : marked) {
        if (m.picture.size() != all.size())
            continue;
        int apart = 0;
        for (int y = 0; y < all.height(); ++y)
            for (int x = 0; x < all.width(); ++x)
                apart += contrast(QColor(off.pixel(x, y)), QColor(m.picture.pixel(x, y))) >= GraphicContrast;
        if (apart < sides)
            faults << name + QStringLiteral(" %1 looks like unchecked").arg(QLatin1String(m.state));
        const QColor box = backgroundOf(m.picture, QRegion(inside));
        const int mark = standing(m.picture, inside, box, GraphicContrast);
        if (mark < std::max(all.width(), all.height()) / 2)
            faults << name
                          + QStringLiteral(" %1 shows no mark (%2 px at 3:1 on the box)")
                                .arg(QLatin1String(m.state))
                                .arg(mark);
    }
    return faults;
}

// The indicators of the window's check boxes and radio buttons.
inline QStringList buttonIndicatorFaults(QWidget *window, const QString &where, const QImage &image)
{
    QStringList faults;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const bool radio = qobject_cast<QRadioButton *>(button);
        if ((!radio && !qobject_cast<QCheckBox *>(button)) || button->window() != window->window()
            || !button->isVisibleTo(window) || !button->isEnabled())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.rect = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
        const QPoint at = button->mapTo(window, QPoint(0, 0));
        const QColor behind = backgroundOf(
            image, (QRegion(QRect(at, button->size())) - option.rect.translated(at)) & image.rect());
        const auto element = radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox;
        const QImage off = indicatorPicture(button, element, &option, QStyle::State_Off, behind);
        const QImage on = indicatorPicture(button, element, &option, QStyle::State_On, behind);
        const auto *box = qobject_cast<QCheckBox *>(button);
        const QImage partial = box && box->isTristate() ? indicatorPicture(button, element, &option,
                                                                           QStyle::State_NoChange, behind)
                                                        : QImage();
        faults << indicatorFaults(QStringLiteral("%1: %2 %3 \"%4\"")
                                      .arg(where, QString::fromLatin1(button->metaObject()->className()),
                                           button->objectName(), button->text().left(40)),
                                  off, on, behind, partial);
    }
    return faults;
}

// The check marks of a menu's checkable entries: each entry pictured checked and
// unchecked (its signals blocked); the box is where the two pictures differ.
inline QStringList menuIndicatorFaults(QMenu *menu, const QString &where)
{
    QStringList faults;
    for (QAction *action : menu->actions()) {
        if (!action->isCheckable() || !action->isVisible() || !action->isEnabled())
            continue;
        const QSignalBlocker quiet(action);
        const bool was = action->isChecked();
        const QRect row = menu->actionGeometry(action);
        action->setChecked(false);
        const QImage off = menu->grab(row).toImage();
        action->setChecked(true);
        const QImage on = menu->grab(row).toImage();
        action->setChecked(was);
        QRect box;
        for (int y = 0; y < off.height(); ++y)
            for (int x = 0; x < off.width(); ++x)
                if (off.pixel(x, y) != on.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        const QString name = QStringLiteral("%1: menu entry \"%2\"").arg(where, action->text());
        if (box.isEmpty())
            faults << name + QStringLiteral(" checked looks like unchecked");
        else
            faults << indicatorFaults(name, off.copy(box), on.copy(box),
                                      backgroundOf(off, QRegion(off.rect())));
    }
    return faults;
}

// The first check cell a view shows, walking its rows (a tree's only where expanded).
inline QModelIndex firstCheckCell(const QAbstractItemView *view, const QModelIndex &parent = QModelIndex())
{
    const QAbstractItemModel *model = view->model();
    const auto *tree = qobject_cast<const QTreeView *>(view);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            if ((model->flags(index) & Qt::ItemIsUserCheckable)
                && view->viewport()->rect().intersects(view->visualRect(index)))
                return index;
        }
        const QModelIndex first = model->index(row, 0, parent);
        if (tree && tree->isExpanded(first)) {
            if (const QModelIndex below = firstCheckCell(view, first); below.isValid())
                return below;
        }
    }
    return QModelIndex();
}

// The check indicators of the window's tables, trees and lists, one cell each, also as
// partly checked.
inline QStringList viewIndicatorFaults(QWidget *window, const QString &where, const QImage &image)
{
    QStringList faults;
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (view->window() != window->window() || !view->isVisibleTo(window) || !view->isEnabled()
            || !view->model())
            continue;
        const QModelIndex cell = firstCheckCell(view);
        if (!cell.isValid())
            continue;
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualRect(cell);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = cell.data().toString();
        option.index = cell;
        option.widget = view;
        const QRect row = option.rect.translated(view->viewport()->mapTo(window, QPoint(0, 0)));
        option.rect = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        const QColor behind = backgroundOf(image, QRegion(row & image.rect()));
        const QImage off =
            indicatorPicture(view, QStyle::PE_IndicatorItemViewItemCheck, &option, QStyle::State_Off, behind);
        const QImage on =
            indicatorPicture(view, QStyle::PE_IndicatorItemViewItemCheck, &option, QStyle::State_On, behind);
        // A tree's parent shows some of its children checked.
        const QImage partial = indicatorPicture(view, QStyle::PE_IndicatorItemViewItemCheck, &option,
                                                QStyle::State_NoChange, behind);
        faults << indicatorFaults(
            QStringLiteral("%1: %2 %3 check cell")
                .arg(where, QString::fromLatin1(view->metaObject()->className()), view->objectName()),
            off, on, behind, partial);
    }
    return faults;
}

// How much of a button's icon stands 3:1 against the button: of the icon's pixels that
// show at all on the colour behind (half covered or more, and not that colour), the
// share that stands; 1 when the icon draws nothing. Behind the icon lies the commonest
// colour of the button's area that the icon does not draw itself.
inline double iconStandingShare(const QAbstractButton *button, const QImage &image, const QRegion &area)
{
    const QIcon::Mode mode = button->isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QIcon::State state = button->isChecked() ? QIcon::On : QIcon::Off;
    const QImage icon = button->icon()
                            .pixmap(button->iconSize(), button->devicePixelRatioF(), mode, state)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts = colourCounts(image, area);
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (qAlpha(icon.pixel(x, y)) == 255 && counts.size() > 1)
                counts.remove(icon.pixel(x, y));
    const QColor behind(mostCommon(counts));
    int shown = 0;
    int stands = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb p = icon.pixel(x, y);
            const int a = qAlpha(p);
            if (a < 128)
                continue;
            auto over = [a](int fore, int back) { return (fore * a + back * (255 - a)) / 255; };
            const QColor colour(over(qRed(p), behind.red()), over(qGreen(p), behind.green()),
                                over(qBlue(p), behind.blue()));
            const double c = contrast(colour, behind);
            if (c < 1.05)
                continue;
            ++shown;
            stands += c >= GraphicContrast ? 1 : 0;
        }
    }
    return shown == 0 ? 1.0 : double(stands) / shown;
}

// The faults of one window in its picture (grabbed from the window when none is given),
// each as "where: class "text" ratio:1". Disabled widgets are left out, as WCAG does.
inline QStringList check(QWidget *window, const QString &where, QImage image = QImage())
{
    if (image.isNull())
        image = window->grab().toImage();
    QStringList faults;
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        if (w->window() != window->window() || !w->isVisibleTo(window) || !w->isEnabled())
            continue;
        const QString text = shownText(w).trimmed();
        const auto *button = qobject_cast<const QAbstractButton *>(w);
        const bool pictureOnly = text.isEmpty() && button && !button->icon().isNull();
        // A button fading in or out (a clear button of an empty field) is not shown yet.
        if (const QVariant fader = w->property("fader"); fader.isValid() && fader.toDouble() < 1.0)
            continue;
        if (text.isEmpty() && !pictureOnly)
            continue;
        QRegion area = QRect(w->mapTo(window, QPoint(0, 0)), w->size()) & image.rect();
        // A button's text against its face: its border and the corners outside it stand apart
        // from the face and would pass a text of the face's own colour.
        if (button && !pictureOnly)
            area &= QRect(w->mapTo(window, QPoint(0, 0)), w->size())
                        .adjusted(ButtonFrame, ButtonFrame, -ButtonFrame, -ButtonFrame);
        for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(window) && !child->isWindow())
                area -= QRect(child->mapTo(window, QPoint(0, 0)), child->size());
        }
        const QString name =
            QStringLiteral("%1: %2 %3 \"%4\"")
                .arg(where, QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                     pictureOnly ? QStringLiteral("(picture %1)").arg(w->toolTip()) : text.left(40));
        const double c = areaContrast(image, area);
        if (c < (pictureOnly ? GraphicContrast : TextContrast))
            faults << name + QStringLiteral(" %1:1").arg(c, 0, 'f', 2);
        if (button && !button->icon().isNull()) {
            const double share = iconStandingShare(button, image, area);
            if (share < IconShare)
                faults << name + QStringLiteral(" icon: %1 % of it at 3:1").arg(qRound(share * 100));
        }
    }
    return faults + progressFaults(window, where, image) + buttonIndicatorFaults(window, where, image)
           + viewIndicatorFaults(window, where, image);
}

// Saves a picture of the window next to the test program, as name, and returns the
// faults measured on it.
inline QStringList shoot(QWidget *window, const QString &name)
{
    const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    const QImage image = window->grab().toImage();
    image.save(file);
    qInfo("screenshot: %s", qPrintable(file));
    return check(window, name, image);
}

} // namespace ContrastCheck

#endif // CONTRASTCHECK_H
