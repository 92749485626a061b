#ifndef CLPRLEDSHOWCONFIGWIDGET_H
#define CLPRLEDSHOWCONFIGWIDGET_H

#include "plate/lprexchange.h"
#include "plate/lprrecords.h"

#include <QWidget>

class CLprLedScreenLabel;
class QCheckBox;
class QLineEdit;

namespace Ui {
class CLPRLedShowConfigWidget;
}

// The "Led Config" tab: what the lane's LED display shows, per direction and state,
// with a scrolling preview of both lines.
class CLPRLedShowConfigWidget : public QWidget
{
    Q_OBJECT

public:
    enum State
    {
        Idle = 0,
        Busy = 1
    };
    // Rows of check boxes: idle first and second line, busy first and second line.
    static constexpr int kRows = 4;

    explicit CLPRLedShowConfigWidget(QWidget *parent = nullptr);
    ~CLPRLedShowConfigWidget() override;

    void setDeviceChannel(long deviceId, int channel) { m_bind.setDeviceChannel(deviceId, channel); }

    // The preview sample of a content type (the text for custom items).
    static QString sampleText(int type, const QString &text);

private slots:
    void onBtnRadioIn();
    void onBtnRadioOut();
    void onCheckClicked(int id);
    void onUpdateGetLedSetConfig(long deviceId, int channel, int function, int result);
    void onUpdateSetLedSetConfig(long deviceId, int channel, int function, int result);
    void onBtnApply();
    void onBtnCancel();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildState(int state);
    void chooseDirection(int direction);
    void setDirectionItems(int direction);
    void showLedSetConfig();
    void collectLedSetConfig();
    int collectItem(QCheckBox *box, int type, int count, int state, int line);
    void appendPreviewText(int type, int lineNo, int state, const QString &text);
    void updatePreview(int mode);

    Ui::CLPRLedShowConfigWidget *ui;
    int m_direction = 0;
    QCheckBox *m_boxes[kRows][LedContentTypeCount] = {};
    QLineEdit *m_custom[kRows] = {};
    CLprLedScreenLabel *m_preview[2] = {};
    LprRecord<LPRLedSetConfig> m_record;
    LprExchange m_bind;
    QString m_lines[kRows]; // idle 1, idle 2, busy 1, busy 2
};

#endif // CLPRLEDSHOWCONFIGWIDGET_H
