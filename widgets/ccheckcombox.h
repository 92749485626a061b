#ifndef CCHECKCOMBOX_H
#define CCHECKCOMBOX_H

#include <QComboBox>

// A combo box whose items carry a check mark of their own, shown as the item's icon. The
// item data (user role) "first:second:state" is the only record of the check state; an
// item whose two identifiers are both -100 is the "all" item, whose toggling sets every
// other item to its new state.
class CCheckCombox : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int AllId = -100;

    explicit CCheckCombox(QWidget *parent = nullptr);

    void addCheckItem(const QString &text, bool checked, int first, int second);
    // Sets one item's state; emits nothing. An index outside the items is ignored.
    void setItemChecked(int index, bool checked);
    // Inverts one item's state; for the "all" item then emits checkedStateChange.
    void toggleItem(int index);

    // Parts of an item's data: the two identifiers (as text) and the state.
    static bool isChecked(const QVariant &data);
    bool isItemChecked(int index) const { return isChecked(itemData(index)); }
    bool isAllItem(int index) const;

    void hidePopup() override;

signals:
    void checkedStateChange(int index, bool checked);

public slots:
    void onCheckedStateChange(int index, bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void applyState(int index, bool checked);
    QIcon stateIcon(bool checked) const;
};

#endif // CCHECKCOMBOX_H
