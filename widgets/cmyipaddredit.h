#ifndef CMYIPADDREDIT_H
#define CMYIPADDREDIT_H

#include <QWidget>

class CMyIpPartLineEdit;
class QLabel;

// Input for an IPv4 address in dotted form: four number parts with dots between.
// The address is always read from the parts; incomplete addresses are not refused.
class CMyIpAddrEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CMyIpAddrEdit(QWidget *parent = nullptr);

    // Fills the parts from a dotted address, or empties them when it is not one.
    void setText(const QString &address);
    // The four part texts joined by "."; empty parts stay empty.
    QString text() const;
    // Enables or disables the parts and dots together.
    void setEnabled(bool enabled);
    void setPartsStyleSheet(const QString &styleSheet);

    CMyIpPartLineEdit *part(int index) const;
    QLabel *dot(int index) const;

signals:
    void textchanged(const QString &address);
    void textedited(const QString &address);

public slots:
    void textchangedslot(const QString &text);
    void texteditedslot(const QString &text);
    void onKeyPressLeftOrRight(int key, int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int PartCount = 4;
    CMyIpPartLineEdit *m_parts[PartCount] = {};
    QLabel *m_dots[PartCount - 1] = {};
};

#endif // CMYIPADDREDIT_H
