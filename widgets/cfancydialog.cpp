/*
 * Shows a dim frameless layer with a CWindow panel kept centred over it. Show, resize and move of
 * the layer each call centrePanel, and hiding the layer hides the panel. An event filter on the
 * panel rebuilds its rounded mask whenever the panel changes size.
 */
#include "widgets/cfancydialog.h"

#include "widgets/cwindow.h"
#include "widgets/windowmask.h"

#include <QEvent>
#include <QPainter>

CFancyDialog::CFancyDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_panel(new CWindow(this))
{
    // The half opacity is set on the layer.
    setWindowOpacity(0.5);
    m_panel->installEventFilter(this);
    m_panel->setMinimumSize(400, 300);
    m_panel->resize(400, 30);
    resize(400, 300);
}

void CFancyDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::darkGray);
}

void CFancyDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The layer gets its final place only when shown; the panel follows it there.
    centrePanel();
    m_panel->show();
}

void CFancyDialog::hideEvent(QHideEvent *event)
{
    // The panel is a window of its own; it goes with the layer.
    m_panel->hide();
    QDialog::hideEvent(event);
}

void CFancyDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    centrePanel();
}

void CFancyDialog::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    centrePanel();
}

void CFancyDialog::centrePanel()
{
    // Centres the panel in the layer's own coordinates. Example: a 600×400 layer at (100, 50) with
    // a 400×300 panel puts the panel at (200, 100).
    m_panel->move(x() + (width() - m_panel->width()) / 2, y() + (height() - m_panel->height()) / 2);
}

bool CFancyDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::Resize)
        m_panel->setMask(roundedWindowMask(m_panel->size(), kPanelRadius));
    return QDialog::eventFilter(watched, event);
}
