/*
 * A frameless dialog that paints its own title band, clips itself to rounded corners and keeps a
 * close button at its top right. The constructor reads the title height, corner radius and title
 * font size from the program's settings once. paintEvent draws the band before QDialog paints, and
 * resizeEvent renews the mask and moves the close button on every size change, so the button
 * follows the right edge. A click on the button goes through the virtual onClose, which rejects
 * the dialog by default.
 */
#include "widgets/cboxdialog.h"

#include "core/cmainini.h"
#include "core/skin.h"
#include "widgets/cwindowdragger.h"
#include "widgets/windowmask.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>

namespace {
// The gradient always spans 65 px, whatever the band's height.
constexpr int kGradientHeight = 65;
// Side of the square close button; also used to centre it vertically in the title band.
constexpr int kCloseSize = 20;
} // namespace

CBoxDialog::CBoxDialog(const QString &name, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_titleHeight(CMainIni::getGuiBoxDialogTitleHeight())
    , m_arcRadius(CMainIni::getGuiBoxDialogTitleArcR())
    , m_titleFontSize(CMainIni::getGuiBoxDialogTitleTextFontSize())
    , m_closeButton(new QToolButton(this))
    , m_dragger(new CWindowDragger(this))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName(QStringLiteral("BoxDialog_") + name);

    m_closeButton->setFixedSize(kCloseSize, kCloseSize);
    m_closeButton->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/sys_cls.png")));
    m_closeButton->setObjectName(QStringLiteral("SysClose"));
    m_closeButton->setToolTip(tr("Close"));
    // Placed at the construction width here; resizeEvent moves it again once the dialog gets its
    // real size.
    placeCloseButton();
    connect(m_closeButton, &QToolButton::clicked, this, &CBoxDialog::onClose);
}

void CBoxDialog::onClose()
{
    reject();
}

void CBoxDialog::placeCloseButton()
{
    // A 20 px button at 25 px from the right edge leaves a 5 px margin; with a 30 px title, y =
    // (30 - 20) / 2 = 5.
    m_closeButton->move(width() - 25, (m_titleHeight - kCloseSize) / 2);
    m_closeButton->raise();
}

void CBoxDialog::paintTitleBand(QWidget *widget, int titleHeight, int titleFontSize)
{
    QPainter painter(widget);
    const QRect band(1, 1, widget->width() - 2, titleHeight);

    // The gradient runs from y 0 to 65, so a taller band shows the end colour below 65 px and a
    // shorter one only the upper part of the gradient.
    QLinearGradient gradient(0, 0, 0, kGradientHeight);
    gradient.setColorAt(0, skinColor(27));
    gradient.setColorAt(1, skinColor(28));
    painter.fillRect(band, gradient);

    // A 3 px strip just under the band, at 60% opacity; opacity is restored so the title text is
    // drawn opaque.
    painter.setOpacity(0.6);
    painter.fillRect(QRect(1, titleHeight, widget->width() - 2, 3), skinColor(29));
    painter.setOpacity(1.0);

    QFont f = QApplication::font();
    // A size of 0 or less keeps the application font's own size.
    if (titleFontSize > 0)
        f.setPointSize(titleFontSize);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(skinColor(31));
    painter.drawText(band, Qt::AlignCenter, widget->windowTitle());
}

void CBoxDialog::paintEvent(QPaintEvent *event)
{
    paintTitleBand(this, m_titleHeight, m_titleFontSize);
    QDialog::paintEvent(event);
}

void CBoxDialog::resizeEvent(QResizeEvent *event)
{
    setMask(roundedWindowMask(size(), m_arcRadius));
    // Kept at the top-right corner when the dialog is sized after construction.
    placeCloseButton();
    QDialog::resizeEvent(event);
}
