#ifndef CNUMBERFIELD_H
#define CNUMBERFIELD_H

#include <QList>
#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

// Whole-number edits. The range is declared once per edit: it gives the edit its
// validator and is what the check at Apply and OK holds the text to. An empty, partial
// or out-of-range text is refused with a message naming the field and its range.
class CNumberField
{
public:
    // Gives the edit the range (and a name; empty: the text of its label).
    static void declare(QLineEdit *edit, int minimum, int maximum, const QString &name = QString());
    static bool isDeclared(const QLineEdit *edit);
    static int minimum(const QLineEdit *edit);
    static int maximum(const QLineEdit *edit);
    // The edit's value when its text is a whole number within the declared range.
    static std::optional<int> value(const QLineEdit *edit);
    // The text as a whole number within [minimum, maximum], or nothing.
    static std::optional<int> parse(const QString &text, int minimum, int maximum);
    // The field's name: the declared one, else its label's text, else its object name.
    static QString name(const QLineEdit *edit);
    // The refusal of an edit's text, empty when the text is accepted.
    static QString problem(const QLineEdit *edit);
    // The refusal of a text for a field and range, empty when the text is accepted.
    static QString problem(const QString &text, const QString &name, int minimum, int maximum);
    // The first declared edit under root the operator can change (shown and enabled)
    // whose text is refused, or null; the edits in `unchecked` are passed over.
    static QLineEdit *firstRefused(const QWidget *root, const QList<const QLineEdit *> &unchecked = {});
    // Checks the edits under root: the first refused one gets the focus and its message is
    // shown as a toast. Whether every edit was accepted.
    static bool checkAll(const QWidget *root);
    // Gives the field the focus and shows the message.
    static void refuse(QLineEdit *edit, const QString &message);
};

#endif // CNUMBERFIELD_H
