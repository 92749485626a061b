/*
 * Shows one device's log storage record as two check boxes and writes it back. setLogStorageInfo
 * fills the boxes from the first two record bytes and remembers the device id. onSave packs the
 * boxes into m_record and sends it through CGlobalLogic::setDeviceConfig. Flash can only be
 * changed while Memory is checked, and clicking Memory off also clears Flash.
 */
#include "logs/clogstorage.h"

#include "bridge/cgloballogic.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QToolButton>

CLogStorage::CLogStorage(QWidget *parent)
    : CBoxDialog(QStringLiteral("LogStorageDlg"), parent)
    , m_memory(new QCheckBox(tr("Memory"), this))
    , m_flash(new QCheckBox(tr("Flash"), this))
    , m_save(new QToolButton(this))
    , m_cancel(new QToolButton(this))
{
    // Cancel closes the dialog; it has no close button of its own.
    closeButton()->hide();
    setWindowTitle(tr("Log Storage Ctrl"));
    setFixedSize(340, 200);

    m_memory->setObjectName(QStringLiteral("checkBoxMemory"));
    m_flash->setObjectName(QStringLiteral("checkBoxFlash"));
    for (QToolButton *b : {m_save, m_cancel}) {
        b->setFixedSize(100, 35);
        b->setObjectName(QStringLiteral("CommonToolButton"));
    }
    m_save->setText(tr("Save"));
    m_cancel->setText(tr("Cancel"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 40, 20, 10);
    grid->addWidget(m_memory, 0, 0);
    // Flash spans columns 1 and 2, so the check boxes line up over the Save, filler and Cancel
    // columns below.
    grid->addWidget(m_flash, 0, 1, 1, 2);
    grid->addWidget(m_save, 2, 0);
    auto *filler = new QFrame(this);
    filler->setFixedHeight(35);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The expanding filler takes the spare width of column 1, which pushes Save to the left edge
    // and Cancel to the right. Row 1 stays empty as a gap.
    grid->addWidget(filler, 2, 1);
    grid->addWidget(m_cancel, 2, 2);

    connect(m_save, &QToolButton::clicked, this, &CLogStorage::onSave);
    connect(m_cancel, &QToolButton::clicked, this, &CLogStorage::close);
    // QCheckBox::clicked fires only on user clicks, not on setChecked. That is why
    // setLogStorageInfo sets Flash's enabled state itself.
    connect(m_memory, &QCheckBox::clicked, this, &CLogStorage::onCheckBoxMemoryClicked);
}

void CLogStorage::setLogStorageInfo(long deviceId, const char *record)
{
    // record must hold at least RecordSize bytes, and any nonzero byte counts as on. Example: {1,
    // 0} gives Memory checked and Flash enabled but unchecked.
    m_memory->setChecked(record[0] != 0);
    m_flash->setEnabled(record[0] != 0);
    m_flash->setChecked(record[1] != 0);
    m_deviceId = deviceId;
}

void CLogStorage::onCheckBoxMemoryClicked()
{
    if (m_memory->isChecked()) {
        m_flash->setEnabled(true);
    } else {
        m_flash->setEnabled(false);
        m_flash->setChecked(false);
    }
}

void CLogStorage::onSave()
{
    m_record[0] = m_memory->isChecked() ? 1 : 0;
    m_record[1] = m_flash->isChecked() ? 1 : 0;
    // Sends the whole 2-byte record under ConfigId. The call's return value is not used, and the
    // dialog closes at once.
    CGlobalLogic::Instance()->setDeviceConfig(m_deviceId, -1, ConfigId, m_record, RecordSize);
    accept();
}
