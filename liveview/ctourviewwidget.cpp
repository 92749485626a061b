/*
 * Adds a close button to the inherited title bar. Its click activates the pane and then reports
 * BTN_STOP with the pane's handle. The title bar's visibility is tied to activation.
 */
#include "liveview/ctourviewwidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

CTourViewWidget::CTourViewWidget(QWidget *area, int paneIndex, int titleMode, int surfaceKind)
    : CVideoWidget(area, paneIndex, titleMode, surfaceKind)
    , m_close(new QToolButton(titleBar()))
{
    m_close->setObjectName(QStringLiteral("CloseButton"));
    m_close->setMaximumSize(18, 18);
    m_close->setFocusPolicy(Qt::TabFocus);
    m_close->setToolTip(tr("Close"));
    m_close->setIcon(QIcon(QStringLiteral(":/resources/images/close.png")));
    titleLayout()->addWidget(m_close);
    connect(m_close, &QToolButton::clicked, this, &CTourViewWidget::slot_onStopClick);
}

void CTourViewWidget::slot_onStopClick()
{
    // Activation goes out before the stop, both carrying the same handle.
    emit sig_activWnd(handle());
    emit sig_OnBtnClick(handle(), BTN_STOP);
}

void CTourViewWidget::OnActive(bool active, bool)
{
    // The second flag is dropped; the base always receives false.
    CVideoWidget::OnActive(active, false);
    titleBar()->setVisible(active);
}

// QFrame is called directly, which skips CVideoWidget::showEvent and its re-adding of the surface
// to the layout.
void CTourViewWidget::showEvent(QShowEvent *event)
{
    // The title bar follows the activation only.
    QFrame::showEvent(event);
}
