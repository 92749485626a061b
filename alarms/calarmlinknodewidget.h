#ifndef CALARMLINKNODEWIDGET_H
#define CALARMLINKNODEWIDGET_H

#include "alarmlinksetinfo.h"

#include <QWidget>

class CTourNodeWnd;
class QLabel;
class QToolButton;

// The tile of one alarm link project: a title with a close button above a
// drawing of the project's panes. A click on the drawing asks to edit the
// project, the close button to remove it; both carry the project's index.
class CAlarmLinkNodeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmLinkNodeWidget(QWidget *parent = nullptr);

    void setProjectInfo(int index, const AlarmLinkSetInfo &project);

signals:
    void edit(int index);
    void remove(int index);

public slots:
    void onClose();
    void onEdit();

private:
    QLabel *m_title;
    QToolButton *m_close;
    CTourNodeWnd *m_picture;
    int m_index = -1;
};

#endif // CALARMLINKNODEWIDGET_H
