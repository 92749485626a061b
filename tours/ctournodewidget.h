#ifndef CTOURNODEWIDGET_H
#define CTOURNODEWIDGET_H

#include <QWidget>

class CTourNodeWnd;
class QLabel;
class QToolButton;
struct PYX_ProjectInfo;

// One tile of the tour list: the project's title, a close button and the split picture.
class CTourNodeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTourNodeWidget(QWidget *parent = nullptr);

    void setProjectInfo(int id, const PYX_ProjectInfo *record);
    int projectId() const { return m_id; }
    QString title() const;
    CTourNodeWnd *picture() const { return m_picture; }

signals:
    void edit(int id);
    void remove(int id);

public slots:
    void onClose();
    void onEdit();

private:
    QLabel *m_title;
    QString m_fullTitle;
    QToolButton *m_close;
    CTourNodeWnd *m_picture;
    int m_id = -1;
};

#endif // CTOURNODEWIDGET_H
