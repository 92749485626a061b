#ifndef NETFIELDS_H
#define NETFIELDS_H

#include "devconfig/framework/cconfigpagebase.h"

#include <QString>

#include <cstddef>
#include <initializer_list>
#include <utility>

class CMyIpAddrEdit;
class QLineEdit;
class QStandardItem;
class QStandardItemModel;
class QTableView;

// The text codes the network pages read their records in.
namespace NetField {

inline const QByteArray &Utf8 = CFieldBinding::Utf8;
inline const QByteArray &Latin1 = CFieldBinding::Latin1;

} // namespace NetField

// The checks of the network pages.
namespace NetCheck {

// The first edit of the list whose text is no complete IPv4 address gives its message.
QString addresses(std::initializer_list<std::pair<const CMyIpAddrEdit *, QString>> edits);
// A mask is a run of one bits from the top followed only by zero bits.
bool isMaskRun(quint32 mask);
// The service ports of the network-common record may not meet each other nor the
// device's own ports.
QString portConflict(int tcp, int http, int rtsp, int onvif, bool onvifAvailable);
// Keeps a port edit's text within 1 to 65535.
void clampPortText(QLineEdit *edit);

} // namespace NetCheck

namespace NetTable {

// A read-only list of whole rows behind a view: headers, column widths, the last column
// stretched, rows of 20 pixels, scroll bars named for the style sheet.
void setup(QTableView *view, QStandardItemModel *model, const QStringList &headers, const QList<int> &widths);
// A centred cell.
QStandardItem *cell(const QString &text);

} // namespace NetTable

#define NET_OFFSET(Record, field) static_cast<int>(offsetof(Record, field))

#endif // NETFIELDS_H
