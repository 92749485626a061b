#include "widgets/cnumberfield.h"

#include "widgets/fancymessagebox.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace {

const char *const kMinimum = "zulNumberMinimum";
const char *const kMaximum = "zulNumberMaximum";
const char *const kName = "zulNumberName";

// The layout under `layout` that holds `widget`, searched depth first.
QLayout *layoutHolding(QLayout *layout, const QWidget *widget)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return layout;
        if (QLayout *inner = layoutHolding(item->layout(), widget))
            return inner;
    }
    return nullptr;
}

QString labelText(const QWidget *widget)
{
    auto *label = qobject_cast<const QLabel *>(widget);
    if (!label)
        return QString();
    QString text = label->text().trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xff1a)))
        text.chop(1);
    return text.trimmed();
}

// The label that names the edit: its buddy label, else the label before it in its row.
QString labelOf(const QLineEdit *edit)
{
    const QWidget *window = edit->window();
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() == edit && !labelText(label).isEmpty())
            return labelText(label);
    }
    auto *widget = const_cast<QLineEdit *>(edit);
    QLayout *layout = edit->parentWidget() ? layoutHolding(edit->parentWidget()->layout(), edit) : nullptr;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
        for (int c = column - 1; c >= 0; --c) {
            QLayoutItem *item = grid->itemAtPosition(row, c);
            if (item && item->widget())
                return labelText(item->widget());
        }
    } else if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        for (int i = box->indexOf(widget) - 1; i >= 0; --i) {
            QLayoutItem *item = box->itemAt(i);
            if (item && item->widget())
                return labelText(item->widget());
        }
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
