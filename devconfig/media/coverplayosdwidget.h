#ifndef COVERPLAYOSDWIDGET_H
#define COVERPLAYOSDWIDGET_H

#include <QPoint>
#include <QRect>
#include <QFont>
#include <QWidget>

class QLabel;

// A white tag with black text laid over a snapshot (the channel title or the date and
// time), dragged by the mouse inside the picture rectangle given with its text.
class COverplayOSDWidget : public QWidget
{
    Q_OBJECT
public:
    COverplayOSDWidget(QWidget *parent, int kind);

    void setOverlayText(const QRect &area, const QString &text);
    // The tag's top-left corner in its parent (while not dragging).
    QPoint anchor() const { return m_anchor; }
    QLabel *innerLabel() const { return m_label; }
    QString text() const { return m_text; }
    // The font the text is drawn in, and the text's width in it.
    QFont textFont() const;
    int textWidth() const;
    int kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint m_anchor;
    QRect m_startGeometry;
    QLabel *m_label = nullptr;
    QString m_text;
    int m_kind = 0;
    bool m_dragging = false;
    int m_minX = 0;
    int m_minY = 0;
    int m_maxX = 0;
    int m_maxY = 0;
    int m_fontSize = 10;
};

#endif // COVERPLAYOSDWIDGET_H
