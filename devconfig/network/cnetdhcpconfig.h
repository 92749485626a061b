#ifndef CNETDHCPCONFIG_H
#define CNETDHCPCONFIG_H

#include <QWidget>

#include <memory>

namespace Ui {
class CNetDHCPConfig;
}

// An empty DHCP page, kept for a later record; nothing creates it yet.
class CNetDHCPConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CNetDHCPConfig(QWidget *parent = nullptr);
    ~CNetDHCPConfig() override;

private:
    void enableAllWidgets(bool enabled);

    std::unique_ptr<Ui::CNetDHCPConfig> ui;
};

#endif // CNETDHCPCONFIG_H
