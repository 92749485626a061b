#ifndef CMODIFYIPWIDGET_H
#define CMODIFYIPWIDGET_H

#include <QWidget>

#include <memory>

namespace Ui {
class CModifyIPWidget;
}

// Changes the IPv4 address, port, mask and gateway of a device found by the LAN search
// without logging in to it, authorised by the device's user name and password. The
// address-column editor of the search results.
class CModifyIPWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CModifyIPWidget(QWidget *parent = nullptr);
    ~CModifyIPWidget() override;

    void setRow(int row) { m_row = row; }
    void setIP(const QString &ip);
    void setPort(int port);
    void setDeviceKey(const QString &key) { m_deviceKey = key; }
    void setGateway(const QString &gateway);
    void setSubMask(const QString &mask);

    int row() const { return m_row; }
    QString ip() const;
    int port() const;
    QString deviceKey() const { return m_deviceKey; }
    QString gateway() const;
    QString subMask() const;

signals:
    void ipSaved(int row, const QString &ip, int port, const QString &subMask, const QString &gateway);

public slots:
    void onSave();

private:
    std::unique_ptr<Ui::CModifyIPWidget> m_ui;
    QString m_deviceKey;
    int m_row = -1;
};

#endif // CMODIFYIPWIDGET_H
