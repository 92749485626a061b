#ifndef CVRTOOLWIDGET_H
#define CVRTOOLWIDGET_H

#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QToolButton;

// Overlay strip of picture buttons that chooses how a fish-eye picture is corrected:
// the camera's mounting and the display shape. Emits the chosen pair.
class CVRToolWidget : public QWidget
{
    Q_OBJECT

public:
    CVRToolWidget(int lensType, int mount, int shape, QWidget *parent);

    void setState(int mount, int shape);
    void setCompact(bool compact);
    // 1 two rows (lens types 1, 2, 4), 2 one row (3, 5), 0 none.
    int layoutKind() const;

    int mount() const { return m_mount; }
    int shape() const { return m_shape; }
    QButtonGroup *buttons() const { return m_group; }
    QToolButton *ceilingButton() const { return m_ceiling; }
    QToolButton *wallButton() const { return m_wall; }

    static QString shapeName(int shape);

signals:
    void sig_setVRMountAndShapeType(int mount, int shape);

public slots:
    void onBtnClicked(int id);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QToolButton *makeButton(const QString &picture, const QString &tip);
    void setButtonsSize(int side);

    QToolButton *m_ceiling = nullptr;
    QToolButton *m_wall = nullptr;
    QButtonGroup *m_group;
    QGridLayout *m_layout;
    int m_lensType;
    int m_mount = 0;
    int m_shape = 0;
    int m_compact = -1;
};

#endif // CVRTOOLWIDGET_H
