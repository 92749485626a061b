#ifndef CCONFIGPAGEBASE_H
#define CCONFIGPAGEBASE_H

#include "widgets/cloadingwidget.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <typeinfo>

class CBoundDevice;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QShowEvent;

// One field of a page's record shown in one widget.
struct CFieldBinding
{
    enum Mapping
    {
        Position,    // combo box: value = current position + k
        ItemData,    // combo box: value = item data of the current row
        ValueTable,  // combo box: value = values[current position]
        Text,        // line edit: text in a slot of `width` bytes
        NamesList,   // combo box rebuilt from the record's names; value = position + k
        NamesText,   // combo box rebuilt from the record's names; the slot holds the chosen name
        Date,        // date edit: year, month, day as three int32 from the offset
        Time,        // time edit: hour, minute, second as three int32 from the offset
        Flag,        // check box: any non-zero value is checked; written as 0 or 1
        Number,      // line edit or spin box: a decimal integer (0 when empty)
        Ipv4,        // IPv4 address edit: four bytes in network order; written only when complete
        AddressText, // IPv4 address edit over a text slot: a blank or unchanged edit keeps the text
    };

    // Text codes: UTF-8; Latin-1; none (reads Latin-1, writes the local 8-bit code).
    static inline const QByteArray Utf8 = QByteArrayLiteral("UTF-8");
    static inline const QByteArray Latin1 = QByteArrayLiteral("ISO-8859-1");
    static inline const QByteArray LocalCodec = QByteArray();

    Mapping mapping = Position;
    int offset = 0;
    int width = 4; // 1, 2 or 4 for integers; the slot size for texts
    QWidget *widget = nullptr;
    int k = 0;
    QList<int> values = {};
    QByteArray codec = {}; // Text: empty reads Latin-1 and writes local 8-bit
    // Names lists: the count, the first name, a name's slot size and the slot capacity.
    int countOffset = 0;
    int namesOffset = 0;
    int nameSize = 0;
    int capacity = 0;
    // The row chosen when the stored value is not in the list; KeepRow leaves the list as it is.
    static constexpr int KeepRow = -2;
    int notFound = -1;
    bool perChannel = false; // the field lies in the entry of the bound channel
    // Text: the slot keeps a terminating zero (the text has width - 1 bytes of room) and the
    // edit takes at most that many characters.
    bool terminated = false;
    bool unsignedValue = false;  // Number: the slot holds an unsigned value
    bool zeroIncomplete = false; // Ipv4: an incomplete address is written as 0.0.0.0
    // Number: the accepted range, declared once; within the slot's own range. It is the
    // line edit's validator and what Apply and OK hold the text to (a spin box gets it as
    // its range when one is declared).
    int minimum = std::numeric_limits<int>::min();
    int maximum = std::numeric_limits<int>::max();

    // The range a Number binding accepts: the declared one within what the slot holds.
    int lowest() const;
    int highest() const;
};

// Where a field lies in a record: deduced from a struct member by CConfigPageBase::recordField().
struct CRecordField
{
    enum Kind
    {
        Integer, // a 1, 2 or 4 byte integer
        Chars,   // a char array: a text slot
    };
    Kind kind = Integer;
    int offset = 0;
    int width = 4;
    bool unsignedValue = false;
    const std::type_info *record = nullptr; // the struct the offset is counted in
    // A field of an array of entries, one per channel: the entries' size and number.
    int stride = 0;
    int count = 0;
};

// The names a list is rebuilt from: a count and an array of name slots of the record.
struct CRecordNames
{
    int countOffset = 0;
    int namesOffset = 0;
    int nameSize = 0;
    int capacity = 0;
    const std::type_info *record = nullptr;
};

// How a typed binding shows its field, beyond what the member and the widget tell.
struct CBindOptions
{
    int k = 0;               // combo box: value = position + k
    QList<int> values = {};  // combo box: value = values[position]
    bool itemData = false;   // combo box: value = item data of the current row
    CRecordNames names = {}; // combo box rebuilt from the record's names
    int notFound = -1;       // see CFieldBinding::notFound
    // Number: the accepted range.
    int minimum = std::numeric_limits<int>::min();
    int maximum = std::numeric_limits<int>::max();
    bool address = false; // a dotted IPv4 address (an address edit is one)
    QByteArray codec = CFieldBinding::Utf8;
    bool terminated = true;      // Text: the slot keeps a terminating zero
    bool zeroIncomplete = false; // Ipv4: an incomplete address is written as 0.0.0.0
};

// A number of the record as an editor (line edit, spin box or slider) shows it: left
// untouched, it goes back as the device sent it and is not held to the editor's range.
struct CServedNumber
{
    QPointer<QWidget> editor;
    int offset = 0;
    int width = 4;
    QString shown; // the editor's text or value once shown
};

// Base of every device configuration page. A page declares its id, its record and its
// bindings; the base asks for the record whenever the page is shown, fills the widgets
// from a good reply, writes them back, checks and sends the record on Apply and OK, and
// shows every result as a toast.
class CConfigPageBase : public CLoadingWidget
{
    Q_OBJECT
public:
    enum ReadState
    {
        ReadNone,
        ReadPending,
        ReadGood,
        ReadFailed,
    };

    explicit CConfigPageBase(QWidget *parent = nullptr);
    ~CConfigPageBase() override;

    // Allocates the zero-filled record once and hands its address back.
    void initConfig(int configId, void **record, int size);
    template <typename Record>
    void initRecord(int configId, Record **record)
    {
        const bool fresh = !m_record;
        initConfig(configId, reinterpret_cast<void **>(record), static_cast<int>(sizeof(Record)));
        if (fresh && m_record)
            m_recordType = &typeid(Record);
    }

    // The device and channel the page works for (see CBoundDevice::of()).
    const CBoundDevice &boundDevice() const;

    int configId() const { return m_configId; }
    char *record() const { return m_record; }
    int recordSize() const { return m_recordSize; }
    ReadState readState() const { return m_readState; }
    // Whether the latest save was refused (by a check or an unusable read).
    bool saveRefused() const { return m_saveRefused; }
    const QList<CFieldBinding> &bindings() const { return m_bindings; }
    // The numbers the editors show as the device sent them (bound ones and the page's own).
    const QList<CServedNumber> &servedNumbers() const { return m_served; }
    // Whether the editor still shows the number the device sent.
    bool numberUntouched(const QWidget *editor) const;

    static int toBigEndian(int value);
    // The host-order value of a complete dotted IPv4 text.
    static quint32 ipv4FromText(const QString &text, bool *ok);
    bool fillChannelMask(char *mask, QComboBox *box);

    // Declarations of a page. A binding takes its offset, width and mapping from the
    // record member and the widget: an integer shows in a check box (Flag), a combo box
    // (Position, or as the options tell), a line edit or spin box (Number), a date or time
    // edit (the member starts a year, month, day or hour, minute, second triple) or an
    // address edit (Ipv4); a char array in a line edit (Text), an address edit (AddressText)
    // or a combo box with names (NamesText).
    template <typename Record, typename T>
    static CRecordField recordField(T Record::*member)
    {
        CRecordField f = fieldType<T>();
        f.offset = memberOffset(member);
        f.record = &typeid(Record);
        return f;
    }
    // A member of the entries of the bound channel (or of the entry the page picks).
    template <typename Record, typename Entry, std::size_t N, typename T>
    static CRecordField recordField(Entry (Record::*entries)[N], T Entry::*member)
    {
        CRecordField f = fieldType<T>();
        f.offset = memberOffset(entries) + memberOffset(member);
        f.record = &typeid(Record);
        f.stride = static_cast<int>(sizeof(Entry));
        f.count = static_cast<int>(N);
        return f;
    }
    template <typename Record, typename C, std::size_t N, std::size_t Size>
    static CRecordNames names(C Record::*count, char (Record::*nameSlots)[N][Size])
    {
        static_assert(std::is_integral_v<C> && sizeof(C) == 4, "a names count is a 32-bit integer");
        return {memberOffset(count), memberOffset(nameSlots), static_cast<int>(Size), static_cast<int>(N),
                &typeid(Record)};
    }
    template <typename Record, typename T>
    void bind(T Record::*member, QWidget *widget, const CBindOptions &options = {})
    {
        bind(recordField(member), widget, options);
    }
    template <typename Record, typename Entry, std::size_t N, typename T>
    void bind(Entry (Record::*entries)[N], T Entry::*member, QWidget *widget,
              const CBindOptions &options = {})
    {
        bind(recordField(entries, member), widget, options);
    }
    void bind(const CRecordField &field, QWidget *widget, const CBindOptions &options = {});
    // Adds a binding that fits its widget and the record; a misfit is refused and logged.
    void addBinding(const CFieldBinding &binding);
    // Why a binding does not fit its widget or the record (empty when it fits).
    QString bindingFault(const CFieldBinding &binding) const;
    // The bindings refused at construction, one text each.
    const QStringList &bindingFaults() const { return m_bindingFaults; }
    // Fields marked perChannel lie in entries of `stride` bytes from their offset, one per
    // channel; the bound channel picks the entry, clamped to the `count` entries.
    void setChannelEntries(int stride, int count);
    template <typename Record, typename Entry, std::size_t N>
    void setChannelEntries(Entry (Record::*)[N])
    {
        setChannelEntries(static_cast<int>(sizeof(Entry)), static_cast<int>(N));
    }
    // Where a binding's field lies in the record now (per-channel fields in the current entry).
    int fieldOffset(const CFieldBinding &b) const;
    // Apply and OK save; Cancel returns to the panel and stays usable after a failed read.
    void setButtons(QAbstractButton *apply, QAbstractButton *ok, QAbstractButton *cancel);
    // The entry the per-channel fields use: the bound channel's unless a page picks another.
    virtual int channelEntry() const;

    // Bounded reads and writes of the record (nothing outside it is touched).
    int readInt(int offset, int width = 4) const;
    void writeInt(int offset, int value, int width = 4);
    QString readText(int offset, int width, const QByteArray &codec = QByteArray()) const;
    // The text of a char-array field of the record.
    QString readField(const CRecordField &field, const QByteArray &codec = QByteArray()) const;
    void writeText(int offset, int width, const QString &text, const QByteArray &codec = QByteArray());
    // As writeText, with room for `width - 1` bytes and a terminator when `terminated`; a
    // text too long is cut at a character boundary.
    void writeBoundedText(int offset, int width, const QString &text, const QByteArray &codec,
                          bool terminated);

public slots:
    virtual void onUpdateConfig(int configId, long loginId, int channel, char *data, int ok);
    virtual void onSaveConfig();
    virtual void onNotifyUpdateResult(int configId, int result);
    virtual void onNotifySavedResult(int configId, int result);
    void onApply();
    void onOK();

signals:
    void getConfig(int configId, char *record, int size);
    void saveConfig(int configId, char *record, int size);
    void returnToMainPanel();

protected:
    void showEvent(QShowEvent *event) override;

    // Hooks of a page: after the widgets were filled; a check before sending (a non-empty
    // text refuses the save and is shown); the last edits before sending.
    virtual void afterFill(bool ok);
    virtual QString validate();
    virtual void beforeSave();

    // Whether a reply is for this page and the bound device and channel.
    bool isOwnReply(int configId, long loginId, int channel) const;
    // Fills every widget again from the record (after a page picked another entry).
    void refillBindings();
    // Whether the latest read was accepted for the device and channel bound now.
    bool readUsable() const;
    // Writes every binding's widget into the record (an unedited text keeps its bytes),
    // then the page's last edits.
    void storeBindings();
    // Whether every address text the operator edited is a complete address.
    bool addressTextsComplete() const;
    // Writes the bound fields of these widgets into the record (for a page that sends them
    // under another id).
    void storeFields(std::initializer_list<const QWidget *> widgets);
    // Shows a text in a bound edit as the value read (a save keeps the field's bytes
    // unless the operator changes it).
    void setShownText(QLineEdit *edit, const QString &text);
    void setControlsEnabled(bool enabled);
    // Shows a number of the record in a line edit, spin box or slider and notes it as sent
    // (see numberUntouched()); a field outside the record is shown as 0 and not noted.
    void showNumber(QWidget *editor, int offset, int width, bool unsignedValue = false);
    template <typename T>
    void showNumber(QWidget *editor, const T &field)
    {
        static_assert(std::is_integral_v<T> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4),
                      "a number field is a 1, 2 or 4 byte integer");
        const char *at = reinterpret_cast<const char *>(&field);
        const bool inside = m_record && at >= m_record && at + sizeof(T) <= m_record + m_recordSize;
        showNumber(editor, inside ? static_cast<int>(at - m_record) : -1, static_cast<int>(sizeof(T)),
                   std::is_unsigned_v<T>);
    }
    // Whether the widgets are being filled from a reply (a page's handler that keeps an
    // edit within its range leaves the device's number as it came).
    bool filling() const { return m_filling; }

private:
    static QString addressEditText(const QWidget *widget);
    void refuseBinding(const CFieldBinding &b, const QString &fault);
    void fillBinding(const CFieldBinding &b);
    // The value a number field holds in the record.
    int numberRead(int offset, int width, bool unsignedValue) const;
    static QString editorValue(const QWidget *editor);
    // The line edits still showing the number the device sent.
    QList<const QLineEdit *> untouchedEdits() const;
    void saveBinding(const CFieldBinding &b);
    template <typename T>
    static CRecordField fieldType()
    {
        CRecordField f;
        if constexpr (std::is_array_v<T>) {
            static_assert(std::is_same_v<std::remove_extent_t<T>, char> && std::rank_v<T> == 1,
                          "a text field is a char array");
            f.kind = CRecordField::Chars;
            f.width = static_cast<int>(std::extent_v<T>);
        } else {
            static_assert(std::is_integral_v<T> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4),
                          "an integer field is 1, 2 or 4 bytes");
            f.width = static_cast<int>(sizeof(T));
            f.unsignedValue = std::is_unsigned_v<T>;
        }
        return f;
    }
    // A zeroed record of the type, one for all its members.
    template <typename Record>
    static const Record &probe()
    {
        static_assert(std::is_standard_layout_v<Record>, "a record is a plain struct");
        static Record zeroed{};
        return zeroed;
    }
    // The offset of a member, taken on the zeroed record.
    template <typename Record, typename T>
    static int memberOffset(T Record::*member)
    {
        const Record &r = probe<Record>();
        return static_cast<int>(reinterpret_cast<const char *>(&(r.*member))
                                - reinterpret_cast<const char *>(&r));
    }

    int m_configId = 0;
    const std::type_info *m_recordType = nullptr;
    QStringList m_bindingFaults;
    char *m_record = nullptr;
    int m_recordSize = 0;
    QList<CFieldBinding> m_bindings;
    QHash<int, QString> m_shownTexts; // the text each Text binding showed at the last fill
    QList<CServedNumber> m_served;
    bool m_filling = false;
    int m_entryStride = 0;
    int m_entryCount = 0;
    QPointer<QAbstractButton> m_cancel;
    bool m_hasButtons = false;
    ReadState m_readState = ReadNone;
    long m_readLoginId = 0;
    int m_readChannel = 0;
    bool m_saveRefused = false;
};

#endif // CCONFIGPAGEBASE_H
