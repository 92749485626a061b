#ifndef CALARMLINKCHANNELSETWIDGET_H
#define CALARMLINKCHANNELSETWIDGET_H

#include <QWidget>

#include <memory>

namespace Ui {
class alarmlinkchannelset;
}

// The input panel of the alarm link project dialog: the active pane (shown as
// its index plus 1) and the alarm video number typed for it.
class CAlarmLinkChannelSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmLinkChannelSetWidget(QWidget *parent = nullptr);
    ~CAlarmLinkChannelSetWidget() override;

    int wndIndex() const { return m_wndIndex; }

signals:
    void updateVideoNum(const QString &videoNum, int wndIndex);

public slots:
    void setWndNum(const QString &videoNum, int wndIndex);
    // Sends the typed number for the pane (on Return).
    void getVideoNum();

private:
    std::unique_ptr<Ui::alarmlinkchannelset> ui;
    int m_wndIndex = 0;
};

#endif // CALARMLINKCHANNELSETWIDGET_H
