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
    color: #TitleTextColor