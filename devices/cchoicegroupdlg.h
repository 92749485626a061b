#ifndef CCHOICEGROUPDLG_H
#define CCHOICEGROUPDLG_H

#include "widgets/cboxdialog.h"

class QComboBox;

// Asks which device group the search results about to be added go into. The page
// refills the list before each use and runs the dialog modally; Save reports the
// chosen group through choiceGroupInfo before the dialog closes.
class CChoiceGroupdlg : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CChoiceGroupdlg(QWidget *parent = nullptr);

    // Empties the list and reads the groups again.
    void loadGroups();

signals:
    void choiceGroupInfo(long groupId);

public slots:
    void onSave();

private:
    QComboBox *m_groups = nullptr;
};

#endif // CCHOICEGROUPDLG_H
