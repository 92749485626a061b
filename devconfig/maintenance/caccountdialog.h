#ifndef CACCOUNTDIALOG_H
#define CACCOUNTDIALOG_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxmetatypes.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QStandardItemModel;
class QTableView;
struct RightVocabulary;

// What the account dialogs share: one opening works on a private copy of the device's
// account record and builds one operation record, sends it to the bound device and
// shows the device's answer. A success or Cancel (Escape too) releases both copies,
// zeroed first: they may hold passwords.
class CAccountDialog : public CBoxDialog
{
    Q_OBJECT
public:
    CAccountDialog(const QString &name, QWidget *parent);
    ~CAccountDialog() override;

    long loginId() const { return m_loginId; }
    int channel() const { return m_channel; }
    int operationId() const { return m_operationId; }
    // Whether an opening's copies are held.
    bool holdsCopies() const { return m_copy != nullptr; }

public slots:
    void onbtnCancel();
    // Every row of the rights table takes the state (unchecked or checked); a click on
    // the partly checked box checks every row.
    void onIsSelectAll(int state);
    void reject() override;

protected:
    // Takes the copies of one opening; false (nothing taken) for a null record.
    bool begin(long loginId, int channel, int operationId, const char *record, int operationSize);
    void release();
    // Cuts the links from the form's widgets to the dialog: a derived dialog's destructor
    // calls it first, so that widgets dying later reach none of its slots.
    void disconnectChildren();
    // Places the dialog in the middle of the screen.
    void centreOnScreen();
    // Names the control buttons for the style sheet; Cancel closes the dialog.
    void setControlButtons(QAbstractButton *ok, QAbstractButton *cancel);
    // The copy's groups into a chooser, each with its name as data.
    void fillGroupNames(QComboBox *box);
    PYX_AccountManageInfo *copy() const { return m_copy.get(); }
    template <typename Record>
    Record *operation()
    {
        return m_operation.size() >= sizeof(Record) ? reinterpret_cast<Record *>(m_operation.data())
                                                    : nullptr;
    }
    void clearOperation();
    // Sends the operation record to the bound device.
    void send();
    // Shows the answer's text; a success releases the copies and accepts the dialog.
    bool showAnswer(int result);

    // The rights table: one checkable row per key, shown by its text. The select-all box
    // follows the rows: checked when every row is, partly checked when some are.
    void setupRights(QTableView *view, QCheckBox *selectAll);
    void setRightRows(const QStringList &keys);
    void setRightsChecked(const std::function<bool(const QString &key)> &checked);
    // Keys of the checked rows, in row order.
    QStringList checkedRights() const;
    const RightVocabulary *m_vocabulary = nullptr;

private:
    long m_loginId = -1;
    int m_channel = -1;
    int m_operationId = -1;
    std::unique_ptr<PYX_AccountManageInfo> m_copy;
    std::vector<char> m_operation;
    void followRights();

    QStandardItemModel *m_rights = nullptr;
    QCheckBox *m_selectAll = nullptr;
    QStringList m_rowKeys;
    // Rows changed together (a group chosen, select-all): the box follows once at the end.
    bool m_settingRows = false;
};

#endif // CACCOUNTDIALOG_H
