/*
 * Declares the time line widget: callers add rows, feed each row its spans, highlights and play
 * time by index, and listen for selection and clicked times.
 */
#ifndef CTIMEPANEL_H
#define CTIMEPANEL_H

#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QPoint>
#include <QStringList>

class CTimeAxle;
class CTimePanelItem;
class QTreeWidget;
class QTreeWidgetItem;

// The time line: an hour scale over a tree of named rows, each row a CTimePanelItem.
// Dragging moves the scale, the wheel zooms, a click on a row reports (row, time).
class CTimePanel : public QFrame
{
    Q_OBJECT

public:
    // This is the height of the scale strip, and the hover text and guide line start at its base.
    static constexpr int kScaleHeight = 40;
    // This is only the starting width of the name column; the axle's left edge follows the column
    // on resize.
    static constexpr int kNameColumnWidth = 190;

    explicit CTimePanel(QWidget *parent = nullptr);

    void addRow(const QString &name = QString());
    void addRows(int count);
    void addRows(const QStringList &names);
    int rowCount() const;
    void setRowText(int row, const QString &text);
    void setDate(const QDate &date);
    int currentRow() const;
    void setNameColumnWidth(int width);

    CTimeAxle *axle() const { return m_axle; }
    QTreeWidget *tree() const { return m_tree; }
    CTimePanelItem *rowWidget(int row) const;

signals:
    // Emitted only for a click on a row, never on the scale.
    void currentTimeChanged(int row, const QDateTime &time);
    void currentRowChanged(int row);

public slots:
    void clear(int row = -1);
    void addTime(int row, const QDateTime &begin, const QDateTime &end, const QColor &colour);
    void clearHighlight(int row = -1);
    void addHighlight(int row, const QDateTime &begin, const QDateTime &end);
    void setCurrentTime(int row, const QDateTime &time);
    void setCurrentRow(int row);
    void onCurrentChuanged(QTreeWidgetItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Every row-indexed call checks this against the row widget list.
    bool validRow(int row) const { return row >= 0 && row < m_rowWidgets.size(); }

    CTimeAxle *m_axle = nullptr;
    QTreeWidget *m_tree = nullptr;
    QList<CTimePanelItem *> m_rowWidgets;
    QStringList m_rowNames;
    QPoint m_lastPos;
    // Signed sum of horizontal moves since the last press.
    double m_dragDistance = 0;
    QPoint m_mousePos;
    QString m_hoverText;
    bool m_hovering = false;
};

#endif // CTIMEPANEL_H
