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

// Declarations of the network pages' fields: small makers over CFieldBinding.
namespace NetField {

inline const QByteArray Utf8 = QByteArrayLiteral("UTF-8");
inline const QByteArray Latin1 = QByteArrayLiteral("ISO-8859-1");

CFieldBinding flag(int offset, QWidget *box, int width = 1);
CFieldBinding number(int offset, QWidget *edit, int width = 4, bool unsignedValue = false);
// A number accepted from `minimum` to `maximum` (the edit's validator and the save's check).
CFieldBinding number(int offset, QWidget *edit, int minimum, int maximum, int width = 4,
                     bool unsignedValue = false);
// A NUL-terminated text of `width` bytes in the local 8-bit code (UTF-8) unless told.
CFieldBinding text(int offset, int width, QWidget *edit, const QByteArray &codec = Utf8,
                   bool terminated = true);
// An incomplete address is written as 0.0.0.0 when `zeroIncomplete`, else not at all.
CFieldBinding ipv4(int offset, QWidget *edit, bool zeroIncomplete = false);
CFieldBinding position(int offset, QWidget *combo, int width = 4, int k = 0);
// A dotted address held as text: a blank or unchanged edit keeps the stored text.
CFieldBinding addressText(int offset, int width, QWidget *edit);
// A list of the names the record offers (count clamped to `capacity`); the field holds the
// chosen name, NUL-terminated. A name the list lacks selects nothing and is kept.
CFieldBinding names(int offset, int width, QWidget *combo, int countOffset, int namesOffset, int nameSize,
                    int capacity);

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
