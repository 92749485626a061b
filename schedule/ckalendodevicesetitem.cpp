/*
 * Builds one tile of the Device Set grid and keeps the schedule record that tile shows. A channel
 * tile stacks a picture button over a row holding a label and a close button. The widget's own
 * setText signal feeds the label, so setInfo both stores the record and refreshes the label. The
 * close button becomes a removeDevice signal carrying the stored device id, the channel and the
 * tile's address. A filler tile gets no children and only stretches.
 */
#include "ckalendodevicesetitem.h"

#include "core/skin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

CKalendoDeviceSetItem::CKalendoDeviceSetItem(int type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
{
    // Zeroes the record so its text fields start empty; -1 in deviceId and channel marks a tile
    // that has no channel yet.
    std::memset(&m_info, 0, sizeof(m_info));
    m_info.deviceId = -1;
    m_info.channel = -1;
    if (type != ChannelTile) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return;
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *picture = new QToolButton(this);
    picture->setObjectName(QStringLiteral("RecordChannelPicture"));
    picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    picture->setStyleSheet(
        QStringLiteral("QToolButton{border:0px;border-image:url(%1/icons/recordchannel.png)}"
                       "QToolButton:hover{border:0px;border-image:url(%1/icons/recordchannel.png)}"
                       "QToolButton:checked{border:0px;border-image:url(%1/icons/recordchannel.png);"
                       "color:rgb(250,250,250)}")
            .arg(skinPath()));
    layout->addWidget(picture, 1);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("RecordChannelLabel"));
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("TabCloseButton"));
    close->setFixedSize(20, 20);
    row->addWidget(label, 1);
    row->addWidget(close);
    layout->addLayout(row);
    connect(this, &CKalendoDeviceSetItem::setText, label, &QLabel::setText);
    connect(close, &QToolButton::clicked, this, &CKalendoDeviceSetItem::onBtnDelete);
}

// A name field may fill its whole array with no terminator, so each is read only up to its array
// size; for example name "DVR1" and channel "CH02" give "DVR1:CH02".
QString CKalendoDeviceSetItem::tileText(const PYX_KalendoDeviceInfo &info)
{
    return QStringLiteral("%1:%2").arg(
        QString::fromLocal8Bit(info.name, qstrnlen(info.name, sizeof(info.name))),
        QString::fromLocal8Bit(info.channelName, qstrnlen(info.channelName, sizeof(info.channelName))));
}

void CKalendoDeviceSetItem::setInfo(const PYX_KalendoDeviceInfo &info)
{
    m_info = info;
    emit setText(tileText(info));
}

void CKalendoDeviceSetItem::onBtnDelete()
{
    // The tile's own address goes out as a number so a receiver can tell tiles apart;
    // CKalendoDeviceSetWidget ignores it and matches on device id and channel instead.
    emit removeDevice(m_info.deviceId, m_info.channel, long(reinterpret_cast<quintptr>(this)));
}
