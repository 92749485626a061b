#ifndef CUSERMANAGERADDGROUP_H
#define CUSERMANAGERADDGROUP_H

#include "devconfig/maintenance/caccountdialog.h"

#include <memory>

namespace Ui {
class CUserManagerAddGroup;
}

// Adds a group to the bound device (operation 56) or changes one (58): name, memo and
// the rights among those the device offers.
class CUserManagerAddGroup : public CAccountDialog
{
    Q_OBJECT
public:
    explicit CUserManagerAddGroup(QWidget *parent = nullptr);
    ~CUserManagerAddGroup() override;

    // Prepares one opening; 0 (nothing prepared) for a null record, else 1.
    int initDialog(long loginId, int channel, int operationId, const char *record,
                   const RightVocabulary *vocabulary);

public slots:
    void onbtnOK();
    void onGroupNameChanged(int index);
    void onUpdateAddGroupResult(int result);
    void onUpdateModifyGroupResult(int result);

private:
    bool modifying() const;
    void showGroup(int index);

    std::unique_ptr<Ui::CUserManagerAddGroup> ui;
};

#endif // CUSERMANAGERADDGROUP_H
