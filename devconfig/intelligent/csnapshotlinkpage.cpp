/*
 * Pairs one snapshot request with its answer: the button sets a pending flag, and only the next
 * capture, arriving while the page shows and the dialog is closed, opens the dialog.
 */
#include "devconfig/intelligent/csnapshotlinkpage.h"

#include <QDialog>

void CSnapshotLinkPage::onBtnLprInfoSetting()
{
    m_snapshotPending = true;
    emit catchPicture();
}

void CSnapshotLinkPage::onUpdateCapturePic(const QString &path)
{
    if (!m_snapshotPending)
        return;
    m_snapshotPending = false;
    if (!isVisible() || snapshotDialog()->isVisible())
        return;
    openOver(path);
}
