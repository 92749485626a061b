/*
 * Edits the main and extra stream encode settings of one channel inside the ConfigEncode record.
 * onUpdateConfig finds the channel's entry, fills each stream's boxes and the profile and
 * smart-encode lists, and only then sets m_ready; while it is false, the combo-box slots that
 * check it ignore the index changes the code makes itself. Each change the operator makes is
 * written into the entry and followed by a request signal carrying the record. The answer returns
 * through onUpdateEncodeBitRateValue or onUpdateQualifiedRate to refill the bit-rate list, and
 * after a resolution change it also runs rebuildExtraStream to fit both streams into the device's
 * capacity. beforeSave copies the boxes back into the record.
 */
#include "devconfig/media/cencodemediaconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/cmultichannelconfig.h"

#include "ui_cencodemediaconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

using namespace EncodeTables;

// Stream indices into m_boxes, m_values and stream().
constexpr int kMain = 0;
constexpr int kExtra = 1;
constexpr int kFormatBytes = 28;   // the seven ints of a stream's format
constexpr int kPreviousBytes = 44; // what a frame-rate request hands over

// Smart-encode items by compression and mode, with their item data.
struct SmartItem
{
    const char *text;
    int mode;
};
// "Close" is the only item with words; the others are names of the modes.
constexpr const char *kSmartOff = QT_TRANSLATE_NOOP("CEncodeMediaConfig", "Close");

// Items carry their mode as data. Per-stream H.265 on an H265X device gives Close, H265+ and
// H265AI with data 0, 1 and 2, while a single H.264 list gives Close and H264+.
QList<SmartItem> smartItems(bool perStream, int compression, bool h265x)
{
    if (compression == CompressionH265) {
        if (perStream)
            return {{kSmartOff, 0}, {"H265+", 1}, {h265x ? "H265AI" : "H265++", 2}};
        return {{kSmartOff, 0}, {"H265+", 1}};
    }
    if (h265x)
        return perStream ? QList<SmartItem>{{kSmartOff, 0}, {"H265x", 1}}
                         : QList<SmartItem>{{kSmartOff, 0}, {"H265X", 1}};
    return perStream ? QList<SmartItem>{{kSmartOff, 0}, {"H264+", 1}, {"H265x", 2}}
                     : QList<SmartItem>{{kSmartOff, 0}, {"H264+", 1}};
}

// Maps the record's pair to item data: (1, 0) is 1, (0, 1) is 2, and every other pair falls back
// to 0, Close. beforeSave writes the pair back the other way.
int smartMode(uint8_t first, int32_t second)
{
    if (first == 1 && second == 0)
        return 1;
    if (first == 0 && second == 1)
        return 2;
    return 0;
}

} // namespace

CEncodeMediaConfig::CEncodeMediaConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CEncodeMediaConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CEncodeMediaConfig"));
    initRecord(ConfigEncode, &m_record);

    ui->setupUi(this); // "Set" reaches its slot by name
    // The aggregate order follows StreamBoxes' members; the slots and loops reach every widget
    // through these two sets.
    m_boxes[kMain] = {ui->comboBoxCompressionMain, ui->comboBoxResolutionMain, ui->comboBoxQualityMain,
                      ui->comboBoxFPSMain,         ui->comboBoxStreamCtrlMain, ui->comboBoxBitRateMain,
                      ui->comboBoxIFrameInterMain, ui->checkBoxVideoMain,      ui->checkBoxAudioMain,
                      ui->comboBoxSmartH264V2Main};
    m_boxes[kExtra] = {ui->comboBoxCompressionExtra, ui->comboBoxResolutionExtra, ui->comboBoxQualityExtra,
                       ui->comboBoxFPSExtra,         ui->comboBoxStreamCtrlExtra, ui->comboBoxBitRateExtra,
                       ui->comboBoxIFrameInterExtra, ui->checkBoxVideoExtra,      ui->checkBoxAudioExtra,
                       ui->comboBoxSmartH264V2Extra};
    // Hidden because the extra stream's compression follows the main box through the second
    // connection below.
    ui->comboBoxCompressionExtra->hide();

    const StreamBoxes &m = m_boxes[kMain];
    const StreamBoxes &x = m_boxes[kExtra];
    using C = CEncodeMediaConfig;
    connect(m.compression, &QComboBox::currentIndexChanged, this, &C::onChangeCurrentIndexCompressionMain);
    // The main box drives the extra slot with its own row, so both streams take the compression of
    // that row where the extra list has it.
    connect(m.compression, &QComboBox::currentIndexChanged, this, &C::onChangeCurrentIndexCompressionExtra);
    connect(m.resolution, &QComboBox::currentIndexChanged, this, &C::onChangeCurrentIndexResolutionMain);
    connect(x.resolution, &QComboBox::currentIndexChanged, this, &C::onChangeCurrentIndexResolutionExtra);
    connect(m.quality, &QComboBox::currentIndexChanged, this, &C::onChangeCurrentIndexQualityMain);
    connect(x.quality, &QComboBox::currentIndexChanged, this, &C::onChangeCurrentIndexQualityExtra);
    connect(m.fps, &QComboBox::currentIndexChanged, this, &C::onChangeCurrentIndexFPSMain);
    connect(x.fps, &QComboBox::currentIndexChanged, this, &C::onChangeCurrentIndexFPSExtra);
    connect(m.control, &QComboBox::currentIndexChanged, this, &C::onChangeCurrentIndexStreamCtrlMain);
    connect(x.control, &QComboBox::currentIndexChanged, this, &C::onChangeCurrentIndexStreamCtrlExtra);
    connect(m.smart, &QComboBox::currentIndexChanged, this, &C::onChangeCurrentIndexSmartH264Main);
    connect(x.smart, &QComboBox::currentIndexChanged, this, &C::onChangeCurrentIndexSmartH264Extra);
    // Only the extra video box reacts; the main one stays disabled.
    connect(x.video, &QCheckBox::stateChanged, this, &C::onExtraVideoCheckStateChanged);
}

CEncodeMediaConfig::~CEncodeMediaConfig() = default;

void CEncodeMediaConfig::showEvent(QShowEvent *event)
{
    // Keeps the m_ready-checking slots quiet until the next reply has been filled in.
    m_ready = false;
    CConfigPageBase::showEvent(event);
}

PYX_EncodeChannelInfo *CEncodeMediaConfig::entry() const
{
    // m_entry.offset, found by channelEntry, locates this channel's entry inside the record bytes.
    return reinterpret_cast<PYX_EncodeChannelInfo *>(record() + m_entry.offset);
}

PYX_EncodeStreamInfo &CEncodeMediaConfig::stream(int s) const
{
    return s == kMain ? entry()->main : entry()->extra;
}

int CEncodeMediaConfig::pixels(int res) const
{
    return EncodeTables::pixels(res, m_standard); // 0 outside the table: an unknown resolution
}

// Maps a list row to a resolution index by counting set flags. With flags {0, 1, 0, 1, 1}, row 1
// is index 3; a row past the last set flag gives -1.
int CEncodeMediaConfig::offeredAt(const int32_t *offered, int position) const
{
    for (int k = 0; k < Resolutions; ++k) {
        if (offered[k] && position-- == 0)
            return k;
    }
    return -1;
}

void CEncodeMediaConfig::select(QComboBox *box, qint64 index)
{
    // An index out of range leaves the box with no current item, which beforeSave treats as
    // keeping the value read.
    box->setCurrentIndex(index >= 0 && index < box->count() ? static_cast<int>(index) : -1);
}

// Row i stands for i + 1 frames per second; a count of 0 leaves the list empty.
void CEncodeMediaConfig::fillFrameRates(QComboBox *box, int count)
{
    box->clear();
    for (int f = 1; f <= count; ++f)
        box->addItem(QString::number(f));
}

void CEncodeMediaConfig::onUpdateConfig(int configId, long loginId, int channel, char *data, int ok)
{
    if (!isOwnReply(configId, loginId, channel))
        return;
    // Cleared first so the refills below send no requests.
    m_ready = false;
    CConfigPageBase::onUpdateConfig(configId, loginId, channel, data, ok);
    m_hasEntry = EncodeTables::channelEntry(*m_record, channel, &m_entry);
    if (!m_hasEntry) {
        // The whole device, or a channel the record has no entry for: nothing to send.
        setControlsEnabled(false);
        return;
    }
    const PYX_EncodeConfigAll &r = *m_record;
    ui->labelRemote->setVisible(r.remotePreview != 0);
    ui->btnSet->setVisible(r.remotePreview != 0);
    m_boxes[kMain].video->setEnabled(false);
    // m_h265x decides the compression names here and the smart items later.
    m_h265x = boundDevice().hasAbility(Ability::H265X);
    m_standard = videoStandard(r, channel);
    m_channel = channel;
    // m_entryCopy starts as the entry as read; frame-rate requests hand it over as the previous
    // settings.
    std::memcpy(&m_entryCopy, entry(), sizeof(m_entryCopy));

    const int32_t *offeredCompressions[2] = {r.mainCompressions, r.extraCompressions};
    const int32_t *offeredResolutions[2] = {r.mainResolutions, r.extraResolutions};
    const int frameMax[2] = {r.mainFrameMax, r.extraFrameMax};
    for (int s = 0; s < 2; ++s) {
        const StreamBoxes &b = m_boxes[s];
        const PYX_EncodeStreamInfo &f = stream(s);
        b.compression->clear();
        for (int k = 0; k < Compressions; ++k) {
            if (offeredCompressions[s][k])
                b.compression->addItem(compressionName(k, m_h265x, "CEncodeMediaConfig"), k);
        }
        // Selected by the record's code as item data; a code that is not offered leaves no current
        // item.
        b.compression->setCurrentIndex(b.compression->findData(f.compression));
        b.resolution->clear();
        for (int k = 0; k < Resolutions; ++k) {
            if (!offeredResolutions[s][k])
                continue;
            b.resolution->addItem(tr(resolution(k).name));
            // When the stored resolution is not offered, the current row stays where the first
            // addItem put it: the first offered resolution.
            if (k == f.resolution)
                b.resolution->setCurrentIndex(b.resolution->count() - 1);
        }
        // Quality and I-frame interval are 1-based in the record and 0-based as rows.
        select(b.quality, qint64(f.quality) - 1);
        const int rates = std::clamp(frameMax[s], 0, 120);
        fillFrameRates(b.fps, rates);
        // A frame rate at or past the list's end selects the last row. With a maximum of 25 and a
        // stored 30, row 24 (25 fps) is shown.
        select(b.fps, f.frameRate < rates ? qint64(f.frameRate) - 1 : rates - 1);
        select(b.control, f.bitRateControl);
        // Control row 0 makes the bit rate editable and any other row the quality; a failed reply
        // disables both.
        b.bitRate->setEnabled(ok && b.control->currentIndex() == 0);
        b.quality->setEnabled(ok && b.control->currentIndex() != 0);
        select(b.iFrame, qint64(f.iFrameInterval) - 1);
        // Until the library answers, the bit-rate list holds the stream's own rate.
        b.bitRate->clear();
        b.bitRate->addItem(QString::number(f.bitRate));
        b.bitRate->setCurrentIndex(0);
        b.video->setChecked(f.videoOn != 0);
        b.audio->setChecked(f.audioOn != 0);
    }
    m_boxes[kMain].video->setEnabled(false);
    // Applies the extra video state, so an extra stream with video off starts with its boxes
    // disabled and its audio unchecked.
    onExtraVideoCheckStateChanged(stream(kExtra).videoOn ? Qt::Checked : Qt::Unchecked);
    if (!ok)
        setControlsEnabled(false);

    // Profile.
    ui->comboBoxStaticEncodeMain->clear();
    m_profileShown = false;
    // For deviceType 2 the three profiles carry codes 51, 41 and 40, and the row comes from
    // profiles[channel].item. Otherwise profileMask bits 0 to 2 pick which names appear, so a mask
    // of 5 lists baseline and high profile, and profileIndex chooses the row unless only one item
    // is listed.
    if (boundDevice().deviceType() == 2) {
        if (r.profileOnIpc) {
            ui->comboBoxStaticEncodeMain->addItem(tr("baseline"), 51);
            ui->comboBoxStaticEncodeMain->addItem(tr("main profile"), 41);
            ui->comboBoxStaticEncodeMain->addItem(tr("high profile"), 40);
            select(ui->comboBoxStaticEncodeMain, r.profiles[channel].item - 1);
            m_profileShown = true;
        }
    } else if (r.profileMask >= 1 && r.profileMask <= 7) {
        const QString names[] = {tr("baseline"), tr("main profile"), tr("high profile")};
        for (int bit = 0; bit < 3; ++bit) {
            if (r.profileMask & (1 << bit))
                ui->comboBoxStaticEncodeMain->addItem(names[bit]);
        }
        select(ui->comboBoxStaticEncodeMain, ui->comboBoxStaticEncodeMain->count() == 1 ? 0 : r.profileIndex);
        m_profileShown = true;
    }
    // The row shown now, so beforeSave writes a profile only after the operator picks another.
    m_profileFilled = ui->comboBoxStaticEncodeMain->currentIndex();
    ui->comboBoxStaticEncodeMain->setVisible(m_profileShown);
    ui->labelStaticEncode->setVisible(m_profileShown);

    // Smart encoding.
    const bool perStream = r.smartPerStream != 0;
    // Single mode shows one smart list, on the main stream, and its choice also governs the extra
    // stream's boxes.
    const bool single = !perStream && r.smartSingle != 0;
    ui->labelSmartH264Enable->setVisible(perStream || single);
    m_boxes[kMain].smart->setVisible(perStream || single);
    m_boxes[kExtra].smart->setVisible(perStream);
    fillSmartLists(m_boxes[kMain].compression->currentData().toInt());
    if (perStream) {
        const PYX_EncodeSmart &sm = r.smart[channel];
        m_boxes[kMain].smart->setCurrentIndex(
            m_boxes[kMain].smart->findData(smartMode(sm.mainMode, sm.mainSecond)));
        m_boxes[kExtra].smart->setCurrentIndex(
            m_boxes[kExtra].smart->findData(smartMode(sm.extraMode, sm.extraSecond)));
    } else if (single) {
        select(m_boxes[kMain].smart, r.smartSingleMode[channel]);
    }
    m_ready = true;
}

void CEncodeMediaConfig::fillSmartLists(int compression)
{
    // The extra list is filled only in per-stream mode, the main list in per-stream or single
    // mode; the others stay empty.
    const bool perStream = m_record->smartPerStream != 0;
    const bool single = !perStream && m_record->smartSingle != 0;
    for (int s = 0; s < 2; ++s) {
        QComboBox *box = m_boxes[s].smart;
        box->clear();
        if (!perStream && !(single && s == kMain))
            continue;
        for (const SmartItem &item : smartItems(perStream, compression, m_h265x))
            box->addItem(tr(item.text), item.mode);
    }
}

void CEncodeMediaConfig::copyToTransferSlot(int s)
{
    // Only digital entries have a transfer slot. The first kFormatBytes of the stream are copied
    // into m_record->digital at the channel's offset relative to channel 0.
    if (!m_entry.digital)
        return;
    const int slot = digitalOffset(m_channel, m_channel) - digitalOffset(0, 0);
    auto *transfer =
        reinterpret_cast<PYX_EncodeChannelInfo *>(reinterpret_cast<char *>(m_record->digital) + slot);
    std::memmove(s == kMain ? static_cast<void *>(&transfer->main) : static_cast<void *>(&transfer->extra),
                 &stream(s), kFormatBytes);
}

void CEncodeMediaConfig::request(int s)
{
    // The stream's value array is zeroed before it is handed over with the record.
    std::memset(m_values[s], 0, sizeof(m_values[s]));
    emit getCodeStearmValue(record(), m_channel, s, m_values[s]);
}

void CEncodeMediaConfig::onChangeCurrentIndexCompressionMain(int index)
{
    if (index < 0 || !m_ready)
        return;
    const int v = m_boxes[kMain].compression->itemData(index).toInt();
    m_h265x = boundDevice().hasAbility(Ability::H265X);
    // Both h265 fields follow the main compression.
    m_record->h265 = m_record->h265Copy = v == CompressionH265 ? 1 : 0;
    // The smart lists follow the compression and keep the chosen modes where they can.
    const bool perStream = m_record->smartPerStream != 0;
    if (perStream || m_record->smartSingle) {
        // In per-stream mode the kept mode is item data; in single mode it is the row. After the
        // refill, a kept value within the new list's count is restored and anything else becomes
        // Close: a per-stream 2 kept while switching to H.265 without H265X comes back as H265++.
        const int kept[2] = {perStream ? m_boxes[kMain].smart->currentData().toInt()
                                       : m_boxes[kMain].smart->currentIndex(),
                             m_boxes[kExtra].smart->currentData().toInt()};
        fillSmartLists(v);
        for (int s = 0; s < (perStream ? 2 : 1); ++s) {
            QComboBox *box = m_boxes[s].smart;
            const int value = kept[s] < box->count() && kept[s] >= 0 ? kept[s] : 0;
            box->setCurrentIndex(perStream ? box->findData(value) : value);
        }
    }
    stream(kMain).compression = v;
    copyToTransferSlot(kMain);
    request(kMain);
}

void CEncodeMediaConfig::onChangeCurrentIndexCompressionExtra(int index)
{
    if (index < 0 || !m_ready)
        return;
    QComboBox *extra = m_boxes[kExtra].compression;
    // The row comes from the main box; a row the extra list lacks gives compression 0 and no
    // current item.
    const int v = index < extra->count() ? extra->itemData(index).toInt() : 0;
    // The row is set with the box's own signals blocked.
    extra->blockSignals(true);
    extra->setCurrentIndex(index < extra->count() ? index : -1);
    extra->blockSignals(false);
    m_record->h265 = m_record->h265Copy = v == CompressionH265 ? 1 : 0;
    stream(kExtra).compression = v;
    copyToTransferSlot(kExtra);
    request(kExtra);
}

void CEncodeMediaConfig::onChangeCurrentIndexResolutionMain(int index)
{
    if (index < 0 || !m_ready)
        return;
    // Cleared first, so a rejected row leaves no rebuild waiting. It is set again after the
    // request is emitted, and the next onUpdateEncodeBitRateValue that finds it set runs
    // rebuildExtraStream.
    m_rebuildPending = false;
    const int r = offeredAt(m_record->mainResolutions, index);
    if (r < 0)
        return;
    stream(kMain).resolution = r;
    request(kMain);
    m_rebuildPending = true;
}

void CEncodeMediaConfig::onChangeCurrentIndexResolutionExtra(int index)
{
    if (index < 0 || !m_ready)
        return;
    m_rebuildPending = false;
    const int r = offeredAt(m_record->extraResolutions, index);
    if (r < 0)
        return;
    stream(kExtra).resolution = r;
    // Element 7 is set to 1 only when the change comes from the reselect inside
    // rebuildExtraStream.
    std::memset(m_extraRequest, 0, sizeof(m_extraRequest));
    if (m_reselecting) {
        m_extraRequest[7] = 1;
        m_reselecting = false;
    }
    emit getCodeStearmValue(record(), m_channel, kExtra, m_extraRequest);
    m_rebuildPending = true;
}

void CEncodeMediaConfig::onChangeCurrentIndexQualityMain(int index)
{
    if (index < 0 || !m_ready)
        return;
    stream(kMain).quality = index + 1;
    copyToTransferSlot(kMain);
    request(kMain);
}

void CEncodeMediaConfig::onChangeCurrentIndexQualityExtra(int index)
{
    if (index < 0 || !m_ready)
        return;
    stream(kExtra).quality = index + 1;
    copyToTransferSlot(kExtra);
    request(kExtra);
}

void CEncodeMediaConfig::onChangeCurrentIndexFPSMain(int index)
{
    if (index < 0 || !m_ready)
        return;
    // The stream's first kPreviousBytes are saved into m_entryCopy before the new rate is written.
    // A change from 25 to 15 therefore hands over 25 as the previous rate and 15 in the record.
    std::memcpy(&m_entryCopy.main, &stream(kMain), kPreviousBytes);
    stream(kMain).frameRate = index + 1;
    std::memset(m_values[kMain], 0, sizeof(m_values[kMain]));
    emit getCodeStreamValueByFrameChanged(record(), m_channel, reinterpret_cast<char *>(&m_entryCopy.main),
                                          kMain, m_values[kMain]);
}

void CEncodeMediaConfig::onChangeCurrentIndexFPSExtra(int index)
{
    if (index < 0 || !m_ready)
        return;
    std::memcpy(&m_entryCopy.extra, &stream(kExtra), kPreviousBytes);
    stream(kExtra).frameRate = index + 1;
    std::memset(m_values[kExtra], 0, sizeof(m_values[kExtra]));
    emit getCodeStreamValueByFrameChanged(record(), m_channel, reinterpret_cast<char *>(&m_entryCopy.extra),
                                          kExtra, m_values[kExtra]);
}

void CEncodeMediaConfig::onChangeCurrentIndexStreamCtrlMain(int index)
{
    if (index < 0 || !m_ready)
        return;
    m_boxes[kMain].bitRate->setEnabled(index == 0);
    m_boxes[kMain].quality->setEnabled(index != 0);
    stream(kMain).bitRateControl = index;
    request(kMain);
}

void CEncodeMediaConfig::onChangeCurrentIndexStreamCtrlExtra(int index)
{
    if (index < 0 || !m_ready)
        return;
    m_boxes[kExtra].bitRate->setEnabled(index == 0);
    m_boxes[kExtra].quality->setEnabled(index != 0);
    stream(kExtra).bitRateControl = index;
    request(kExtra);
}

// A smart mode locks the I-frame, control and bit-rate boxes and forces row 1 in the I-frame and
// control lists. When m_ready is set, the control change runs its slot, which writes control 1 and
// sends a request. Close unlocks the boxes, with the bit rate editable unless control row 1 is
// current.
void CEncodeMediaConfig::applySmartLock(int s, int index)
{
    const StreamBoxes &b = m_boxes[s];
    if (index > 0) {
        b.iFrame->setEnabled(false);
        b.control->setEnabled(false);
        b.bitRate->setEnabled(false);
        b.iFrame->setCurrentIndex(1);
        b.control->setCurrentIndex(1);
    } else {
        b.iFrame->setEnabled(true);
        b.control->setEnabled(true);
        b.bitRate->setEnabled(b.control->currentIndex() != 1);
    }
}

void CEncodeMediaConfig::onChangeCurrentIndexSmartH264Main(int index)
{
    // There is no m_ready check, so the locks also apply while the lists are being filled.
    if (index < 0)
        return;
    applySmartLock(kMain, index);
    // Without per-stream smart encoding, the main choice locks the extra stream too.
    if (m_record->smartPerStream == 0)
        applySmartLock(kExtra, index);
}

void CEncodeMediaConfig::onChangeCurrentIndexSmartH264Extra(int index)
{
    if (index < 0)
        return;
    applySmartLock(kExtra, index);
}

void CEncodeMediaConfig::setExtraStreamEnabled(bool on)
{
    const StreamBoxes &b = m_boxes[kExtra];
    // Covers every extra box except compression and video; when enabling, the control row then
    // decides between bit rate and quality.
    for (QWidget *w : std::initializer_list<QWidget *>{b.resolution, b.quality, b.fps, b.control, b.bitRate,
                                                       b.iFrame, b.audio})
        w->setEnabled(on);
    if (on) {
        b.bitRate->setEnabled(b.control->currentIndex() == 0);
        b.quality->setEnabled(b.control->currentIndex() != 0);
    }
}

void CEncodeMediaConfig::onExtraVideoCheckStateChanged(int state)
{
    QCheckBox *audio = m_boxes[kExtra].audio;
    // Turning extra video off clears audio; audio is editable only while video is on.
    if (state <= 0)
        audio->setChecked(false);
    setExtraStreamEnabled(state != 0);
    audio->setEnabled(state > 0);
}

void CEncodeMediaConfig::fillBitRateList(QComboBox *box, const int32_t *values, int threshold)
{
    if (!box || !values)
        return;
    box->clear();
    int chosen = -1;
    // Takes up to six values, stopping at the first one not above 0, and selects the first at or
    // above the threshold, else the last. {512, 1024, 2048, 0} with threshold 1500 selects 2048,
    // and with 4000 also 2048; no values leave no current item.
    for (int i = 0; i < 6 && values[i] > 0; ++i) {
        box->addItem(QString::number(values[i]));
        if (chosen < 0 && values[i] >= threshold)
            chosen = i;
    }
    box->setCurrentIndex(chosen >= 0 ? chosen : box->count() - 1);
}

void CEncodeMediaConfig::onUpdateQualifiedRate(int s, char *values)
{
    if (!m_hasEntry)
        return;
    // Stream 0 is main; any other number is the extra stream.
    const int which = s == 0 ? kMain : kExtra;
    fillBitRateList(m_boxes[which].bitRate, reinterpret_cast<const int32_t *>(values), stream(which).bitRate);
}

void CEncodeMediaConfig::onUpdateEncodeBitRateValue(int s, char *values, int current)
{
    if (!m_hasEntry)
        return;
    fillBitRateList(m_boxes[s == 0 ? kMain : kExtra].bitRate, reinterpret_cast<const int32_t *>(values),
                    current);
    if (m_rebuildPending) {
        rebuildExtraStream();
        // The extra resolution change made inside rebuildExtraStream runs its slot, which sets the
        // flag again; clearing it after the call keeps that from starting another rebuild on the
        // next answer.
        m_rebuildPending = false;
    }
}

// budget is in pixels times frames. Nothing changes when the budget is under 1 or the current
// resolution is unknown or too large. Otherwise fps becomes budget divided by pixels, capped by
// ceiling, and res moves to the largest bigger resolution whose pixel count alone fits the budget.
// Budget 1,000,000 with 100,000 pixels and ceiling 25 gives 10 fps.
void CEncodeMediaConfig::fitStreamToBudget(int *res, int *fps, qint64 budget, int standard, int ceiling)
{
    if (budget < 1)
        return;
    const qint64 p = EncodeTables::pixels(*res, standard);
    if (p <= 0 || p > budget) {
        // Nothing fits (or the resolution is unknown): the stream stays as it is.
        return;
    }
    *fps = int(std::min<qint64>(budget / p, ceiling));
    qint64 best = p;
    for (int k = 0; k < Resolutions; ++k) {
        const qint64 pk = EncodeTables::pixels(k, standard);
        if (pk <= budget && pk > best) {
            best = pk;
            *res = k;
        }
    }
}

// Fits the channel's streams into the capacity the other analog channels leave. It rebuilds the
// main frame-rate list and the extra resolution and frame-rate lists from that capacity, keeping
// the extra stream's chosen values where they still fit.
void CEncodeMediaConfig::rebuildExtraStream()
{
    PYX_EncodeConfigAll &r = *m_record;
    PYX_EncodeChannelInfo &e = *entry();
    const int a = std::clamp(r.analogCount, 0, PYX_EncodeChannels);
    const int ceiling = r.videoStandard == 0 ? 25 : 30;
    auto rate = [this](const PYX_EncodeStreamInfo &f) {
        // A stream costs pixels times frame rate, or nothing with video off; negative rates count
        // as 0.
        return f.videoOn ? qint64(pixels(f.resolution)) * std::max(0, f.frameRate) : 0;
    };
    // Capacity 10,000,000 with two other channels each using 2,000,000 main and 500,000 extra
    // leaves 5,000,000. A channel limit of 4,000,000 lowers it to 4,000,000, and a limit of 0 sets
    // no cap.
    qint64 budget = r.capacity;
    for (int u = 0; u < a; ++u) {
        if (u != m_channel)
            budget -= rate(r.analog[u].main) + rate(r.analog[u].extra);
    }
    const quint32 limit = r.channelCapacity[m_channel];
    if (limit != 0)
        budget = std::min<qint64>(budget, limit);
    const int mainRes = e.main.resolution;
    // allowed is the extra-resolution mask for the current main resolution; the extra resolution
    // shrinks to its largest member when that member is smaller.
    const int allowed =
        mainRes >= 0 && mainRes < Resolutions ? r.extraResolutionMasks[m_channel][mainRes] : 0;
    int largest = -1;
    for (int k = 0; k < Resolutions; ++k) {
        if ((allowed & (1 << k)) && (largest < 0 || pixels(k) > pixels(largest)))
            largest = k;
    }
    if (largest >= 0 && quint32(pixels(largest)) < quint32(pixels(e.extra.resolution)))
        e.extra.resolution = largest;
    int listMask = allowed;
    const int tableMask = resolution(mainRes).extraMask;
    // The table's mask narrows the list, except for main resolution 18 or a negative table mask.
    if (mainRes != 18 && tableMask >= 0)
        listMask &= tableMask;
    const qint64 mainRate = rate(e.main);

    int r0 = e.main.resolution;
    int f0 = e.main.frameRate;
    fitStreamToBudget(&r0, &f0, budget, m_standard, ceiling);
    QComboBox *mainFps = m_boxes[kMain].fps;
    // When the budget fits nothing, f0 keeps the stored rate. The main list is rebuilt only if its
    // count differs, with m_ready off so its refill sends no frame-rate requests.
    if (f0 >= 1 && mainFps->count() != f0) {
        m_ready = false;
        fillFrameRates(mainFps, f0);
        m_ready = true;
        const int chosen = std::min(e.main.frameRate, f0);
        select(mainFps, chosen - 1);
        e.main.frameRate = chosen;
    }
    qint64 avail = budget - mainRate;
    if (r.equalShare && a > 0) {
        qint64 used = 0;
        if (r.shareAnalogExtra) {
            for (int k = 0; k < a; ++k)
                used += rate(r.analog[k].extra);
        }
        // With equalShare, each analog channel may use at most an equal part of the capacity, less
        // the extra streams counted when shareAnalogExtra is set.
        avail = std::min<qint64>(avail, (qint64(quint32(r.capacity)) - used) / a);
    }
    int rx = e.extra.resolution;
    int fx = e.extra.frameRate;
    fitStreamToBudget(&rx, &fx, avail, m_standard, ceiling);
    setExtraStreamEnabled(e.extra.videoOn != 0);
    const PYX_EncodeStreamInfo kept = e.extra;
    // An extra resolution outside the table leaves the lists as they were.
    if (kept.resolution < 0 || kept.resolution >= Resolutions)
        return;
    m_ready = false;
    QComboBox *extraRes = m_boxes[kExtra].resolution;
    extraRes->clear();
    const qint64 top = pixels(rx);
    for (int k = 0; k < Resolutions; ++k) {
        const bool offered = pixels(k) <= top && (listMask & (1 << k));
        if (offered)
            extraRes->addItem(QLatin1String(resolution(k).name));
        // The offered flags are rewritten to match the new list, so offeredAt maps its rows back
        // correctly.
        r.extraResolutions[k] = offered ? 1 : 0;
    }
    QComboBox *extraFps = m_boxes[kExtra].fps;
    if (fx >= 1 && extraFps->count() != fx)
        fillFrameRates(extraFps, fx);
    m_ready = true;
    // Emptied first so the reselect below always changes the index and runs the extra resolution
    // slot with m_ready set.
    extraRes->setCurrentIndex(-1);
    int position = -1;
    for (int k = 0, row = 0; k < Resolutions; ++k) {
        if (r.extraResolutions[k]) {
            if (k == kept.resolution)
                position = row;
            ++row;
        }
    }
    if (position >= 0) {
        m_reselecting = true;
        extraRes->setCurrentIndex(position);
        m_reselecting = false;
        e.extra.resolution = kept.resolution;
    } else {
        // A kept resolution that is no longer listed falls back to row 0, whose slot sends a
        // request without the reselect flag.
        extraRes->setCurrentIndex(0);
    }
    // The kept rate is cut to the list: kept 30 with 25 rows selects row 24 and stores 25.
    const int chosen = std::min(kept.frameRate, extraFps->count());
    m_ready = false; // the kept values are written back without further requests
    select(extraFps, chosen - 1);
    e.extra.frameRate = chosen;
    e.extra.bitRateControl = kept.bitRateControl;
    select(m_boxes[kExtra].control, kept.bitRateControl);
    e.extra.quality = kept.quality;
    select(m_boxes[kExtra].quality, qint64(kept.quality) - 1);
    e.extra.iFrameInterval = kept.iFrameInterval;
    select(m_boxes[kExtra].iFrame, qint64(kept.iFrameInterval) - 1);
    m_ready = true;
}

QString CEncodeMediaConfig::validate()
{
    // Returns this text for a channel without an entry and an empty string otherwise.
    if (!m_hasEntry)
        return tr("Nothing was saved: this channel has no encode settings.");
    return QString();
}

void CEncodeMediaConfig::beforeSave()
{
    if (!m_hasEntry)
        return;
    PYX_EncodeConfigAll &r = *m_record;
    const int c = m_channel;
    // A profile the operator left as read keeps the record's bytes.
    if (m_profileShown && ui->comboBoxStaticEncodeMain->currentIndex() >= 0
        && ui->comboBoxStaticEncodeMain->currentIndex() != m_profileFilled) {
        // item is the 1-based row. code is the row's data, which only the deviceType 2 list sets,
        // so a mask-built list stores 0.
        r.profiles[c].item = ui->comboBoxStaticEncodeMain->currentIndex() + 1;
        r.profiles[c].code = ui->comboBoxStaticEncodeMain->currentData().toInt();
        r.profileIndex = ui->comboBoxStaticEncodeMain->currentIndex();
    }
    // Lists without a current item keep the values read.
    for (int s = 0; s < 2; ++s) {
        const StreamBoxes &b = m_boxes[s];
        PYX_EncodeStreamInfo &f = stream(s);
        if (b.control->currentIndex() >= 0)
            f.bitRateControl = b.control->currentIndex();
        if (b.bitRate->currentIndex() >= 0)
            f.bitRate = b.bitRate->currentText().toInt();
        if (b.iFrame->currentIndex() >= 0)
            f.iFrameInterval = b.iFrame->currentIndex() + 1;
        // Check boxes always have a state, so video and audio are written every time.
        f.videoOn = b.video->isChecked() ? 1 : 0;
        f.audioOn = b.audio->isChecked() ? 1 : 0;
    }
    if (m_boxes[kMain].compression->currentIndex() >= 0)
        stream(kMain).compression = m_boxes[kMain].compression->currentData().toInt();
    if (m_boxes[kExtra].compression->currentIndex() >= 0)
        stream(kExtra).compression = m_boxes[kExtra].compression->currentData().toInt();
    // m_entryCopy is refreshed to the settings now in the record.
    std::memcpy(&m_entryCopy, entry(), sizeof(m_entryCopy));
    if (r.smartPerStream) {
        PYX_EncodeSmart &sm = r.smart[c];
        const int modes[2] = {m_boxes[kMain].smart->currentData().toInt(),
                              m_boxes[kExtra].smart->currentData().toInt()};
        if (m_boxes[kMain].smart->currentIndex() >= 0) {
            // The inverse of smartMode: mode 1 gives (1, 0), 2 or more gives (0, 1), and Close
            // gives (0, 0).
            sm.mainMode = modes[0] == 1 ? 1 : 0;
            sm.mainSecond = modes[0] >= 2 ? 1 : 0;
        }
        if (m_boxes[kExtra].smart->currentIndex() >= 0) {
            sm.extraMode = modes[1] == 1 ? 1 : 0;
            sm.extraSecond = modes[1] >= 2 ? 1 : 0;
        }
    } else if (r.smartSingle && m_boxes[kMain].smart->currentIndex() >= 0) {
        // Any row but Close stores 1.
        r.smartSingleMode[c] = m_boxes[kMain].smart->currentIndex() != 0 ? 1 : 0;
    }
}

void CEncodeMediaConfig::on_btnSet_clicked()
{
    if (!m_hasEntry)
        return;
    // The dialog is made on first use and kept as a child of this page.
    if (!m_preview)
        m_preview = new CMultiChannelConfig(this);
    std::memcpy(m_preview->remoteFormat, &m_record->preview, CMultiChannelConfig::BlockSize);
    std::memcpy(m_preview->remoteCapability, &m_record->previewCapability, CMultiChannelConfig::BlockSize);
    m_preview->initEncodeTables(m_standard, m_record->ladderA != 0, m_record->ladderB != 0, m_h265x);
    // Only an accepted dialog copies its format block back into the record; the capability block
    // is copied in only.
    if (m_preview->exec() == QDialog::Accepted)
        std::memcpy(&m_record->preview, m_preview->remoteFormat, CMultiChannelConfig::BlockSize);
}
