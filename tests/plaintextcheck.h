// Texts from outside the program shown as written: a label, a tool tip or a toast showing a
// name, path, reason or file content with markup in it shows the markup as its letters,
// with nothing interpreted, no picture loaded and no link offered. A label whose format is
// rich on purpose (a link the program makes) must show the outside parts it holds escaped.
#ifndef PLAINTEXTCHECK_H
#define PLAINTEXTCHECK_H

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QUrl>
#include <QWidget>

#include <sys/inotify.h>
#include <unistd.h>

namespace PlainTextCheck {

// A picture on disk that tells whether anything opened it: a text naming it in an <img>
// loads it where markup is read.
class PictureProbe
{
public:
    // The side of the picture: a label that loads it is that tall.
    static constexpr int Side = 300;

    PictureProbe()
    {
        QImage image(Side, Side, QImage::Format_RGB32);
        image.fill(Qt::red);
        if (!m_folder.isValid() || !image.save(file()))
            return;
        m_opens = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_opens >= 0
            && ::inotify_add_watch(m_opens, QFile::encodeName(file()).constData(), IN_OPEN) < 0) {
            ::close(m_opens);
            m_opens = -1;
        }
    }
    ~PictureProbe()
    {
        if (m_opens >= 0)
            ::close(m_opens);
    }
    PictureProbe(const PictureProbe &) = delete;
    PictureProbe &operator=(const PictureProbe &) = delete;

    // False when the picture or its watch could not be made.
    bool ok() const { return m_opens >= 0; }
    QString file() const { return m_folder.filePath(QStringLiteral("p.png")); }
    // A text that shows the picture where markup is read.
    QString markup() const
    {
        return QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(file()).toString());
    }
    // Whether anything opened the picture since the last call.
    bool opened()
    {
        char events[4096];
        bool any = false;
        while (m_opens >= 0 && ::read(m_opens, events, sizeof events) > 0)
            any = true;
        return any;
    }

private:
    QTemporaryDir m_folder;
    int m_opens = -1;
};

// What the label shows, as plain text: its text, or its document's where it is rich.
inline QString shownText(const QLabel *label)
{
    if (const auto *document = label->findChild<QTextDocument *>())
        return document->toPlainText();
    return label->text();
}

// Whether the label's document (a rich one's) holds a picture or a link.
inline bool holdsPictureOrLink(const QLabel *label)
{
    const auto *document = label->findChild<QTextDocument *>();
    for (QTextBlock block = document ? document->begin() : QTextBlock(); block.isValid();
         block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            if (format.isImageFormat() || format.isAnchor())
                return true;
        }
    return false;
}

// The fault of a label that shows text (an outside text it holds), or an empty string: the
// label must show it as written, as plain text or escaped in a rich one, and its document
// hold no picture and no link made of it.
inline QString literal(const QLabel *label, const QString &text, const QString &where)
{
    const QString name =
        QStringLiteral("%1: %2 %3")
            .arg(where, QString::fromLatin1(label->metaObject()->className()), label->objectName());
    const bool plain = label->textFormat() == Qt::PlainText
                       || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    if (plain && !label->findChild<QTextDocument *>())
        return label->text().contains(text)
                   ? QString()
                   : QStringLiteral("%1 shows \"%2\" for \"%3\"").arg(name, label->text(), text);
    if (label->textFormat() == Qt::AutoText)
        return QStringLiteral("%1 reads \"%2\" as rich text").arg(name, text);
    if (!shownText(label).contains(text))
        return QStringLiteral("%1 shows \"%2\" for \"%3\"").arg(name, shownText(label), text);
    if (holdsPictureOrLink(label) && !label->text().contains(text.toHtmlEscaped()))
        return QStringLiteral("%1 makes a picture or link of \"%2\"").arg(name, text);
    return QString();
}

// Every cell of a model under parent, and those of its children.
inline QList<QModelIndex> cells(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QList<QModelIndex> found;
    for (int row = 0; row < model->rowCount(parent); ++row)
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            found << index;
            if (column == 0)
                found << cells(model, index);
        }
    return found;
}

// The tool tip shown now, or null.
inline QLabel *shownTip()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            return qobject_cast<QLabel *>(top);
    return nullptr;
}

// The tool tip the pointer at pos of target shows (target: a widget, or a view's viewport),
// or null; the tip shown before is hidden first.
inline QLabel *tipAt(QWidget *target, const QPoint &pos)
{
    if (QLabel *before = shownTip())
        before->hide();
    QHelpEvent help(QEvent::ToolTip, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &help);
    return shownTip();
}

// The faults of the tips of a shown widget and of its views' cells that name one of texts.
inline QStringList tips(QWidget *window, const QString &where, const QStringList &texts)
{
    QStringList faults;
    const auto named = [&texts](const QString &tip) {
        for (const QString &text : texts)
            if (tip.contains(text))
                return text;
        return QString();
    };
    const auto check = [&](QWidget *target, const QPoint &pos, const QString &text, const QString &what) {
        QLabel *tip = tipAt(target, pos);
        if (!tip)
            faults << QStringLiteral("%1: %2 shows no tip for \"%3\"").arg(where, what, text);
        else if (const QString fault = literal(tip, text, QStringLiteral("%1 tip of %2").arg(where, what));
                 !fault.isEmpty())
            faults << fault;
    };
    // A widget or a cell may go while a tip shows.
    QList<QPointer<QWidget>> widgets{window};
    for (QWidget *child : window->findChildren<QWidget *>())
        widgets << child;
    for (const QPointer<QWidget> &w : std::as_const(widgets)) {
        if (!w || !w->isVisible())
            continue;
        if (const QString text = named(w->toolTip()); !text.isEmpty())
            check(w, w->rect().center(), text, QString::fromLatin1(w->metaObject()->className()));
        const QPointer<QAbstractItemView> view = qobject_cast<QAbstractItemView *>(w.data());
        const QList<QModelIndex> shownCells =
            view && view->model() ? cells(view->model()) : QList<QModelIndex>();
        for (const QPersistentModelIndex index : shownCells) {
            if (!view)
                break;
            if (!index.isValid())
                continue;
            const QRect cell = view->visualRect(index) & view->viewport()->rect();
            const QString text = named(index.data(Qt::ToolTipRole).toString());
            if (!text.isEmpty() && !cell.isEmpty())
                check(view->viewport(), cell.center(), text,
                      QStringLiteral("%1 %2 cell")
                          .arg(QString::fromLatin1(view->metaObject()->className()), view->objectName()));
        }
    }
    if (QLabel *tip = shownTip())
        tip->hide();
    return faults;
}

// The faults of the window's shown labels that hold one of texts; with no texts given,
// of those whose text a rich-text reader would read as markup without the label being
// rich on purpose.
inline QStringList labels(QWidget *window, const QString &where, const QStringList &texts = {})
{
    QStringList faults;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        if (texts.isEmpty() && label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))
            faults << QStringLiteral("%1: %2 %3 reads \"%4\" as rich text")
                          .arg(where, QString::fromLatin1(label->metaObject()->className()),
                               label->objectName(), label->text());
        for (const QString &text : texts)
            if (label->text().contains(text) || label->text().contains(text.toHtmlEscaped())
                || shownText(label).contains(text))
                if (const QString fault = literal(label, text, where); !fault.isEmpty())
                    faults << fault;
    }
    return faults;
}

} // namespace PlainTextCheck

#endif // PLAINTEXTCHECK_H
