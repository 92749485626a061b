#ifndef CMYFILTERTREEVIEW_H
#define CMYFILTERTREEVIEW_H

#include <QTreeView>

class CMyFilterProxyModel;

// A tree that always shows its model through its own filter proxy. It reports left
// and right presses on items and clicks on an item's check box; all indexes it
// reports are indexes of the proxy.
class CMyFilterTreeView : public QTreeView
{
    Q_OBJECT

public:
    // Width of the check area at an item's left edge, both ends included.
    static constexpr int CheckAreaWidth = 25;

    explicit CMyFilterTreeView(QWidget *parent = nullptr);

    // The model becomes the proxy's source.
    void setModel(QAbstractItemModel *model) override;
    QSize sizeHint() const override;

    CMyFilterProxyModel *proxyModel() const { return m_proxy; }
    void setHideAll(bool hideAll);

public slots:
    void expand();
    void onexpand_collapse();
    void patternChanged(const QString &pattern);
    void searchActived(const QString &pattern);

signals:
    void leftClicked(const QModelIndex &index);
    void rightClicked(const QModelIndex &index);
    void checkChanged(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    CMyFilterProxyModel *m_proxy = nullptr;
};

#endif // CMYFILTERTREEVIEW_H
