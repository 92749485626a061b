#ifndef CDETECTAREADIALOG_H
#define CDETECTAREADIALOG_H

#include "widgets/cboxdialog.h"

#include <QtGlobal>

class CDetectAreaGrid;
class QAbstractButton;
class QLabel;

// The dialog over a snapshot in which the watched cells of the motion grid are marked.
// It holds the grid as a row count, a column count and 32 row masks (bit j of mask i:
// row i, column j watched) between openings; OK takes the grid's cells into the masks.
class CDetectAreaDialog : public CBoxDialog
{
    Q_OBJECT
public:
    static constexpr int MaxRows = 32;
    static constexpr int MaxColumns = 32;

    CDetectAreaDialog(const QString &name, QWidget *parent);

    // Rows 1..32 are taken with their masks; other row counts are ignored. Without masks
    // the counts are kept and the masks cleared. Columns beyond 32 are clipped.
    void setAreaInfo(short rows, short columns, const int *rowMasks);
    void getAreaInfo(int *rowMasks) const;
    void setBackgroundImage(const QString &path);
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    CDetectAreaGrid *grid() const { return m_grid; }

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onSelectAll();

protected:
    // Places the grid over the form's placeholder and links the buttons.
    void setupArea(CDetectAreaGrid *grid, QLabel *placeholder, QLabel *swatch, QAbstractButton *ok,
                   QAbstractButton *cancel, QAbstractButton *selectAll);
    void showEvent(QShowEvent *event) override;
    void refreshArea();

private:
    int shownRows() const;
    int shownColumns() const;

    int m_rows = 0;
    int m_columns = 0;
    quint32 m_masks[MaxRows] = {};
    CDetectAreaGrid *m_grid = nullptr;
};

#endif // CDETECTAREADIALOG_H
