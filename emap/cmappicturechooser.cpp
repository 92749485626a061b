#include "emap/cmappicturechooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace {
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
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("CEMapView", "Browse"),
                                        QDir::currentPath(), QStringLiteral("*.png *.xpm *.jpg *.bmp"));
}

void CMapPictureChooser::setAnswer(Answer a)
{
    answer() = std::move(a);
}
