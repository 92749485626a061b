/*
 * Builds the main window's top band and keeps its tabs. Each CMainTab sits in m_tabs under its
 * number, and its button joins an exclusive QButtonGroup with that number as id, so a user click
 * reports the number through selectedFunction and at most one tab is checked. Tabs that fit the
 * free width are in m_shown and the rest are hidden in m_hidden, offered by a popup menu.
 * m_shownWidth counts the shown tabs against the band width less m_reservedWidth, and addTab,
 * setCurrentIndex, removeTab and resizeEvent move tabs between the two lists. The window buttons
 * act on the controlled window, the skin menu can restart the program, and takeDrop sorts drops
 * onto the band.
 */
#include "mainwindow/cmaintabbar.h"

#include "bridge/cglobaldata.h"
#include "bridge/cgloballogic.h"
#include "core/capppaths.h"
#include "core/cappversioninfo.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "mainwindow/caboutdialog.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/cmainviewhost.h"
#include "mainwindow/cmaintab.h"
#include "mainwindow/functionid.h"
#include "platform/cfolderopener.h"
#include "widgets/captionfit.h"
#include "widgets/cbuttonpanel.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QToolButton>

#include <cstring>

namespace {

// Side length of the minimise, maximise and close buttons and of their icons.
constexpr int kWindowButtonSize = 18;
// The tab button's height, its icon above a two-line caption, and the room its frame,
// padding, spacing and checked border take from the caption.
constexpr int TabButtonHeight = 75;
constexpr int TwoLineIconSize = 35;
constexpr int TabTextWidthMargin = 16;
constexpr int TabTextHeightMargin = 8;
// A child widget that has not been laid out yet is 100 px wide.
constexpr int kUnlaidWidth = 100;
// Room for the desktop alarm tip (its picture and count) with a small margin.
constexpr QSize kAlarmTipPlace(150, 50);

// Creates a tool button parented to the band, with a fixed size, an icon loaded from the given
// file path and the given object name.
QToolButton *makeButton(QWidget *parent, const char *name, const QSize &size, const QString &icon,
                        const QSize &iconSize)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(size);
    button->setIcon(QIcon(icon));
    button->setIconSize(iconSize);
    return button;
}

} // namespace

CMainTabBar::CMainTabBar(QWidget *window)
    : CTitleBar(window)
    , m_group(new QButtonGroup(this))
    , m_layout(new QHBoxLayout(this))
    , m_tabContainer(new QWidget(this))
    , m_tabWidth(CMainIni::getGuiMainTabBarFunctionButtonSize())
    , m_tabIconSize(CMainIni::getGuiMainTabBarFunctionButtonIconSize())
{
    // The band takes drops so a tab dragged from another tab bar can land here; takeDrop decides
    // what a drop does.
    setAcceptDrops(true);
    const QString skin = skinPath();

    // Exclusive: checking one tab button unchecks the one checked before, so currentNumber names
    // at most one tab.
    m_group->setExclusive(true);
    m_tabContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_layout->setContentsMargins(0, 5, 90, 0);
    m_layout->setSpacing(0);

    m_logo = new QFrame(this);
    m_logo->setObjectName(QStringLiteral("MainTabBarLogo"));
    const QPixmap logo(skin + QStringLiteral("/logos/logo_top_main.png"));
    m_logo->setFixedSize(logo.size());
    QPalette palette = m_logo->palette();
    palette.setBrush(QPalette::Window, QBrush(logo));
    m_logo->setPalette(palette);
    // The mask gives the frame the logo's outline. A logo that failed to load is null, gets no
    // mask and leaves a zero-size frame.
    if (!logo.isNull())
        m_logo->setMask(logo.mask());
    m_logo->setAutoFillBackground(true);
    m_layout->addWidget(m_logo);
    m_layout->addWidget(m_tabContainer);

    m_hiddenTabsButton = makeButton(this, "BtnHidenTabs", QSize(20, 40),
                                    skin + QStringLiteral("/buttons/arrowdown.png"), QSize(20, 20));
    m_layout->addWidget(m_hiddenTabsButton);

    m_updateButton = makeButton(this, "BtnUpdate", QSize(22, 22),
                                skin + QStringLiteral("/buttons/update.png"), QSize(20, 20));
    m_updateButton->setToolTip(tr("Application of a new version is released, click to download"));
    // Stays hidden until CAppVersionInfo emits farwickd, which is connected to its visibility
    // below.
    m_updateButton->hide();
    m_layout->addWidget(m_updateButton);

    // The tip's room right of the buttons that come and go (the hidden-tabs menu as the band
    // overflows, the update): the tip keeps its place when they do, and no compositing
    // manager is left showing it where it was.
    m_alarmTipPlace = new QWidget(this);
    m_alarmTipPlace->setObjectName(QStringLiteral("AlarmTipPlace"));
    m_alarmTipPlace->setFixedSize(kAlarmTipPlace);
    m_layout->addWidget(m_alarmTipPlace);

    auto *spacer = new QFrame(this);
    spacer->setFixedSize(15, 20);
    m_layout->addWidget(spacer);

    m_skinButton =
        makeButton(this, "BtnSkin", QSize(20, 20), skin + QStringLiteral("/buttons/skin.png"), QSize(18, 18));
    m_skinButton->setToolTip(tr("Change skin"));
    m_skinButton->setAutoRaise(true);
    m_skinButton->setVisible(CMainIni::getGuiShowTheme());
    m_layout->addWidget(m_skinButton);

    m_aboutButton = new QToolButton(this);
    m_aboutButton->setObjectName(QStringLiteral("BtnAbout"));
    m_aboutButton->setText(tr("About"));
    m_aboutButton->setVisible(CAppVersionInfo::Instance()->hasVersionFile());
    m_layout->addWidget(m_aboutButton);
    connect(m_aboutButton, &QToolButton::clicked, this, &CMainTabBar::onAbout);

    // The help button exists only with the ini flag set and the language SimpChinese. Otherwise
    // m_helpButton stays null and helpButton() returns nullptr.
    if (CMainIni::getGuiShowZULHelp() && CMainIni::getLocalLanguage() == QLatin1String("SimpChinese")) {
        m_helpButton = makeButton(this, "BtnSkin", QSize(20, 20),
                                  skin + QStringLiteral("/buttons/sys_help.png"), QSize(18, 18));
        m_helpButton->setToolTip(tr("Help"));
        m_helpButton->setAutoRaise(true);
        m_layout->addWidget(m_helpButton);
        connect(m_helpButton, &QToolButton::clicked, this, &CMainTabBar::onHelp);
    }

    loadSkin(skin);
    // The title bar's own window buttons get the band's button size.
    for (QToolButton *button : {minButton(), maxButton(), closeButton()}) {
        button->setAutoRaise(true);
        button->setIconSize(QSize(kWindowButtonSize, kWindowButtonSize));
        button->setFixedSize(kWindowButtonSize, kWindowButtonSize);
    }
    setObjectName(QStringLiteral("MainTabBar"));

    // idClicked fires only on a user click and carries the tab's number. setCurrentIndex checks a
    // button without it, which is why activateTab emits selectedFunction itself.
    connect(m_group, &QButtonGroup::idClicked, this, &CMainTabBar::selectedFunction);
    connect(m_hiddenTabsButton, &QToolButton::clicked, this, &CMainTabBar::onShowHidenTab);
    // Both connections run on one click, in this order: the updateApp signal first, then onUpdate
    // starts the update.
    connect(m_updateButton, &QToolButton::clicked, this, &CMainTabBar::updateApp);
    connect(m_updateButton, &QToolButton::clicked, this, &CMainTabBar::onUpdate);
    connect(m_skinButton, &QToolButton::clicked, this, &CMainTabBar::onSkin);
    connect(CAppVersionInfo::Instance(), &CAppVersionInfo::farwickd, m_updateButton,
            &QToolButton::setVisible);

    // Hidden widgets count too; the About button has not been laid out yet.
    m_reservedWidth = m_logo->width() + m_alarmTipPlace->width() + m_hiddenTabsButton->width()
                      + m_updateButton->width() + spacer->width() + m_skinButton->width() + kUnlaidWidth
                      + 3 * kWindowButtonSize + m_tabWidth;
    // No tab exists yet, so this hides the hidden-tabs button.
    updateHiddenTabsButton();
}

QString CMainTabBar::tabLabel(const QString &name)
{
    return CButtonPanel::caption(name);
}

int CMainTabBar::currentNumber() const
{
    return m_group->checkedId();
}

QList<int> CMainTabBar::shownNumbers() const
{
    QList<int> out;
    for (const CMainTab *t : m_shown)
        out << t->tabInfo().index;
    return out;
}

QList<int> CMainTabBar::hiddenNumbers() const
{
    QList<int> out;
    for (const CMainTab *t : m_hidden)
        out << t->tabInfo().index;
    return out;
}

// Layout slot for a new or returning tab. Index 1 is right after the logo, so a non-closable tab
// goes before the widgets already there, and a closable one goes one slot further, behind the
// widget at index 1. m_shown uses the same positions 0 and 1.
int CMainTabBar::layoutIndexFor(const CMainTab *tab) const
{
    return tab->tabInfo().closable ? 2 : 1;
}

void CMainTabBar::updateHiddenTabsButton()
{
    m_hiddenTabsButton->setVisible(!m_hidden.isEmpty());
}

int CMainTabBar::addTab(const QString &label, const QIcon &icon, bool closable, QWidget *page, int number)
{
    // -1 asks for the next automatic number; an explicit number leaves m_autoNumber untouched.
    if (number == -1)
        number = m_autoNumber++;

    // A name that comes back (a tab dropped home) may already hold its line break.
    const QString shown = tabLabel(oneLineCaption(label));

    // A number already present makes no second tab; the call only selects the existing one.
    if (!m_tabs.contains(number)) {
        auto *tab = new CMainTab(this);
        tab->setFixedWidth(m_tabWidth);
        connect(tab, &CMainTab::dropWidget, this, &CMainTabBar::dropWidget);

        sTabInfo info;
        info.closable = closable;
        info.icon = icon;
        info.index = number;
        info.name = shown;
        info.widget = page;
        tab->setTabInfo(info);
        if (closable)
            tab->setToolTip(tr("Drag Out of the window"));

        QToolButton *button = tab->button();
        fitTab(tab, button->font());
        button->setIcon(icon);

        tab->show();
        m_group->addButton(button, number);
        m_tabs.insert(number, tab);
        m_layout->insertWidget(layoutIndexFor(tab), tab);

        // While the band is not visible, every tab counts as shown; resizeEvent sorts them once a
        // real width exists. Without room, the last shown tab is hidden to free its slot, so
        // m_shownWidth stays the same.
        if (m_shownWidth < width() - m_reservedWidth || !isVisible()) {
            m_shownWidth += m_tabWidth;
        } else if (!m_shown.isEmpty()) {
            CMainTab *last = m_shown.takeLast();
            last->hide();
            m_hidden.append(last);
        }
        m_shown.insert(qMin(int(m_shown.size()), closable ? 1 : 0), tab);
        connect(tab, &CMainTab::closed, this, &CMainTabBar::onClosed);
        // A new caption may have needed a smaller font, so all tabs are brought down to it.
        evenTabFonts();
    }
    // The added or existing tab becomes the checked one, without selectedFunction being emitted.
    setCurrentIndex(number);
    updateHiddenTabsButton();
    return number;
}

void CMainTabBar::setCurrentIndex(int number)
{
    // An unknown number, including -1, changes nothing.
    CMainTab *tab = m_tabs.value(number);
    if (!tab)
        return;
    // A hidden tab comes back at its group's slot and swaps with the last other shown tab, so
    // m_shownWidth needs no change.
    if (m_hidden.contains(tab)) {
        m_layout->removeWidget(tab);
        m_layout->insertWidget(layoutIndexFor(tab), tab);
        tab->show();
        m_hidden.removeAll(tab);
        m_shown.insert(qMin(int(m_shown.size()), tab->tabInfo().closable ? 1 : 0), tab);
        // Another tab makes room; never the one just brought back.
        for (int i = int(m_shown.size()) - 1; i >= 0; --i) {
            CMainTab *last = m_shown.at(i);
            if (last == tab)
                continue;
            last->hide();
            m_shown.removeAt(i);
            m_hidden.append(last);
            break;
        }
        updateHiddenTabsButton();
    }
    // Checking this button unchecks the others through the exclusive group.
    tab->button()->setChecked(true);
}

void CMainTabBar::fitTab(CMainTab *tab, const QFont &font)
{
    // The caption fits the tab: it breaks into two lines or its font steps down.
    const QString shown = tab->tabInfo().name;
    // A name holding a line break is laid out for two lines from the start. Otherwise a first try
    // with the configured icon size is redone with the TwoLineIconSize icon room if it does not
    // fit or if the fitter broke it into lines. The text box is m_tabWidth - 16 wide, and for two
    // lines it is 75 - 35 - 8 = 32 px high.
    bool twoLines = shown.contains(QLatin1Char('\n'));
    auto fitted = [&] {
        const int icon = twoLines ? TwoLineIconSize : m_tabIconSize;
        return fitCaption(
            shown, font,
            QSize(m_tabWidth - TabTextWidthMargin, TabButtonHeight - icon - TabTextHeightMargin));
    };
    FittedCaption caption = fitted();
    if (!twoLines && (!caption.fits || caption.text.contains(QLatin1Char('\n')))) {
        twoLines = true;
        caption = fitted();
    }
    QToolButton *button = tab->button();
    // The fitted font and text go on the button, and the icon size follows the chosen layout.
    button->setFont(caption.font);
    button->setText(caption.text);
    button->setIconSize(twoLines ? QSize(TwoLineIconSize, TwoLineIconSize)
                                 : QSize(m_tabIconSize, m_tabIconSize));
}

void CMainTabBar::evenTabFonts()
{
    // Every tab shows its caption in one font size: the smallest one a caption needs.
    QFont smallest;
    bool first = true;
    // With no tabs, both loops do nothing; otherwise the first font seeds the minimum.
    for (const CMainTab *tab : std::as_const(m_tabs)) {
        const QFont f = tab->button()->font();
        if (first || f.pointSizeF() < smallest.pointSizeF())
            smallest = f;
        first = false;
    }
    for (CMainTab *tab : std::as_const(m_tabs)) {
        // Only tabs above the minimum are refitted. fitTab can still step the font down for a long
        // caption, so a later call may lower the common size again.
        if (tab->button()->font().pointSizeF() > smallest.pointSizeF())
            fitTab(tab, smallest);
    }
}

bool CMainTabBar::activateTab(int number)
{
    // Unlike setCurrentIndex, this also announces the page switch. The result is true even for an
    // unknown number.
    setCurrentIndex(number);
    emit selectedFunction(number);
    return true;
}

void CMainTabBar::removeTab(int number, bool releaseSlot)
{
    // With releaseSlot set, the widget manager first releases the monitor held under this number.
    if (releaseSlot)
        CFuncWidgetManager::Instance()->releaseMonitor(number);

    if (CMainTab *tab = m_tabs.value(number)) {
        const int id = tab->tabInfo().index;
        // Closing a live page closes its video from its first pane: page k = id - FunctionMonitor1
        // starts at pane k * kPanesPerPage. Closing playback stops all playback.
        if (isMonitorPage(id))
            CGlobalLogic::Instance()->closeAllVideo((id - FunctionMonitor1) * kPanesPerPage);
        else if (id == FunctionPlayback)
            CGlobalLogic::Instance()->stopAllPlayback();

        tab->hide();
        m_tabs.remove(number);
        // A hidden tab only leaves m_hidden. A shown tab's slot goes to the most recently hidden
        // tab when one exists, so m_shownWidth shrinks only when no tab is waiting.
        if (m_hidden.removeAll(tab) == 0) {
            m_shown.removeAll(tab);
            if (m_hidden.isEmpty()) {
                m_shownWidth -= m_tabWidth;
            } else {
                CMainTab *back = m_hidden.takeLast();
                if (back->isHidden())
                    back->show();
                m_shown.append(back);
            }
        }

        // After the last tab goes, tabIsEmpty is raised; otherwise the first shown tab is checked
        // and announced.
        if (m_tabs.isEmpty()) {
            emit tabIsEmpty();
        } else if (!m_shown.isEmpty()) {
            const int first = m_shown.first()->tabInfo().index;
            setCurrentIndex(first);
            emit selectedFunction(first);
        }
        --m_autoNumber;
    }
    updateHiddenTabsButton();
}

void CMainTabBar::onClosed(QToolButton *button)
{
    // m_group->id gives a grouped button's tab number, and -1 for any other button, for which
    // removeTab finds no tab.
    if (button)
        removeTab(m_group->id(button), true);
}

QMenu *CMainTabBar::buildHiddenTabsMenu()
{
    // The menu has no parent, so the caller owns it. Each action captures the tab's number rather
    // than its pointer and looks the tab up when triggered.
    auto *menu = new QMenu;
    menu->setObjectName(QStringLiteral("HiddenTabsMenu"));
    for (CMainTab *tab : std::as_const(m_hidden)) {
        const sTabInfo &info = tab->tabInfo();
        QAction *action = menu->addAction(info.icon, oneLineCaption(info.name));
        const int number = info.index;
        connect(action, &QAction::triggered, this, [this, number] {
            setCurrentIndex(number);
            emit selectedFunction(number);
        });
    }
    return menu;
}

void CMainTabBar::onShowHidenTab()
{
    QMenu *menu = buildHiddenTabsMenu();
    // Deleted when closed, since nothing else owns it. The popup opens under the button, shifted
    // 40 px to the left.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_hiddenTabsButton->mapToGlobal(m_hiddenTabsButton->rect().bottomLeft()) - QPoint(40, 0));
}

void CMainTabBar::resizeEvent(QResizeEvent *event)
{
    // First, shown tabs are hidden from the end while they use up the room; then hidden ones come
    // back, newest first, while room is left. The second loop can pass room by up to one tab. With
    // room 600 and tabWidth 90, seven shown tabs (630) drop to six (540), the seventh comes back,
    // and the band settles at 630. m_reservedWidth already counts one m_tabWidth.
    const int room = width() - m_reservedWidth;
    while (m_shownWidth >= room && !m_shown.isEmpty()) {
        CMainTab *last = m_shown.takeLast();
        last->hide();
        m_shownWidth -= m_tabWidth;
        m_hidden.append(last);
    }
    while (m_shownWidth < room && !m_hidden.isEmpty()) {
        CMainTab *back = m_hidden.takeLast();
        // A hidden widget keeps its layout item, so showing it returns the tab to its old place.
        back->show();
        m_shown.append(back);
        m_shownWidth += m_tabWidth;
    }
    updateHiddenTabsButton();
    CTitleBar::resizeEvent(event);
}

void CMainTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Vertical gradient over the band's full height, from the skin's top colour to its bottom
    // colour.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, skinColor(11));
    gradient.setColorAt(1, skinColor(12));
    painter.fillRect(rect(), gradient);
}

void CMainTabBar::enterEvent(QEnterEvent *event)
{
    setCursor(Qt::ArrowCursor);
    CTitleBar::enterEvent(event);
}

void CMainTabBar::onMinimal()
{
    if (QWidget *window = controlledWindow())
        window->showMinimized();
}

void CMainTabBar::onMaxNormal(bool)
{
    QWidget *window = controlledWindow();
    if (!window)
        return;
    const QString skin = skinPath();
    // The window is maximised by hand: its normal geometry is saved and later restored, and the
    // maximise button's icon and tooltip follow the state. The bool argument is not read; each
    // call toggles. m_maximised flips even when no screen is found, in which case the geometry is
    // left unchanged.
    if (m_maximised) {
        window->setGeometry(m_normalGeometry);
        maxButton()->setIcon(QIcon(skin + QStringLiteral("/buttons/sys_max.png")));
        maxButton()->setToolTip(tr("Max"));
    } else {
        m_normalGeometry = window->geometry();
        QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        // The window manager's frame, where there is one, lies on the area too.
        const QWindow *handle = window->windowHandle();
        if (screen)
            window->setGeometry(
                screen->availableGeometry().marginsRemoved(handle ? handle->frameMargins() : QMargins()));
        maxButton()->setIcon(QIcon(skin + QStringLiteral("/buttons/sys_normal.png")));
        maxButton()->setToolTip(tr("Normal"));
    }
    m_maximised = !m_maximised;
    maxButton()->setChecked(m_maximised);
}

void CMainTabBar::setMaximized(bool maximized)
{
    // The button is checked first; onMaxNormal then toggles and sets the check to its own new
    // state.
    maxButton()->setChecked(maximized);
    onMaxNormal(maximized);
}

void CMainTabBar::onClose()
{
    if (QWidget *window = controlledWindow())
        window->close();
}

void CMainTabBar::onHelp()
{
    // The document's file name goes through translation, so each language looks for its own PDF in
    // the program folder.
    const QString file =
        CAppPaths::programFolder() + QLatin1Char('/') + tr("ZUL help document") + QStringLiteral(".pdf");
    CFolderOpener::openFile(file, &FancyMessageBox::showMessage);
}

void CMainTabBar::onUpdate()
{
    CAppVersionInfo::Instance()->startUpdate();
}

void CMainTabBar::onAbout()
{
    CAboutDialog dialog;
    dialog.exec();
}

QMenu *CMainTabBar::buildSkinMenu()
{
    // Translated once for the translators' sake: the name of the default skin folder.
    (void)tr("default");
    auto *menu = new QMenu;
    menu->setObjectName(QStringLiteral("SkinMenu"));
    const QString current = CMainIni::getGuiTheme();
    const QDir folder(CAppPaths::resolve(CAppPaths::programFolder(), QStringLiteral("skin")));
    // Every subfolder of the program's skin folder is a skin. Its label is the translated folder
    // name, the action data keeps the raw name, and only the current theme, matched without case,
    // is checkable and checked.
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QAction *action = menu->addAction(tr(name.toUtf8().constData()));
        action->setData(name);
        if (name.compare(current, Qt::CaseInsensitive) == 0) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        connect(action, &QAction::triggered, this, [this, name] { onSelectSkin(name); });
    }
    return menu;
}

void CMainTabBar::onSkin()
{
    QMenu *menu = buildSkinMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}

void CMainTabBar::onSelectSkin(const QString &skin)
{
    // Choosing the current theme does nothing. This comparison is case-sensitive, unlike the
    // menu's check mark.
    if (skin == CMainIni::getGuiTheme())
        return;
    // The theme is saved before asking, so an answer other than 0 still applies it at the next
    // start. Only answer 0 goes on to the restart.
    CMainIni::setGuiTheme(skin);
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                             tr("Do you want to restart this application immediately?"),
                                             tr("Yes"), tr("No"));
    if (answer != 0)
        return;
    // The live page state and the saved view are stored before exit, in the folder of the
    // logged-in user. The zeroed struct keeps the name terminated if nothing is filled in, and
    // qstrnlen stops at the array's end.
    CMainViewHost::storeLivePageState();
    PYX_UserInfo user;
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::Instance()->getLoginedUser(&user);
    const QString name =
        QString::fromLocal8Bit(user.name, static_cast<int>(qstrnlen(user.name, sizeof user.name)));
    CGlobalData::saveViewAtExit(CMainIni::userFolder(name));
    // QCoreApplication::exec returns RestartCode to its caller.
    QCoreApplication::exit(RestartCode);
}

void CMainTabBar::closeWindow(int mode)
{
    QWidget *window = controlledWindow();
    if (!window)
        return;
    // Only modes 0 and 2 close the window; mode 2 also stops every recording and closes the sub
    // windows.
    if (mode != 0 && mode != 2)
        return;
    if (mode == 2)
        CGlobalLogic::Instance()->stopAllRecord();
    // The page state is stored while the monitors are still held, because storeLivePageState reads
    // isMonitorUsed. After that, every tab's number is released.
    CMainViewHost::storeLivePageState();
    CFuncWidgetManager *manager = CFuncWidgetManager::Instance();
    for (QAbstractButton *button : m_group->buttons())
        manager->releaseMonitor(m_group->id(button));
    if (mode == 2)
        manager->closeSubWindows();
    window->close();
}

Qt::DropAction CMainTabBar::takeDrop(QObject *source, const QMimeData *data)
{
    // A drag that comes from the band itself or has no data is refused, as is one carrying an id,
    // item-view rows or a record channel.
    if (source == this || !data)
        return Qt::IgnoreAction;
    if (!data->data(QStringLiteral("id")).isEmpty()
        || data->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist"))
        || data->hasFormat(QStringLiteral("recordChannel_id")))
        return Qt::IgnoreAction;

    auto *tab = qobject_cast<CMainTab *>(source);
    // A tab dropped back on its own bar gets LinkAction. CMainTab::finishDrag takes the page out
    // only for a move or for no action, so the page stays.
    if (tab && tab->parent() == this)
        return Qt::LinkAction;
    // A tab from another bar is taken in: dropWidget carries its info with action 1, and the
    // source sees TargetMoveAction. m_dropAccepted records that some drop was taken.
    m_dropAccepted = true;
    if (tab)
        emit dropWidget(tab->tabInfo(), 1);
    return Qt::TargetMoveAction;
}

void CMainTabBar::dragEnterEvent(QDragEnterEvent *event)
{
    // Any drag not started by the band itself is accepted while it moves; takeDrop decides on the
    // drop.
    if (event->source() != this)
        event->accept();
}

void CMainTabBar::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() != this)
        event->accept();
}

void CMainTabBar::dropEvent(QDropEvent *event)
{
    const Qt::DropAction action = takeDrop(event->source(), event->mimeData());
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}
