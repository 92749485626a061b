#include "widgets/cnumberfield.h"

#include "widgets/fancymessagebox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>

namespace {

const char *const kMinimum = "zulNumberMinimum";
const char *const kMaximum = "zulNumberMaximum";
const char *const kName = "zulNumberName";

// The layout under `layout` that holds `item` (a widget or a layout), searched depth first.
QLayout *layoutHolding(QLayout *layout, const QObject *item)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *entry = layout->itemAt(i);
        if (entry->widget() == item || entry->layout() == item)
            return layout;
        if (QLayout *inner = layoutHolding(entry->layout(), item))
            return inner;
    }
    return nullptr;
}

// The text a caption shows: a label's or a check box's, without mnemonic and trailing colon.
QString captionText(const QWidget *widget)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget))
        text = static_cast<const QAbstractButton *>(widget)->text();
    // "&x" shows x underlined, "&&" shows one "&".
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    text = shown.trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xff1a)))
        text.chop(1);
    return text.trimmed();
}

// The caption before `item` in its layout: in a grid the nearest one to its left in its row,
// in a form the row's label, in a box the nearest one before it; empty when there is none.
QString captionBefore(QLayout *layout, QLayoutItem *item)
{
    const int index = layout->indexOf(item);
    if (index < 0)
        return QString();
    QList<QLayoutItem *> before;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        for (int c = column - 1; c >= 0; --c)
            before << grid->itemAtPosition(row, c);
    } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        int row = 0;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &row, &role);
        if (role == QFormLayout::FieldRole)
            before << form->itemAt(row, QFormLayout::LabelRole);
    } else if (qobject_cast<QBoxLayout *>(layout)) {
        for (int i = index - 1; i >= 0; --i)
            before << layout->itemAt(i);
    }
    for (QLayoutItem *candidate : std::as_const(before)) {
        if (candidate && candidate->widget()) {
            if (const QString text = captionText(candidate->widget()); !text.isEmpty())
                return text;
        }
    }
    return QString();
}

// The caption that names the edit: its buddy label, else the caption before it in its layout,
// else the one before the layout that holds it (an edit with a unit in a row of its own).
QString labelOf(const QLineEdit *edit)
{
    const QWidget *window = edit->window();
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() == edit && !captionText(label).isEmpty())
            return captionText(label);
    }
    QWidget *parent = edit->parentWidget();
    if (!parent)
        return QString();
    QLayoutItem *item = nullptr;
    QLayout *layout = layoutHolding(parent->layout(), edit);
    if (layout)
        item = layout->itemAt(layout->indexOf(const_cast<QLineEdit *>(edit)));
    while (layout && item) {
        if (const QString caption = captionBefore(layout, item); !caption.isEmpty())
            return caption;
        QLayout *outer = layoutHolding(parent->layout(), layout);
        item = layout;
        layout = outer;
    }
    return QString();
}

} // namespace

void CNumberField::declare(QLineEdit *edit, int minimum, int maximum, const QString &name)
{
    if (!edit)
        return;
    edit->setProperty(kMinimum, minimum);
    edit->setProperty(kMaximum, maximum);
    if (!name.isEmpty())
        edit->setProperty(kName, name);
    // One validator per edit: a second declaration replaces the range of the first.
    if (auto *validator = qobject_cast<QIntValidator *>(const_cast<QValidator *>(edit->validator())))
        validator->setRange(minimum, maximum);
    else
        edit->setValidator(new QIntValidator(minimum, maximum, edit));
}

bool CNumberField::isDeclared(const QLineEdit *edit)
{
    return edit && edit->property(kMinimum).isValid();
}

int CNumberField::minimum(const QLineEdit *edit)
{
    return edit->property(kMinimum).toInt();
}

int CNumberField::maximum(const QLineEdit *edit)
{
    return edit->property(kMaximum).toInt();
}

std::optional<int> CNumberField::parse(const QString &text, int minimum, int maximum)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> CNumberField::value(const QLineEdit *edit)
{
    if (!isDeclared(edit))
        return std::nullopt;
    return parse(edit->text(), minimum(edit), maximum(edit));
}

QString CNumberField::name(const QLineEdit *edit)
{
    const QString declared = edit->property(kName).toString();
    if (!declared.isEmpty())
        return declared;
    const QString label = labelOf(edit);
    return label.isEmpty() ? edit->objectName() : label;
}

QString CNumberField::problem(const QString &text, const QString &name, int minimum, int maximum)
{
    if (parse(text, minimum, maximum))
        return QString();
    return QCoreApplication::translate("CNumberField", "%1 must be a whole number from %2 to %3.")
        .arg(name)
        .arg(minimum)
        .arg(maximum);
}

QString CNumberField::problem(const QLineEdit *edit)
{
    if (!isDeclared(edit))
        return QString();
    return problem(edit->text(), name(edit), minimum(edit), maximum(edit));
}

QLineEdit *CNumberField::firstRefused(const QWidget *root, const QList<const QLineEdit *> &unchecked)
{
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        if (!isDeclared(edit) || !edit->isVisibleTo(root) || !edit->isEnabledTo(root) || edit->isReadOnly()
            || unchecked.contains(edit))
            continue;
        if (!value(edit))
            return edit;
    }
    return nullptr;
}

bool CNumberField::checkAll(const QWidget *root)
{
    QLineEdit *edit = firstRefused(root);
    if (!edit)
        return true;
    refuse(edit, problem(edit));
    return false;
}

void CNumberField::refuse(QLineEdit *edit, const QString &message)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    FancyMessageBox::showMessage(message);
}
