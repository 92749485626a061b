#ifndef CLOGSTORAGE_H
#define CLOGSTORAGE_H

#include "bridge/pyxmetatypes.h"
#include "widgets/cboxdialog.h"

class QCheckBox;
class QToolButton;

// "Log Storage Ctrl": where a device keeps its own log (memory, flash), as the 2-byte
// storage record (byte 0 memory, byte 1 flash). Save writes the record back to the
// device; the outcome is reported by the device log view.
class CLogStorage : public CBoxDialog
{
    Q_OBJECT

public:
    static constexpr int ConfigId = PYXConfig::LogStorage;
    static constexpr int RecordSize = 2;

    explicit CLogStorage(QWidget *parent = nullptr);

    // Fills the check boxes from a storage record and remembers the device.
    void setLogStorageInfo(long deviceId, const char *record);
    long deviceId() const { return m_deviceId; }

public slots:
    void onSave();
    void onCheckBoxMemoryClicked();

private:
    QCheckBox *m_memory;
    QCheckBox *m_flash;
    QToolButton *m_save;
    QToolButton *m_cancel;
    long m_deviceId = -1;
    char m_record[RecordSize] = {0, 0};
};

#endif // CLOGSTORAGE_H
