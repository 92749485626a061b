/*
 * Builds a title band holding a skin button, an optional About button and the window buttons
 * inherited from CTitleBar, and reimplements the window button slots. Minimising, maximising and
 * closing act on controlledWindow(), and every slot does nothing when that window is null.
 * Maximise state is kept in m_maximised rather than read back from the window, so the icon and
 * checked state follow this band's own clicks only. The tab and tab bar it creates are hidden at
 * once and never shown. A left press records a point that mouse moves measure drag distance from.
 */
#include "mainwindow/cnewtitle.h"

#include "core/cappversioninfo.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "mainwindow/caboutdialog.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/cmaintab.h"
#include "mainwindow/cmaintabbar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDrag>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

CNewTitle::CNewTitle(QWidget *window)
    : CTitleBar(window)
    , m_group(new QButtonGroup(this))
{
    setAcceptDrops(true);
    setStyleSheet(QStringLiteral("background-color: rgb(85, 255, 0);"));
    const QString skin = skinPath();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 5, 90, 0);
    layout->setSpacing(30);
    auto *spacer = new QFrame(this);
    spacer->setFixedSize(15, 20);
    layout->addWidget(spacer);
    layout->addStretch();

    m_skinButton = new QToolButton(this);
    m_skinButton->setObjectName(QStringLiteral("BtnSkin"));
    m_skinButton->setFixedSize(20, 20);
    m_skinButton->setIcon(QIcon(skin + QStringLiteral("/buttons/skin.png")));
    m_skinButton->setIconSize(QSize(18, 18));
    m_skinButton->setToolTip(tr("Change skin"));
    m_skinButton->setAutoRaise(true);
    // The skin button is always created, so skinButton() is never null; the settings only decide
    // whether it shows.
    m_skinButton->setVisible(CMainIni::getGuiShowTheme());
    layout->addWidget(m_skinButton);

    // The About button exists only when a version file is present; otherwise aboutButton() stays
    // null.
    if (CAppVersionInfo::Instance()->hasVersionFile()) {
        m_aboutButton = new QToolButton(this);
        m_aboutButton->setObjectName(QStringLiteral("BtnAbout"));
        m_aboutButton->setText(tr("About"));
        layout->addWidget(m_aboutButton);
        connect(m_aboutButton, &QToolButton::clicked, this, &CNewTitle::onAbout);
    }

    m_tab = new CMainTab(this);
    m_tab->hide();
    m_tabBar = new CMainTabBar(this);
    m_tabBar->hide();

    loadSkin(skin);
    // The inherited window buttons are restyled after loadSkin(), so these sizes apply on top of
    // whatever the skin sets.
    for (QToolButton *button : {minButton(), maxButton(), closeButton()}) {
        button->setAutoRaise(true);
        button->setIconSize(QSize(18, 18));
        button->setFixedSize(18, 18);
    }
    setObjectName(QStringLiteral("MainTabBar"));
}

void CNewTitle::onClose()
{
    // No tab of this band holds a live page; the slots of its empty group are released.
    CFuncWidgetManager *manager = CFuncWidgetManager::Instance();
    // Each button's id in the group is the slot number handed back to the manager.
    for (QAbstractButton *button : m_group->buttons())
        manager->releaseMonitor(m_group->id(button));
    // The band closes itself only together with a controlled window; without one, onClose does
    // nothing beyond releasing slots.
    if (QWidget *window = controlledWindow()) {
        window->close();
        close();
    }
}

void CNewTitle::onMaxNormal(bool)
{
    QWidget *window = controlledWindow();
    if (!window)
        return;
    // m_maximised describes the state before this click: true restores the window and shows the
    // maximise icon, false maximises it and shows the restore icon.
    if (m_maximised) {
        window->showNormal();
        maxButton()->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/sys_max.png")));
    } else {
        window->showMaximized();
        // After maximising, the window is set to the primary screen's available area, so it does
        // not cover the parts of the screen the system reserves.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            window->setGeometry(screen->availableGeometry());
        maxButton()->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/sys_normal.png")));
    }
    // The flag is flipped only after the icon has been chosen from its old value.
    m_maximised = !m_maximised;
    maxButton()->setChecked(m_maximised);
}

void CNewTitle::onMinimal()
{
    if (QWidget *window = controlledWindow())
        window->showMinimized();
}

void CNewTitle::onAbout()
{
    // The dialog lives on the stack and exec() blocks until it closes.
    CAboutDialog dialog;
    dialog.exec();
}

void CNewTitle::mousePressEvent(QMouseEvent *event)
{
    // Only left presses update the start point; a right press leaves the previous point in place.
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void CNewTitle::mouseMoveEvent(QMouseEvent *event)
{
    // Moves count only while the left button is held and the cursor has gone at least the
    // platform's drag distance from the press point, in Manhattan length.
    if ((event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_pressPos).manhattanLength()
               >= QApplication::startDragDistance()) {
        // The drag object is made but never started.
        QDrag drag(this);
        auto *data = new QMimeData;
        data->setData(QStringLiteral("Type"), QByteArrayLiteral("123456"));
        drag.setMimeData(data);
    }
    QWidget::mouseMoveEvent(event);
}
