/*
 * Shared dialog for editing a motion area. It keeps the grid size and up to 32 row bitmasks
 * between openings, pushes them into its CDetectAreaGrid on every show, and reads the grid's cells
 * back into the masks only on OK, so Cancel leaves the masks unchanged. A subclass creates the
 * grid and passes it to setupArea from its constructor. That must happen before any show or
 * setBackgroundImage, since both use m_grid.
 */
#include "devconfig/alarm/cdetectareadialog.h"

#include "devconfig/alarm/cdetectareagrid.h"

#include "core/skin.h"
#include "widgets/captionfit.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>
#include <cstring>

CDetectAreaDialog::CDetectAreaDialog(const QString &name, QWidget *parent)
    : CBoxDialog(name, parent)
{
    closeButton()->hide();
    setModal(true);
}

void CDetectAreaDialog::setupArea(CDetectAreaGrid *grid, QLabel *placeholder, QLabel *swatch,
                                  QAbstractButton *ok, QAbstractButton *cancel, QAbstractButton *selectAll)
{
    const QColor area = skinColor(34);
    swatch->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(%1,%2,%3);}")
                              .arg(area.red())
                              .arg(area.green())
                              .arg(area.blue()));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->virtualGeometry();
        // Centres on the virtual desktop of the primary screen; for example, a 600x400 dialog on
        // 1920x1080 is placed at (660, 340).
        move((desk.width() - width()) / 2, (desk.height() - height()) / 2);
    }
    m_grid = grid;
    // The placeholder only marks where the grid goes in the form; the grid takes its position
    // here, and its size was taken from the placeholder by the subclass.
    grid->move(placeholder->geometry().topLeft());
    placeholder->hide();
    connect(ok, &QAbstractButton::clicked, this, &CDetectAreaDialog::onbtnOK);
    connect(cancel, &QAbstractButton::clicked, this, &CDetectAreaDialog::onbtnCancel);
    connect(selectAll, &QAbstractButton::clicked, this, &CDetectAreaDialog::onSelectAll);
    for (QAbstractButton *b : {selectAll, ok, cancel})
        b->setObjectName(QStringLiteral("NormalControlButton"));
    // The form's width fits the English caption without the style's padding.
    selectAll->setFixedWidth(captionWidth({selectAll}, selectAll->minimumWidth()));
}

void CDetectAreaDialog::setAreaInfo(short rows, short columns, const int *rowMasks)
{
    // Without masks the counts are kept even outside 1..32; shownRows and shownColumns clamp them
    // wherever they are used.
    if (!rowMasks) {
        m_rows = rows;
        m_columns = std::min<int>(columns, MaxColumns);
        std::memset(m_masks, 0, sizeof(m_masks));
        return;
    }
    if (rows < 1 || rows > MaxRows)
        return;
    std::memset(m_masks, 0, sizeof(m_masks));
    // Only the given rows are copied, so rowMasks must hold at least rows entries; the rows after
    // them stay 0.
    std::memcpy(m_masks, rowMasks, sizeof(quint32) * size_t(rows));
    m_rows = rows;
    m_columns = std::min<int>(columns, MaxColumns);
}

void CDetectAreaDialog::getAreaInfo(int *rowMasks) const
{
    // All 32 masks are copied, so rowMasks needs room for 32 ints.
    if (rowMasks)
        std::memcpy(rowMasks, m_masks, sizeof(m_masks));
}

void CDetectAreaDialog::setBackgroundImage(const QString &path)
{
    m_grid->setBackgroundImage(path);
}

int CDetectAreaDialog::shownRows() const
{
    return std::clamp(m_rows, 0, MaxRows);
}

int CDetectAreaDialog::shownColumns() const
{
    return std::clamp(m_columns, 0, MaxColumns);
}

void CDetectAreaDialog::showEvent(QShowEvent *event)
{
    CBoxDialog::showEvent(event);
    refreshArea();
}

void CDetectAreaDialog::refreshArea()
{
    // setGridSize refuses counts outside 1..36, such as 0 rows, and then the grid keeps its
    // previous size; the loops below still use the clamped counts.
    m_grid->setGridSize(static_cast<short>(m_rows), static_cast<short>(m_columns));
    for (int r = 0; r < shownRows(); ++r)
        for (int c = 0; c < shownColumns(); ++c)
            m_grid->setCellSelected(r, c, (m_masks[r] >> c) & 1u);
    m_grid->update();
}

void CDetectAreaDialog::onbtnOK()
{
    for (int r = 0; r < shownRows(); ++r) {
        quint32 mask = 0;
        for (int c = 0; c < shownColumns(); ++c) {
            // Only the shown rows and columns are rebuilt; masks of rows past shownRows keep their
            // old bits.
            if (m_grid->isCellSelected(r, c))
                mask |= 1u << c;
        }
        m_masks[r] = mask;
    }
    accept();
}

void CDetectAreaDialog::onbtnCancel()
{
    reject();
}

void CDetectAreaDialog::onSelectAll()
{
    // These selections reach the masks only if OK follows.
    for (int r = 0; r < shownRows(); ++r)
        for (int c = 0; c < shownColumns(); ++c)
            m_grid->setCellSelected(r, c, true);
    m_grid->update();
}
