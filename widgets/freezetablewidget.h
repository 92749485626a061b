#ifndef FREEZETABLEWIDGET_H
#define FREEZETABLEWIDGET_H

#include <QTableView>

// A table whose first column stays in place while the other columns scroll
// sideways: a second view showing only column 0 of the same model lies over the
// table's left edge and follows its row heights, column-0 width, vertical scrolling
// and selection.
class FreezeTableWidget : public QTableView
{
    Q_OBJECT

public:
    explicit FreezeTableWidget(QWidget *parent = nullptr);

    // Sets the model and builds the frozen column; with linked the frozen column
    // follows section sizes, scrolling, header clicks and inserted rows.
    virtual void setFreezeModel(QAbstractItemModel *model, bool linked);

    // The view over column 0; null until the first setFreezeModel.
    QTableView *frozenView() const { return m_frozenView; }

    void updateFrozenTableGeometry();

    // A request for column 0 does not scroll: that column is always visible.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

public slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize);
    void updateRowHeight(const QModelIndex &parent, int first, int last);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    QTableView *m_frozenView = nullptr;
    QList<QMetaObject::Connection> m_links;
};

#endif // FREEZETABLEWIDGET_H
