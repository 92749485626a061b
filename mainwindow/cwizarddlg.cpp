/*
 * Builds a fixed-size frameless dialog offering to add devices automatically or manually, with a
 * checkbox that writes the show-wizard setting at once. On OK, the automatic path asks for
 * confirmation, stores a flag for the logged-in user through CGlobalLogic, hides the wizard and
 * runs a modal countdown box. When that countdown runs out, onAddAllNearbyDevice adds every row of
 * the search-result model and removes the rows that were added. Every OK ends by emitting
 * sig_action with the device manager function. The countdown box has no parent, so the destructor
 * deletes it.
 */
#include "mainwindow/cwizarddlg.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/cmainini.h"
#include "mainwindow/cwaitingwidget.h"
#include "mainwindow/functionid.h"
#include "widgets/cmessagebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QDir>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QToolButton>

#include <cstring>

CWizardDlg::CWizardDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setupForm();
    setObjectName(QStringLiteral("WizardDlg"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    toolButtonNext->setObjectName(QStringLiteral("CommonToolButton"));
    toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));

    // The countdown length comes from the settings; the box is created parentless and freed in the
    // destructor.
    m_waiting = new CWaitingWidget(CMainIni::getGuiWizardWaitTime(),
                                   tr("Please wait for the program to automatically add nearby devices"));
    // Only a finished countdown adds devices; cancelling the box adds nothing.
    connect(m_waiting, &CWaitingWidget::sig_timeout, this, &CWizardDlg::onAddAllNearbyDevice);
    connect(toolButtonCancel, &QToolButton::clicked, this, &QDialog::accept);
    connect(toolButtonNext, &QToolButton::clicked, this, &CWizardDlg::onNext);
    // Centred on the whole primary screen using the size setupForm fixed.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
    }
    // Connected after setup, so the initial unchecked state writes nothing to the settings.
    connect(checkBoxDontShow, &QCheckBox::stateChanged, this, &CWizardDlg::onNextDontShowStateChanged);
}

CWizardDlg::~CWizardDlg()
{
    delete m_waiting;
}

void CWizardDlg::setupForm()
{
    // The fixed size also gives the constructor a known size to centre with.
    setFixedSize(500, 300);
    setWindowTitle(tr("Wizard"));
    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(20);
    outer->setContentsMargins(20, 10, 20, 9);

    labelTip = new QLabel(tr("Select a way to add some devices."), this);
    labelTip->setObjectName(QStringLiteral("labelTip"));
    labelTip->setAlignment(Qt::AlignCenter);
    outer->addWidget(labelTip, 0, 0);

    auto *choices = new QGridLayout;
    choices->setObjectName(QStringLiteral("gridLayout"));
    choices->setSpacing(6);
    choices->setHorizontalSpacing(10);
    choices->setVerticalSpacing(20);
    choices->setContentsMargins(0, 20, 0, 30);
    radioButtonAutoAdd = new QRadioButton(tr("Add devices automatically"), this);
    radioButtonAutoAdd->setObjectName(QStringLiteral("radioButtonAutoAdd"));
    // Automatic adding is the default choice.
    radioButtonAutoAdd->setChecked(true);
    choices->addWidget(radioButtonAutoAdd, 0, 0);
    radioButtonManualAdd = new QRadioButton(tr("Add devices manually"), this);
    radioButtonManualAdd->setObjectName(QStringLiteral("radioButtonManualAdd"));
    choices->addWidget(radioButtonManualAdd, 1, 0);
    choices->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    checkBoxDontShow = new QCheckBox(tr("Do not show next time"), this);
    checkBoxDontShow->setObjectName(QStringLiteral("checkBoxDontShow"));
    checkBoxDontShow->setChecked(false);
    choices->addWidget(checkBoxDontShow, 3, 0);
    outer->addLayout(choices, 1, 0);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(15);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButtonNext = new QToolButton(this);
    toolButtonNext->setObjectName(QStringLiteral("toolButtonNext"));
    toolButtonNext->setText(tr("Ok"));
    toolButtonNext->setMinimumSize(80, 35);
    buttons->addWidget(toolButtonNext);
    toolButtonCancel = new QToolButton(this);
    toolButtonCancel->setObjectName(QStringLiteral("toolButtonCancel"));
    toolButtonCancel->setText(tr("Cancel"));
    toolButtonCancel->setMinimumSize(80, 35);
    buttons->addWidget(toolButtonCancel);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(buttons, 2, 0);
}

void CWizardDlg::setDontShowVisible(bool visible)
{
    checkBoxDontShow->setVisible(visible);
}

void CWizardDlg::onNextDontShowStateChanged(int state)
{
    // Checked turns the wizard off for later starts; unchecking turns it back on.
    CMainIni::setGuiShowWizard(state != Qt::Checked);
}

void CWizardDlg::onNext()
{
    if (radioButtonAutoAdd->isChecked()) {
        const int answer =
            CMessageBox::warning(QApplication::activeWindow(), tr("Prompt"),
                                 tr("This operation may modify the device's IP address,whether to continue?"),
                                 tr("Yes"), tr("No"), QString(), 0, -1, false);
        // Any answer other than 0 closes the wizard without adding; 0 goes on to the automatic
        // add.
        if (answer != 0) {
            accept();
        } else {
            PYX_UserInfo user;
            // Zeroed, then terminated in its last byte, so the name converts even if the lookup
            // fills the whole array.
            std::memset(&user, 0, sizeof user);
            CGlobalLogic::Instance()->getLoginedUser(&user);
            user.name[sizeof user.name - 1] = '\0';
            CGlobalLogic::Instance()->storeAutoModifyIP(QString::fromLocal8Bit(user.name), true);

            hide();
            m_waiting->start();
            // exec() blocks until the box hides. On timeout, sig_timeout is emitted inside the
            // box's timer event, so the devices are added before exec returns and before
            // sig_action below.
            m_waiting->exec();
        }
    } else if (radioButtonManualAdd->isChecked()) {
        hide();
    }
    // Reached on every path, including a declined prompt, so the device manager page is always
    // requested.
    emit sig_action(FunctionDeviceManager);
}

void CWizardDlg::onAddAllNearbyDevice()
{
    // Nothing happens when no search-result model exists.
    QStandardItemModel *model = CModelManager::Instance()->getModel(SearchList);
    if (!model)
        return;
    // The count is taken once. After removals, indices past the shrunken end give null items,
    // which the check below skips.
    const int rows = model->rowCount();
    for (int i = 0; i < rows; ++i) {
        QStandardItem *item = model->item(i, 0);
        if (!item)
            continue;
        const QString address = item->data(AddressRole).toString();
        const int port = item->data(PortRole).toInt();
        const QString serial = item->data(SerialRole).toString();
        const QString mac = item->data(MacRole).toString();
        const int vendor = item->data(VendorRole).toInt();
        const QString user = item->data(UserNameRole).toString();
        const QString password = item->data(PasswordRole).toString();
        // The group id is read from column 4 of the row; the other fields come from column 0.
        const long group = model->index(i, 4).data(GroupIdRole).toInt();
        const int result =
            CGlobalLogic::Instance()->addDevice(group, -1, address, port, serial + QLatin1Char('_') + mac,
                                                user, password, serial, vendor, 1, 0, 1);
        // Only a positive result counts as added; a failed row stays in the list.
        if (result > 0) {
            model->removeRow(i);
            // The search counter heads this list: it follows the rows.
            CModelManager::Instance()->addDeviceCount(SearchedDeviceCounter, -1);
            // The next row has moved up into index i, so it is visited next: with rows A, B, C and
            // A added, i returns to 0, which now holds B.
            --i;
        }
    }
}
