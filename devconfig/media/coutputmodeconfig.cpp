/*
 * Runs an overlay settings page laid over a device snapshot. onUpdateConfig reads the shared
 * PYX_OverlayConfigAll record into the name field, the title checkboxes, two draggable text tags
 * and four region-mask widgets. beforeSave writes the edits back into the same record. Positions
 * are stored as 1/Units fractions of the picture and turned into pixels against pictureRect. The
 * pixel positions set at fill time are remembered, so tags and masks the operator left alone keep
 * their exact units on save.
 */
#include "devconfig/media/coutputmodeconfig.h"

#include "core/cdatetimeformat.h"
#include "devconfig/framework/cpageregistry.h"
#include "bridge/cgloballogic.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/devconfiglog.h"
#include "devconfig/media/cchannelnameset.h"
#include "devconfig/media/coverplayosdwidget.h"
#include "devconfig/framework/cregionalcoveragewidget.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include "ui_coutputmodeconfig.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QShowEvent>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// Byte limit of a channel name in the local 8-bit encoding; it also caps the field's length in
// characters.
constexpr int kNameBytes = 42;
constexpr int kTagHeight = 24;

// Stops at the first NUL or after size bytes, so a field filled to its end without a terminator is
// still read within bounds.
QString fieldText(const char *field, int size)
{
    return QString::fromLocal8Bit(field, qsizetype(strnlen(field, size_t(size))));
}

} // namespace

COutputModeConfig::COutputModeConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CEncodeOverlayConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_COutputModeConfig"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 20, 0);
    grid->setSpacing(10);
    auto *container = new QWidget(this);
    grid->addWidget(container, 0, 0, 4, 12);
    ui->setupUi(container);
    ui->lineEditChannelName->setMaxLength(kNameBytes);
    // The style sheet names the Setting button; its own name stays readable.
    ui->toolButtonChannelNameSetting->setAccessibleName(ui->toolButtonChannelNameSetting->objectName());

    QToolButton *buttons[3];
    const QString buttonTexts[] = {tr("Apply"), tr("OK"), tr("Cancel")};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QToolButton(this);
        buttons[i]->setText(buttonTexts[i]);
        buttons[i]->setFixedSize(80, 35);
        grid->addWidget(buttons[i], 7, 9 + i);
    }
    setButtons(buttons[0], buttons[1], buttons[2]);
    // Gives the base the page's configuration id and the address of m_record, through which every
    // later read and write of the record goes.
    initRecord(ConfigOutputMode, &m_record);
    connect(ui->toolButtonAddReginMask, &QToolButton::clicked, this, &COutputModeConfig::onAddReginMask);
    connect(ui->checkBoxReginMaskOverLay, &QCheckBox::stateChanged, this,
            &COutputModeConfig::onReginMaskStateChanged);
    connect(ui->checkBoxEnableChannel, &QCheckBox::stateChanged, this,
            &COutputModeConfig::onChannelStateChanegd);
    connect(ui->checkBoxEnableTime, &QCheckBox::stateChanged, this, &COutputModeConfig::onTimeStateChanged);
    connect(ui->lineEditChannelName, &QLineEdit::textChanged, this, &COutputModeConfig::onChannelNameChanged);
    connect(ui->horizontalSliderTransparency, &QSlider::valueChanged, this,
            &COutputModeConfig::onSliderValueChanged);
    connect(ui->toolButtonChannelNameSetting, &QToolButton::clicked, this,
            &COutputModeConfig::onChannelNameSetting);
    ui->toolButtonChannelNameSetting->setObjectName(QStringLiteral("NormalControlButton"));
    ui->toolButtonAddReginMask->setObjectName(QStringLiteral("NormalFunctionToolButton"));
    // The "+" with the style's padding needs more than the form's square.
    QToolButton *add = ui->toolButtonAddReginMask;
    add->setFixedWidth(captionWidth({add}, add->minimumWidth()));
}

COutputModeConfig::~COutputModeConfig() = default;

// Example: a 704-pixel-wide picture and 4096 units give 2883584, and divided by 8192 that is 352,
// half way across from origin.
int COutputModeConfig::toPixels(int origin, int extent, int units)
{
    // The product is taken as 32 bits, as the device does; reckoned wide, so it wraps
    // without overflow.
    return origin + int(qint32(qint64(extent) * units) / double(Units));
}

// Truncates toward zero: origin 100, extent 704 and pixel 452 give (352 * 8192) / 704 = 4096. A
// zero or negative extent yields 0 instead of dividing.
int COutputModeConfig::toUnits(int origin, int extent, int pixels)
{
    return extent > 0 ? ((pixels - origin) * Units) / extent : 0;
}

QString COutputModeConfig::dateTimeText(const PYX_OverlayConfigAll &r)
{
    return CDateTimeFormat::text(CDateTimeFormat::device(r.dateOrder, r.dateSeparator, r.timeFormat), r.year,
                                 r.month, r.day, r.hour, r.minute, r.second);
}

QRect COutputModeConfig::pictureRect() const
{
    // Mapped into page coordinates because the tags and masks are children of the page, not of
    // Video.
    return QRect(ui->Video->mapTo(this, QPoint(0, 0)), ui->Video->size());
}

void COutputModeConfig::showEvent(QShowEvent *event)
{
    // Each show asks for a fresh snapshot through catchPicture.
    if (event->type() == QEvent::Show)
        emit catchPicture();
    CConfigPageBase::showEvent(event);
}

void COutputModeConfig::onUpdateCapturePic(const QString &path)
{
    const QImage image(path);
    if (image.isNull()) {
        ui->Video->setPixmap(QPixmap());
        return;
    }
    // Stretched to Video's exact size, ignoring aspect, so the units cover the whole rectangle
    // that pictureRect returns.
    ui->Video->setPixmap(
        QPixmap::fromImage(image.scaled(ui->Video->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void COutputModeConfig::onDeviceChanged(long loginId, int channel)
{
    m_loginId = loginId;
    // A negative channel is stored as 0. If the device info cannot be read, the mask controls keep
    // their visibility.
    m_channel = std::max(channel, 0);
    PYX_DeviceInfo info;
    if (CGlobalLogic::Instance()->getDeviceInfo(loginId, &info) < 0)
        return;
    ui->checkBoxReginMaskOverLay->setVisible(info.analogCount > 0);
    ui->toolButtonAddReginMask->setVisible(info.analogCount > 0);
}

COverplayOSDWidget *COutputModeConfig::ensureTag(int kind)
{
    if (!m_tags[kind])
        m_tags[kind] = new COverplayOSDWidget(this, kind);
    return m_tags[kind];
}

void COutputModeConfig::onUpdateConfig(int configId, long loginId, int channel, char *data, int ok)
{
    if (!isOwnReply(configId, loginId, channel))
        return;
    m_loginId = loginId;
    m_channel = channel;
    const PYX_OverlayConfigAll &r = *m_record;
    const int a = r.analogChannelCount;
    const int d = r.digitalChannelCount;
    // Which groups this channel has: name, titles, masks, transparency, status.
    struct Shown
    {
        bool name, titles, masks, transparency, status;
    };
    // With 4 analog and 4 digital channels, channel 2 shows name, titles and masks, and channel 5
    // shows only the name. A negative channel shows the transparency and status controls. Channel
    // 9 matches no branch, so shown stays empty and the controls keep what an earlier reply set.
    // The sum is widened to avoid overflow.
    std::optional<Shown> shown;
    if (r.showAllControls)
        shown = Shown{true, true, true, true, true};
    else if (channel < 0)
        shown = Shown{false, false, false, true, true};
    else if (channel < a)
        shown = Shown{true, true, true, false, false};
    else if (channel < qint64(a) + d)
        shown = Shown{true, false, false, false, false};
    if (shown && !channelValid()) {
        // No entry of this channel in the record: nothing of it is shown or saved.
        shown->name = shown->titles = shown->masks = false;
    }
    if (shown) {
        for (QWidget *w : std::initializer_list<QWidget *>{ui->label, ui->lineEditChannelName})
            w->setVisible(shown->name);
        ui->checkBoxEnableChannel->setVisible(shown->titles);
        ui->checkBoxEnableTime->setVisible(shown->titles);
        ui->checkBoxReginMaskOverLay->setVisible(shown->masks);
        ui->toolButtonAddReginMask->setVisible(shown->masks);
        for (QWidget *w :
             std::initializer_list<QWidget *>{ui->label_4, ui->horizontalSliderTransparency, ui->label_5})
            w->setVisible(shown->transparency);
        for (QWidget *w : std::initializer_list<QWidget *>{ui->checkBoxRecordStatus, ui->checkBoxAlarmStatus,
                                                           ui->checkBoxAntiShake})
            w->setVisible(shown->status);
    }
    ui->label_2->hide();
    ui->toolButtonChannelNameSetting->hide();
    // Every reply starts the name check afresh: no channel shows another's name.
    m_lastGoodName.clear();
    // Shown from an earlier reply, the controls of a channel the record has no entry for stay unfilled.
    if (channelValid() && !ui->lineEditChannelName->isHidden()) {
        // setText fires onChannelNameChanged. A name holding a backslash, a quote or too many
        // bytes is replaced there by the just-cleared m_lastGoodName, so m_nameFilled reads the
        // field back.
        ui->lineEditChannelName->setText(fieldText(r.channelNames[m_channel], 64));
        m_nameFilled = ui->lineEditChannelName->text();
    }
    const QCheckBox *titleBoxes[2] = {ui->checkBoxEnableChannel, ui->checkBoxEnableTime};
    for (int kind = 0; kind < 2; ++kind) {
        if (channelValid() && !titleBoxes[kind]->isHidden()) {
            const PYX_OverlayArea &area = kind == 0 ? entry().channelTitle : entry().timeTitle;
            // Checking fires the state slot, which creates and shows or hides the tag;
            // placeOverlayTag then positions it and sets its visibility again.
            const_cast<QCheckBox *>(titleBoxes[kind])->setChecked(area.enabled != 0);
            placeOverlayTag(kind);
        } else if (m_tags[kind]) {
            m_tags[kind]->hide();
        }
    }
    ui->checkBoxRecordStatus->setChecked(r.recordStatus != 0);
    ui->checkBoxAlarmStatus->setChecked(r.alarmStatus != 0);
    ui->checkBoxAntiShake->setChecked(r.antiShake != 0);
    // The mask checkbox starts checked if any one of the four masks is enabled in the record.
    if (channelValid() && !ui->toolButtonAddReginMask->isHidden()) {
        bool any = false;
        for (const PYX_OverlayArea &m : entry().masks)
            any = any || m.enabled;
        ui->checkBoxReginMaskOverLay->setChecked(any);
        ui->toolButtonAddReginMask->setEnabled(any);
        showRegionMasks();
    } else {
        for (CRegionalCoverageWidget *m : m_masks) {
            if (m)
                m->hide();
        }
    }
    CConfigPageBase::onUpdateConfig(configId, loginId, channel, data, ok);
    showNumber(ui->horizontalSliderTransparency, r.transparency);
    ui->label_5->setText(QString::number(r.transparency));
    // Overrides the enabling made above: after a failed reply (ok zero) the add button stays
    // disabled.
    ui->toolButtonAddReginMask->setEnabled(ok && ui->checkBoxReginMaskOverLay->isChecked());
}

void COutputModeConfig::sizeTag(COverplayOSDWidget *tag)
{
    // Measured in the font the tag draws its text in, not the widget's own.
    const int w = tag->textWidth();
    // Rounds down to a multiple of 8, then adds 8: 53 and 48 both give 56. The width is always
    // divisible by 8, as buildTitleBitmap needs.
    tag->resize(w / 8 * 8 + 8, kTagHeight);
}

void COutputModeConfig::placeOverlayTag(int kind)
{
    COverplayOSDWidget *tag = ensureTag(kind);
    const QString text = kind == 0 ? fieldText(entry().channelTitleText, 80) : dateTimeText(*m_record);
    // Estimates 8 pixels per local-encoding byte to keep the tag inside the picture: a 4-byte
    // title gives 32, so on a 704-pixel picture x is capped at 672.
    const int t = int(text.toLocal8Bit().size()) * 8;
    const QRect p = pictureRect();
    const PYX_OverlayArea &area = kind == 0 ? entry().channelTitle : entry().timeTitle;
    // Same conversion as toPixels with origin 0; std::max keeps a negative value from placing the
    // tag outside the picture.
    int x = std::max(0, int(qint32(qint64(p.width()) * area.left) / double(Units)));
    int y = std::max(0, int(qint32(qint64(p.height()) * area.top) / double(Units)));
    x = std::min(x, p.width() - t);
    y = std::min(y, p.height() - kTagHeight);
    tag->move(p.x() + x, p.y() + y);
    // Called after the move, so the tag's anchor becomes the position just set.
    tag->setOverlayText(p, text);
    sizeTag(tag);
    // saveOverlayTagPosition compares against this; an axis left where placed keeps its record
    // units.
    m_tagPlaced[kind] = tag->pos();
    tag->setVisible((kind == 0 ? ui->checkBoxEnableChannel : ui->checkBoxEnableTime)->isChecked());
    tag->raise();
}

void COutputModeConfig::onChannelStateChanegd(int state)
{
    ensureTag(0)->setVisible(state != 0);
}

void COutputModeConfig::onTimeStateChanged(int state)
{
    ensureTag(1)->setVisible(state != 0);
}

void COutputModeConfig::showRegionMasks()
{
    if (!channelValid())
        return;
    const QRect p = pictureRect();
    // All four widgets are created on the first call, disabled ones included, so onAddReginMask
    // has hidden widgets to reveal.
    for (int i = 0; i < 4; ++i) {
        if (!m_masks[i])
            m_masks[i] = new CRegionalCoverageWidget(p, this);
        const PYX_OverlayArea &m = entry().masks[i];
        if (m.enabled) {
            const int l = toPixels(0, p.width(), m.left);
            const int t = toPixels(0, p.height(), m.top);
            const int r = toPixels(0, p.width(), m.right);
            const int b = toPixels(0, p.height(), m.bottom);
            m_masks[i]->setArea(QRect(p.x() + l, p.y() + t, r - l, b - t));
            m_masks[i]->show();
            m_masks[i]->raise();
        } else {
            m_masks[i]->hide();
        }
        // Recorded for hidden masks too. The rounding it avoids: left 100 on a 704-pixel width
        // becomes 8 pixels, which converts back to only 93 units.
        m_maskPlaced[i] = m_masks[i]->geometry();
    }
}

void COutputModeConfig::onAddReginMask()
{
    // Reveals the first hidden mask in index order, one per click, at its last geometry. With all
    // four shown or none created, a click does nothing.
    for (CRegionalCoverageWidget *m : m_masks) {
        if (m && m->isHidden()) {
            m->show();
            m->raise();
            return;
        }
    }
}

void COutputModeConfig::onReginMaskStateChanged(int state)
{
    ui->toolButtonAddReginMask->setEnabled(state != 0);
    if (state == 0) {
        for (CRegionalCoverageWidget *m : m_masks) {
            if (m)
                m->hide();
        }
    }
}

void COutputModeConfig::onChannelNameChanged(const QString &text)
{
    // The revert re-enters this slot with the last good name, which passes and matches, so nothing
    // more happens.
    if (text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char('"'))) {
        FancyMessageBox::showMessage(tr("Unsupport character"));
        ui->lineEditChannelName->setText(m_lastGoodName);
        return;
    }
    // Characters taking several bytes can exceed kNameBytes within the field's character limit;
    // the field then reverts silently.
    if (text.toLocal8Bit().size() > kNameBytes) {
        ui->lineEditChannelName->setText(m_lastGoodName);
        return;
    }
    if (text != m_lastGoodName) {
        m_lastGoodName = text;
        if (m_tags[0]) {
            m_tags[0]->setOverlayText(pictureRect(), text);
            sizeTag(m_tags[0]);
        }
    }
}

void COutputModeConfig::onSliderValueChanged(int value)
{
    ui->label_5->setText(QString::number(value));
}

void COutputModeConfig::onChannelNameSetting()
{
    // Clamped to 0..64, the bound channelValid uses. The dialog grows 35 pixels per pair of
    // channels: 16 channels give 8 * 35 + 100 = 380.
    const int channels = std::clamp(m_record->analogChannelCount + m_record->digitalChannelCount, 0, 64);
    CChannelNameSet dialog;
    dialog.setChannelNames(&m_record->channelNames[0][0], channels);
    dialog.resize(550, channels / 2 * 35 + 100);
    // Accepted names go straight into the record. beforeSave rewrites the current channel's entry
    // only if its field was edited.
    if (dialog.exec() == QDialog::Accepted)
        dialog.getChannelNames(&m_record->channelNames[0][0]);
}

QString COutputModeConfig::validate()
{
    // Nothing on this page blocks a save.
    return QString();
}

void COutputModeConfig::saveOverlayTagPosition(int kind)
{
    COverplayOSDWidget *tag = m_tags[kind];
    // A tag never created or whose checkbox is cleared leaves the record's position as it is.
    if (!tag || !(kind == 0 ? ui->checkBoxEnableChannel : ui->checkBoxEnableTime)->isChecked())
        return;
    // Where the tag was not moved, its units stay (pixels would round them).
    const QRect p = pictureRect();
    PYX_OverlayArea &area = kind == 0 ? entry().channelTitle : entry().timeTitle;
    // Each axis is compared on its own, so a sideways drag rewrites left and keeps top exactly.
    // The anchor is in page coordinates, hence the picture's origin is subtracted.
    if (tag->anchor().x() != m_tagPlaced[kind].x())
        area.left = toUnits(p.x(), p.width(), tag->anchor().x());
    if (tag->anchor().y() != m_tagPlaced[kind].y())
        area.top = toUnits(p.y(), p.height(), tag->anchor().y());
}

void COutputModeConfig::saveRegionMasks()
{
    const QRect p = pictureRect();
    for (int i = 0; i < 4; ++i) {
        CRegionalCoverageWidget *w = m_masks[i];
        if (!w)
            continue;
        PYX_OverlayArea &m = entry().masks[i];
        // A hidden mask is saved as disabled but keeps its stored coordinates.
        if (w->isHidden()) {
            m.enabled = 0;
            continue;
        }
        // An untouched mask keeps its units.
        if (!(m.enabled && w->geometry() == m_maskPlaced[i])) {
            const QRect g = w->geometry();
            m.left = toUnits(p.x(), p.width(), g.x());
            m.top = toUnits(p.y(), p.height(), g.y());
            m.right = toUnits(p.x(), p.width(), g.x() + g.width());
            m.bottom = toUnits(p.y(), p.height(), g.y() + g.height());
        }
        m.enabled = 1;
    }
    // An unchecked overall box disables every mask after the loop, ones just marked enabled
    // included; their coordinates are kept.
    if (!ui->checkBoxReginMaskOverLay->isChecked()) {
        for (PYX_OverlayArea &m : entry().masks)
            m.enabled = 0;
    }
}

void COutputModeConfig::buildTitleBitmap()
{
    COverplayOSDWidget *tag = m_tags[0];
    // Only a shown tag with this channel's title gives the device its title picture.
    if (!tag || tag->isHidden() || tag->text() != ui->lineEditChannelName->text())
        return;
    // Stretched to double width: a 56 by 24 tag gives 112 by 24 and 112 * 24 / 8 = 336 bytes. An
    // empty, misaligned or oversized image leaves the record's bitmap as it was.
    const QImage shot = tag->grab().toImage().scaled(tag->width() * 2, tag->height(), Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation);
    const int w = shot.width();
    const int h = shot.height();
    if (w <= 0 || h <= 0 || w % 8 != 0 || qint64(w) * h / 8 > PYX_OverlayTitleBitmapBytes)
        return;
    // Only the bytes used are cleared. Bits go one per pixel, row after row, most significant
    // first, so pixel x of row y is bit y * w + x.
    std::memset(m_record->titleBitmap, 0, size_t(w) * h / 8);
    int bit = 0;
    for (int y = 0; y < h; ++y) {
        QString row;
        for (int x = 0; x < w; ++x, ++bit) {
            const QColor c = shot.pixelColor(x, y);
            // All three channels below 200 counts as ink: the black text sets bits and the white
            // background stays clear.
            const bool ink = c.red() < 200 && c.green() < 200 && c.blue() < 200;
            if (ink)
                m_record->titleBitmap[bit / 8] |= uint8_t(0x80 >> (bit % 8));
            row += ink ? QLatin1Char('#') : QLatin1Char(' ');
        }
        // Each row is logged as # and spaces for checking the bitmap by eye.
        qCDebug(lcDevConfig).noquote() << row;
    }
    m_record->titleBitmapWidth = w;
    m_record->titleBitmapHeight = h;
}

void COutputModeConfig::beforeSave()
{
    PYX_OverlayConfigAll &r = *m_record;
    if (channelValid() && !ui->lineEditChannelName->isHidden()) {
        buildTitleBitmap();
        // An unedited name keeps its bytes.
        if (ui->lineEditChannelName->text() != m_nameFilled) {
            const QByteArray bytes = ui->lineEditChannelName->text().toLocal8Bit();
            // The 64-byte entry is cleared and at most 63 bytes are copied, so the name always
            // ends in a NUL.
            std::memset(r.channelNames[m_channel], 0, 64);
            std::memcpy(r.channelNames[m_channel], bytes.constData(),
                        size_t(std::min<qsizetype>(bytes.size(), 63)));
        }
    }
    // The enabled flag is written first; the position is saved only while the title is checked.
    if (channelValid() && !ui->checkBoxEnableChannel->isHidden()) {
        entry().channelTitle.enabled = ui->checkBoxEnableChannel->isChecked() ? 1 : 0;
        saveOverlayTagPosition(0);
    }
    if (channelValid() && !ui->checkBoxEnableTime->isHidden()) {
        entry().timeTitle.enabled = ui->checkBoxEnableTime->isChecked() ? 1 : 0;
        saveOverlayTagPosition(1);
    }
    // Written unless numberUntouched reports the slider untouched, so an unmoved slider leaves the
    // value as sent.
    if (!numberUntouched(ui->horizontalSliderTransparency))
        r.transparency = ui->horizontalSliderTransparency->value();
    // Written on every save, even where these checkboxes are hidden.
    r.recordStatus = ui->checkBoxRecordStatus->isChecked() ? 1 : 0;
    r.alarmStatus = ui->checkBoxAlarmStatus->isChecked() ? 1 : 0;
    r.antiShake = ui->checkBoxAntiShake->isChecked() ? 1 : 0;
    if (channelValid() && !ui->toolButtonAddReginMask->isHidden())
        saveRegionMasks();
}

namespace {

// Registers the page for the Overlay function in the general group at order 50; atReply returns
// true unless the facts are marked unavailable.
const CPageRegistry::Registration kOutputModeConfigPage(CPageRegistry::describe<COutputModeConfig>(
    30, {
            {.function = DevFn::Overlay,
             .group = DevFn::GeneralGroup,
             .order = 50,
             .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Overlay"),
             .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Overlay"),
             .icon = "/buttons/OutputMode.png",
             .image = "OutputMode",
             .atBinding = nullptr,
             .atReply = [](const CPanelFacts &f) { return !f.unavailable; }},
        }));

} // namespace
