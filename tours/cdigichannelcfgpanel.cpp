/*
 * Builds a frameless dialog for digital-channel settings: a skinned title, a three-column
 * configuration list, link mode choices, translated captions, and each button, box and list
 * connected to a slot. In the code shown, Close rejects the dialog, Save runs the no-argument
 * stay-time slot, and a drop on the list is accepted by eventFilter and goes no further.
 */
#include "tours/cdigichannelcfgpanel.h"

#include "core/skin.h"
#include "tours/ctreegriddelegate.h"
#include "ui_cdigichannelcfgpanel.h"
#include "widgets/captionfit.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QToolButton>

namespace {

constexpr SkinColorRole kDigiTitleTextRole = 5; // "#TitleTextColor"

} // namespace

CDigiChannelCfgPanel::CDigiChannelCfgPanel(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CDigiChannelCfgPanel>())
{
    m_ui->setupUi(this);
    m_ui->m_titlebar->setSkinPath(skinPath());
    m_ui->m_titlebar->setTitleColor(skinColor(kDigiTitleTextRole));
    m_ui->m_titlebar->hideMaxButton();

    QTreeWidget *list = m_ui->m_channelList;
    list->setHeaderLabels({tr("No"), tr("ConfigureName"), tr("RemoteChannel")});
    list->setItemDelegate(new CTreeGridDelegate(list));
    // Drops arrive at the list's viewport rather than at the tree widget, so the filter is placed
    // on the viewport.
    list->viewport()->installEventFilter(this);
    list->header()->setDefaultAlignment(Qt::AlignCenter);
    list->setColumnWidth(0, headingWidth(list->header(), 0, 40));
    list->setColumnWidth(1, headingWidth(list->header(), 1, 140));

    m_ui->m_cmbLinkMode->addItems({tr("Single"), tr("Multiple")});
    // addItems sets index 0 before the connect below, so that first change never reaches the slot;
    // it is called here directly instead.
    onLinkModeChanged(0);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("CDigiChannelCfgPanel"));
    m_ui->m_lbChannel->setText(tr("Channel"));
    m_ui->m_ckbEnable->setText(tr("Enable"));
    m_ui->m_ckbTimeSyn->setText(tr("TimeSyn"));
    m_ui->m_lbLinkMode->setText(tr("LinkMode"));
    m_ui->m_lbStayTime->setText(tr("StayTime"));
    m_ui->m_lbSecond->setText(tr("Second"));
    m_ui->m_lbCfgList->setText(tr("ConfigureList"));
    m_ui->m_btnDelete->setText(tr("Delete"));
    m_ui->m_btnInsert->setText(tr("Insert"));
    m_ui->m_btnUpdate->setText(tr("Update"));
    m_ui->m_btnSave->setText(tr("save"));
    m_ui->m_btnClose->setText(tr("Close"));
    setStyleSheet(QStringLiteral("CDigiChannelCfgPanel{border:1px solid black;}"));
    // The box is hidden but stays connected to onTimeCheckChanged.
    m_ui->m_ckbTimeSyn->hide();
    // The skin's button padding would widen the button row past the form in every language;
    // a narrower one still shows each caption whole, and a long one still widens the row.
    for (QToolButton *button :
         {m_ui->m_btnDelete, m_ui->m_btnInsert, m_ui->m_btnUpdate, m_ui->m_btnSave, m_ui->m_btnClose})
        button->setStyleSheet(QStringLiteral("padding: 2px 4px;"));

    connect(m_ui->m_btnUpdate, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnUpdate);
    connect(m_ui->m_btnSave, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnSave);
    connect(m_ui->m_btnDelete, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnDelete);
    connect(m_ui->m_btnInsert, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnInsert);
    connect(m_ui->m_btnClose, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnCancel);
    connect(m_ui->m_ckbEnable, &QCheckBox::clicked, this, &CDigiChannelCfgPanel::onEnableChanged);
    connect(m_ui->m_ckbTimeSyn, &QCheckBox::clicked, this, &CDigiChannelCfgPanel::onTimeCheckChanged);
    // qOverload picks the QString overload, since onStayTimeChanged has two.
    connect(m_ui->m_sbTourTime, &QSpinBox::textChanged, this,
            qOverload<const QString &>(&CDigiChannelCfgPanel::onStayTimeChanged));
    connect(m_ui->m_cmbChannel, &QComboBox::currentIndexChanged, this,
            &CDigiChannelCfgPanel::onCurrentChannelChanged);
    connect(m_ui->m_cmbLinkMode, &QComboBox::currentIndexChanged, this,
            &CDigiChannelCfgPanel::onLinkModeChanged);
    connect(list, &QTreeWidget::itemClicked, this, &CDigiChannelCfgPanel::onTreeItemClicked);
    connect(list, &QTreeWidget::itemDoubleClicked, this, &CDigiChannelCfgPanel::onTreeItemDoubleClicked);
}

CDigiChannelCfgPanel::~CDigiChannelCfgPanel() = default;

void CDigiChannelCfgPanel::setDeviceId(const long &) {}

void CDigiChannelCfgPanel::onUpdateConfig() {}

void CDigiChannelCfgPanel::onBtnUpdate() {}

// Save runs the stay-time slot that takes no argument.
void CDigiChannelCfgPanel::onBtnSave()
{
    onStayTimeChanged();
}

void CDigiChannelCfgPanel::onBtnDelete() {}

void CDigiChannelCfgPanel::onBtnInsert() {}

// Close ends the dialog as rejected.
void CDigiChannelCfgPanel::onBtnCancel()
{
    reject();
}

void CDigiChannelCfgPanel::onEnableChanged(bool) {}

void CDigiChannelCfgPanel::onTimeCheckChanged(bool) {}

void CDigiChannelCfgPanel::onSingleCfgNumChanged(const QString &) {}

void CDigiChannelCfgPanel::onStayTimeChanged(const QString &) {}

void CDigiChannelCfgPanel::onStayTimeChanged() {}

void CDigiChannelCfgPanel::onCurrentChannelChanged(int) {}

void CDigiChannelCfgPanel::onDropEvent(QDropEvent *event)
{
    event->accept();
}

void CDigiChannelCfgPanel::onLinkModeChanged(int) {}

void CDigiChannelCfgPanel::onTreeItemClicked(QTreeWidgetItem *, int) {}

void CDigiChannelCfgPanel::onTreeItemDoubleClicked(QTreeWidgetItem *, int) {}

// A drop on the list's viewport is consumed here, so the tree's own drop handling never runs;
// every other event goes to QDialog.
bool CDigiChannelCfgPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->m_channelList->viewport() && event->type() == QEvent::Drop) {
        onDropEvent(static_cast<QDropEvent *>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
