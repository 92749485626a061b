/*
 * Runs the Add Map dialog. Browse fills the path from the picture chooser; OK needs both a path
 * and a name, emits addMap with them and accepts; Cancel rejects.
 */
#include "emap/ceditmapsources.h"

#include "emap/cmappicturechooser.h"
#include "ui_ceditmapsources.h"
#include "widgets/fancymessagebox.h"

#include <QPushButton>
#include <QToolButton>

CEditMapSources::CEditMapSources(QWidget *parent)
    : CBoxDialog(QStringLiteral("CEditMapSources"), parent)
    , m_ui(std::make_unique<Ui::CEditMapSources>())
{
    m_ui->setupUi(this); // connects the on_<button>_clicked slots by the form's names
    setObjectName(QStringLiteral("BoxDialog_CEditMapSources"));
    setWindowTitle(tr("Add Map"));
    // With no close button, the dialog ends through OK, Cancel or Escape.
    closeButton()->hide();
    // Margins that keep the two rows and the buttons inside the given 150 px.
    m_ui->gridLayout->setContentsMargins(16, titleHeight() + 10, 16, 10);
    for (QPushButton *button : {m_ui->browse, m_ui->ok, m_ui->cancel})
        button->setObjectName(QStringLiteral("NormalControlButton"));
}

CEditMapSources::~CEditMapSources() = default;

void CEditMapSources::setPicturePath(const QString &path)
{
    m_ui->filepath->setText(path);
}

void CEditMapSources::on_ok_clicked()
{
    m_picturePath = m_ui->filepath->text();
    m_mapName = m_ui->mapName->text();
    // The path is checked before the name, so when both are empty only the path message shows.
    if (m_picturePath.isEmpty()) {
        FancyMessageBox::showMessage(tr("The path of picture is empty!"));
        return;
    }
    if (m_mapName.isEmpty()) {
        FancyMessageBox::showMessage(tr("The name of picture is empty!"));
        return;
    }
    // The signal goes out before accept, while the dialog is still open.
    emit addMap(m_picturePath, m_mapName);
    accept();
}

void CEditMapSources::on_cancel_clicked()
{
    reject();
}

void CEditMapSources::on_browse_clicked()
{
    // The chooser's answer replaces the path, even when that answer is empty.
    m_ui->filepath->setText(CMapPictureChooser::choose(this));
}
