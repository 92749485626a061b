#include "devconfig/media/coutputmodeconfig.h"

#include "bridge/cgloballogic.h"
#include "devconfig/framework/bounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/cchannelnameset.h"
#include "devconfig/media/coverplayosdwidget.h"
#include "devconfig/framework/cregionalcoveragewidget.h"
#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QShowEvent>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr int kNameBytes = 42;
constexpr int kTagHeight = 24;

QString fieldText(const char *field, int size)
{
    return QString::fromLocal8Bit(field, qsizetype(strnlen(field, size_t(size))));
}

} // namespace

COutputModeConfig::COutputModeConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_COutputModeConfig"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 20, 0);
    grid->setSpacing(10);
    auto *container = new QWidget(this);
    grid->addWidget(container, 0, 0, 4, 12);
    auto *form = new QGridLayout(container);
    form->setContentsMargins(10, 30, 20, 20);
    form->setSpacing(10);
    const char *context = "CEncodeOverlayConfig";
    auto text = [context](const char *source) { return QCoreApplication::translate(context, source); };
    m_video = new QLabel(text("Video"), container);
    m_video->setObjectName(QStringLiteral("Video"));
    m_video->setFixedSize(650, 500);
    m_video->setFrameShape(QFrame::Box);
    m_video->setAlignment(Qt::AlignCenter);
    form->addWidget(m_video, 0, 0, 12, 1);
    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    auto *nameRow = new QHBoxLayout;
    m_nameLabel = new QLabel(text("Channel Name"), container);
    named(m_nameLabel, "label");
    m_name = new QLineEdit(container);
    named(m_name, "lineEditChannelName");
    m_name->setMinimumSize(50, 25);
    m_name->setMaximumSize(150, 25);
    m_name->setContextMenuPolicy(Qt::NoContextMenu);
    m_name->setMaxLength(kNameBytes);
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_name);
    column->addLayout(nameRow);
    auto *settingRow = new QHBoxLayout;
    m_settingLabel = new QLabel(text("Channel Name"), container);
    named(m_settingLabel, "label_2");
    m_setting = new QToolButton(container);
    m_setting->setText(text("Setting"));
    m_setting->setFixedSize(75, 25);
    m_setting->setAccessibleName(QStringLiteral("toolButtonChannelNameSetting"));
    settingRow->addWidget(m_settingLabel);
    settingRow->addWidget(m_setting);
    column->addLayout(settingRow);
    m_channelShown = new QCheckBox(text("Channel Display"), container);
    named(m_channelShown, "checkBoxEnableChannel");
    m_timeShown = new QCheckBox(text("Time Display"), container);
    named(m_timeShown, "checkBoxEnableTime");
    column->addWidget(m_channelShown);
    column->addWidget(m_timeShown);
    auto *transparencyRow = new QHBoxLayout;
    m_transparencyLabel = new QLabel(text("Transparency"), container);
    named(m_transparencyLabel, "label_4");
    m_transparency = new QSlider(Qt::Horizontal, container);
    named(m_transparency, "horizontalSliderTransparency");
    m_transparency->setRange(128, 255);
    m_transparency->setMaximumWidth(150);
    m_transparencyValue = new QLabel(text("175"), container);
    named(m_transparencyValue, "label_5");
    transparencyRow->addWidget(m_transparencyLabel);
    transparencyRow->addWidget(m_transparency);
    transparencyRow->addWidget(m_transparencyValue);
    column->addLayout(transparencyRow);
    m_recordStatus = new QCheckBox(text("Record Status"), container);
    named(m_recordStatus, "checkBoxRecordStatus");
    m_alarmStatus = new QCheckBox(text("Alarm Status"), container);
    named(m_alarmStatus, "checkBoxAlarmStatus");
    m_antiShake = new QCheckBox(text("Anti Shake"), container);
    named(m_antiShake, "checkBoxAntiShake");
    for (QCheckBox *b : {m_recordStatus, m_alarmStatus, m_antiShake})
        column->addWidget(b);
    auto *maskRow = new QHBoxLayout;
    m_maskOverlay = new QCheckBox(text("Region Mask Overlay"), container);
    named(m_maskOverlay, "checkBoxReginMaskOverLay");
    m_addMask = new QToolButton(container);
    m_addMask->setText(text("+"));
    m_addMask->setFixedSize(25, 25);
    maskRow->addWidget(m_maskOverlay);
    maskRow->addWidget(m_addMask);
    column->addLayout(maskRow);
    column->addStretch();
    form->addLayout(column, 0, 1, 12, 1);

    QToolButton *buttons[3];
    const QString buttonTexts[] = {tr("Apply"), tr("OK"), tr("Cancel")};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QToolButton(this);
        buttons[i]->setText(buttonTexts[i]);
        buttons[i]->setFixedSize(80, 35);
        grid->addWidget(buttons[i], 7, 9 + i);
    }
    setButtons(buttons[0], buttons[1], buttons[2]);
    initRecord(ConfigOutputMode, &m_record);
    connect(m_addMask, &QToolButton::clicked, this, &COutputModeConfig::onAddReginMask);
    connect(m_maskOverlay, &QCheckBox::stateChanged, this, &COutputModeConfig::onReginMaskStateChanged);
    connect(m_channelShown, &QCheckBox::stateChanged, this, &COutputModeConfig::onChannelStateChanegd);
    connect(m_timeShown, &QCheckBox::stateChanged, this, &COutputModeConfig::onTimeStateChanged);
    connect(m_name, &QLineEdit::textChanged, this, &COutputModeConfig::onChannelNameChanged);
    connect(m_transparency, &QSlider::valueChanged, this, &COutputModeConfig::onSliderValueChanged);
    if (parent && parent->metaObject()->indexOfSignal("deviceChanged(long,int)") >= 0)
        connect(parent, SIGNAL(deviceChanged(long, int)), this, SLOT(onDeviceChanged(long, int)));
    connect(m_setting, &QToolButton::clicked, this, &COutputModeConfig::onChannelNameSetting);
    m_setting->setObjectName(QStringLiteral("NormalControlButton"));
    m_addMask->setObjectName(QStringLiteral("NormalFunctionToolButton"));
}

int COutputModeConfig::toPixels(int origin, int extent, int units)
{
    return origin + int(qint32(extent * units) / double(Units));
}

int COutputModeConfig::toUnits(int origin, int extent, int pixels)
{
    return extent > 0 ? ((pixels - origin) * Units) / extent : 0;
}

QString COutputModeConfig::dateTimeText(const PYX_OverlayConfigAll &r)
{
    const QString separators[] = {QStringLiteral("."), QStringLiteral("-"), QStringLiteral("/")};
    const QString sep = r.dateSeparator >= 0 && r.dateSeparator < 3 ? separators[r.dateSeparator] : QString();
    const QString y = QString::number(r.year);
    const QString m = QString::number(r.month);
    const QString d = QString::number(r.day);
    QString date;
    switch (r.dateOrder) {
    case 0: date = y + sep + m + sep + d; break;
    case 1: date = m + sep + d + sep + y; break;
    case 2: date = d + sep + m + sep + y; break;
    default: break;
    }
    QString time;
    if (r.timeFormat == 0) {
        time = QStringLiteral("%1:%2:%3").arg(r.hour).arg(r.minute).arg(r.second);
    } else if (r.timeFormat == 1) {
        time = QStringLiteral("%1:%2:%3 %4")
                   .arg(r.hour > 12 ? r.hour - 12 : r.hour)
                   .arg(r.minute)
                   .arg(r.second)
                   .arg(r.hour > 12 ? QStringLiteral("PM") : QStringLiteral("AM"));
    }
    return date + QLatin1Char(' ') + time;
}

QRect COutputModeConfig::pictureRect() const
{
    return QRect(m_video->mapTo(this, QPoint(0, 0)), m_video->size());
}

void COutputModeConfig::showEvent(QShowEvent *event)
{
    if (event->type() == QEvent::Show)
        emit capture();
    CConfigPageBase::showEvent(event);
}

void COutputModeConfig::onUpdateCapturePic(const QString &path)
{
    const QImage image(path);
    if (image.isNull()) {
        m_video->setPixmap(QPixmap());
        return;
    }
    m_video->setPixmap(
        QPixmap::fromImage(image.scaled(m_video->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void COutputModeConfig::onDeviceChanged(long loginId, int channel)
{
    m_loginId = loginId;
    m_channel = std::max(channel, 0);
    PYX_DeviceInfo info;
    if (CGlobalLogic::Instance()->getDeviceInfo(loginId, &info) < 0)
        return;
    m_maskOverlay->setVisible(info.analogCount > 0);
    m_addMask->setVisible(info.analogCount > 0);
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
    std::optional<Shown> shown;
    if (r.showAllControls)
        shown = Shown{true, true, true, true, true};
    else if (channel < 0)
        shown = Shown{false, false, false, true, true};
    else if (channel < a)
        shown = Shown{true, true, true, false, false};
    else if (channel < a + d)
        shown = Shown{true, false, false, false, false};
    if (shown && !channelValid()) {
        // No entry of this channel in the record: nothing of it is shown or saved.
        shown->name = shown->titles = shown->masks = false;
    }
    if (shown) {
        for (QWidget *w : std::initializer_list<QWidget *>{m_nameLabel, m_name})
            w->setVisible(shown->name);
        m_channelShown->setVisible(shown->titles);
        m_timeShown->setVisible(shown->titles);
        m_maskOverlay->setVisible(shown->masks);
        m_addMask->setVisible(shown->masks);
        for (QWidget *w :
             std::initializer_list<QWidget *>{m_transparencyLabel, m_transparency, m_transparencyValue})
            w->setVisible(shown->transparency);
        for (QWidget *w : std::initializer_list<QWidget *>{m_recordStatus, m_alarmStatus, m_antiShake})
            w->setVisible(shown->status);
    }
    m_settingLabel->hide();
    m_setting->hide();
    // Every reply starts the name check afresh: no channel shows another's name.
    m_lastGoodName.clear();
    if (!m_name->isHidden()) {
        m_name->setText(fieldText(r.channelNames[m_channel], 64));
        m_nameFilled = m_name->text();
    }
    const QCheckBox *titleBoxes[2] = {m_channelShown, m_timeShown};
    for (int kind = 0; kind < 2; ++kind) {
        if (!titleBoxes[kind]->isHidden()) {
            const PYX_OverlayArea &area = kind == 0 ? entry().channelTitle : entry().timeTitle;
            const_cast<QCheckBox *>(titleBoxes[kind])->setChecked(area.enabled != 0);
            placeOverlayTag(kind);
        } else if (m_tags[kind]) {
            m_tags[kind]->hide();
        }
    }
    m_transparency->setValue(r.transparency);
    m_transparencyValue->setText(QString::number(r.transparency));
    m_recordStatus->setChecked(r.recordStatus != 0);
    m_alarmStatus->setChecked(r.alarmStatus != 0);
    m_antiShake->setChecked(r.antiShake != 0);
    if (!m_addMask->isHidden()) {
        bool any = false;
        for (const PYX_OverlayArea &m : entry().masks)
            any = any || m.enabled;
        m_maskOverlay->setChecked(any);
        m_addMask->setEnabled(any);
        showRegionMasks();
    } else {
        for (CRegionalCoverageWidget *m : m_masks) {
            if (m)
                m->hide();
        }
    }
    CConfigPageBase::onUpdateConfig(configId, loginId, channel, data, ok);
    m_addMask->setEnabled(ok && m_maskOverlay->isChecked());
}

void COutputModeConfig::sizeTag(COverplayOSDWidget *tag)
{
    const int w = tag->fontMetrics().horizontalAdvance(tag->innerLabel()->text());
    tag->resize(w / 8 * 8 + 8, kTagHeight);
}

void COutputModeConfig::placeOverlayTag(int kind)
{
    COverplayOSDWidget *tag = ensureTag(kind);
    const QString text = kind == 0 ? fieldText(entry().channelTitleText, 80) : dateTimeText(*m_record);
    const int t = int(text.toLocal8Bit().size()) * 8;
    const QRect p = pictureRect();
    const PYX_OverlayArea &area = kind == 0 ? entry().channelTitle : entry().timeTitle;
    int x = std::max(0, int(qint32(p.width() * area.left) / double(Units)));
    int y = std::max(0, int(qint32(p.height() * area.top) / double(Units)));
    x = std::min(x, p.width() - t);
    y = std::min(y, p.height() - kTagHeight);
    tag->move(p.x() + x, p.y() + y);
    tag->setOverlayText(p, text);
    sizeTag(tag);
    m_tagPlaced[kind] = tag->pos();
    tag->setVisible((kind == 0 ? m_channelShown : m_timeShown)->isChecked());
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
        m_maskPlaced[i] = m_masks[i]->geometry();
    }
}

void COutputModeConfig::onAddReginMask()
{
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
    m_addMask->setEnabled(state != 0);
    if (state == 0) {
        for (CRegionalCoverageWidget *m : m_masks) {
            if (m)
                m->hide();
        }
    }
}

void COutputModeConfig::onChannelNameChanged(const QString &text)
{
    if (text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char('"'))) {
        FancyMessageBox::showMessage(tr("Unsupport character"));
        m_name->setText(m_lastGoodName);
        return;
    }
    if (text.toLocal8Bit().size() > kNameBytes) {
        m_name->setText(m_lastGoodName);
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
    m_transparencyValue->setText(QString::number(value));
}

void COutputModeConfig::onChannelNameSetting()
{
    const int channels = std::clamp(m_record->analogChannelCount + m_record->digitalChannelCount, 0, 64);
    CChannelNameSet dialog;
    dialog.setChannelNames(&m_record->channelNames[0][0], channels);
    dialog.resize(550, channels / 2 * 35 + 100);
    if (dialog.exec() == QDialog::Accepted)
        dialog.getChannelNames(&m_record->channelNames[0][0]);
}

QString COutputModeConfig::validate()
{
    return QString();
}

void COutputModeConfig::saveOverlayTagPosition(int kind)
{
    COverplayOSDWidget *tag = m_tags[kind];
    if (!tag || !(kind == 0 ? m_channelShown : m_timeShown)->isChecked())
        return;
    // Where the tag was not moved, its units stay (pixels would round them).
    const QRect p = pictureRect();
    PYX_OverlayArea &area = kind == 0 ? entry().channelTitle : entry().timeTitle;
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
    if (!m_maskOverlay->isChecked()) {
        for (PYX_OverlayArea &m : entry().masks)
            m.enabled = 0;
    }
}

void COutputModeConfig::buildTitleBitmap()
{
    COverplayOSDWidget *tag = m_tags[0];
    // Only a shown tag with this channel's title gives the device its title picture.
    if (!tag || tag->isHidden() || tag->text() != m_name->text())
        return;
    const QImage shot = tag->grab().toImage().scaled(tag->width() * 2, tag->height(), Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation);
    const int w = shot.width();
    const int h = shot.height();
    if (w <= 0 || h <= 0 || w % 8 != 0 || qint64(w) * h / 8 > PYX_OverlayTitleBitmapBytes)
        return;
    std::memset(m_record->titleBitmap, 0, size_t(w) * h / 8);
    int bit = 0;
    for (int y = 0; y < h; ++y) {
        QString row;
        for (int x = 0; x < w; ++x, ++bit) {
            const QColor c = shot.pixelColor(x, y);
            const bool ink = c.red() < 200 && c.green() < 200 && c.blue() < 200;
            if (ink)
                m_record->titleBitmap[bit / 8] |= uint8_t(0x80 >> (bit % 8));
            row += ink ? QLatin1Char('#') : QLatin1Char(' ');
        }
        qDebug().noquote() << row;
    }
    m_record->titleBitmapWidth = w;
    m_record->titleBitmapHeight = h;
}

void COutputModeConfig::beforeSave()
{
    PYX_OverlayConfigAll &r = *m_record;
    if (channelValid() && !m_name->isHidden()) {
        buildTitleBitmap();
        // An unedited name keeps its bytes.
        if (m_name->text() != m_nameFilled) {
            const QByteArray bytes = m_name->text().toLocal8Bit();
            std::memset(r.channelNames[m_channel], 0, 64);
            std::memcpy(r.channelNames[m_channel], bytes.constData(),
                        size_t(std::min<qsizetype>(bytes.size(), 63)));
        }
    }
    if (channelValid() && !m_channelShown->isHidden()) {
        entry().channelTitle.enabled = m_channelShown->isChecked() ? 1 : 0;
        saveOverlayTagPosition(0);
    }
    if (channelValid() && !m_timeShown->isHidden()) {
        entry().timeTitle.enabled = m_timeShown->isChecked() ? 1 : 0;
        saveOverlayTagPosition(1);
    }
    r.transparency = m_transparency->value();
    r.recordStatus = m_recordStatus->isChecked() ? 1 : 0;
    r.alarmStatus = m_alarmStatus->isChecked() ? 1 : 0;
    r.antiShake = m_antiShake->isChecked() ? 1 : 0;
    if (channelValid() && !m_addMask->isHidden())
        saveRegionMasks();
}
