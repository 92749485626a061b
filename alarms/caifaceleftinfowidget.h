#ifndef CAIFACELEFTINFOWIDGET_H
#define CAIFACELEFTINFOWIDGET_H

#include <QWidget>

#include "bridge/pyxmetatypes.h"

class QListWidget;

// The faces of the latest frame: one item per face with its attribute picture
// and its age. Items are reused; a smaller frame hides the ones it does not use.
class CAiFaceLeftInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAiFaceLeftInfoWidget(QWidget *parent = nullptr);

    int shownCount() const { return m_shown; }

public slots:
    void SetAllAiFaceInfo(int count, PYX_AIFaceInfo_CV_Face *faces, unsigned char *image, int width,
                          int height);

private:
    QListWidget *m_list;
    int m_shown = 0;
};

#endif // CAIFACELEFTINFOWIDGET_H
