/*
 * Builds the "Plate Config" dialog from five setting tabs and passes the chosen device and channel
 * on to each of them. Every tab holds its own binding and talks to the camera on its own, so the
 * dialog only creates the tabs, orders them and forwards setDeviceChannel; it keeps no camera
 * state itself.
 */
#include "plate/clprconfigdialog.h"

#include "ui_clprconfigdialog.h"

#include "plate/clprautoconrolgatewidget.h"
#include "plate/clprblackwhitelistconfigwidget.h"
#include "plate/clprblackwhitelistimportorexportwidget.h"
#include "plate/clprentryexitsetwidget.h"
#include "plate/clprledshowconfigwidget.h"

#include <QLayout>
#include <QToolButton>

CLprConfigDialog::CLprConfigDialog(QWidget *parent)
    : CBoxDialog(QStringLiteral("CLprConfigDialog"), parent)
    , ui(new Ui::CLprConfigDialog)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("BoxDialog_CLprConfigDialog"));
    setWindowTitle(tr("Plate Config"));
    // The dialog's own limit wins over the tabs' wishes.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMaximumSize(750, 520);
    // Empties the tab widget of any pages from the form, so the five tabs created below are its
    // only pages.
    ui->tabWidgetLPRConfig->clear();
    // Each tab is parented to the dialog, so Qt deletes it with the dialog; the destructor only
    // has to delete ui.
    m_entryExit = new CLPREntryExitSetWidget(this);
    m_ledConfig = new CLPRLedShowConfigWidget(this);
    m_listMode = new CLprBlackWhiteListConfigWidget(this);
    m_importExport = new CLPRBlackWhiteListImportOrExportWidget(this);
    m_gate = new CLPRAutoConrolGateWidget(this);
    // The tab order differs from the creation order: the gate tab is added second although it is
    // created last.
    ui->tabWidgetLPRConfig->addTab(m_entryExit, tr("Entry Exit Set"));
    ui->tabWidgetLPRConfig->addTab(m_gate, tr("Auto Control Gate"));
    ui->tabWidgetLPRConfig->addTab(m_ledConfig, tr("Led Config"));
    ui->tabWidgetLPRConfig->addTab(m_listMode, tr("Black and White List Mode"));
    ui->tabWidgetLPRConfig->addTab(m_importExport, tr("Import and Export"));
    ui->tabWidgetLPRConfig->setCurrentIndex(0);
    closeButton()->setFixedSize(25, 25);
    closeButton()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

CLprConfigDialog::~CLprConfigDialog()
{
    delete ui;
}

// Each tab filters camera replies and sends its requests through its own binding, so every tab has
// to be told; a tab left out of this list would keep whatever device and channel it had before.
void CLprConfigDialog::setDeviceChannel(long deviceId, int channel)
{
    m_entryExit->setDeviceChannel(deviceId, channel);
    m_gate->setDeviceChannel(deviceId, channel);
    m_ledConfig->setDeviceChannel(deviceId, channel);
    m_listMode->setDeviceChannel(deviceId, channel);
    m_importExport->setDeviceChannel(deviceId, channel);
}
