#ifndef CVIDEOWINDOW_H
#define CVIDEOWINDOW_H

#include <QFrame>
#include <QList>

class CVideoWidget;
class QGridLayout;

// One page of a video area: lays out the first n of its panes in a grid (counts 5, 6,
// 8, 13 and 20 have shapes with large panes) and enlarges one pane on a double-click.
// The page never creates or deletes panes.
class CVideoWindow : public QFrame
{
    Q_OBJECT

public:
    // Where a pane sits in a layout: cell and span.
    struct Cell
    {
        int row;
        int column;
        int rowSpan;
        int columnSpan;
        bool operator==(const Cell &o) const = default;
    };
    // The cells of panes 0 to n - 1 for a shown count n.
    static QList<Cell> cellsFor(int n);

    explicit CVideoWindow(QWidget *parent);

    int addPane(CVideoWidget *pane);
    int paneCount() const { return m_panes.size(); }
    int shownCount() const { return m_shownCount; }
    int displayMode() const { return m_displayMode; }
    CVideoWidget *pane(int index) const { return m_panes.value(index); }
    QGridLayout *gridLayout() const { return m_layout; }
    int takeFirstPanes(int count, CVideoWidget **first);
    // Not called by the program.
    bool removePane(CVideoWidget *pane);
    bool insertPane(int index, CVideoWidget *pane);
    int removeLastPanes(int n);
    void *paneHandle(int index) const;
    CVideoWidget *paneAt(int index) const;

    virtual void relayout(bool attach);

public slots:
    void SetShowWndNum(int n);
    virtual void updateLayout();
    void changeShowMode(void *wnd);

private:
    QGridLayout *m_layout = nullptr;
    int m_shownCount = 0;
    QList<CVideoWidget *> m_panes;
    int m_displayMode = 0;
};

#endif // CVIDEOWINDOW_H
