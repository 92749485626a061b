/*
 * Shows the faces of each frame that CGlobalLogic's emitSetAiFaceInfo signal delivers, as icon
 * items with the face's attribute picture and its age. Items are reused from one frame to the
 * next, and those past the current count are hidden rather than deleted.
 */
#include "caifaceleftinfowidget.h"

#include "faceattributes.h"
#include "bridge/cgloballogic.h"

#include "core/cboundedfile.h"

#include <QIcon>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
const QSize kItemSize(90, 90);
} // namespace

CAiFaceLeftInfoWidget::CAiFaceLeftInfoWidget(QWidget *parent)
    : QWidget(parent)
    , m_list(new QListWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(75, 75));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_list->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    layout->addWidget(m_list);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::emitSetAiFaceInfo, this,
            &CAiFaceLeftInfoWidget::SetAllAiFaceInfo);
}

void CAiFaceLeftInfoWidget::SetAllAiFaceInfo(int count, PYX_AIFaceInfo_CV_Face *faces, unsigned char *, int,
                                             int)
{
    // Counts outside 1 to kMaxFrameFaces, or a null array, leave the list and m_shown as they
    // were. The picture and its size are not used here.
    if (count < 1 || count > kMaxFrameFaces || !faces)
        return;
    const int before = m_list->count();
    for (int i = 0; i < count; ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (!item) {
            item = new QListWidgetItem;
            item->setSizeHint(kItemSize);
            m_list->addItem(item);
        }
        item->setIcon(QIcon(QPixmap::fromImage(CBoundedFile::loadImage(faceAttributePicture(faces[i])))));
        item->setText(QStringLiteral("%1").arg(faces[i].age));
        item->setHidden(false);
        if (count < before)
            item->setSizeHint(kItemSize);
    }
    // Example: with 5 items and a 3-face frame, items 0 to 2 are refilled and items 3 and 4
    // hidden; a later 5-face frame shows them again.
    for (int i = count; i < before && i < kMaxFrameFaces; ++i)
        m_list->item(i)->setHidden(true);
    m_shown = count;
}
