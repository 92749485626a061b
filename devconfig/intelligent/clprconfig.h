#ifndef CLPRCONFIG_H
#define CLPRCONFIG_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxintelligentrecords.h"

#include <QString>

#include <memory>

class QShowEvent;

namespace Ui {
class CLPRConfig;
}

// The plate-recognition settings over a fresh snapshot: the plate prefix (province and
// city letter), the accepted plate widths and the recognition area. The dialog edits its
// own copy of the block; OK keeps the edits (widths only when valid), Cancel brings back
// the block held at opening.
class CLPRConfig : public CBoxDialog
{
    Q_OBJECT
public:
    static constexpr int MinWidth = 50;
    static constexpr int MaxWidth = 250;

    explicit CLPRConfig(QWidget *parent = nullptr);
    ~CLPRConfig() override;

    // Takes the block (when given) into the widgets and keeps the picture for the opening.
    int setLPRInfo(const PYX_LPRInfo *info, const QString &picturePath);
    int getLPRInfo(PYX_LPRInfo *info) const;

public slots:
    void onCurrentProvinecNameChanged(int index);
    void onCurrentCityNameChanged(int index);
    void onUpdateCapturePic(const QString &path);
    // Fills the widgets from the dialog's block; the arguments are not used.
    void onUpdateConfig(int configId, long deviceId, int channel, char *data, int ok);
    void onSaveConfig();
    void onOK();
    void onApply();
    void onCancel();
    void onStateChanged(int state);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Writes the widgets into the block; false (and a toast) when the widths are invalid.
    bool store();

    std::unique_ptr<Ui::CLPRConfig> ui;
    PYX_LPRInfo m_info = {};
    PYX_LPRInfo m_opened = {};
    QString m_picturePath;
};

#endif // CLPRCONFIG_H
