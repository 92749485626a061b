/*
 * Lists the recorder's channel modes as table rows and lets the user check the one to run.
 * buildTable picks the resolution columns whose count is above zero in any mode and splits them
 * into a local group and a network group, each led by a check column. showPlayback shows the
 * playback counts of one mode. A click moves the check and updates the playback labels, and
 * beforeSave writes the checked row's index back as the current mode.
 */
#include "devconfig/system/cchannelmodeconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "ui_cchannelmodeconfig.h"
#include "devconfig/framework/devconfiglog.h"

#include <QDebug>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// byte indexes a mode's counts array, and title heads its column.
struct Kind
{
    int byte;
    const char *title;
};

// Column order of the local group (titles translated) and of the network group.
const Kind kLocalKinds[] = {{35, QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDH")},
                            {44, QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDNH")},
                            {34, QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDM")},
                            {33, QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDL")},
                            {32, QT_TRANSLATE_NOOP("CChannelModeConfig", "D1")},
                            {37, QT_TRANSLATE_NOOP("CChannelModeConfig", "HD1")},
                            {36, QT_TRANSLATE_NOOP("CChannelModeConfig", "CIF")},
                            {45, QT_TRANSLATE_NOOP("CChannelModeConfig", "4M")},
                            {46, QT_TRANSLATE_NOOP("CChannelModeConfig", "720N")},
                            {41, QT_TRANSLATE_NOOP("CChannelModeConfig", "3M")},
                            {42, QT_TRANSLATE_NOOP("CChannelModeConfig", "5M")},
                            {48, QT_TRANSLATE_NOOP("CChannelModeConfig", "4K")},
                            {49, QT_TRANSLATE_NOOP("CChannelModeConfig", "3M_N")},
                            {50, QT_TRANSLATE_NOOP("CChannelModeConfig", "4M_N")},
                            {51, QT_TRANSLATE_NOOP("CChannelModeConfig", "5M_N")},
                            {52, QT_TRANSLATE_NOOP("CChannelModeConfig", "4K_N")}};
// Network titles are shown as they stand, without translation.
const Kind kNetKinds[] = {{3, "1080P"}, {8, "960P"},  {2, "720P"},   {1, "960H"},  {0, "D1"},
                          {9, "3M"},    {10, "5M"},   {12, "1080N"}, {13, "4M"},   {14, "720N"},
                          {16, "4K"},   {17, "3M_N"}, {18, "4M_N"},  {19, "5M_N"}, {20, "4K_N"}};

// The most modes read from the record, whatever its modeCount says.
constexpr int kModeSlots = 32;
// Indices into a mode's counts that hold its playback channels and its default playback channels.
constexpr int kPlaybackByte = 6;
constexpr int kDefaultPlaybackByte = 38;
constexpr int kMinColumnWidth = 50;

} // namespace

CChannelModeConfig::CChannelModeConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CChannelModeConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CChannelModeConfig"));
    ui->setupUi(this);
    initRecord(ConfigChannelMode, &m_record);
    m_model = new QStandardItemModel(this);
    ui->tableViewChannelMode->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableViewChannelMode->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(ui->tableViewChannelMode, &QTableView::clicked, this, &CChannelModeConfig::onClickedDevicesTable);
    // Apply is hidden but still handed to setButtons along with OK and Cancel.
    ui->toolButtonApply->hide();
    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
}

CChannelModeConfig::~CChannelModeConfig() = default;

int CChannelModeConfig::modeCount() const
{
    // A negative count reads as no modes, and one above 32 reads as 32.
    return std::clamp(m_record->modeCount, 0, kModeSlots);
}

void CChannelModeConfig::afterFill(bool)
{
    qCDebug(lcDevConfig) << "update ChannelModeConfig";
    // Both group labels are shown first, because buildTable may have hidden one during the
    // previous fill.
    ui->labelVirtualChannel->show();
    ui->labelNetChannel->show();
    buildTable();
    showPlayback(m_record->currentMode);
}

void CChannelModeConfig::buildTable()
{
    const int count = modeCount();
    // A kind gets a column only if at least one mode has a count above zero for it.
    auto present = [&](const Kind &k) {
        for (int m = 0; m < count; ++m) {
            if (m_record->modes[m].counts[k.byte] > 0)
                return true;
        }
        return false;
    };
    QList<const Kind *> local;
    QList<const Kind *> net;
    for (const Kind &k : kLocalKinds) {
        if (present(k))
            local << &k;
    }
    for (const Kind &k : kNetKinds) {
        if (present(k))
            net << &k;
    }
    // Example: local AHDH and D1 with network 1080P give the titles " ", "AHDH", "D1", " ",
    // "1080P", and the blank ones head the check columns.
    m_titles.clear();
    if (!local.isEmpty()) {
        m_titles << QStringLiteral(" ");
        for (const Kind *k : local)
            m_titles << tr(k->title);
    }
    if (!net.isEmpty()) {
        m_titles << QStringLiteral(" ");
        for (const Kind *k : net)
            m_titles << QLatin1String(k->title);
    }
    // clear also drops the old rows, so each fill rebuilds the whole table.
    m_model->clear();
    m_model->setHorizontalHeaderLabels(m_titles);
    QTableView *table = ui->tableViewChannelMode;
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    table->setModel(m_model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!m_titles.isEmpty()) {
        // Titles share the table width equally, at least 50 pixels each: 500 pixels over 5 titles
        // gives 100, and over 20 titles gives 50.
        const int width = std::max(table->width() / static_cast<int>(m_titles.size()), kMinColumnWidth);
        for (int c = 0; c < m_titles.size(); ++c)
            table->setColumnWidth(c, width);
    }
    // With only one group, the other group's label and the spacer are hidden; with both groups, or
    // none, all of them stay.
    if (net.isEmpty() && !local.isEmpty()) {
        ui->widgetSpace->hide();
        ui->labelNetChannel->hide();
    } else if (local.isEmpty() && !net.isEmpty()) {
        ui->labelVirtualChannel->hide();
        ui->widgetSpace->hide();
    }
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionsClickable(false);
    table->horizontalHeader()->setSortIndicatorShown(true);

    // Row m is mode m, so a row number also indexes modes in showPlayback and beforeSave.
    for (int m = 0; m < count; ++m) {
        QList<QStandardItem *> row;
        auto countCell = [&](const Kind *k) {
            const int n = m_record->modes[m].counts[k->byte];
            // A count of zero or less shows as a dot.
            auto *item = new QStandardItem(n > 0 ? QString::number(n) : QStringLiteral("."));
            item->setEditable(false);
            item->setTextAlignment(Qt::AlignCenter);
            row << item;
        };
        if (!local.isEmpty()) {
            auto *check = new QStandardItem(QString());
            check->setCheckable(true);
            // The local check column carries the mark, placed on the record's current mode.
            check->setCheckState(m == m_record->currentMode ? Qt::Checked : Qt::Unchecked);
            row << check;
            for (const Kind *k : local)
                countCell(k);
        }
        if (!net.isEmpty()) {
            auto *check = new QStandardItem(QString());
            // The network check column carries the mark only when there is no local group;
            // otherwise its check state role is cleared so it shows no box.
            check->setCheckable(local.isEmpty());
            check->setCheckState(local.isEmpty() && m == m_record->currentMode ? Qt::Checked : Qt::Unchecked);
            if (!local.isEmpty())
                check->setData(QVariant(), Qt::CheckStateRole);
            row << check;
            for (const Kind *k : net)
                countCell(k);
        }
        m_model->appendRow(row);
    }
}

void CChannelModeConfig::showPlayback(int mode)
{
    const QList<QWidget *> all = {ui->labelPlayback, ui->labelPlsybackNum, ui->labelPlaybackDefault,
                                  ui->labelPlaybackDefaultNum};
    // The mode is checked against the 32 slots, not the mode count; a current mode outside 0 to 31
    // hides the playback labels.
    if (mode < 0 || mode >= kModeSlots) {
        for (QWidget *w : all)
            w->hide();
        return;
    }
    const int max = m_record->modes[mode].counts[kPlaybackByte];
    const int def = m_record->modes[mode].counts[kDefaultPlaybackByte];
    // A device without playback info, or a mode with no playback channels, hides all four labels.
    if (m_record->playbackInfo == 0 || max == 0) {
        for (QWidget *w : all)
            w->hide();
        return;
    }
    ui->labelPlayback->show();
    ui->labelPlsybackNum->show();
    ui->labelPlsybackNum->setText(QString::number(max));
    // The default is shown only when it differs: a maximum of 8 with a default of 4 shows both,
    // while 8 with 8 shows only the maximum.
    const bool sameDefault = def == max;
    ui->labelPlaybackDefault->setVisible(!sameDefault);
    ui->labelPlaybackDefaultNum->setVisible(!sameDefault);
    if (!sameDefault)
        ui->labelPlaybackDefaultNum->setText(QString::number(def));
}

void CChannelModeConfig::onClickedDevicesTable(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        // Whenever a group exists, column 0 is that group's checkable column, so the mark moves to
        // the clicked row; a missing item is skipped.
        if (QStandardItem *item = m_model->item(r, 0); item && item->isCheckable())
            item->setCheckState(r == index.row() ? Qt::Checked : Qt::Unchecked);
    }
    ui->tableViewChannelMode->setCurrentIndex(index);
    // The clicked row's number is the mode whose playback counts are shown.
    showPlayback(index.row());
}

void CChannelModeConfig::beforeSave()
{
    // The topmost checked row; none keeps the mode read.
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const QStandardItem *item = m_model->item(r, 0);
        if (item && item->isCheckable() && item->checkState() == Qt::Checked) {
            m_record->currentMode = r;
            return;
        }
    }
}

namespace {

// Registers Channel Mode in the tool group. Its atBinding test passes for any device that is not
// ipc, and atReply also needs the device not bound and not unavailable.
const CPageRegistry::Registration kChannelModeConfigPage(CPageRegistry::describe<CChannelModeConfig>(
    240, {
             {.function = DevFn::ChannelMode,
              .group = DevFn::ToolGroup,
              .order = 210,
              .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Mode"),
              .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Mode"),
              .icon = "/buttons/ChannelMode.png",
              .image = "ChannelMode",
              .atBinding = [](const CPanelFacts &f) { return !f.ipc; },
              .atReply = [](const CPanelFacts &f) { return !f.bound && !f.ipc && !f.unavailable; }},
         }));

} // namespace
