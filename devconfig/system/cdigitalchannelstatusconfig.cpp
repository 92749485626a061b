/*
 * Shows a read-only table of network channel status. After each read, afterFill clears the table
 * and appends one row per record entry, stopping at the first entry with an empty name. Each row
 * holds the name, the maximum and current resolution, and the connection state. Texts come from
 * fixed-size char fields. Unknown resolutions become a translated "UnKnown", and state keywords
 * listed in kStates are translated. Apply and OK are hidden, so only Cancel remains.
 */
#include "devconfig/system/cdigitalchannelstatusconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "ui_cdigitalchannelstatusconfig.h"
#include "devconfig/framework/devconfiglog.h"

#include <QDebug>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>

#include <cstring>

namespace {

// Connection state keywords as the device sends them. A state matching one exactly is shown
// translated; any other is shown as received.
const char *const kStates[] = {QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Offline"),
                               QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "ExceedMaxLink"),
                               QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "None"),
                               QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "NoConfig"),
                               QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "NoLogin"),
                               QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "NoConnect"),
                               QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Connected"),
                               QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "UnKnown"),
                               QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "ForbitLocalIP"),
                               QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "LoginFailed")};

// Reads a char array that may lack a terminator. strnlen stops at N, so a full field yields N
// characters and reading never passes the array.
template <size_t N>
QString text(const char (&field)[N])
{
    return QString::fromLocal8Bit(field, static_cast<qsizetype>(strnlen(field, N)));
}

} // namespace

CDigitalChannelStatusConfig::CDigitalChannelStatusConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CDigitalChannelStatusConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CDigitalChannelStatusConfig"));
    ui->setupUi(this);
    initRecord(ConfigChannelStatus, &m_record);
    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels(
        {tr("Channel"), tr("Max Resolution"), tr("Current Resolution"), tr("Connect Status")});
    QTableView *table = ui->tableViewDigitalChannelStatus;
    table->setModel(m_model);
    int column = 0;
    // Fixed widths, with the last column stretched over the remaining space.
    for (int width : {100, 150, 150, 150})
        table->setColumnWidth(column++, width);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionsClickable(false);
    table->horizontalHeader()->setSortIndicatorShown(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    ui->toolButtonApply->hide();
    ui->toolButtonOK->hide();
    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
}

CDigitalChannelStatusConfig::~CDigitalChannelStatusConfig() = default;

void CDigitalChannelStatusConfig::afterFill(bool ok)
{
    qCDebug(lcDevConfig) << "update DigitalChannelStatusConfig";
    m_model->removeRows(0, m_model->rowCount());
    // A failed read carries no entries.
    if (!ok)
        return;
    const QString unknown = tr("UnKnown");
    // Iteration stops at the first entry with an empty name, so entries after it are never shown.
    for (const PYX_DigitalChannelStatus &entry : m_record->channels) {
        const QString name = text(entry.name);
        if (name.isEmpty())
            break;
        QString maxResolution = text(entry.maxResolution);
        // The maximum is replaced whole for "Unknown" or "0x0". The current resolution is replaced
        // whole for "Unknown", and any "0x0" inside it is replaced in place. Example: "0x0" alone
        // reads "UnKnown".
        if (maxResolution == QLatin1String("Unknown") || maxResolution == QLatin1String("0x0"))
            maxResolution = unknown;
        QString current = text(entry.curResolution);
        if (current == QLatin1String("Unknown"))
            current = unknown;
        else
            current.replace(QLatin1String("0x0"), unknown);
        QString state = text(entry.state);
        for (const char *keyword : kStates) {
            if (state == QLatin1String(keyword)) {
                state = tr(keyword);
                break;
            }
        }
        // Every cell is centred and not editable, in the header's column order.
        QList<QStandardItem *> row;
        for (const QString &cell : {name, maxResolution, current, state}) {
            auto *item = new QStandardItem(cell);
            item->setTextAlignment(Qt::AlignCenter);
            item->setEditable(false);
            row << item;
        }
        m_model->appendRow(row);
    }
}

namespace {

// At binding the page is offered for non-IPC devices only. The reply predicate needs digital
// channels when unbound, or a bound channel at or above the analog count.
const CPageRegistry::Registration
    kDigitalChannelStatusConfigPage(CPageRegistry::describe<CDigitalChannelStatusConfig>(
        230, {
                 {.function = DevFn::ChannelStatus,
                  .group = DevFn::ToolGroup,
                  .order = 220,
                  .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Status"),
                  .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Status"),
                  .icon = "/buttons/ChannelStatus.png",
                  .image = "ChannelStatus",
                  .atBinding = [](const CPanelFacts &f) { return !f.ipc; },
                  .atReply =
                      [](const CPanelFacts &f) {
                          return (!f.bound && f.digital > 0) || (f.bound && f.channel >= f.analog);
                      }},
             }));

} // namespace
