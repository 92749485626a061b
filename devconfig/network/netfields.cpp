/*
 * Holds the checks and table set-up the network pages share. The address, mask and port checks
 * return an error message or an empty string. A port clamp and a read-only table set-up with
 * centred cells complete the set.
 */
#include "devconfig/network/netfields.h"

#include "widgets/captionfit.h"
#include "widgets/cmyipaddredit.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <array>

namespace NetCheck {

QString addresses(std::initializer_list<std::pair<const CMyIpAddrEdit *, QString>> edits)
{
    // An empty list, or one where every text parses, gives an empty string.
    for (const auto &[edit, message] : edits) {
        bool ok = false;
        CConfigPageBase::ipv4FromText(edit->text(), &ok);
        if (!ok)
            return message;
    }
    return QString();
}

bool isMaskRun(quint32 m)
{
    // Example: 0xFFFFFF00 gives 0x1FF after the xor, 0xFF after the shift, then 0xFFFFFFFF, so it
    // passes. 0xFF00FF00 ends as 0xFF00FFFF and fails. Zero fails and 0xFFFFFFFF passes.
    return ((((m - 1) ^ m) >> 1) ^ m) == 0xFFFFFFFFu;
}

QString portConflict(int tcp, int http, int rtsp, int onvif, bool onvifAvailable)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("NetCheck", text); };
    const std::array<const char *, 4> names = {
        QT_TRANSLATE_NOOP("NetCheck", "TCP Port"), QT_TRANSLATE_NOOP("NetCheck", "Http Port"),
        QT_TRANSLATE_NOOP("NetCheck", "RTSP Port"), QT_TRANSLATE_NOOP("NetCheck", "Onvif Port")};
    // Without ONVIF its port is taken as 0 and left out of the pairwise check, which then covers
    // only the first three.
    const std::array<int, 4> ports = {tcp, http, rtsp, onvifAvailable ? onvif : 0};
    for (int port : ports) {
        // These three port numbers are refused in any field before pairs are compared.
        if (port == 34568 || port == 34569 || port == 34570)
            return tr("Port Conflict");
    }
    const int count = onvifAvailable ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // The first equal pair in order names both, so TCP and HTTP both set to 80 give "TCP
            // Port and Http Port Conflict".
            if (ports[i] == ports[j]) {
                //: Two ports of the device are the same; %1 and %2 name them.
                return tr("%1 and %2 Conflict").arg(tr(names[i]), tr(names[j]));
            }
        }
    }
    return QString();
}

void clampPortText(QLineEdit *edit)
{
    // Text that is not a number reads as 0 and becomes 1, and 70000 becomes 65535; text in range
    // stays as typed.
    const qlonglong value = edit->text().toLongLong();
    if (value < 1)
        edit->setText(QStringLiteral("1"));
    else if (value > 65535)
        edit->setText(QStringLiteral("65535"));
}

} // namespace NetCheck

namespace NetTable {

void setup(QTableView *view, QStandardItemModel *model, const QStringList &headers, const QList<int> &widths)
{
    model->setHorizontalHeaderLabels(headers);
    view->setModel(model);
    view->horizontalHeader()->setSortIndicatorShown(true);
    // Only as many columns as there are widths get sized, each through headingWidth with its
    // requested width.
    for (int i = 0; i < widths.size(); ++i)
        view->setColumnWidth(i, headingWidth(view->horizontalHeader(), i, widths.at(i)));
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(20);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    view->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
}

QStandardItem *cell(const QString &text)
{
    // The item goes to the caller, and the model owns it once it is appended.
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace NetTable
