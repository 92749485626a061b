/*
 * Builds a fixed form with four labelled line edits for server address, server port, user name and
 * password, and an OK button centred below them. The constructor only lays out the widgets and
 * sets their object names. It connects no signals, so whatever uses the form reads the public edit
 * pointers and connects the button itself.
 */
#include "mainwindow/cmycloudwidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QToolButton>

CMyCloudWidget::CMyCloudWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CMyCloudWidget"));
    setWindowTitle(QStringLiteral("CMyCloudWidget"));
    resize(769, 482);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(38, 18, 38, 18);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 2);

    // One row per field: the translatable label text, the label's object name, the member that
    // receives the new edit, and the edit's object name.
    const struct
    {
        const char *label;
        const char *labelName;
        QLineEdit **edit;
        const char *editName;
    } rows[] = {
        {QT_TR_NOOP("Server Address"), "label_3", &lineEditServerAddr, "lineEditServerAddr"},
        {QT_TR_NOOP("Server Port"), "label_4", &lineEditServerPort, "lineEditServerPort"},
        {QT_TR_NOOP("UserName"), "label", &lineEditUserName, "lineEditUserName"},
        {QT_TR_NOOP("Password"), "label_2", &lineEditPassword, "lineEditPassword"},
    };
    // Row 0 holds the top spacer, so the fields take rows 1 to 4 in table order: address, port,
    // user name, password.
    int row = 1;
    for (const auto &r : rows) {
        auto *label = new QLabel(tr(r.label), this);
        label->setObjectName(QLatin1String(r.labelName));
        grid->addWidget(label, row, 1);
        *r.edit = new QLineEdit(this);
        (*r.edit)->setObjectName(QLatin1String(r.editName));
        grid->addWidget(*r.edit, row, 2);
        ++row;
    }
    // Password fields are masked throughout the program.
    lineEditPassword->setEchoMode(QLineEdit::Password);
    // Expanding spacers in columns 0 and 3 squeeze the label and edit columns (1 and 2) into the
    // middle.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 3);
    // Rows 0 and 5 hold vertical spacers, so the fields stay centred vertically.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 2);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButtonOK = new QToolButton(this);
    toolButtonOK->setObjectName(QStringLiteral("toolButtonOK"));
    toolButtonOK->setMinimumSize(80, 35);
    toolButtonOK->setText(tr("OK"));
    buttons->addWidget(toolButtonOK);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The button row spans all four grid columns; its two expanding spacers centre the OK button.
    grid->addLayout(buttons, 6, 0, 1, 4);
}
