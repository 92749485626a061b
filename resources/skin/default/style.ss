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

QDialog, QFrame#CMessageBox {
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

QProgressBar::chunk {
    background-color: #VideoWidgetSelected;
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
    padding: 5px 18px;
}

QTabBar::tab:selected {
    background-color: #BoxDialogTitlePartBack;
    border-bottom: 2px solid #VideoWidgetSelected;
}

QDateTimeEdit {
    color: #StaticText;
    background-color: #DarkBorder;
    border: 1px solid #Border;
    padding: 2px;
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
    color: #Border;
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

QToolButton#UserButton:hover {
    background-color: #TitleBackEnd;
    border-radius: 6px;
}

CUserInfoWidget QLineEdit:disabled {
    color: #StaticText;
    background: transparent;
    border: none;
QWidget#SystemConfigWidget QTabWidget::pane {
    border-radius: 4px;
QWidget#SystemConfigWidget QTabBar::tab {
    border-bottom: none;
    padding: 6px 14px;
}
