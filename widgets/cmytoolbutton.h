#ifndef CMYTOOLBUTTON_H
#define CMYTOOLBUTTON_H

#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>
#include <QVariant>

// A tool button with a linked page that follows its clicks and checked state, an
// optional look of four state images cut from sprite sheets, and user data by key.
class CMyToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CMyToolButton(const QString &text = QString(), QWidget *parent = nullptr);

    void setPage(QWidget *page);
    QWidget *page() const { return m_page; }

    QVariant userData(int key) const;
    void setUserData(int key, const QVariant &value);

    // Cuts the state images out of their files with one rectangle. An empty or
    // unloadable normal image leaves the button painting itself as a plain one.
    void setSpriteImages(const QString &normal, const QString &checked, const QString &hover,
                         const QString &disabled, const QRect &sprite);
    bool hasSpriteImages() const { return m_hasImages; }
    // The state image the button paints now (null without images).
    QPixmap currentImage() const { return m_current; }

protected:
    void checkStateSet() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showImage(const QPixmap &image);

    QPointer<QWidget> m_page;
    QMap<int, QVariant> m_userData;
    bool m_hasImages = false;
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_checked;
    QPixmap m_disabled;
    QPixmap m_current;
};

#endif // CMYTOOLBUTTON_H
