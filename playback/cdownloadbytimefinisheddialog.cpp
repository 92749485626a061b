/*
 * Offers three follow-ups once a timed download has finished. Each button stores its Choice
 * through choose() and then closes the dialog. A caller reads choice() after exec() returns, and a
 * dialog closed any other way keeps NoChoice.
 */
#include "playback/cdownloadbytimefinisheddialog.h"
#include "widgets/captionfit.h"

#include <QToolButton>
#include <QVBoxLayout>

CDownloadByTimeFinishedDialog::CDownloadByTimeFinishedDialog(QWidget *parent)
    : CBoxDialog(QStringLiteral("CDownloadByTimeFinishedDialog"), parent)
{
    // Framed and titled like the stretch dialog it follows; found by its class's name.
    setObjectName(QStringLiteral("CDownloadByTimeFinishedDialog"));
    setWindowTitle(tr("Time Download"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(15, titleHeight() + 15, 15, 15);
    // The buttons stack vertically in the order they are made. Each has a fixed width from
    // captionWidth and a height of 30 pixels.
    auto makeButton = [this, layout](const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        b->setText(text);
        b->setFixedSize(captionWidth({b}, 155), 30);
        layout->addWidget(b);
        return b;
    };
    connect(makeButton(tr("Open file path")), &QToolButton::clicked, this,
            &CDownloadByTimeFinishedDialog::onOpenFileBtnClick);
    connect(makeButton(tr("Continue download")), &QToolButton::clicked, this,
            &CDownloadByTimeFinishedDialog::onContinueDownloadBtnClick);
    connect(makeButton(tr("Cancel")), &QToolButton::clicked, this, &CDownloadByTimeFinishedDialog::onCancel);
}

void CDownloadByTimeFinishedDialog::choose(int choice)
{
    // The choice is stored before close(), so it is already there when the caller's exec()
    // returns.
    m_choice = choice;
    close();
}

void CDownloadByTimeFinishedDialog::onOpenFileBtnClick()
{
    choose(OpenFilePath);
}

void CDownloadByTimeFinishedDialog::onContinueDownloadBtnClick()
{
    choose(ContinueDownload);
}

void CDownloadByTimeFinishedDialog::onCancel()
{
    choose(CancelChoice);
}
