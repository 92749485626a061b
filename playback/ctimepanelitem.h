#ifndef CTIMEPANELITEM_H
#define CTIMEPANELITEM_H

#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QList>

class CTimeAxle;

// One row of the time line: recorded spans in their colours, highlights and the play
// cursor, placed by the panel's scale.
class CTimePanelItem : public QFrame
{
    Q_OBJECT

public:
    struct TimeSpan
    {
        QDateTime begin;
        QDateTime end;
        QColor colour;
        // begin and the drawn end in seconds since 1970, kept for painting
        qint64 beginSecs = 0;
        qint64 drawnEndSecs = 0;
    };

    CTimePanelItem(CTimeAxle *axle, int row);

    void addTime(const QDateTime &begin, const QDateTime &end, const QColor &colour);
    void addHighlight(const QDateTime &begin, const QDateTime &end);
    void clearHighlight();
    void setCurrentTime(const QDateTime &t);
    void clear();

    int row() const { return m_row; }
    const QList<TimeSpan> &spans() const { return m_spans; }
    QDateTime currentTime() const { return m_currentTime; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<TimeSpan> m_spans;
    QList<TimeSpan> m_highlights;
    QDateTime m_currentTime;
    CTimeAxle *m_axle;
    int m_row;
    QColor m_cursorColour = Qt::red;
};

#endif // CTIMEPANELITEM_H
