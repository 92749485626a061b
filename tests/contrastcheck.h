// WCAG AA contrast measured on a picture of a window: every text a widget shows against
// the background it is painted on (4.5:1), and every picture-only button's drawing
// against its own background (3:1). A progress bar's text is measured twice: over the bar
// and beside it.
#ifndef CONTRASTCHECK_H
#define CONTRASTCHECK_H

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegion>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ContrastCheck {

constexpr double TextContrast = 4.5;
constexpr double GraphicContrast = 3.0;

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
inline double areaContrast(const QImage &image, const QRegion &area)
{
    QHash<QRgb, int> counts;
    for (const QRect &r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ++counts[image.pixel(x, y) | 0xff000000];
    }
    if (counts.isEmpty())
        return 21.0;
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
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
        return Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::RichText
                   ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                   : label->text();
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
        for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(window) && !child->isWindow())
                area -= QRect(child->mapTo(window, QPoint(0, 0)), child->size());
        }
        const double c = areaContrast(image, area);
        const double needed = pictureOnly ? GraphicContrast : TextContrast;
        if (c < needed)
            faults << QStringLiteral("%1: %2 %3 \"%4\" %5:1")
                          .arg(where, QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                               pictureOnly ? QStringLiteral("(picture)") : text.left(40))
                          .arg(c, 0, 'f', 2);
    }
    return faults + progressFaults(window, where, image);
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
