#ifndef CFUNTOOLBUTTON_H
#define CFUNTOOLBUTTON_H

#include <QToolButton>

class QLabel;

// A large picture button of a button panel. Its look comes from three skin images
// applied by a style sheet; its caption is a label laid over the lower edge of the
// picture as a sibling. A left click inside the button emits btnClicked(id).
class CFunToolButton : public QToolButton
{
    Q_OBJECT
    // The caption label, for those that look at a panel's widgets by their meta data.
    Q_PROPERTY(QWidget *caption READ captionWidget CONSTANT)

public:
    CFunToolButton(QWidget *parent, const QSize &size);

    // A missing pressed or disabled image falls back to the normal one.
    void setImages(const QString &normal, const QString &pressed, const QString &disabled);
    void setId(int id, const QString &caption);
    int id() const { return m_id; }
    QLabel *captionLabel() const { return m_caption; }
    QWidget *captionWidget() const;
    // The caption is shown and hidden with the button, also while the panel is not shown.
    void setVisible(bool visible) override;

    QString normalImage() const { return m_normal; }
    QString pressedImage() const { return m_pressed; }
    QString disabledImage() const { return m_disabled; }

signals:
    void btnClicked(int id);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    // The caption keeps this far from both edges of its tile.
    static constexpr int CaptionMargin = 6;
    void placeCaption();

    QString m_normal;
    QString m_pressed;
    QString m_disabled;
    int m_id = -1;
    QLabel *m_caption = nullptr;
    bool m_twoLines = false;
};

#endif // CFUNTOOLBUTTON_H
