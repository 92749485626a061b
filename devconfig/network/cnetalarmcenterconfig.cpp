#include "devconfig/network/cnetalarmcenterconfig.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetalarmcenterconfig.h"

#include "bridge/pyxnetrecords.h"

#include <QRegularExpressionValidator>

namespace {
constexpr int kEntries = 5;
}

CNetAlarmCenterConfig::CNetAlarmCenterConfig(QWidget *parent)
    : CNetEntryListPage(parent)
    , ui(std::make_unique<Ui::CNetAlarmCenterConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetAlarmCenterConfig"));
    ui->setupUi(this);
    initRecord(ConfigAlarmCenter, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    const QString part = QStringLiteral("(25[0-5]|2[0-4]\\d|[01]?\\d?\\d)?");
    ui->lineEditServerName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^%1\\.%1\\.%1\\.%1$").arg(part)), this));
    ui->lineEditServerName->setInputMask(QStringLiteral("000.000.000.000"));
    using E = PYX_NetAlarmCenterEntry;
    using namespace NetField;
    QList<CFieldBinding> fields = {flag(NET_OFFSET(E, enable), ui->checkBoxEnableAlarmCenter),
                                   addressText(NET_OFFSET(E, serverAddress), 68, ui->lineEditServerName),
                                   number(NET_OFFSET(E, port), ui->lineEditFtpHostPort, 1, 65535),
                                   flag(NET_OFFSET(E, alarmReport), ui->checkBoxEnableAlarmReport),
                                   flag(NET_OFFSET(E, logReport), ui->checkBoxEnableLogReport)};
    for (CFieldBinding &b : fields) {
        b.perChannel = true;
        addBinding(b);
    }
    connect(ui->checkBoxEnableAlarmCenter, &QCheckBox::stateChanged, this,
            &CNetAlarmCenterConfig::onstateChanged);
    setEntryList({ui->comboBoxProtoType,
                  int(sizeof(E)),
                  kEntries,
                  NET_OFFSET(E, typeName),
                  67,
                  QStringLiteral("NONE"),
                  {}});
    connect(ui->comboBoxProtoType, &QComboBox::currentIndexChanged, this,
            &CNetAlarmCenterConfig::updateChangedType);
}

CNetAlarmCenterConfig::~CNetAlarmCenterConfig() = default;

void CNetAlarmCenterConfig::updateChangedType(int index)
{
    showEntry(index);
}

void CNetAlarmCenterConfig::entryShown()
{
    onstateChanged(ui->checkBoxEnableAlarmCenter->checkState());
}

void CNetAlarmCenterConfig::onstateChanged(int state)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->lineEditServerName, ui->lineEditFtpHostPort,
                                          ui->checkBoxEnableAlarmReport, ui->checkBoxEnableLogReport})
        w->setEnabled(state != Qt::Unchecked);
}
