#ifndef CLPRDETECTCONFIG_H
#define CLPRDETECTCONFIG_H

#include "devconfig/intelligent/csnapshotlinkpage.h"

#include "bridge/pyxintelligentrecords.h"

#include <QString>

#include <memory>

class CLPRConfig;

namespace Ui {
class CLPRDetectConfig;
}

// The plate-detection alarm of the bound channel: on or off, the plate-recognition settings
// (edited over a fresh snapshot), interval, week schedule and linkage.
class CLPRDetectConfig : public CSnapshotLinkPage
{
    Q_OBJECT
public:
    explicit CLPRDetectConfig(QWidget *parent = nullptr);
    ~CLPRDetectConfig() override;

    CLPRConfig *lprDialog() const { return m_lprDialog; }

public slots:
    void onEnableCheckStatusChanged(int state) override;

protected:
    PYX_AlarmLinkInfo *linkBlock() override;
    void afterFill(bool ok) override;
    void storeOwnFields() override;
    QDialog *snapshotDialog() const override;
    void openOver(const QString &path) override;

private:
    std::unique_ptr<Ui::CLPRDetectConfig> ui;
    PYX_LPRDetectConfig *m_record = nullptr;
    CLPRConfig *m_lprDialog = nullptr;
};

#endif // CLPRDETECTCONFIG_H
