/* Default skin of ZUL. Colour names are replaced by skin.xml values, @skinpath by the skin folder. */

QWidget {
    color: #StaticText;
}

QWidget#MainWidget_Frame {
    background-color: #MainBack;
    background-image: url(@skinpath/icons/zul.png);
    background-position: center;
    background-repeat: no-repeat;
}

QDialog, QFrame#CMessageBox, QFrame#ColorControlWidget, CUserManagerSafeQuestion {
    background-color: #BoxDialogBack;
}

QLabel#qt_msgbox_label {
    color: #StaticText;
}

QPushButton {
    color: #ButtonText;
    background-color: #BoxDialogTitlePartBack;
    border: 1px solid #Border;
    border-radius: 3px;
    min-width: 72px;
    min-height: 24px;
    padding: 2px 10px;
}

QPushButton:hover {
    background-color: #BoxDialogTitleBackBegin;
}

QPushButton:pressed {
    background-color: #DarkBorder;
}

QPushButton#PushButtonMessage {
    min-width: 80px;
}

QScrollBar#VerticalScrollBar, QScrollBar#HorizontalScrollBar {
    background: #DarkBorder;
}

QLineEdit, QComboBox, QSpinBox {
    color: #StaticText;
    background-color: #DarkBorder;
    border: 1px solid #Border;
    padding: 2px;
}

QTableView, QTreeView, QListView, QTableWidget#TableFrozen {
    color: #StaticText;
    background-color: #MainBack;
    alternate-background-color: #BoxDialogBack;
    gridline-color: #DarkBorder;
    border: 1px solid #Border;
    selection-color: #ButtonText;
    selection-background-color: #VideoWidgetSelected;
}

QTreeView#FileterTreeView {
    border: none;
}

QHeaderView::section {
    color: #TitleTextColor;
    background-color: #TitleBackBegin;
    border: none;
    border-right: 1px solid #DarkBorder;
    border-bottom: 1px solid #DarkBorder;
    padding: 3px 6px;
}

QTableCornerButton::section {
    background-color: #TitleBackBegin;
    border: none;
}

QScrollBar#VerticalScrollBar:vertical, QScrollBar#HorizontalScrollBar:horizontal {
    border: none;
    margin: 0px;
}

QScrollBar#VerticalScrollBar:vertical {
    width: 10px;
}

QScrollBar#HorizontalScrollBar:horizontal {
    height: 10px;
}

QScrollBar#VerticalScrollBar::handle, QScrollBar#HorizontalScrollBar::handle {
    background: #Border;
    border-radius: 4px;
    min-height: 20px;
    min-width: 20px;
}

QScrollBar#VerticalScrollBar::add-line, QScrollBar#VerticalScrollBar::sub-line,
QScrollBar#HorizontalScrollBar::add-line, QScrollBar#HorizontalScrollBar::sub-line {
    width: 0px;
    height: 0px;
}

QWidget#FileterWidget {
    background-color: #BoxDialogBack;
}

QWidget#DrawerBoxItem, QWidget#CDrawerBox {
    background-color: #BoxDialogBack;
}

QToolButton#DeviceTreeTitleButton {
    color: #TitleTextColor;
    background-color: #TitleBackBegin;
    border: none;
    border-bottom: 1px solid #DarkBorder;
    padding: 4px;
    text-align: left;
}

QGroupBox#ButtonPanelGroup {
    color: #TitleTextColor;
    border: 1px solid #Border;
    border-radius: 4px;
    margin-top: 14px;
    padding-top: 6px;
}

QGroupBox#ButtonPanelGroup::title {
    subcontrol-origin: margin;
    left: 8px;
    padding: 0px 4px;
}

QLabel#ButtonPannelTip {
    color: #StaticText;
}

QWidget#ItemOperationWidget {
    background: transparent;
}

QProgressBar {
    color: #ButtonText;
    background-color: #DarkBorder;
    border: 1px solid #Border;
    border-radius: 3px;
    text-align: center;
}

/* A darker blue than the selection: the white percentage reads on it (5:1). */
QProgressBar::chunk {
    background-color: #1F6FC0;
}

/* Main window, tab band and home page. */
QWidget#MainWindow {
    background-color: #MainBack;
}

QToolButton#MainTapButton {
    color: #StaticText;
    background: transparent;
    border: none;
    border-radius: 4px;
    padding-top: 4px;
}

QToolButton#MainTapButton:hover {
    background-color: #TitleBackBegin;
}

QToolButton#MainTapButton:checked {
    background-color: #BoxDialogTitlePartBack;
    border-bottom: 3px solid #VideoWidgetSelected;
}

QToolButton#TabCloseButton {
    border: none;
    background: transparent;
    image: url(@skinpath/buttons/sys_cls.png);
}

QToolButton#BtnAbout, QToolButton#BtnSkin, QToolButton#BtnUpdate, QToolButton#BtnHidenTabs {
    color: #StaticText;
    background: transparent;
    border: none;
}

QWidget#HomeWidget, QWidget#MainWidget_CRealPlayWidget, QWidget#MainWidget_CDeviceManagerWidget,
QWidget#MainWidget_CPlaybackWidget, QWidget#MainWidget_CLogInfoWidget {
    background-color: #MainBack;
}

QWidget#DesktopInfoTipWidget {
    background-color: #FFFFFF;
}

QDialog#LoginDlg {
    background-color: #LoginBack;
}

QDialog#LoginDlg QLabel, QDialog#LoginDlg QCheckBox {
    color: #DarkBorder;
}

/* The login panel is light: its fields are light too, with dark text. */
QDialog#LoginDlg QLineEdit, QDialog#LoginDlg QComboBox {
    color: #DarkBorder;
    background-color: #FFFFFF;
    border: 1px solid #LoginFieldBorder;
}

QToolButton#CommonToolButton {
    color: #ButtonText;
    background-color: #BoxDialogTitlePartBack;
    border: 1px solid #Border;
    border-radius: 3px;
}

QToolButton#CommonToolButton:hover {
    background-color: #BoxDialogTitleBackBegin;
}

/* Log page and user pages. */
QWidget#MainWidget_UserManageWidget, QWidget#CUserListWidget {
    background-color: #MainBack;
}

QTabWidget::pane {
    border: 1px solid #Border;
}

QTabBar::tab {
    color: #StaticText;
    background-color: #TitleBackEnd;
    border: 1px solid #Border;
    padding: 5px 10px;
}

QTabBar::tab:selected {
    background-color: #BoxDialogTitlePartBack;
    border-bottom: 2px solid #VideoWidgetSelected;
}

/* The scroll buttons of a tab row too long for its place: light arrows on a button. */
QTabBar::scroller {
    width: 48px;
}

QTabBar QToolButton {
    color: #ButtonText;
    background-color: #BoxDialogTitlePartBack;
    border: 1px solid #Border;
}

QTabBar QToolButton:disabled {
    color: #DisabledText;
}

QTabBar QToolButton::left-arrow {
    image: url(@skinpath/buttons/tab_left.png);
    width: 9px;
    height: 13px;
}

QTabBar QToolButton::left-arrow:disabled {
    image: url(@skinpath/buttons/tab_left_dis.png);
}

QTabBar QToolButton::right-arrow {
    image: url(@skinpath/buttons/tab_right.png);
    width: 9px;
    height: 13px;
}

QTabBar QToolButton::right-arrow:disabled {
    image: url(@skinpath/buttons/tab_right_dis.png);
}

QDateTimeEdit {
    color: #StaticText;
    background-color: #DarkBorder;
    border: 1px solid #Border;
    padding: 2px;
}

/* The step buttons of a framed spin box: room for a light arrow each, as a button. */
QSpinBox::up-button, QDateTimeEdit::up-button,
QSpinBox::down-button, QDateTimeEdit::down-button {
    subcontrol-origin: border;
    width: 16px;
    background-color: #BoxDialogTitlePartBack;
    border-left: 1px solid #Border;
}

QSpinBox::up-button, QDateTimeEdit::up-button {
    subcontrol-position: top right;
}

QSpinBox::down-button, QDateTimeEdit::down-button {
    subcontrol-position: bottom right;
}

QSpinBox::up-arrow, QDateTimeEdit::up-arrow {
    image: url(@skinpath/buttons/spin_up.png);
    width: 9px;
    height: 5px;
}

QSpinBox::down-arrow, QDateTimeEdit::down-arrow {
    image: url(@skinpath/buttons/spin_down.png);
    width: 9px;
    height: 5px;
}

QSpinBox::up-arrow:disabled, QDateTimeEdit::up-arrow:disabled,
QSpinBox::up-arrow:off, QDateTimeEdit::up-arrow:off {
    image: url(@skinpath/buttons/spin_up_dis.png);
}

QSpinBox::down-arrow:disabled, QDateTimeEdit::down-arrow:disabled,
QSpinBox::down-arrow:off, QDateTimeEdit::down-arrow:off {
    image: url(@skinpath/buttons/spin_down_dis.png);
}

/* The frames of the live and playback tool strips: a line, no room for a title (matched by
   their strip, known when the frame is made, as its margins are set then). */
CVToolBtnPanel QGroupBox, CPlaybackToolBtnPanel QGroupBox {
    border: 1px solid #Border;
    border-radius: 3px;
    margin: 0px;
    padding: 0px;
}

QToolButton#EnableToolButton, QToolButton#NormalFunctionToolButton {
    color: #ButtonText;
    background-color: #BoxDialogTitlePartBack;
    border: 1px solid #Border;
    border-radius: 3px;
    padding: 0px;
}

QToolButton#EnableToolButton:hover, QToolButton#NormalFunctionToolButton:hover {
    background-color: #BoxDialogTitleBackBegin;
}

QToolButton#EnableToolButton:disabled, QToolButton#NormalFunctionToolButton:disabled {
    color: #DisabledText;
    background-color: #DarkBorder;
}

QToolButton#AddUserButton {
    border: 1px dashed #Border;
    border-radius: 6px;
    image: url(@skinpath/buttons/user_add.png);
}

QToolButton#AddUserButton:hover {
    background-color: #TitleBackEnd;
}

QToolButton#UserButton, QToolButton#EditDeviceButton, QToolButton#ButtonUserTag {
    border: none;
    background: transparent;
}

/* The device list's row buttons: their pictures lie on the row, not on a light button. */
QToolButton#DimenCodeImageButton, QToolButton#ModifyIpButton, QToolButton#RefreshButton,
QToolButton#CloudButton, QToolButton#DiskStatusButton, QToolButton#RecordStatusButton {
    border: none;
    background: transparent;
    padding: 0px;
}

QToolButton#UserButton:hover {
    background-color: #TitleBackEnd;
    border-radius: 6px;
}

CUserInfoWidget QLineEdit:disabled {
    color: #StaticText;
    background: transparent;
    border: none;
}

QWidget#SystemConfigWidget QTabWidget::pane {
    background: transparent;
    border: 1px solid #Border;
    border-radius: 4px;
}

QWidget#SystemConfigWidget QTabBar::tab {
    color: #ButtonText;
    background-color: #BoxDialogTitlePartBack;
    border: 1px solid #Border;
    border-bottom: none;
    padding: 6px 14px;
}

/* Menus, tool tips, check and radio indicators of the dark theme. */
QMenu {
    color: #StaticText;
    background-color: #BoxDialogBack;
    border: 1px solid #Border;
    padding: 3px 0px;
}

QMenu::item {
    padding: 4px 24px 4px 26px;
    background: transparent;
}

QMenu::item:selected {
    color: #ButtonText;
    background-color: #BoxDialogTitleBackBegin;
}

QMenu::separator {
    height: 1px;
    background: #Border;
    margin: 3px 8px;
}

QMenu::indicator {
    width: 13px;
    height: 13px;
    left: 6px;
    border: 1px solid #StaticText;
    border-radius: 2px;
    background-color: #DarkBorder;
}

QMenu::indicator:checked {
    background-color: #CheckedBack;
    border-color: #ButtonText;
    image: url(@skinpath/icons/check_tick.png);
}

QToolTip {
    color: #StaticText;
    background-color: #BoxDialogBack;
    border: 1px solid #Border;
    padding: 2px;
}

QCheckBox::indicator, QRadioButton::indicator, QAbstractItemView::indicator {
    width: 13px;
    height: 13px;
    border: 1px solid #StaticText;
    background-color: #DarkBorder;
}

QCheckBox::indicator, QAbstractItemView::indicator {
    border-radius: 2px;
}

QRadioButton::indicator {
    border-radius: 7px;
}

/* A checked box is a darker blue than the selection with a white tick drawn by the skin
   (5:1); a partly checked one shows a white bar. */
QCheckBox::indicator:checked, QAbstractItemView::indicator:checked {
    background-color: #CheckedBack;
    border-color: #ButtonText;
    image: url(@skinpath/icons/check_tick.png);
}

QCheckBox::indicator:indeterminate, QAbstractItemView::indicator:indeterminate {
    background-color: #CheckedBack;
    border-color: #ButtonText;
    image: url(@skinpath/icons/check_partial.png);
}

QRadioButton::indicator:checked {
    border-color: #ButtonText;
    background-color: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
        stop: 0 #ButtonText, stop: 0.45 #ButtonText, stop: 0.55 #VideoWidgetSelected, stop: 1 #VideoWidgetSelected);
}

QCheckBox::indicator:disabled, QRadioButton::indicator:disabled {
    border-color: #Border;
}

QCheckBox::indicator:checked:disabled, QCheckBox::indicator:indeterminate:disabled {
    background-color: #Border;
}

/* On the light login panel and floating panel bodies the unchecked box is white with a
   grey outline; checked it is the same blue box with its tick. */
QDialog#LoginDlg QCheckBox::indicator:unchecked, CWindow QCheckBox::indicator:unchecked {
    background-color: #FFFFFF;
    border-color: #LoginFieldBorder;
}

QDialog#LoginDlg QCheckBox::indicator:checked, CWindow QCheckBox::indicator:checked {
    border-color: #CheckedBack;
}

/* Tool buttons of dialogs with a text, and the window buttons of title bands. */
QDialog QToolButton, QToolButton#NormalFunctionToolButton {
    color: #ButtonText;
    background-color: #BoxDialogTitlePartBack;
    border: 1px solid #Border;
    border-radius: 3px;
    padding: 2px 8px;
}

QDialog QToolButton:hover, QToolButton#NormalFunctionToolButton:hover {
    background-color: #BoxDialogTitleBackBegin;
}

QDialog QToolButton:pressed, QToolButton#NormalFunctionToolButton:pressed {
    background-color: #DarkBorder;
}

/* The split and function buttons of the strips under the pane grids: their light
   pictures lie on dark buttons. */
CVToolBtnPanel QToolButton#VToolBtn {
    background-color: #BoxDialogTitlePartBack;
    border: 1px solid #Border;
    border-radius: 3px;
    padding: 0px;
}

CVToolBtnPanel QToolButton#VToolBtn:hover {
    background-color: #BoxDialogTitleBackBegin;
}

CVToolBtnPanel QToolButton#VToolBtn:pressed {
    background-color: #DarkBorder;
}

QToolButton#SysClose, QToolButton#SysMin, QToolButton#SysMax {
    color: #TitleTextColor;
    background: transparent;
    border: none;
    border-radius: 3px;
    padding: 0px;
}

QToolButton#SysClose:hover, QToolButton#SysMin:hover, QToolButton#SysMax:hover {
    background-color: #BoxDialogTitleBackBegin;
}

/* Drawer box headers; the light bodies of floating panels. */
QToolButton#DrawerBoxItem {
    color: #TitleTextColor;
    background-color: #TitleBackBegin;
    border: none;
}

CWindow QLabel, CWindow QCheckBox, CWindow QRadioButton {
    color: #DarkBorder;
}

/* The desktop alarm tip: its count black on white, dark red while alarms wait. */
QLabel#DesktopInfoLabel {
    color: #DesktopTipText;
}

QLabel#DesktopInfoLabel[unprocessed="true"] {
    color: #DesktopTipAlarmText;
}

QToolButton#SoundToolButton, CAlarmLinkWidget QToolButton {
    color: #ButtonText;
    background-color: #BoxDialogTitlePartBack;
    border: 1px solid #Border;
    border-radius: 3px;
    padding: 2px 10px;
}

QToolButton#SoundToolButton:hover, CAlarmLinkWidget QToolButton:hover {
    background-color: #BoxDialogTitleBackBegin;
}

QToolButton#SoundToolButton:pressed, CAlarmLinkWidget QToolButton:pressed {
    background-color: #DarkBorder;
}

/* The plate pages a host shows on their own (the LED show page, the list search) lie on the
   page background, as the plate panel beside a pane does. */
QWidget#CLPRLedShowWidget, QWidget#CLPRBlackListOpertionWidget {
    background-color: #MainBack;
}

/* Device configuration pages and the plate pages: their text buttons (Apply, OK, Cancel,
   Setting, Recognize and the rest) read light on the dark skin; the function tiles keep
   their own pictures. */
QWidget#MainWidget_CDeviceConfigWidget QToolButton, QWidget#BoxDialog_CLPRRealPlayConfigWidget QToolButton,
QWidget#CLPRLedShowWidget QToolButton, QWidget#CLPRBlackListOpertionWidget QToolButton,
QToolButton#NormalControlButton {
    color: #ButtonText;
    background-color: #BoxDialogTitlePartBack;
    border: 1px solid #Border;
    border-radius: 3px;
    padding: 2px 8px;
}

QWidget#MainWidget_CDeviceConfigWidget QToolButton:hover, QWidget#BoxDialog_CLPRRealPlayConfigWidget QToolButton:hover,
QWidget#CLPRLedShowWidget QToolButton:hover, QWidget#CLPRBlackListOpertionWidget QToolButton:hover,
QToolButton#NormalControlButton:hover {
    background-color: #BoxDialogTitleBackBegin;
}

QWidget#MainWidget_CDeviceConfigWidget QToolButton:pressed, QWidget#BoxDialog_CLPRRealPlayConfigWidget QToolButton:pressed,
QWidget#CLPRLedShowWidget QToolButton:pressed, QWidget#CLPRBlackListOpertionWidget QToolButton:pressed,
QToolButton#NormalControlButton:pressed {
    background-color: #DarkBorder;
}

QWidget#MainWidget_CDeviceConfigWidget QToolButton:disabled, QWidget#BoxDialog_CLPRRealPlayConfigWidget QToolButton:disabled,
QWidget#CLPRLedShowWidget QToolButton:disabled, QWidget#CLPRBlackListOpertionWidget QToolButton:disabled,
QToolButton#NormalControlButton:disabled {
    color: #DisabledText;
    background-color: #DarkBorder;
}

QWidget#MainWidget_CDeviceConfigWidget CFunToolButton {
    color: #ButtonText;
    background: transparent;
    border: 0px;
    padding: 0px;
}

/* The map area in the dark skin; its empty state is painted in the text colour. */
QGraphicsView#CEMapView {
    color: #StaticText;
    background-color: #MainBack;
    border: 1px solid #Border;
}

/* Tour Config's "add" tile: a "+" and its caption on the dark skin. */
QToolButton#AddTourNodeButton {
    color: #ButtonText;
    background-color: #TitleBackEnd;
    border: 2px dashed #DisabledText;
    border-radius: 6px;
}

QToolButton#AddTourNodeButton:hover {
    background-color: #BoxDialogTitlePartBack;
}

/* PTZ panel: its dark-drawn lens, preset and cruise pictures lie on light buttons; the
   direction disk keeps the dialog colour under its white arrows. */
QDialog#PtzCtrlPanel QToolButton {
    background-color: #LightButtonBack;
    border: 1px solid #LoginFieldBorder;
    border-radius: 3px;
    padding: 1px;
}

QDialog#PtzCtrlPanel QToolButton:hover {
    background-color: #FFFFFF;
}

QDialog#PtzCtrlPanel QToolButton:pressed, QDialog#PtzCtrlPanel QToolButton:checked {
    background-color: #9FC3EA;
}

QDialog#PtzCtrlPanel QToolButton#PtzButtons {
    background-color: #BoxDialogTitlePartBack;
    border: none;
}

QDialog#PtzCtrlPanel QToolButton#PtzButtons:hover {
    background-color: #BoxDialogTitleBackBegin;
}

QDialog#PtzCtrlPanel QToolButton#PtzButtons:pressed {
    background-color: #VideoWidgetSelected;
}

QDialog#PtzCtrlPanel QToolButton#SysClose, QDialog#PtzCtrlPanel QToolButton#SysMin,
QDialog#PtzCtrlPanel QToolButton#SysMax {
    background: transparent;
    border: none;
}

/* The file and folder choosers' tool bars: small icon buttons that the text buttons'
   padding (of dialogs and of the pages that open a chooser) would squeeze to a dot of
   their icon. Named and last, so that no page's rule for its buttons outweighs this one. */
QFileDialog QToolButton#backButton, QFileDialog QToolButton#forwardButton,
QFileDialog QToolButton#toParentButton, QFileDialog QToolButton#newFolderButton,
QFileDialog QToolButton#listModeButton, QFileDialog QToolButton#detailModeButton {
    padding: 1px;
}
