#ifndef CNETSPVMNCONFIG_H
#define CNETSPVMNCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <QString>

#include <memory>

struct PYX_NetSPVMNInfo;
class QComboBox;
class QLineEdit;

namespace Ui {
class CNetSPVMNConfig;
}

// Registration with an SPVMN platform (id 32): the server, the device's number and
// password, and an identifier and alarm level for each channel and alarm input.
class CNetSPVMNConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetSPVMNConfig(QWidget *parent = nullptr);
    ~CNetSPVMNConfig() override;

public slots:
    void onCheckEnabledChanged(int state);
    void onChangeCurrentIndexChannel(int index);
    void onChangeCurrentIndexAlarm(int index);

protected:
    void afterFill(bool ok) override;
    void beforeSave() override;

private:
    // One selector over a table of identifiers and levels.
    struct Entries
    {
        QComboBox *selector = nullptr;
        QLineEdit *id = nullptr;
        QLineEdit *level = nullptr;
        int idsOffset = 0;
        int levelsOffset = 0;
        int count = 0;
        int current = -1;
        QString shownId = {};
    };
    void load(Entries &e, int entry);
    void store(Entries &e, int entry);
    void select(Entries &e, int index);
    void rebuild(Entries &e, int count);
    void storeSelection(Entries &e);

    std::unique_ptr<Ui::CNetSPVMNConfig> ui;
    PYX_NetSPVMNInfo *m_record = nullptr;
    Entries m_channels;
    Entries m_alarms;
};

#endif // CNETSPVMNCONFIG_H
