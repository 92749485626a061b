#ifndef CMAPPICTURECHOOSER_H
#define CMAPPICTURECHOOSER_H

#include <QString>

#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

// The file dialog that picks a map picture ("Browse", the user's pictures folder, the
// picture types a map takes). Test scripts may answer it in place of the operator.
class CMapPictureChooser
{
public:
    // The chosen file, empty when cancelled.
    static QString choose(QWidget *parent);

    // The dialog that choose() runs, not yet shown.
    static std::unique_ptr<QFileDialog> makeDialog(QWidget *parent);

    // The user's pictures folder, else the home folder.
    static QString startFolder();

    // Answers the next choices instead of the dialog; a null answer restores it.
    using Answer = std::function<QString()>;
    static void setAnswer(Answer answer);

private:
    CMapPictureChooser() = delete;
};

#endif // CMAPPICTURECHOOSER_H
