#ifndef CUSERMANAGERDELETEGROUP_H
#define CUSERMANAGERDELETEGROUP_H

#include "devconfig/maintenance/caccountdialog.h"

#include <memory>

namespace Ui {
class CUserManagerDeleteGroup;
}

// Deletes groups of the bound device, one per OK; stays open for further deletions.
class CUserManagerDeleteGroup : public CAccountDialog
{
    Q_OBJECT
public:
    explicit CUserManagerDeleteGroup(QWidget *parent = nullptr);
    ~CUserManagerDeleteGroup() override;

    // Prepares one opening; 0 (nothing prepared) for a null record, else 1.
    int initDialog(long loginId, int channel, int operationId, const char *record);

public slots:
    void onbtnOK();
    void onGroupNameChanged(int index);
    void onUpdateDeleteGroupResult(int result);

private:
    void showGroup(int index);

    std::unique_ptr<Ui::CUserManagerDeleteGroup> ui;
    // Valid entries of the copy; the chooser lists them in order.
    int m_groups = 0;
    // The entry of the delete sent last, until its answer.
    int m_sentIndex = -1;
};

#endif // CUSERMANAGERDELETEGROUP_H
