/*
 * Edits a device's remote-preview stream held in two 32-byte little-endian blocks. remoteFormat is
 * read into the widgets on each show, and each user change writes its field straight back.
 * remoteCapability only supplies the offered compressions and resolutions and the pixel capacity.
 * initEncodeTables stores the video standard and ladder choice that refreshWidgets and
 * onUpdateBitRate read. After each change the bit rate is recomputed from one of four 32-row,
 * six-quality ladders, scaled by frame rate and I-frame interval.
 */
#include "devconfig/media/cmultichannelconfig.h"

#include "devconfig/media/encodetables.h"

#include "bridge/pyxmediarecords.h"

#include "ui_cmultichannelconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QShowEvent>
#include <QToolButton>
#include <QtEndian>

#include <array>

namespace {

// Fields of the remote-preview stream block.
constexpr int kCompression = 0;
// Fields are four bytes apart, so the seven fill the 32-byte block exactly.
constexpr int kResolution = 4;
constexpr int kQuality = 12;
constexpr int kFrameRate = 16;
constexpr int kBitRate = 20;
constexpr int kIFrameInterval = 24;
constexpr int kEnable = 28;
// Fields of the capability block.
constexpr int kCompressionMask = 0;
// The mask fields hold one bit per compression or resolution index; capacity is compared with
// EncodeTables::pixels values.
constexpr int kCapacity = 8;
constexpr int kResolutionMask = 16;

using Ladder = std::array<std::array<int, 6>, 32>;

// Copies the library's default table into a value type so the variants below can start from it.
Ladder defaultLadder()
{
    Ladder l{};
    for (int row = 0; row < 32; ++row) {
        for (int q = 0; q < 6; ++q)
            l[row][q] = PYX_DefaultBitRateLadder[row][q];
    }
    return l;
}
const Ladder kDefaultLadder = defaultLadder();

struct LadderRow
{
    int row;
    std::array<int, 6> rates;
};

// Each entry replaces a whole row of the default ladder, chosen by table index.
constexpr LadderRow kLadderARows[] = {
    {0, {384, 576, 768, 1152, 1536, 1920}},    {3, {48, 144, 288, 384, 576, 768}},
    {4, {48, 96, 144, 288, 336, 384}},         {11, {768, 1152, 1536, 1920, 2304, 3072}},
    {15, {640, 1024, 1536, 2048, 3072, 4096}}, {16, {640, 1024, 1536, 2048, 3072, 4096}},
    {17, {640, 1024, 1536, 2048, 3072, 4096}}, {18, {720, 1024, 1536, 2048, 3072, 5120}},
};
constexpr LadderRow kLadderBRows[] = {{11, {1536, 2048, 2560, 3072, 4096, 6096}}};

Ladder makeLadderA()
{
    Ladder l = kDefaultLadder;
    for (const LadderRow &r : kLadderARows)
        l[r.row] = r.rates;
    // Rows 19 to 31 are zeroed, so under ladder A those resolutions give a bit rate of 0.
    for (int row = 19; row < 32; ++row)
        l[row] = {};
    return l;
}

Ladder makeLadderB()
{
    Ladder l = kDefaultLadder;
    for (const LadderRow &r : kLadderBRows)
        l[r.row] = r.rates;
    // These rows are zeroed, so ladder B gives 0 for them.
    for (int row : {21, 22, 23, 24, 27, 28, 29, 30, 31})
        l[row] = {};
    return l;
}

Ladder makeLadderH265()
{
    Ladder l{};
    // Each cell is 13/20 of the default, truncated: 1024 becomes 665.
    for (int row = 0; row < 32; ++row) {
        for (int q = 0; q < 6; ++q)
            l[row][q] = kDefaultLadder[row][q] * 13 / 20;
    }
    // Row 26 and three single cells are then set outright rather than scaled.
    l[26] = {582, 665, 998, 1331, 1996, 2662};
    l[27][5] = 1327;
    l[31][0] = 1331;
    l[31][2] = 2665;
    return l;
}

// Listed in rising order, so a combo row is the quality minus one.
const char *const kQualities[] = {
    QT_TRANSLATE_NOOP("CMultiChannelConfig", "Worst"),   QT_TRANSLATE_NOOP("CMultiChannelConfig", "Worse"),
    QT_TRANSLATE_NOOP("CMultiChannelConfig", "General"), QT_TRANSLATE_NOOP("CMultiChannelConfig", "Good"),
    QT_TRANSLATE_NOOP("CMultiChannelConfig", "Better"),  QT_TRANSLATE_NOOP("CMultiChannelConfig", "Best"),
};

// The largest resolution that fits the capacity, and the frame rate it leaves.
void fitResolution(int *r, int *maxRate, int capacity, int standard)
{
    // A non-positive capacity leaves both outputs as the caller set them.
    if (capacity <= 0)
        return;
    const int p = EncodeTables::pixels(*r, standard);
    // A current resolution with unknown or too many pixels sets both outputs to -1.
    if (p <= 0 || p > capacity) {
        *r = -1;
        *maxRate = -1;
        return;
    }
    *maxRate = std::min(capacity / p, standard == 0 ? 25 : 30);
    // r then moves to the largest resolution still within capacity, while maxRate stays as
    // computed from the starting resolution.
    int best = p;
    for (int k = 0; k < EncodeTables::Resolutions; ++k) {
        const int pk = EncodeTables::pixels(k, standard);
        if (pk <= capacity && pk > best) {
            best = pk;
            *r = k;
        }
    }
}

} // namespace

CMultiChannelConfig::CMultiChannelConfig(QWidget *parent)
    : CBoxDialog(QStringLiteral("CMultiChannelConfig"), parent)
    , ui(std::make_unique<Ui::CMultiChannelConfig>())
{
    closeButton()->hide();
    ui->setupUi(this); // OK and Cancel reach their slots by name
    // The bit-rate box is left out because onCheckEnabledChanged always disables it.
    m_followers = {ui->labelCompression,   ui->comboBoxCompression, ui->labelResolution,
                   ui->comboBoxResolution, ui->labelFrameRate,      ui->comboBoxFrameRate,
                   ui->labelQuality,       ui->comboBoxQuality,     ui->labelBitRate};
    for (const char *q : kQualities)
        ui->comboBoxQuality->addItem(tr(q));
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CMultiChannelConfig::onCheckEnabledChanged);
    connect(ui->comboBoxCompression, &QComboBox::currentIndexChanged, this,
            &CMultiChannelConfig::onChangeCurrentIndexCompression);
    connect(ui->comboBoxFrameRate, &QComboBox::currentIndexChanged, this,
            &CMultiChannelConfig::onChangeCurrentIndexFrameRate);
    connect(ui->comboBoxQuality, &QComboBox::currentIndexChanged, this,
            &CMultiChannelConfig::onChangeCurrentIndexQuality);
    connect(ui->comboBoxResolution, &QComboBox::currentIndexChanged, this,
            &CMultiChannelConfig::onChangeCurrentIndexResolution);
    ui->btnOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->btnCancel->setObjectName(QStringLiteral("CommonToolButton"));
}

CMultiChannelConfig::~CMultiChannelConfig() = default;

int CMultiChannelConfig::ladderRate(bool ladderA, bool ladderB, bool h265, int resolution, int quality)
{
    // Each ladder is built once, on the first call.
    static const Ladder a = makeLadderA();
    static const Ladder b = makeLadderB();
    static const Ladder h = makeLadderH265();
    if (resolution < 0 || resolution >= 32 || quality < 1 || quality > 6)
        return 0;
    // Flag A wins over B, and both win over H.265; with none set, the default ladder is used.
    const Ladder &l = ladderA ? a : ladderB ? b : h265 ? h : kDefaultLadder;
    return l[resolution][quality - 1];
}

void CMultiChannelConfig::initEncodeTables(int videoStandard, bool ladderFlagA, bool ladderFlagB, bool h265x)
{
    m_standard = videoStandard;
    m_ladderA = ladderFlagA;
    m_ladderB = ladderFlagB;
    m_h265x = h265x;
}

int CMultiChannelConfig::field(int offset) const
{
    // Reads a signed 32-bit little-endian value at a byte offset into remoteFormat.
    return qFromLittleEndian<qint32>(remoteFormat + offset);
}

void CMultiChannelConfig::setField(int offset, int value)
{
    qToLittleEndian<qint32>(value, remoteFormat + offset);
}

void CMultiChannelConfig::showEvent(QShowEvent *event)
{
    CBoxDialog::showEvent(event);
    // Refills from the blocks on each show, so values placed in them before showing appear.
    if (event->type() == QEvent::Show)
        refreshWidgets();
}

void CMultiChannelConfig::refreshWidgets()
{
    // Cleared while the lists refill, so the index-changed slots ignore the selections made here
    // and write nothing back.
    m_ready = false;
    ui->checkBoxEnable->setChecked(remoteFormat[kEnable] != 0);
    const quint32 compressions = qFromLittleEndian<quint32>(remoteCapability + kCompressionMask);
    ui->comboBoxCompression->clear();
    for (int i = 0; i < EncodeTables::Compressions; ++i) {
        if (compressions & (1u << i))
            ui->comboBoxCompression->addItem(EncodeTables::compressionName(i, m_h265x, "CMultiChannelConfig"),
                                             i);
    }
    // m_h265 follows the stored compression even when that code is not offered and no row gets
    // selected.
    m_h265 = field(kCompression) == EncodeTables::CompressionH265;
    const int compressionRow = ui->comboBoxCompression->findData(field(kCompression));
    if (compressionRow >= 0)
        ui->comboBoxCompression->setCurrentIndex(compressionRow);

    int maxRate = m_standard == 0 ? 25 : 30;
    int top = field(kResolution);
    // maxRate starts at the standard's cap and top at the stored resolution. fitResolution may
    // lower the rate and raise top to the largest resolution that fits.
    fitResolution(&top, &maxRate, qFromLittleEndian<qint32>(remoteCapability + kCapacity), m_standard);
    const quint32 resolutions = qFromLittleEndian<quint32>(remoteCapability + kResolutionMask);
    ui->comboBoxResolution->clear();
    m_resolutions.clear();
    const int topPixels = EncodeTables::pixels(top, m_standard);
    for (int k = 0; k < EncodeTables::Resolutions; ++k) {
        // A resolution is listed if its pixels do not exceed top's and its mask bit is set. With
        // mask bits 0 and 2 set, rows 0 and 1 map to table indexes 0 and 2.
        if (EncodeTables::pixels(k, m_standard) <= topPixels && (resolutions & (1u << k))) {
            ui->comboBoxResolution->addItem(tr(EncodeTables::resolution(k).name));
            m_resolutions << k;
        }
    }
    const int resolutionRow = int(m_resolutions.indexOf(field(kResolution)));
    if (resolutionRow >= 0)
        ui->comboBoxResolution->setCurrentIndex(resolutionRow);
    const int quality = field(kQuality);
    // Quality 1..6 selects row quality-1; any other value clears the selection.
    ui->comboBoxQuality->setCurrentIndex(quality >= 1 && quality <= 6 ? quality - 1 : -1);
    ui->comboBoxFrameRate->clear();
    for (int f = 1; f <= maxRate; ++f)
        ui->comboBoxFrameRate->addItem(QString::number(f));
    const int rate = field(kFrameRate);
    // A stored rate above the list shows as the last row: rate 30 with maxRate 25 selects row 24,
    // labelled 25, while the stored field stays 30.
    ui->comboBoxFrameRate->setCurrentIndex(rate <= 0 ? -1 : rate < maxRate ? rate - 1 : maxRate - 1);
    m_ready = true;
    // Called after m_ready is set, so the shown bit rate matches the stored fields.
    onUpdateBitRate();
}

void CMultiChannelConfig::onCheckEnabledChanged(int state)
{
    for (QWidget *w : std::as_const(m_followers))
        w->setEnabled(state == Qt::Checked);
    // The bit rate is computed and never typed, so its box stays disabled in either state.
    ui->comboBoxBitRate->setEnabled(false);
}

void CMultiChannelConfig::onChangeCurrentIndexCompression(int index)
{
    if (!m_ready || index < 0)
        return;
    // Rows carry the compression code as item data because masked codes leave gaps in the list.
    const int compression = ui->comboBoxCompression->itemData(index).toInt();
    m_h265 = compression == EncodeTables::CompressionH265;
    setField(kCompression, compression);
    onUpdateBitRate();
}

void CMultiChannelConfig::onChangeCurrentIndexFrameRate(int index)
{
    if (!m_ready || index < 0)
        return;
    // Rows start at 1 fps, hence the row index plus one.
    setField(kFrameRate, index + 1);
    onUpdateBitRate();
}

void CMultiChannelConfig::onChangeCurrentIndexQuality(int index)
{
    if (!m_ready || index < 0)
        return;
    setField(kQuality, index + 1);
    onUpdateBitRate();
}

void CMultiChannelConfig::onChangeCurrentIndexResolution(int index)
{
    if (!m_ready || index < 0 || index >= m_resolutions.size())
        return;
    // The row maps through m_resolutions to the table index that is stored.
    setField(kResolution, m_resolutions.at(index));
    onUpdateBitRate();
}

void CMultiChannelConfig::onUpdateBitRate()
{
    const qint64 g = field(kIFrameInterval);
    const qint64 f = field(kFrameRate);
    const qint64 m = m_standard != 0 ? 30 : 25;
    const qint64 rate = ladderRate(m_ladderA, m_ladderB, m_h265, field(kResolution), field(kQuality));
    // The ladder rate is scaled by (g*f+9)/(g*m+9). With interval 50, 12 fps, cap 25 and ladder
    // rate 1024, this gives (600+9)*1024/1259 = 495.
    const qint64 divisor = g * m + 9;
    // Computed wide: a device's interval or frame rate must not overflow or divide by 0.
    const int bitRate =
        divisor != 0 ? int(std::clamp<qint64>((g * f + 9) * rate / divisor, INT_MIN, INT_MAX)) : 0;
    // Stored in the block and shown as the box's only row.
    setField(kBitRate, bitRate);
    ui->comboBoxBitRate->clear();
    ui->comboBoxBitRate->addItem(QString::number(bitRate));
    ui->comboBoxBitRate->setCurrentIndex(0);
}

void CMultiChannelConfig::on_btnOK_clicked()
{
    // Only the first byte of the enable field is written here; the other fields were already
    // stored by the slots.
    remoteFormat[kEnable] = ui->checkBoxEnable->isChecked() ? 1 : 0;
    accept();
}

void CMultiChannelConfig::on_btnCancel_clicked()
{
    // Rejecting does not undo field edits already written to remoteFormat.
    reject();
}
