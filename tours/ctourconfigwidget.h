#ifndef CTOURCONFIGWIDGET_H
#define CTOURCONFIGWIDGET_H

#include "widgets/cdropwidget.h"

#include <QMap>

class CTourNodeWidget;
class CTourProjectConfig;
class QGridLayout;
class QToolButton;
struct PYX_ProjectInfo;

// Function page 10: every stored tour project as a tile, six to a row, then the add
// button. The tiles follow the library's added and removed projects and the dialog's
// saves.
class CTourConfigWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CTourConfigWidget(QWidget *parent = nullptr);
    ~CTourConfigWidget() override;

    CTourProjectConfig *projectDialog() const { return m_dialog; }
    CTourNodeWidget *tile(int id) const { return m_tiles.value(id, nullptr); }

    // Grid cell (row, column) of the tile number k, and of the add button after n tiles.
    static QPoint tileCell(int k);
    static QPoint addButtonCell(int n);

public slots:
    void onAddProject();
    void onEditProject(int id);
    void onRemoveProject(int id);
    void onProjectAdded(const PYX_ProjectInfo &record);
    void onProjectRemoved(int id);
    void onProjectEdited(const PYX_ProjectInfo &record);

private:
    void placeTile(CTourNodeWidget *tile, int k);
    void placeAddButton(int n);

    QMap<int, CTourNodeWidget *> m_tiles;
    CTourProjectConfig *m_dialog;
    QGridLayout *m_grid = nullptr;
    QToolButton *m_addButton = nullptr;
};

#endif // CTOURCONFIGWIDGET_H
