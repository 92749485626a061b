/*
 * Runs a file dialog for one map picture, unless an answer function is set, whose result is then
 * returned without showing a dialog.
 */
#include "emap/cmappicturechooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// A function-local static, made on first use and shared by every call.
CMapPictureChooser::Answer &answer()
{
    static CMapPictureChooser::Answer a;
    return a;
}
} // namespace

QString CMapPictureChooser::choose(QWidget *parent)
{
    if (answer())
        return answer()();
    const std::unique_ptr<QFileDialog> dialog = makeDialog(parent);
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string when nothing was selected.
    return dialog->selectedFiles().value(0);
}

std::unique_ptr<QFileDialog> CMapPictureChooser::makeDialog(QWidget *parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QCoreApplication::translate("CEMapView", "Browse"),
                                                startFolder(), QStringLiteral("*.png *.xpm *.jpg *.bmp"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

QString CMapPictureChooser::startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // An empty pictures location, or one that is not a folder, falls back to the home folder.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

void CMapPictureChooser::setAnswer(Answer a)
{
    answer() = std::move(a);
}
