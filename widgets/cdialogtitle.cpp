/*
 * A title bar for a floating window that maximises by hand. It remembers the normal geometry, sets
 * the window to its screen's available geometry and switches the max button's icon and tooltip,
 * with m_maximised tracking the state. Closing hides the window and emits closed.
 */
#include "widgets/cdialogtitle.h"

#include <QIcon>
#include <QScreen>
#include <QToolButton>

CDialogTitle::CDialogTitle(QWidget *window)
    : CTitleBar(window)
{
    m_maximised = false;
    minButton()->hide();
}

void CDialogTitle::setSkinPath(const QString &skinFolder)
{
    m_skinFolder = skinFolder;
    loadSkin(skinFolder);
    setTitleAlignment(Qt::AlignCenter);
}

void CDialogTitle::hideMaxButton()
{
    maxButton()->hide();
}

void CDialogTitle::onMinimal()
{
    if (QWidget *w = controlledWindow())
        w->showMinimized();
}

void CDialogTitle::onMaxNormal(bool maximise)
{
    Q_UNUSED(maximise)
    QWidget *w = controlledWindow();
    // The argument is ignored; the stored flag alone decides the direction. The icon paths use
    // m_skinFolder, which is empty until setSkinPath is called.
    if (m_maximised) {
        if (w)
            w->setGeometry(m_normalGeometry);
        maxButton()->setIcon(QIcon(m_skinFolder + QStringLiteral("/buttons/sys_max.png")));
        maxButton()->setToolTip(tr("Max"));
    } else {
        if (w) {
            m_normalGeometry = w->geometry();
            if (QScreen *screen = w->screen())
                w->setGeometry(screen->availableGeometry());
        }
        maxButton()->setIcon(QIcon(m_skinFolder + QStringLiteral("/buttons/sys_normal.png")));
        maxButton()->setToolTip(tr("Normal"));
    }
    m_maximised = !m_maximised;
    maxButton()->setChecked(m_maximised);
}

void CDialogTitle::onClose()
{
    if (QWidget *w = controlledWindow())
        w->hide();
    emit closed();
}
