#ifndef CTIMEAXLE_H
#define CTIMEAXLE_H

#include <QDateTime>
#include <QFrame>

// The hour scale of the time line: a day at most, halved down to an hour and a half;
// dragged by its panel, which also turns x positions into times and back through it.
class CTimeAxle : public QFrame
{
    Q_OBJECT

public:
    static constexpr double kFullSpan = 86400;
    static constexpr double kShortestSpan = 5400;

    explicit CTimeAxle(QWidget *parent = nullptr);

    int timeToX(QDateTime t) const;
    // timeToX for seconds since 1970, without date-time arithmetic (row painting).
    int secsToX(qint64 secs) const;
    QDateTime xToTime(int x) const;
    void pan(double dx);
    void setDate(const QDate &date);
    void zoomIn();
    void zoomOut();

    double visibleSpan() const { return m_visibleSpan; }
    QDateTime centreTime() const { return m_centreTime; }
    int offsetPx() const { return m_offsetPx; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateScale(bool repaint);
    double stepCorrection(double v) const;

    double m_visibleSpan = kFullSpan;
    double m_labelStepSecs = kFullSpan / 12;
    double m_halfLabelWidth = 0;
    double m_drawWidth = 0;
    double m_centreX = 0;
    int m_labelStepPx = 0;
    double m_secsPerPixel = 1;
    QDateTime m_originTime;
    QDateTime m_centreTime;
    qint64 m_centreSecs = 0;
    int m_offsetPx = 0;
    double m_panCorrection = 0;
};

#endif // CTIMEAXLE_H
