/*
 * Edits a preset's region-mask block over a captured picture. setMaskInfo copies the block, or a
 * zeroed one when given null, and getCapturePictureInfo shows a picture file scaled to the label;
 * both then place the masks. Mask widgets are children of the dialog, made for a slot only when
 * first needed, and their rectangles are kept in units of 1/Units (8192) of the picture's size.
 * The Enable box and the add button show and add masks. OK writes the shown rectangles back into
 * the block, accepts, and then emits savePresetPointInfo so a listener can read maskInfo().
 */
#include "devconfig/intelligent/cdomecamerapresetpoint.h"

#include "ui_cdomecamerapresetpoint.h"

#include "devconfig/framework/cregionalcoveragewidget.h"

#include <QCheckBox>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace {

// Turns a share counted in Units into pixels of a side of the given size, truncating toward zero;
// for example, value 4096 with size 400 gives 8192*... rather 400*4096/8192 = 200.
int scaled(qint64 value, int size)
{
    return static_cast<int>(std::trunc(double(size) * value / CDomeCameraPresetPoint::Units));
}

} // namespace

CDomeCameraPresetPoint::CDomeCameraPresetPoint(QWidget *parent)
    : CBoxDialog(QStringLiteral("CDomeCameraPresetPoint"), parent)
    , ui(std::make_unique<Ui::CDomeCameraPresetPoint>())
{
    ui->setupUi(this);
    closeButton()->hide();
    // The signal is tied to the dialog's own slot, so emitting updateCapturePic with a path loads
    // that picture.
    connect(this, &CDomeCameraPresetPoint::updateCapturePic, this,
            &CDomeCameraPresetPoint::getCapturePictureInfo);
    connect(ui->toolButtonAddReginMask, &QToolButton::clicked, this, &CDomeCameraPresetPoint::onAddReginMask);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this,
            &CDomeCameraPresetPoint::onEnableCheckStatusChanged);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &CDomeCameraPresetPoint::onSaveRegionMask);
    ui->pushButtonOK->setObjectName(QStringLiteral("NormalControlButton"));
    ui->pushButtonCancel->setObjectName(QStringLiteral("NormalControlButton"));
    // The skin's padding would widen the button column past the form in every language; a
    // narrower one still shows the caption whole, and a longer one still widens the column.
    // The form keeps 6 px beside the picture and 16 px at the right for the same column.
    ui->toolButtonAddReginMask->setStyleSheet(QStringLiteral("padding: 2px 2px;"));
}

CDomeCameraPresetPoint::~CDomeCameraPresetPoint() = default;

void CDomeCameraPresetPoint::setMaskInfo(const PYX_BctPreset *maskInfo)
{
    if (maskInfo)
        m_info = *maskInfo;
    else
        m_info = PYX_BctPreset{};
    // Only enable == 1 shows the masks, so a zeroed block starts with them off.
    showRegionMasks(m_info.enable == 1);
}

CRegionalCoverageWidget *CDomeCameraPresetPoint::maskWidget(int slot) const
{
    // A slot outside 0..PYX_BctMasks-1 gives null instead of reading past the array.
    return slot >= 0 && slot < PYX_BctMasks ? m_masks[slot] : nullptr;
}

QRect CDomeCameraPresetPoint::pictureRect() const
{
    // Laid out before the dialog first shows, so that masks placed early sit right.
    layout()->activate();
    return ui->labelPic->geometry();
}

CRegionalCoverageWidget *CDomeCameraPresetPoint::ensureMask(int slot)
{
    // Made hidden, with the dialog as Qt parent; showRegionMasks or onAddReginMask decide when it
    // appears.
    if (!m_masks[slot]) {
        m_masks[slot] = new CRegionalCoverageWidget(pictureRect(), this);
        m_masks[slot]->hide();
    }
    // Bounds are set again on every call because the picture's rectangle can change once the
    // layout runs.
    m_masks[slot]->setBounds(pictureRect());
    return m_masks[slot];
}

void CDomeCameraPresetPoint::getCapturePictureInfo(const QString &path)
{
    if (path.isEmpty())
        return;
    const QPixmap picture(path);
    if (picture.isNull())
        return;
    ui->labelPic->setPixmap(
        picture.scaled(ui->labelPic->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // Masks are placed again against the label that now holds the picture.
    showRegionMasks(m_info.enable == 1);
}

void CDomeCameraPresetPoint::showRegionMasks(bool on)
{
    {
        // The blocker keeps setChecked from firing stateChanged, which would call showRegionMasks
        // again through onEnableCheckStatusChanged.
        const QSignalBlocker block(ui->checkBoxEnable);
        ui->checkBoxEnable->setChecked(on);
    }
    ui->toolButtonAddReginMask->setEnabled(on);
    // Turning off only hides widgets; m_info is left as it was, so turning on again brings the
    // same masks back.
    if (!on) {
        for (CRegionalCoverageWidget *mask : m_masks) {
            if (mask)
                mask->hide();
        }
        return;
    }
    const QRect p = pictureRect();
    // Every slot gets a widget here, even one that stays hidden, so all slots exist after the
    // first time the masks are on.
    for (int i = 0; i < PYX_BctMasks; ++i) {
        CRegionalCoverageWidget *mask = ensureMask(i);
        // Only state 1 counts as a shown mask; any other value hides the slot.
        if (m_info.maskState[i] != 1) {
            mask->hide();
            continue;
        }
        const PYX_MaskArea &a = m_info.maskArea[i];
        // For example, a.x 2048 over a picture at x 10 and 400 px wide gives 10 + 400*2048/8192 =
        // 110.
        mask->setArea(QRect(p.x() + scaled(a.x, p.width()), p.y() + scaled(a.y, p.height()),
                            scaled(a.width, p.width()), scaled(a.height, p.height())));
        mask->show();
    }
}

void CDomeCameraPresetPoint::onEnableCheckStatusChanged(int state)
{
    showRegionMasks(state != 0);
}

void CDomeCameraPresetPoint::onAddReginMask()
{
    // Uses the first slot that has no widget or a hidden one. When every slot is shown, nothing is
    // added.
    for (int i = 0; i < PYX_BctMasks; ++i) {
        if (m_masks[i] && !m_masks[i]->isHidden())
            continue;
        CRegionalCoverageWidget *mask = ensureMask(i);
        // A new mask starts as a 60 by 80 px box at the picture's top-left corner.
        mask->setArea(QRect(pictureRect().topLeft(), QSize(60, 80)));
        mask->show();
        return;
    }
}

void CDomeCameraPresetPoint::onSaveRegionMask()
{
    if (ui->checkBoxEnable->isChecked()) {
        m_info.enable = 1;
        const QRect p = pictureRect();
        for (int i = 0; i < PYX_BctMasks; ++i) {
            const CRegionalCoverageWidget *mask = m_masks[i];
            if (!mask)
                continue;
            PYX_MaskArea &a = m_info.maskArea[i];
            // A hidden mask, or a picture of zero size, is stored as state 2 with a zeroed area.
            // Slots that never got a widget keep their old values.
            if (mask->isHidden() || p.width() <= 0 || p.height() <= 0) {
                m_info.maskState[i] = 2;
                a = PYX_MaskArea{};
                continue;
            }
            const QRect g = mask->geometry();
            m_info.maskState[i] = 1;
            // This is the inverse of scaled(), using integer division. For example, g.x 110, p.x
            // 10 and width 400 give 100*8192/400 = 2048.
            a.x = (g.x() - p.x()) * Units / p.width();
            a.y = (g.y() - p.y()) * Units / p.height();
            a.width = g.width() * Units / p.width();
            a.height = g.height() * Units / p.height();
        }
    } else {
        // With the box off only the flag changes; the mask slots are kept as they were.
        m_info.enable = 2;
    }
    // The dialog is accepted before the signal, so a listener sees the finished block in
    // maskInfo().
    accept();
    emit savePresetPointInfo();
}
