#ifndef CNETIPFILITER_H
#define CNETIPFILITER_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetIPFiliterInfo;
class QStandardItemModel;

namespace Ui {
class CNetIPFiliter;
}

// The device's access lists (id 13): a switch, 64 banned and 64 trusted IPv4 addresses.
// Adds and deletes change the record at once; the device learns of them with the save.
class CNetIPFiliter : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetIPFiliter(QWidget *parent = nullptr);
    ~CNetIPFiliter() override;

public slots:
    void onCurrentChangedIndexRestrictType(int index);
    void onAddIPAddress();
    void onDeleteIPAddress();
    void onstateChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    quint32 *shownList() const;
    void showList(const quint32 *list);
    void storeShownList();

    std::unique_ptr<Ui::CNetIPFiliter> ui;
    PYX_NetIPFiliterInfo *m_record = nullptr;
    QStandardItemModel *m_ipModel = nullptr;
};

#endif // CNETIPFILITER_H
