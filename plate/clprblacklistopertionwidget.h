#ifndef CLPRBLACKLISTOPERTIONWIDGET_H
#define CLPRBLACKLISTOPERTIONWIDGET_H

#include "plate/lprexchange.h"
#include "plate/lprrecords.h"

#include <QWidget>

#include <memory>

class QStandardItemModel;

namespace Ui {
class CLPRBlackListOpertionWidget;
}

// Searches a camera's white or black list by plate or by dates.
class CLPRBlackListOpertionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLPRBlackListOpertionWidget(QWidget *parent = nullptr);
    ~CLPRBlackListOpertionWidget() override;

    void setDeviceChannel(long deviceId, int channel) { m_bind.setDeviceChannel(deviceId, channel); }
    // The query of the last search; null before the first.
    const LPRBlackWhiteListQuery *query() const { return m_query.get(); }

private slots:
    void onStateChangedBlackWhiteList(int index);
    void onStateChangedSeekMode(int index);
    void onBtnSeek();
    void onBtnAdd();
    void onBtnDelete();
    void onBtnUpdate();

private:
    Ui::CLPRBlackListOpertionWidget *ui;
    QStandardItemModel *m_model;
    std::unique_ptr<LPRBlackWhiteListQuery> m_query;
    LprExchange m_bind;
};

#endif // CLPRBLACKLISTOPERTIONWIDGET_H
